#pragma once
// How a wiping level sets its dirt out on every entry: each spot takes a place of its own,
// drawn at random from the level's candidate places, and the spots grow in together. Bad
// scene data is reported naming the level's component and object, and the rest still works.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/MotionCurve.h"
#include "platform/engine/Object.h"
#include "platform/engine/Sequence.h"

namespace wiping {

// An error line "<Type> on <path>: <what>".
void Report(const engine::Component& owner, std::string_view what);

// Reports each unset entry of `list` as "<field>[i] is not set".
template <class T>
void ReportUnset(const engine::Component& owner, const std::vector<T*>& list, std::string_view field) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!list[i]) Report(owner, std::string(field) + "[" + std::to_string(i) + "] is not set");
}

// Fills `free` with `candidates` in order, then gives each of `spots` in turn the local position
// of an entry taken out of `free` at random, so no two share a place. With too few candidates
// the spots left over keep where they are.
void GiveShuffledPlaces(const engine::Component& owner, std::vector<engine::Vec3>& free,
                        const std::vector<engine::Vec3>& candidates, std::string_view candidatesField,
                        const std::vector<engine::GameObject*>& spots, std::string_view spotsField);

// Every spot at the scale (v, v, 1).
void ScaleSpots(const std::vector<engine::GameObject*>& spots, float v);

// Every spot's scale (v, v, 1) along `curve` over a step from 0 to 1 at speed k, in step form:
// the dirt growing in, or a pulse that draws the eye to it. The list and the curve belong to
// the component that awaits it.
engine::Sequence ScaleAlong(const std::vector<engine::GameObject*>& spots, const engine::MotionCurve& curve, float k);

}  // namespace wiping
