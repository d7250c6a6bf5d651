/*
 * Fills in the dish's part of a carry: setup, telling the highlight c_target when the dish is
 * taken or probed, and the two flights. Setup records _startPos in world space, and the return
 * flight aims back at it.
 */
#include "levels/wiping/KitchenDishMover.h"

namespace {

constexpr float kPlacementSpeed = 5;
constexpr float kReturnSpeed = 2;

}  // namespace

void KitchenDishMover::PutAway(engine::GameObject* parent) {
    StopAllSequences();
    RestUnder(parent, "the start place (parent)");
    transform().localRotation = {};
    transform().localScale = {0, 0, 1};
    TakesPresses(true);
    if (Need(c_target, "c_target")) c_target->StartGame();
}

void KitchenDishMover::SetUpAt(engine::GameObject* parent) {
    if (Need(parent, "the start place (parent)")) {
        _startPos = parent->transform.Position();
        transform().SetParent(&parent->transform, false);
    }
    transform().localPosition = {};
    TakesPresses(true);
    if (Need(c_target, "c_target")) c_target->StartGame();
    StartSequence("IEActiv", IEActiv());
}

void KitchenDishMover::PickUp() {
    if (Need(c_target, "c_target")) c_target->ActivGame();
}

void KitchenDishMover::AfterProbe() {
    if (Need(c_target, "c_target")) c_target->DiactiGame();
}

PlacingMover::Flight KitchenDishMover::BeginPlacement() {
    TakesPresses(false);
    // Without a highlight the flight aims at the dish's own position, so a missing reference
    // leaves it where it was let go.
    engine::Vec3 p = Need(c_target, "c_target") ? c_target->ChangePos() : transform().Position();
    Flight f = WorldTo(p.x, p.y, kPlacementSpeed);
    f.depth = p.z;
    return f;
}

PlacingMover::Flight KitchenDishMover::BeginReturn() { return WorldTo(_startPos.x, _startPos.y, kReturnSpeed); }

void KitchenDishMover::EndReturn() {
    engine::Vec3 at = transform().Position();
    // The return flight is given only x and y, so the start depth is put back here.
    transform().SetPosition({at.x, at.y, _startPos.z});
}
