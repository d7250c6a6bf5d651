/*
 * Carry steps of one bed-level thing. The hint for its destination is its own highlight if
 * c_target is set and the shared arrow otherwise; it comes on at pick-up and goes off before the
 * drop is probed. A finished placement reports _id to the manager.
 */
#include "levels/placing/C_BedObjMuver.h"

#include "platform/engine/Registry.h"
#include "shell/C_Arrows.h"

TIDY_COMPONENT(C_BedObjMuver);

void C_BedObjMuver::StartGame() {
    SetUpUnder(mh_parent, "mh_parent");
    transform().localRotation = {};
    if (c_target) c_target->StartGame();
    else C_Arrows::f_DiectivArrow();
}

void C_BedObjMuver::PickUp() {
    if (c_target) c_target->ActivGame();
    else C_Arrows::f_ActivArrow(Need(mh_trashcan, "mh_trashcan"));
    ResetWorldRotation();
}

void C_BedObjMuver::BeforeProbe() {
    if (c_target) c_target->DiactiGame();
    else C_Arrows::f_DiectivArrow();
}

void C_BedObjMuver::EndPlacement() {
    Sparkle(-0.5f);
    if (Need(c_bedMananger, "c_bedMananger")) c_bedMananger->AddCount(_id);
}
