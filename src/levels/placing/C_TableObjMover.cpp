/*
 * Straightens a thing on pick-up and gives the highlight its sprite before activating the target.
 */
#include "levels/placing/C_TableObjMover.h"

#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_TableObjMover);

void C_TableObjMover::PickUp() {
    ResetWorldRotation();
    if (Need(ms_targetSpriteRenderer, "ms_targetSpriteRenderer")) ms_targetSpriteRenderer->sprite = ms_sprite;
    if (Need(c_target, "c_target")) c_target->ActivGame();
}
