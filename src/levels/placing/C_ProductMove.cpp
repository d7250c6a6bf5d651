/*
 * Adds the fridge level's sizes, highlight, shadow and drop sound to the SlotMover drag, and
 * reports each finished placement to the manager.
 */
#include "levels/placing/C_ProductMove.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_ProductMove);

void C_ProductMove::StartGame() {
    if (Need(mh_shadow, "mh_shadow")) mh_shadow->SetActive(false);
    SetUpUnder(mh_parent);
    SetScale(kRestScale);
    if (Need(c_target, "c_target")) c_target->StartGame();
}

void C_ProductMove::PickUp() {
    SetScale(1);
    if (Need(c_target, "c_target")) c_target->ActivGame();
}

void C_ProductMove::BeforeProbe() {
    if (Need(c_target, "c_target")) c_target->DiactiGame();
}

PlacingMover::Flight C_ProductMove::BeginPlacement() {
    // Without a target the product flies to where it already is.
    return FlyTo(Need(c_target, "c_target") ? c_target->ChangePos() : transform().Position());
}

void C_ProductMove::EndPlacement() {
    Sound(kFridgeDrop);
    // No second report here, since StartGame has already logged a missing shadow.
    if (mh_shadow) mh_shadow->SetActive(true);
    if (FridgeReport* manager = Need(c_fridgeMananger, "c_fridgeMananger")) manager->NextProduct(_usedPos, this);
}

PlacingMover::Flight C_ProductMove::BeginReturn() {
    // The base prepares the flight first; only the size is added here.
    Flight f = SlotMover::BeginReturn();
    SetScale(kRestScale);
    return f;
}
