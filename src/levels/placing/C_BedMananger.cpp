/*
 * Runs the bed level from start to win. StartGame checks the scene wiring, resets the movers and
 * the blanket, grows in the first eight and slides the basket in. Each placement then reports
 * through AddCount, which feeds two totals: _countID decides when the blanket is armed, _count
 * when the level is won. The blanket's last tap comes back through ActivPillow, which grows in the
 * remaining two movers, and IEWin takes the basket away before the level is handed back.
 */
#include "levels/placing/C_BedMananger.h"

#include <algorithm>
#include <string>

#include "levels/placing/C_Blanket.h"
#include "levels/placing/StepForm.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "shell/C_Arrows.h"
#include "shell/C_BorderAuto.h"
#include "shell/C_GameMananger.h"
#include "shell/C_Level.h"
#include "shell/C_PlayerLevelDone.h"
#include "shell/C_SaundMananger.h"

TIDY_COMPONENT(C_BedMananger);

namespace {

constexpr int kBedroom = 3;
constexpr int kBedTile = 12;
constexpr int kMoveSound = 23;
constexpr float kBasketSpeed = 0.8f;

}  // namespace

void C_BedMananger::Fields(engine::FieldList& f) {
    f("c_borderAuto", c_borderAuto);
    f("c_blanket", c_blanket);
    f("c_bedObjMuver", c_bedObjMuver);
    f("c_remuveHauseLevel", c_remuveHauseLevel);
    f("mh_basket", mh_basket);
    f("ac_basketMove", ac_basketMove);
    f("_count", _count);
    f("_countID", _countID);
}

// Gives the first wiring fault found, or nullopt when the checked fields are set. The size is
// tested first, so that entries 0 to 9, which GrowIn reaches by fixed index, are known to exist.
std::optional<std::string> C_BedMananger::SceneError() const {
    if (c_bedObjMuver.size() != kMovers)
        return "c_bedObjMuver has " + std::to_string(c_bedObjMuver.size()) + " entries, the level needs exactly " +
               std::to_string(kMovers) + " (8 things, then 2 pillows)";
    auto unset = std::find(c_bedObjMuver.begin(), c_bedObjMuver.end(), nullptr);
    if (unset != c_bedObjMuver.end())
        return "c_bedObjMuver[" + std::to_string(unset - c_bedObjMuver.begin()) + "] is not set";
    if (!c_blanket) return std::string("c_blanket is not set");
    if (!c_borderAuto) return std::string("c_borderAuto is not set");
    if (!mh_basket) return std::string("mh_basket is not set");
    return std::nullopt;
}

void C_BedMananger::StartGame() {
    // Both sequences write the basket's x, so one left running from an earlier round would pull
    // against the new slide-in, and an old IEWin would go on to end the new round.
    StopSequence("IEWin");
    StopSequence("IEStartGame");
    _count = 0;
    _countID = 0;
    if (auto error = SceneError()) {
        engine::Log::Error("C_BedMananger on " + gameObject().Path() + ": " + *error);
        return;
    }
    c_borderAuto->StartGame();
    c_blanket->StartGame();
    // Pillows are counted from the start, giving _count 10. Once the eight things are in, 2 are
    // still missing, so the win has to wait for the blanket and its pillows.
    for (C_BedObjMuver* mover : c_bedObjMuver) {
        mover->StartGame();
        _count += 1;
    }
    GrowIn(0, kFirstPillow);  // the pillows wait, unarmed, until the blanket is done
    StartSequence("IEStartGame", IEStartGame());
}

void C_BedMananger::AddCount(int id) {
    _count -= 1;
    _countID += id;
    // The sum has to land on exactly 3: ids 1, 0 and 2 give 1, 1 and 3, which arms the blanket on
    // the third placement. The sum then starts again from 0, so later things with _id 0 leave it
    // there and do not arm the blanket a second time.
    if (_countID == kSumToArm) {
        if (c_blanket) c_blanket->ActivGame();
        _countID = 0;
    } else if (c_blanket && c_blanket->_activ && c_blanket->_id == 0) {
        // Every carry takes the arrow to the basket and away; while the made-ready blanket
        // still waits for its first tap the hint goes back to it, or a child is left with
        // nothing that says the pillows come from there.
        C_Arrows::f_ActivArrow(&c_blanket->gameObject());
    }
    if (_count == 0) StartSequence("IEWin", IEWin());
}

void C_BedMananger::ActivPillow() { GrowIn(kFirstPillow, kMovers); }

// Half-open range: (0, 8) is the eight things, (8, 10) the pillows. The upper end is cut to the
// list's size and unset entries are skipped, because ActivPillow gets here without going through
// SceneError.
void C_BedMananger::GrowIn(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < std::min(to, c_bedObjMuver.size()); ++i)
        if (c_bedObjMuver[i]) c_bedObjMuver[i]->ActivGame();
}

engine::Sequence C_BedMananger::IEStartGame() {
    C_SaundMananger::f_SaundLevelClick(kMoveSound);
    co_await placing::StepUp(kBasketSpeed, [this](float step) { SetBasketX(step); });
}

engine::Sequence C_BedMananger::IEWin() {
    C_SaundMananger::f_SaundLevelClick(kMoveSound);
    // Each step is awaited, so the basket has finished leaving before the win animation plays, and
    // the level is given back only after that.
    co_await placing::StepDown(kBasketSpeed, [this](float step) { SetBasketX(step); });
    co_await C_PlayerLevelDone::IEActivAnimation();
    C_GameMananger::f_ReturnWinLevel(kBedroom, c_remuveHauseLevel, kBedTile);
}

void C_BedMananger::SetBasketX(float step) {
    if (mh_basket) mh_basket->transform.localPosition.x = ac_basketMove.Evaluate(step);
}
