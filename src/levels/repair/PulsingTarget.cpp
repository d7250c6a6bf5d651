/*
 * Drives the look and the reach of a target: the pulse changes the alpha frame by frame, while the
 * picture and the collision shape are switched separately by the derived classes.
 */
#include "levels/repair/PulsingTarget.h"

#include "levels/repair/ToolPointer.h"
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

engine::Sequence PulsingTarget::IEActiv() {
    // Starting from alpha 1 with bounds 0.2 and 0.6, the first fall takes 0.8 s and each later
    // half 0.4 s. The last frame may overshoot a bound slightly.
    while (_color.a > low_) {
        _color.a -= engine::Time::DeltaTime();
        ApplyColor();
        co_await engine::NextFrame{};
    }
    while (_color.a < high_) {
        _color.a += engine::Time::DeltaTime();
        ApplyColor();
        co_await engine::NextFrame{};
    }
    // The next cycle runs under the same name, so StopPulse can still end it.
    StartSequence("IEActiv", IEActiv());
}

void PulsingTarget::StartPulse() {
    StopPulse();
    StartSequence("IEActiv", IEActiv());
}

void PulsingTarget::StopPulse() { StopSequence("IEActiv"); }

void PulsingTarget::White() {
    _color = engine::Color::White();
    ApplyColor();
}

void PulsingTarget::Picture(const engine::SpriteRef& sprite) {
    if (mh_spriteRenderer) mh_spriteRenderer->sprite = sprite;
    else repair::Missing(*this, "mh_spriteRenderer");
}

void PulsingTarget::EnableShape(bool on) {
    if (engine::BoxCollider* box = Shape()) box->SetEnabled(on);
}

engine::BoxCollider* PulsingTarget::Shape() {
    auto* box = gameObject().GetComponent<engine::BoxCollider>();
    if (!box)
        engine::Log::Error(std::string(TypeName()) + " on " + gameObject().Path() + ": the object has no box collision shape");
    return box;
}

void PulsingTarget::ApplyColor() {
    if (mh_spriteRenderer) mh_spriteRenderer->color = _color;
}
