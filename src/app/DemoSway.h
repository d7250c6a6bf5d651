#pragma once
// A small idle movement that never stops: rotation about z and scale follow looping curves
// over one period, so flowers nod and the sun breathes. A curve without keys leaves its value.

#include "platform/engine/Fields.h"

class DemoSway : public engine::Component {
public:
    engine::MotionCurve angle;   // degrees about z, over one period (time 0..1)
    engine::MotionCurve scale;   // times the rest scale, over one period
    float period = 2;            // seconds
    float phase = 0;             // 0..1, so neighbours do not move in step

    void Fields(engine::FieldList& f) override;
    void Awake() override;
    void Update() override;

private:
    engine::Vec3 restAngles_{};
    engine::Vec3 restScale_{1, 1, 1};
};
