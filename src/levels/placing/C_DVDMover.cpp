/*
 * Supplies the DVD's own part of the PlacingMover drag: its pictures, its target highlight and its
 * report to the manager. StartGame rests the DVD and grows it in; the overrides then switch the
 * picture at pick-up, placement and return. EndPlacement passes the finished placement on through
 * Count.
 */
#include "levels/placing/C_DVDMover.h"

#include <string>

#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_DVDMover);

void C_DVDMover::StartGame(engine::GameObject* parent, int id) {
    RestUnder(parent, "the start place (parent)");
    ShowSprite(id);
    _id = id;
    if (Need(c_target, "c_target")) c_target->StartGame();
    StartSequence("IEStartGame", IEStartGame());
}

// Disarms as it is started, unlike the other grow-ins, whose setup already did.
engine::Sequence C_DVDMover::IEStartGame() {
    _activ = false;
    return GrowIn(ac_scaleStart);
}

void C_DVDMover::PickUp() {
    if (Need(c_target, "c_target")) c_target->ActivGame();
    ShowSprite(1);
}

void C_DVDMover::AfterProbe() {
    if (Need(c_target, "c_target")) c_target->DiactiGame();
}

PlacingMover::Flight C_DVDMover::BeginPlacement() {
    Flight f = LocalAlong(ac_returnX, ac_returnY, 4);
    f.depth = 0;
    ShowSprite(2);
    return f;
}

void C_DVDMover::EndPlacement() {
    Sparkle(-0.1f);
    if (Need(c_tvMananger, "c_tvMananger")) c_tvMananger->Count();
}

PlacingMover::Flight C_DVDMover::BeginReturn() {
    // PickUp replaced the picture with 1, so the one chosen at StartGame is restored from _id.
    ShowSprite(_id);
    return LocalAlong(ac_returnX, ac_returnY, 2);
}

void C_DVDMover::ShowSprite(int index) {
    // An index outside the list is logged and the current picture stays.
    if (index < 0 || static_cast<std::size_t>(index) >= ms_Sprite.size()) {
        Missing("ms_Sprite[" + std::to_string(index) + "]");
        return;
    }
    if (Need(ms_spriteRenderer, "ms_spriteRenderer")) ms_spriteRenderer->sprite = ms_Sprite[static_cast<std::size_t>(index)];
}
