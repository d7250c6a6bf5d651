/*
 * Runs the cupboard level: clothes are dealt into slots while a moving part of the cupboard takes
 * the hanging ones. Each placed piece reports through NextProduct, which refills the row or starts
 * the win. Hanging pieces then also call NextTarget, which now and then sends the part out to be
 * emptied and brought back. The part takes no drops while it moves.
 */
#include "levels/placing/C_CupboardMananger.h"

#include <string>

#include "levels/placing/StepForm.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Registry.h"
#include "shell/C_GameMananger.h"
#include "shell/C_PlayerLevelDone.h"

TIDY_COMPONENT(C_CupboardMananger);

namespace {

constexpr int kRoom = 3;        // bedroom
constexpr int kTileIndex = 13;  // E_Level::cupboard less one
constexpr float kPartSpeed = 1;

// The shapes of `o` and below it, leaving out the clothes hung there: they keep theirs.
void SetShapes(engine::GameObject& o, bool on) {
    // Stopping here also leaves out whatever lies below the piece, not just its own shapes.
    if (o.GetComponent<C_ClothesMover>()) return;
    for (engine::BoxCollider* shape : o.GetComponents<engine::BoxCollider>()) shape->SetEnabled(on);
    for (engine::GameObject* child : o.Children()) SetShapes(*child, on);
}

}  // namespace

void C_CupboardMananger::Error(const std::string& what) const {
    engine::Log::Error("C_CupboardMananger on " + gameObject().Path() + ": " + what);
}

void C_CupboardMananger::StartGame() {
    StopSequence("IEWin");
    // This and the next sequence both move the part and switch its shapes, so a leftover one would
    // disturb the new round's slide-in.
    StopSequence("IEDiactivTarget");
    StopSequence("IEActivTarget");
    _count = 0;
    _countTarget = 0;
    _countTargetAll = 0;
    if (mh_point.empty()) {
        // Row().Start is not reached on this path, so the lists of an earlier round have to be
        // emptied here.
        Row().Clear();
        Error("mh_point has no slots");
        return;
    }
    if (auto error = Row().Start(c_clotherMover, mh_point, mh_point.size(), "c_clotherMover")) {
        Error(*error);
        return;
    }
    // Comes after the row has started and only logs, so the level goes on without the moving part.
    ReportMissingParts();
    _count = static_cast<int>(c_clotherMover.size());
    StartSequence("IEActivTarget", IEActivTarget());
}

// Without these the pieces can still be put away; only the moving part's trips are lost.
void C_CupboardMananger::ReportMissingParts() const {
    if (!mh_target) Error("mh_target (the moving part) is not set");
    if (!c_clothesTarget) Error("c_clothesTarget is not set");
    if (ac_muveTarget.Length() == 0) Error("ac_muveTarget has no keys");
}

void C_CupboardMananger::NextProduct(engine::GameObject* /*pos*/, C_ClothesMover* product) {
    _count -= 1;
    // The last piece goes straight to the win without asking the row for another.
    if (_count <= 0) {
        StartSequence("IEWin", IEWin());
        return;
    }
    if (auto error = Row().Place(product)) Error("NextProduct: " + *error);
}

// _countTarget counts hanging pieces since the last exchange, _countTargetAll since the level
// began. With the total past kLastExchangeAfter no more trips start, and the part stays with what
// hangs on it.
void C_CupboardMananger::NextTarget() {
    _countTarget += 1;
    _countTargetAll += 1;
    if (_countTarget == kExchangeEvery && _countTargetAll <= kLastExchangeAfter) {
        StartSequence("IEDiactivTarget", IEDiactivTarget());
        _countTarget = 0;
    }
}

engine::Sequence C_CupboardMananger::IEActivTarget() {
    // Needed here as well as in IEDiactivTarget, because at level start this sequence runs on its
    // own. The shapes come back on only when the slide is over, so a piece cannot be dropped on a
    // part in motion.
    TakeDrops(false);
    co_await placing::StepUp(kPartSpeed, [this](float step) { MovePartTo(step); });
    TakeDrops(true);
}

// The order matters. The highlight's indices go back to 0 first, so the returning part fills from
// its first column. The clothes ride out with the part and are moved off it only once the slide
// has ended; done earlier, they would be left behind in view. The shapes stay off until
// IEActivTarget has brought the part back.
engine::Sequence C_CupboardMananger::IEDiactivTarget() {
    if (c_clothesTarget) c_clothesTarget->ClearIndex();
    TakeDrops(false);
    co_await placing::StepDown(kPartSpeed, [this](float step) { MovePartTo(step); });
    if (c_clothesTarget) c_clothesTarget->ClearObj();
    StartSequence("IEActivTarget", IEActivTarget());
}

engine::Sequence C_CupboardMananger::IEWin() {
    co_await C_PlayerLevelDone::IEActivAnimation();
    C_GameMananger::f_ReturnWinLevel(kRoom, c_remuveHauseLevel, kTileIndex);
}

// Writes x alone, so the part keeps its height and depth. Without the part or any curve keys
// nothing moves, but the sequences still run to their end.
void C_CupboardMananger::MovePartTo(float step) {
    if (!mh_target || ac_muveTarget.Length() == 0) return;
    mh_target->transform.localPosition.x = ac_muveTarget.Evaluate(step);
}

void C_CupboardMananger::TakeDrops(bool on) {
    if (mh_target) SetShapes(*mh_target, on);
}
