#pragma once
// The step form of the levels' own movements (containers sliding in and out, a strip
// scrolling): the step runs from 0 to 1 (or from 1 down to 0) by frame time × K per frame,
// the first advance in the frame the sequence starts in; `apply` sets the scene from the step
// after each advance, and the sequence ends on the first frame that finds the step at its end.
// Await it from the sequence that runs the end actions.

#include <functional>

#include "platform/engine/Sequence.h"
#include "platform/engine/Time.h"

namespace placing {

inline engine::Sequence StepUp(float k, std::function<void(float step)> apply) {
    for (float step = 0; step < 1;) {
        step += engine::Time::DeltaTime() * k;
        apply(step);
        co_await engine::NextFrame{};
    }
}

inline engine::Sequence StepDown(float k, std::function<void(float step)> apply) {
    for (float step = 1; step > 0;) {
        step -= engine::Time::DeltaTime() * k;
        apply(step);
        co_await engine::NextFrame{};
    }
}

}  // namespace placing
