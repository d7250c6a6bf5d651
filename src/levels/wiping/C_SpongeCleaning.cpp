/*
 * Gives FloorTool its cobweb work: a rub that hits a web wears it down, and taking the sponge
 * pulses the webs.
 */
#include "levels/wiping/C_SpongeCleaning.h"

#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_SpongeCleaning);

void C_SpongeCleaning::StartGame() {
    // Webs rubbed away earlier were switched off, so a new game shows them again before resetting
    // their size.
    for (engine::GameObject* web : mh_spiderweb)
        if (web) web->SetActive(true);
    for (C_Spiderweb* web : c_spiderweb)
        if (web) web->StartGame();
    _activ = false;
    _done = false;
    transform().localPosition = {0.3f, 0, 0};
}

void C_SpongeCleaning::DoneGame() {
    _done = true;
    StartSequence("IEReturn", IEReturn());
}

engine::Sequence C_SpongeCleaning::IEActivSpiderWeb() { return Pulse(&mh_spiderweb, &ac_scaleSpiderweb); }

void C_SpongeCleaning::Pressed() {
    Click(kTakeItem);
    StartSequence("IEActivSpiderWeb", IEActivSpiderWeb());
}

void C_SpongeCleaning::Rub(const engine::RaycastHit* hit) {
    // Rubbing over nothing silences the sound; hitting something other than a cobweb leaves it as
    // it was.
    if (!hit) {
        StopRubbing();
        return;
    }
    C_Spiderweb* web = Worked<C_Spiderweb>(hit, "Spiderweb");
    if (!web) return;
    Rubbing(kCobwebs);
    web->Clear();
}

void C_SpongeCleaning::Released() {
    StopRubbing();
    StartSequence("IEReturn", IEReturn());
}

void C_SpongeCleaning::ReturnBegins() {
    Click(kReturnItem);
    StopRubbing();
}
