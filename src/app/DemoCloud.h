#pragma once
// A cloud crossing the sky: x follows a curve over one crossing, y bobs gently around where
// the scene put it, and at the end of a crossing it starts over from the other side.

#include "platform/engine/Fields.h"

class DemoCloud : public engine::Component {
public:
    engine::MotionCurve driftX = engine::MotionCurve::Linear(0, -2.3f, 1, 2.3f);  // x over a crossing
    engine::MotionCurve bobY;        // y offset over a crossing
    float crossingSeconds = 40;
    float startStep = 0;             // how far into a crossing it begins, 0..1

    void Fields(engine::FieldList& f) override;
    void Awake() override;
    void OnEnable() override;

    float Step() const { return step_; }

private:
    void Place(float step);
    engine::Sequence IEDrift(float step);

    float baseY_ = 0;
    float step_ = 0;
    bool valid_ = false;
};
