/*
 * Starts a toy under its start parent, shows the arrow on pick-up and reports the finished
 * placement.
 */
#include "levels/placing/C_ToyMover.h"

#include "platform/engine/Registry.h"
#include "shell/C_Arrows.h"

TIDY_COMPONENT(C_ToyMover);

void C_ToyMover::StartGame() {
    SetUpUnder(mh_startParent, "mh_startParent");
    StartSequence("IEStartGame", IEStartGame());
}

void C_ToyMover::PickUp() { C_Arrows::f_ActivArrow(Need(mh_targetParent, "mh_targetParent")); }

// Runs ahead of the probe, so the arrow goes whatever the toy lands on.
void C_ToyMover::BeforeProbe() { C_Arrows::f_DiectivArrow(); }

void C_ToyMover::EndPlacement() {
    Sparkle(-0.5f);
    if (Need(c_sofaMananger, "c_sofaMananger")) c_sofaMananger->AddCount();
}
