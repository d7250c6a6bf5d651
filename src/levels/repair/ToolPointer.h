#pragma once
// What the repair tools read of the world each frame: the pointer's world point, what a press
// at the pointer would meet, and what lies under a tool's probe anchor. The tools poll the
// pointer in their updates rather than waiting for events on their own shapes, since a placing
// tool follows the finger wherever it is pressed.

#include <optional>
#include <string_view>

#include "platform/engine/Physics.h"

namespace repair {

// Click and long sounds of the tools.
inline constexpr int kTakeItem = 6;
inline constexpr int kReturnItem = 16;
inline constexpr int kHammerSound = 8;
inline constexpr int kScrewdriverSound = 9;

// The pointer's screen position in world coordinates (the camera's z); none without a main
// camera, which is reported naming `who`.
std::optional<engine::Vec3> PointerWorld(const engine::Component& who);

// The nearest shape under the pointer, as a press there would meet it: a ray from in front of
// everything along the view.
bool UnderPointer(const engine::Component& who, engine::RaycastHit& hit);

// The nearest shape along the tool's forward direction from `anchor` (the tool itself when
// null), at most the probe distance away; a shape holding the anchor does not count.
bool Probe(const engine::Component& tool, const engine::GameObject* anchor, engine::RaycastHit& hit);

// Moves the tool's x and y to the pointer, keeping its own depth.
void FollowPointer(engine::Component& tool);

void Missing(const engine::Component& who, std::string_view field);

}  // namespace repair
