/*
 * Calls c_target in step with the drag: StartGame at set-up, ActivGame at pick-up, DiactiGame
 * before the probe, and ChangePos for the landing point once a drop is accepted.
 */
#include "levels/placing/PlaceMover.h"

void PlaceMover::SetUpAt(engine::GameObject* parent) {
    RestUnder(parent, "the start place (parenObj)");
    transform().localRotation = {};
    if (Need(c_target, "c_target")) c_target->StartGame();
    StartSequence("IEActivGame", IEActivGame());
}

void PlaceMover::PickUp() {
    ResetWorldRotation();
    if (Need(c_target, "c_target")) c_target->ActivGame();
}

void PlaceMover::BeforeProbe() {
    if (Need(c_target, "c_target")) c_target->DiactiGame();
}

void PlaceMover::Accepted(const engine::RaycastHit&) {
    // Without c_target the landing point is the release point, so the flight ends where it began.
    _pos = Need(c_target, "c_target") ? c_target->ChangePos() : transform().Position();
}

PlacingMover::Flight PlaceMover::BeginPlacement() {
    ResetWorldRotation();
    Flight f = WorldTo(_pos.x, _pos.y, 4);
    f.depth = _pos.z;
    return f;
}

void PlaceMover::EndPlacement() {
    Sparkle(-0.1f);
    if (CountReport* manager = Manager()) manager->AddCount();
}

PlacingMover::Flight PlaceMover::BeginReturn() {
    transform().localRotation = {};
    return LocalTo(0, 0, 2);
}
