/*
 * Carry steps of one book. The highlight is on from pick-up until just before the drop is probed;
 * an accepted book changes its picture, flies to the place the highlight gives out and then
 * reports itself with its slot to the manager.
 */
#include "levels/placing/C_BookMover.h"

#include <string>

#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_BookMover);

void C_BookMover::StartGame() {
    SetUpUnder(mh_parent);
    ShowSprite(0);
    if (Need(c_target, "c_target")) c_target->StartGame();
}

void C_BookMover::PickUp() {
    if (Need(c_target, "c_target")) c_target->ActivGame();
}

void C_BookMover::BeforeProbe() {
    if (Need(c_target, "c_target")) c_target->DiactiGame();
}

PlacingMover::Flight C_BookMover::BeginPlacement() {
    ShowSprite(1);
    // Without a highlight the flight's goal is the book's own position, so it stays where it was
    // let go.
    return FlyTo(Need(c_target, "c_target") ? c_target->ChangePos() : transform().Position());
}

void C_BookMover::EndPlacement() {
    Sparkle(-2);
    if (Need(c_bookMananger, "c_bookMananger")) c_bookMananger->NextBook(_usedPos, this);
}

void C_BookMover::ShowSprite(std::size_t index) {
    if (index >= ms_sprite.size()) {
        Missing("ms_sprite[" + std::to_string(index) + "]");
        return;
    }
    if (Need(ms_spriteRenderer, "ms_spriteRenderer")) ms_spriteRenderer->sprite = ms_sprite[index];
}
