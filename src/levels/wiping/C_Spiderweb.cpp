/*
 * Shrinks a cobweb rub by rub, then reports it and switches it off.
 */
#include "levels/wiping/C_Spiderweb.h"

#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_Spiderweb);

namespace {

constexpr float kGone = 0.2f;
constexpr float kShrinkPerRub = 0.01f;

}  // namespace

void C_Spiderweb::StartGame() {
    _scale = _startScale;
    ApplyScale();
}

void C_Spiderweb::Clear() {
    // From a _startScale of 1 it takes about 80 rubs to get down to 0.2; the rub after that
    // finishes it.
    if (_scale > kGone) {
        _scale -= kShrinkPerRub;
        ApplyScale();
        return;
    }
    Sparkle();
    if (c_cleaningMananger) c_cleaningMananger->AddCount();
    else Missing("c_cleaningMananger");
    SwitchOff();
}

void C_Spiderweb::ApplyScale() {
    if (mh_spiderweb) mh_spiderweb->transform.localScale = {_scale, _scale, 1};
    else Missing("mh_spiderweb");
}
