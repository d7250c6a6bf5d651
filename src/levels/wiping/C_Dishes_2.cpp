/*
 * Switches a kitchen dish between two rotations: none against its parent while it waits, none
 * against the world while it is carried and placed.
 */
#include "levels/wiping/C_Dishes_2.h"

#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_Dishes_2);

void C_Dishes_2::StartGame(engine::GameObject* parent) {
    transform().localRotation = {};
    _activ = false;
    SetUpAt(parent);
}

void C_Dishes_2::OnPointerDrag() {
    // Without this check, dragging an unarmed dish would still turn it upright.
    if (!_activ) return;
    KitchenDishMover::OnPointerDrag();
    ResetWorldRotation();
}

void C_Dishes_2::Accepted(const engine::RaycastHit& hit) {
    ResetWorldRotation();
    KitchenDishMover::Accepted(hit);
}

void C_Dishes_2::EndPlacement() {
    if (CountReport* manager = Need(c_stoveMananger, "c_stoveMananger")) manager->AddCount();
}
