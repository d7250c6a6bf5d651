/*
 * Drives the loft level from one counter, _count, which both kinds of dirt lower through AddCount.
 * StartGame resets the tools, sets the mud to the curve's starting scale and lets the sponge in.
 * When only the mud is left, ActivMud changes tools, and at zero DoneGame sends the broom off and
 * wins through IEDone.
 */
#include "levels/wiping/C_CleaningMananger.h"

#include "levels/wiping/DirtSpots.h"
#include "platform/engine/Registry.h"
#include "shell/C_BorderAuto.h"
#include "shell/C_GameMananger.h"
#include "shell/C_PlayerLevelDone.h"

TIDY_COMPONENT(C_CleaningMananger);

namespace {

constexpr int kLoft = 4;
constexpr int kCleaningTile = 16;
constexpr float kGrowSpeed = 0.8f;

}  // namespace

void C_CleaningMananger::Fields(engine::FieldList& f) {
    f("c_borderAuto", c_borderAuto);
    f("c_spongeCleaning", c_spongeCleaning);
    f("c_broom", c_broom);
    f("c_remuveHauseLevel", c_remuveHauseLevel);
    f("mh_mud", mh_mud);
    f("ac_scaleSpiderweb", ac_scaleSpiderweb);
    f("l_pos", l_pos);
    f("_mudPos", _mudPos);
    f("_count", _count);
}

void C_CleaningMananger::StartGame() {
    // A replay may cut into the mud's growth or the win; left running, either would carry on in
    // the new play.
    StopSequence("IEActivMud");
    StopSequence("IEDone");
    if (c_borderAuto) c_borderAuto->StartGame();
    else wiping::Report(*this, "c_borderAuto is not set");
    if (c_broom) c_broom->StartGame();
    else wiping::Report(*this, "c_broom is not set");
    int cobwebs = 0;
    if (c_spongeCleaning) {
        c_spongeCleaning->StartGame();
        cobwebs = static_cast<int>(c_spongeCleaning->c_spiderweb.size());
    } else {
        wiping::Report(*this, "c_spongeCleaning is not set");
    }
    wiping::ReportUnset(*this, mh_mud, "mh_mud");
    for (engine::GameObject* spot : mh_mud)
        if (spot) spot->SetActive(true);
    wiping::GiveShuffledPlaces(*this, l_pos, _mudPos, "_mudPos", mh_mud, "mh_mud");
    // Swept spots keep the size they last had; they must not show before the cobwebs are gone.
    wiping::ScaleSpots(mh_mud, ac_scaleSpiderweb.Evaluate(0));
    _count = cobwebs + static_cast<int>(mh_mud.size());
    if (c_spongeCleaning) c_spongeCleaning->ActivGame();
}

void C_CleaningMananger::AddCount() {
    _count -= 1;
    // With 5 cobwebs and 6 spots the count runs from 11: at 6 the mud grows in, at 0 the level is
    // won. Without spots both marks would be 0, so the empty check lets the last cobweb win at
    // once.
    if (!mh_mud.empty() && _count == static_cast<int>(mh_mud.size())) ActivMud();
    else if (_count == 0) DoneGame();
}

engine::Sequence C_CleaningMananger::IEActivMud() {
    if (c_spongeCleaning) c_spongeCleaning->DoneGame();
    co_await wiping::ScaleAlong(mh_mud, ac_scaleSpiderweb, kGrowSpeed);
    if (c_broom) c_broom->ActivGame();
}

void C_CleaningMananger::DoneGame() {
    if (c_broom) c_broom->DoneGame();
    StartSequence("IEDone", IEDone());
}

engine::Sequence C_CleaningMananger::IEDone() {
    co_await C_PlayerLevelDone::IEActivAnimation();
    C_GameMananger::f_ReturnWinLevel(kLoft, c_remuveHauseLevel, kCleaningTile);
}
