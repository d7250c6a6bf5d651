/*
 * Fades a mud spot sweep by sweep through its alpha, then reports it and switches it off.
 */
#include "levels/wiping/C_MudCleaning.h"

#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_MudCleaning);

namespace {

constexpr float kSwept = 0.2f;
constexpr float kWearPerSweep = 0.01f;  // in single precision the 82nd sweep finishes it

}  // namespace

void C_MudCleaning::StartGame() {
    _color = engine::Color::White();
    Paint(mh_spriteRenderer, _color, "mh_spriteRenderer");
}

void C_MudCleaning::Clear() {
    // Tested before wearing: the 81st sweep still only fades, to about 0.19, and the next one
    // finishes.
    if (_color.a > kSwept) {
        _color.a -= kWearPerSweep;
        Paint(mh_spriteRenderer, _color, "mh_spriteRenderer");
        return;
    }
    Sparkle();
    if (c_cleaningMananger) c_cleaningMananger->AddCount();
    else Missing("c_cleaningMananger");
    SwitchOff();
}
