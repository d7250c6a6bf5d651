#include "shell/C_ReturnButton.h"

#include <string>
#include <string_view>

#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "shell/C_BorderAuto.h"
#include "shell/C_PlayerLevelDone.h"
#include "shell/C_SaundMananger.h"

TIDY_COMPONENT(C_ReturnButton);

namespace {

constexpr float kSlideSpeed = 2.0f;

C_ReturnButton* Instance(std::string_view operation) {
    if (!C_ReturnButton::mc_thic)
        engine::Log::Error("C_ReturnButton." + std::string(operation) +
                           ": there is no return button (f_Init has not run)");
    return C_ReturnButton::mc_thic;
}

// One slide at a time: a slide out that starts while the slide in runs must not be undone
// when the slide in ends and makes the button take presses again.
void StartSlide(C_ReturnButton& b, bool in) {
    b.StopSequence("IEActiv");
    b.StopSequence("IEDiactiv");
    if (in)
        b.StartSequence("IEActiv", b.IEActiv());
    else
        b.StartSequence("IEDiactiv", b.IEDiactiv());
}

}  // namespace

void C_ReturnButton::f_Init() {
    if (!mc_thic) mc_thic = this;
}

void C_ReturnButton::f_ActivButton() {
    if (C_ReturnButton* b = Instance("f_ActivButton")) StartSlide(*b, true);
}

void C_ReturnButton::f_DiactivButton() {
    if (C_ReturnButton* b = Instance("f_DiactivButton")) StartSlide(*b, false);
}

engine::Sequence C_ReturnButton::IEActiv() {
    // Under an edge anchor the slide is measured from the screen's left edge, so the button
    // comes in on every aspect ratio; the anchor is placed again for each slide-in, as the
    // window may have changed since the last.
    if (engine::GameObject* parent = gameObject().Parent())
        if (auto* edge = parent->GetComponent<C_BorderAuto>()) edge->StartGame();
    float step = 0;
    while (step < 1) {
        step += engine::Time::DeltaTime() * kSlideSpeed;
        transform().localPosition.x = ac_moved.Evaluate(step);
        co_await engine::NextFrame{};
    }
    _activ = true;
}

engine::Sequence C_ReturnButton::IEDiactiv() {
    _activ = false;
    float step = 1;
    while (step > 0) {
        step -= engine::Time::DeltaTime() * kSlideSpeed;
        transform().localPosition.x = ac_moved.Evaluate(step);
        co_await engine::NextFrame{};
    }
}

void C_ReturnButton::OnPointerDown() {
    if (!_activ) return;
    C_SaundMananger::f_ClickSaund(0);
    C_PlayerLevelDone::f_OffPlayer();
    if (c_gameMananger)
        c_gameMananger->Return();
    else
        engine::Log::Error("C_ReturnButton.OnPointerDown: " + gameObject().Path() + " has no c_gameMananger");
    StartSlide(*this, false);
}

void C_ReturnButton::OnDestroy() {
    if (mc_thic == this) mc_thic = nullptr;
}
