/*
 * Plays a level in two phases on one counter: the dishes bring _count down to zero, then the
 * stains take it on to -kStains. StartGame resets tools, stains, places and counters before the
 * salver slides in. AddCount receives both kinds of event and tells the phases apart by _count
 * alone. The last dish sends the salver away and starts the rag, and the last stain stops the rag
 * and starts the win.
 */
#include "levels/wiping/C_TableKithenMananger.h"

#include <string>

#include "levels/placing/StepForm.h"
#include "levels/placing/TakeRandom.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "shell/C_BorderAuto.h"
#include "shell/C_GameMananger.h"
#include "shell/C_PlayerLevelDone.h"

TIDY_COMPONENT(C_TableKithenMananger);

namespace {

constexpr int kKitchen = 0;
constexpr int kTableTile = 3;
constexpr float kSalverOut = 1;
constexpr float kSalverSpeed = 1.5f;
constexpr double kPauseBeforeCelebration = 1;

}  // namespace

void C_TableKithenMananger::Fields(engine::FieldList& f) {
    f("c_dishes", c_dishes);
    f("c_regKithen", c_regKithen);
    f("c_mud", c_mud);
    f("c_borderAuto", c_borderAuto);
    f("c_remuveHauseLevel", c_remuveHauseLevel);
    f("mh_point", mh_point);
    f("mh_mud", mh_mud);
    f("mh_salver", mh_salver);
    f("ac_salverMover", ac_salverMover);
    f("l_point", l_point);
    f("_count", _count);
    f("_countId", _countId);
}

void C_TableKithenMananger::StartGame() {
    // Leftover sequences must stop first: IESalverStart and IESalverDone both write the salver's
    // x, and an old IEWin could end the new round.
    StopSequence("IESalverStart");
    StopSequence("IESalverDone");
    StopSequence("IEWin");
    if (c_borderAuto) c_borderAuto->StartGame();
    else Missing("c_borderAuto");
    if (c_regKithen) c_regKithen->StartGame();
    else Missing("c_regKithen");
    SetOutStains();
    DealStartPlaces();
    // This has to follow DealStartPlaces, which sets _activ on each dish it places, dish 0
    // included.
    if (!c_dishes.empty() && c_dishes[0]) c_dishes[0]->_activ = false;
    _countId = 0;
    _count = static_cast<int>(c_dishes.size());
    if (mh_salver) mh_salver->transform.localPosition.x = kSalverOut;
    else Missing("mh_salver");
    StartSequence("IESalverStart", IESalverStart());
}

void C_TableKithenMananger::SetOutStains() {
    // The win is tied to kStains and not to the list's size: with six stains _count would stop at
    // -6 and never reach -7.
    if (c_mud.size() != static_cast<std::size_t>(kStains))
        Error(std::to_string(c_mud.size()) + " stains (c_mud), but the level ends at the " + std::to_string(kStains) +
              "th");
    if (mh_mud.size() != c_mud.size())
        Error(std::to_string(mh_mud.size()) + " stain objects (mh_mud) for " + std::to_string(c_mud.size()) +
              " stains (c_mud)");
    for (std::size_t i = 0; i < c_mud.size(); ++i) {
        if (c_mud[i]) c_mud[i]->StartGame();
        if (i < mh_mud.size() && mh_mud[i]) mh_mud[i]->SetActive(true);
    }
}

void C_TableKithenMananger::DealStartPlaces() {
    // With four dishes only three others can arrive, so _countId stops at 3 and dish 0 stays held
    // back. Five is the smallest number that works.
    if (c_dishes.size() <= static_cast<std::size_t>(kHeldBackUntil))
        Error(std::to_string(c_dishes.size()) + " dishes (c_dishes): dish 0 waits for " +
              std::to_string(kHeldBackUntil) + " others on the salver and would never come");
    l_point.clear();
    l_point = mh_point;
    for (C_Dishes_3* dish : c_dishes) {
        if (l_point.empty()) {
            Error("fewer start places (mh_point, " + std::to_string(mh_point.size()) + ") than dishes (c_dishes, " +
                  std::to_string(c_dishes.size()) + ")");
            return;
        }
        // The place is drawn before the null check, so an unset entry still uses one up and the
        // size comparison with c_dishes holds.
        engine::GameObject* place = placing::TakeRandom(l_point);
        if (!dish) continue;
        dish->StartGame(place);
        dish->_activ = true;
    }
}

engine::Sequence C_TableKithenMananger::IESalverStart() {
    co_await placing::StepUp(kSalverSpeed, [this](float step) { SetSalverX(step); });
}

// With six dishes, the fourth event makes _countId 4 and frees dish 0, the sixth brings _count to
// 0, and the thirteenth, the seventh stain, brings it to -7 and wins.
void C_TableKithenMananger::AddCount(int /*id*/) {
    _count -= 1;
    _countId += 1;
    if (_countId == kHeldBackUntil && !c_dishes.empty() && c_dishes[0]) c_dishes[0]->_activ = true;
    if (_count == -kStains) {
        if (c_regKithen) c_regKithen->DiactivGame();
        StartSequence("IEWin", IEWin());
        return;
    }
    if (_count == 0) {
        if (c_regKithen) c_regKithen->ActivGame();
        StartSequence("IESalverDone", IESalverDone());
    }
}

// Runs the step back over the curve used for the slide-in, so the salver leaves by the way it
// came.
engine::Sequence C_TableKithenMananger::IESalverDone() {
    co_await placing::StepDown(kSalverSpeed, [this](float step) { SetSalverX(step); });
}

engine::Sequence C_TableKithenMananger::IEWin() {
    co_await engine::WaitSeconds{kPauseBeforeCelebration};
    co_await C_PlayerLevelDone::IEActivAnimation();
    C_GameMananger::f_ReturnWinLevel(kKitchen, c_remuveHauseLevel, kTableTile);
}

// The null check sits here because both salver sequences run even when StartGame has reported
// mh_salver as unset.
void C_TableKithenMananger::SetSalverX(float step) {
    if (mh_salver) mh_salver->transform.localPosition.x = ac_salverMover.Evaluate(step);
}

void C_TableKithenMananger::Missing(std::string_view field) const { Error(std::string(field) + " is not set"); }

void C_TableKithenMananger::Error(const std::string& what) const {
    engine::Log::Error("C_TableKithenMananger on " + gameObject().Path() + ": " + what);
}
