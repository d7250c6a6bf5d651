/*
 * Computes the pose afresh each frame from the clock and the rest pose stored in Awake, so no
 * error builds up and a slow frame does not delay the cycle.
 */
#include "app/DemoSway.h"

#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"

using namespace engine;

TIDY_COMPONENT(DemoSway);

void DemoSway::Fields(FieldList& f) {
    f("angle", angle);
    f("scale", scale);
    f("period", period);
    f("phase", phase);
}

void DemoSway::Awake() {
    restAngles_ = transform().LocalEulerAngles();
    restScale_ = transform().localScale;
    if (period <= 0) {
        Log::Error("DemoSway on " + gameObject().Path() + ": period must be above 0; it stays still");
        // Update divides by period, so it must not run with zero.
        SetEnabled(false);
    }
}

void DemoSway::Update() {
    double cycles = Time::Now() / period + phase;
    // Keeps the position within the cycle: at 3 seconds, period 2 and phase 0.25 give 1.75 cycles,
    // so t is 0.75.
    float t = static_cast<float>(cycles - std::floor(cycles));
    if (angle.Length() > 0)
        transform().SetLocalEulerAngles({restAngles_.x, restAngles_.y, restAngles_.z + angle.Evaluate(t)});
    if (scale.Length() > 0) transform().localScale = restScale_ * scale.Evaluate(t);
}
