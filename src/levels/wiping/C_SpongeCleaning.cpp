#include "levels/wiping/C_SpongeCleaning.h"

#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"

TIDY_COMPONENT(C_SpongeCleaning);

namespace {

constexpr float kPulseSpeed = 0.8f;

}  // namespace

void C_SpongeCleaning::StartGame() {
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

engine::Sequence C_SpongeCleaning::IEActivSpiderWeb() {
    for (float step = 0; step < 1;) {
        step += engine::Time::DeltaTime() * kPulseSpeed;
        float v = ac_scaleSpiderweb.Evaluate(step);
        for (engine::GameObject* web : mh_spiderweb)
            if (web) web->transform.localScale = {v, v, 1};
        co_await engine::NextFrame{};
    }
}

void C_SpongeCleaning::Pressed() {
    Click(kTakeItem);
    StartSequence("IEActivSpiderWeb", IEActivSpiderWeb());
}

void C_SpongeCleaning::Rub(const engine::RaycastHit* hit) {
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
