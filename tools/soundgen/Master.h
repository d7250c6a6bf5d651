// From a recipe to the finished samples, and the checks every clip must pass before it is
// written: audible, not too loud, no click at its ends or, for a loop, where it wraps round.
#pragma once

#include <string>

#include "Clips.h"

namespace soundgen {

constexpr double kLoudestPeakDb = -1.0;

struct Rendered {
    Buffer samples;
    bool cutOff;  // a one-shot whose recipe stopped while it still sounded
};

Rendered Render(const ClipRecipe& clip);
// What is wrong with a rendered clip, or an empty string.
std::string Problem(const ClipRecipe& clip, const Rendered& r);

}  // namespace soundgen
