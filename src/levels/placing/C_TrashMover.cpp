/*
 * The bin's highlight goes on at pick-up and off when the piece lands or starts flying back, and a
 * landing adds one to the level's count.
 */
#include "levels/placing/C_TrashMover.h"

#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_TrashMover);

namespace {

constexpr float kDropSoundStep = 0.5f;

}  // namespace

void C_TrashMover::StartGame(engine::GameObject* parent) {
    SetUpUnder(parent, "the start place (parent)");
    ShowBin(false);
    _zPos = transform().localPosition.z;
    StartSequence("IEStartGame", IEStartGame());
}

void C_TrashMover::PlacementStepped(float before, float after) {
    // True for a single frame of the flight: a step from 0.48 to 0.52 passes 0.5, the next one
    // starts beyond it.
    if (before <= kDropSoundStep && after > kDropSoundStep) Sound(kTrashDrop);
}

void C_TrashMover::EndPlacement() {
    ShowBin(false);
    Sparkle(-0.5f);
    if (Need(c_trashMananger, "c_trashMananger")) c_trashMananger->AddCount();
}

PlacingMover::Flight C_TrashMover::BeginReturn() {
    ShowBin(false);
    return ContainerMover::BeginReturn();
}
