/*
 * Adds the shelf level's sizes and highlight to the SlotMover drag and reports each finished
 * placement to the manager.
 */
#include "levels/placing/C_ShelfObjMuver.h"

#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_ShelfObjMuver);

void C_ShelfObjMuver::StartGame() {
    SetUpUnder(mh_parent);
    SetScale(kRestScale);
    if (Need(c_target, "c_target")) c_target->StartGame();
}

void C_ShelfObjMuver::PickUp() {
    SetScale(1);
    // Set before ActivGame so that the highlight comes on with this thing's own picture.
    if (Need(ms_targetSpriteRenderer, "ms_targetSpriteRenderer")) ms_targetSpriteRenderer->sprite = ms_targetSprite;
    if (Need(c_target, "c_target")) c_target->ActivGame();
}

void C_ShelfObjMuver::AfterProbe() {
    if (Need(c_target, "c_target")) c_target->DiactiGame();
}

PlacingMover::Flight C_ShelfObjMuver::BeginPlacement() {
    // Without a target the thing flies to its present position.
    return FlyTo(Need(c_target, "c_target") ? c_target->ChangePos() : transform().Position());
}

void C_ShelfObjMuver::EndPlacement() {
    if (Need(c_shelfMananger, "c_shelfMananger")) c_shelfMananger->NextProduct(_usedPos, this);
}

PlacingMover::Flight C_ShelfObjMuver::BeginReturn() {
    Flight f = SlotMover::BeginReturn();
    SetScale(kRestScale);
    return f;
}
