/*
 * Decides by tag what the nozzle does to the dirt it meets: stains fade where they are, papers are
 * drawn to Tip(). The suction picture runs until _done is set, and each release starts the flight
 * home.
 */
#include "levels/wiping/C_Vacuum.h"

#include "levels/wiping/C_TrashFloor.h"
#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_Vacuum);

void C_Vacuum::StartGame() {
    _time = 0;
    // The tool stays disarmed during the slide-in; IEStartGame sets _activ when that ends.
    _activ = false;
    _done = false;
    transform().localPosition = {0.45f, 0, 0};
    NoPicture(mh_spriteRenderer);
    StartSequence("IEStartGame", IEStartGame());
}

void C_Vacuum::AfterFollowing() {
    if (_done) NoPicture(mh_spriteRenderer);
    else AnimationStep(_time, mh_spriteRenderer, ms_sprite);
}

void C_Vacuum::Rub(const engine::RaycastHit* hit) {
    if (C_TrashFloor* stain = Worked<C_TrashFloor>(hit, "Mud")) stain->Clear();
    else if (C_TrashFloor* paper = Worked<C_TrashFloor>(hit, "TrashPaper")) paper->Clear(Tip());
}

void C_Vacuum::Released() {
    StopRubbing();
    NoPicture(mh_spriteRenderer);
    StartSequence("IEReturn", IEReturn());
}
