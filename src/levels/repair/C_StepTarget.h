#pragma once
// A gap in the staircase where a step fits: hidden until the step tool is taken, then a
// pulsing hint of the step, and the fitted step once one has flown in.

#include <vector>

#include "levels/repair/PulsingTarget.h"

class C_StepTarget : public PulsingTarget {
public:
    std::vector<engine::SpriteRef> ms_sprite;  // [0] the empty-slot hint, [1] the fitted step

    C_StepTarget() : PulsingTarget(0.2f, 0.6f) {}

    void Fields(engine::FieldList& f) override {
        f("mh_spriteRenderer", mh_spriteRenderer, engine::kNeeded);
        f("ms_sprite", ms_sprite);
        f("_color", _color);
    }

    void Activ();
    void Diactiv();
    void Used();

private:
    engine::SpriteRef Sprite(std::size_t index) const;
};
