#pragma once
// What the stairs' step slots and nail/bolt marks share: a picture on a sprite, white with an
// alpha that pulses between two bounds while the target is offered, and a box shape that takes
// the tools' probes only while the target is open to them.

#include "platform/engine/Fields.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Render.h"

class PulsingTarget : public engine::Component {
public:
    engine::SpriteRenderer* mh_spriteRenderer = nullptr;
    engine::Color _color{1, 1, 1, 1};

    // Falls to the low bound and rises to the high one by the frame time, then again, until
    // stopped by name.
    engine::Sequence IEActiv();

protected:
    PulsingTarget(float low, float high) : low_(low), high_(high) {}

    // A running pulse is replaced, so a target offered twice does not pulse twice as fast.
    void StartPulse();
    void StopPulse();
    void White();  // white, alpha 1
    void Picture(const engine::SpriteRef& sprite);
    void EnableShape(bool on);
    virtual engine::BoxCollider* Shape();

private:
    void ApplyColor();
    float low_;
    float high_;
};
