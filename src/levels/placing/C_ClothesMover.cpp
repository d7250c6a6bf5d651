/*
 * Carry steps of one piece of clothing, shown at scaleStart while it waits and at full size once
 * picked up. Either kind of highlight may serve it. Every placement counts towards the win, but
 * only hanging pieces also count towards the exchange of the cupboard's moving part.
 */
#include "levels/placing/C_ClothesMover.h"

#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_ClothesMover);

void C_ClothesMover::StartGame() {
    SetUpUnder(mh_parent);
    SetScale(scaleStart);
    if (c_target) c_target->StartGame();
    if (c_clothesTarget) c_clothesTarget->StartGame();
}

void C_ClothesMover::PickUp() {
    SetScale(1);
    if (Need(ms_targetSpriteRenderer, "ms_targetSpriteRenderer")) ms_targetSpriteRenderer->sprite = ms_targetSprite;
    if (c_target) c_target->ActivGame();
    if (c_clothesTarget) c_clothesTarget->ActivGame(idPos);
}

void C_ClothesMover::Accepted(const engine::RaycastHit& hit) {
    Sparkle(0.01f);
    // Hung under the parent of the object that was hit, the piece travels with the moving part
    // when that slides out.
    if (Hangs()) PutUnder(hit.object->Parent());
}

void C_ClothesMover::AfterProbe() {
    if (c_target) c_target->DiactiGame();
    if (c_clothesTarget) c_clothesTarget->DiactiGame();
}

PlacingMover::Flight C_ClothesMover::BeginPlacement() {
    engine::Vec3 place{};
    if (c_target) place = c_target->ChangePos();
    // If both highlights are set, both are asked and the cupboard's place wins.
    if (c_clothesTarget) place = c_clothesTarget->ChangePos(&gameObject());
    return FlyTo(place);
}

void C_ClothesMover::EndPlacement() {
    if (!Need(c_cupboardMananger, "c_cupboardMananger")) return;
    c_cupboardMananger->NextProduct(_usedPos, this);
    if (Hangs()) c_cupboardMananger->NextTarget();
}

PlacingMover::Flight C_ClothesMover::BeginReturn() {
    Flight f = SlotMover::BeginReturn();
    // Undoes the full size given at pick-up, as the piece goes back to waiting.
    SetScale(scaleStart);
    return f;
}
