/*
 * Switches a step slot between hint, hidden and fitted, opening its shape to the tool's probe only
 * while the hint pulses.
 */
#include "levels/repair/C_StepTarget.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_StepTarget);

void C_StepTarget::Activ() {
    StopPulse();
    EnableShape(true);
    White();
    Picture(Sprite(0));
    StartPulse();
}

void C_StepTarget::Diactiv() {
    EnableShape(false);
    Picture(nullptr);
    StopPulse();
}

// IEUsed hides every waiting slot, this one included, just before calling this, so the picture
// must be set again and the alpha left by the pulse undone.
void C_StepTarget::Used() {
    White();
    Picture(Sprite(1));
    EnableShape(false);
    StopPulse();
}

engine::SpriteRef C_StepTarget::Sprite(std::size_t index) const {
    if (index < ms_sprite.size()) return ms_sprite[index];
    engine::Log::Error("C_StepTarget on " + gameObject().Path() + ": ms_sprite has no entry " + std::to_string(index) +
                       " (it has " + std::to_string(ms_sprite.size()) + ")");
    return nullptr;
}
