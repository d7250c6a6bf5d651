/*
 * Moves a cloud by one step value, at which both curves are read. Awake has to run before
 * OnEnable, since it checks the settings and sets the first step; IEDrift then advances the step
 * and Place applies and remembers it.
 */
#include "app/DemoCloud.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"

using namespace engine;

TIDY_COMPONENT(DemoCloud);

void DemoCloud::Fields(FieldList& f) {
    f("driftX", driftX);
    f("bobY", bobY);
    f("crossingSeconds", crossingSeconds);
    f("startStep", startStep);
}

void DemoCloud::Awake() {
    baseY_ = transform().localPosition.y;
    // Keeps only the fraction: 1.25 begins at 0.25, and -0.25 at 0.75.
    step_ = startStep - std::floor(startStep);
    valid_ = crossingSeconds > 0 && driftX.Length() > 0;
    if (!valid_)
        Log::Error("DemoCloud on " + gameObject().Path() +
                   ": needs crossingSeconds > 0 and a driftX curve with keys; it stays put");
}

void DemoCloud::OnEnable() {
    // Starts from the step placed last, so enabling again does not jump back to startStep.
    if (valid_) StartSequence("IEDrift", IEDrift(step_));
}

void DemoCloud::Place(float step) {
    step_ = step;
    transform().localPosition.x = driftX.Evaluate(step);
    transform().localPosition.y = baseY_ + bobY.Evaluate(step);
}

Sequence DemoCloud::IEDrift(float step) {
    for (;;) {
        for (; step < 1; step += Time::DeltaTime() / crossingSeconds) {
            Place(step);
            co_await NextFrame{};
        }
        step -= 1;  // keeps the overshoot, so every crossing takes the same time
    }
}
