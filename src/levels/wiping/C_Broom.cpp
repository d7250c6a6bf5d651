/*
 * Turns the held broom's rubs into cleaning: a ray hit on a mud spot plays the sweeping sound,
 * steps the dust and clears the spot, while a miss or a let-go stops the sound and rewinds the
 * dust.
 */
#include "levels/wiping/C_Broom.h"

#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_Broom);

void C_Broom::StartGame() {
    _activ = false;
    _done = false;
    _time = 0;
    NoPicture(mh_dust);
    transform().localPosition = {0.5f, 0.6f, 0};
    for (C_MudCleaning* mud : c_mudCleaning)
        if (mud) mud->StartGame();
}

void C_Broom::DoneGame() {
    _done = true;
    NoPicture(mh_dust);
    // The last spot can be swept with the broom still in hand, so the way home starts here and
    // does not wait for a let-go.
    StartSequence("IEReturn", IEReturn());
}

engine::Sequence C_Broom::IEActivMud() { return Pulse(&mh_mud, &ac_mudScale); }

void C_Broom::Pressed() {
    Click(kTakeItem);
    StartSequence("IEActivMud", IEActivMud());
}

void C_Broom::Rub(const engine::RaycastHit* hit) {
    C_MudCleaning* mud = Worked<C_MudCleaning>(hit, "Mud");
    if (!mud) {
        StopRubbing();
        StillDust();
        return;
    }
    Rubbing(kFloorSweeping);
    AnimationStep(_time, mh_dust, ms_dustSprite);
    mud->Clear();
}

void C_Broom::Released() {
    StopRubbing();
    StillDust();
    StartSequence("IEReturn", IEReturn());
}

void C_Broom::ReturnBegins() {
    Click(kReturnItem);
    StopRubbing();
}

void C_Broom::StillDust() {
    _time = 0;
    NoPicture(mh_dust);
}
