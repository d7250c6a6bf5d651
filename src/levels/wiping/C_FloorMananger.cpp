/*
 * Runs the bedroom floor level from setup to win. StartGame resets the pieces, deals out their
 * places, starts the vacuum and sets _count; each AddCount lowers it, and reaching zero starts the
 * ending.
 */
#include "levels/wiping/C_FloorMananger.h"

#include "levels/wiping/DirtSpots.h"
#include "platform/engine/Registry.h"
#include "shell/C_BorderAuto.h"
#include "shell/C_GameMananger.h"
#include "shell/C_PlayerLevelDone.h"

TIDY_COMPONENT(C_FloorMananger);

namespace {

constexpr int kBedroom = 3;
constexpr int kFloorTile = 15;
constexpr float kGrowSpeed = 0.8f;

}  // namespace

void C_FloorMananger::Fields(engine::FieldList& f) {
    f("c_borderAuto", c_borderAuto);
    f("c_trashFloor", c_trashFloor);
    f("c_vacuum", c_vacuum);
    f("c_remuveHauseLevel", c_remuveHauseLevel);
    f("mh_mud", mh_mud);
    f("ac_scaleMud", ac_scaleMud);
    f("l_pos", l_pos);
    f("_mudPos", _mudPos);
    f("_count", _count);
}

void C_FloorMananger::StartGame() {
    // A restart during the last celebration must end it, or the old IEDone would still return a
    // win for the new game.
    StopSequence("IEStartGame");
    StopSequence("IEDone");
    if (c_borderAuto) c_borderAuto->StartGame();
    else wiping::Report(*this, "c_borderAuto is not set");
    wiping::ReportUnset(*this, mh_mud, "mh_mud");
    wiping::ReportUnset(*this, c_trashFloor, "c_trashFloor");
    if (c_trashFloor.size() != mh_mud.size())
        wiping::Report(*this, "c_trashFloor holds " + std::to_string(c_trashFloor.size()) + " pieces and mh_mud " +
                                  std::to_string(mh_mud.size()));
    // Pieces switched off in an earlier game come back here, before their own StartGame runs.
    for (engine::GameObject* piece : mh_mud)
        if (piece) piece->SetActive(true);
    for (C_TrashFloor* piece : c_trashFloor)
        if (piece) piece->StartGame();
    wiping::GiveShuffledPlaces(*this, l_pos, _mudPos, "_mudPos", mh_mud, "mh_mud");
    if (c_vacuum) c_vacuum->StartGame();
    else wiping::Report(*this, "c_vacuum is not set");
    _count = static_cast<int>(mh_mud.size());
    StartSequence("IEStartGame", IEStartGame());
}

engine::Sequence C_FloorMananger::IEStartGame() { return wiping::ScaleAlong(mh_mud, ac_scaleMud, kGrowSpeed); }

void C_FloorMananger::AddCount() {
    _count -= 1;
    // Testing for exactly zero lets the win start once: with twelve pieces the twelfth report
    // takes 1 to 0, and a further one gives -1 and does nothing.
    if (_count == 0) DoneGame();
}

void C_FloorMananger::DoneGame() {
    if (c_vacuum) c_vacuum->DoneGame();
    StartSequence("IEDone", IEDone());
}

engine::Sequence C_FloorMananger::IEDone() {
    // The win is returned only after the animation has played out.
    co_await C_PlayerLevelDone::IEActivAnimation();
    C_GameMananger::f_ReturnWinLevel(kBedroom, c_remuveHauseLevel, kFloorTile);
}
