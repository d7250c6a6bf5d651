#pragma once
// The screens a child's device may have, from a 4:3 tablet to a 21:9 phone, and what the game
// looks like on them: the engine laid out as on such a screen (with or without the banner's
// strip), and the world rectangles that drawings and collision shapes take.

#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Render.h"

namespace testing_support {

struct ScreenShape {
    int width, height;
    bool banner;  // the banner's strip keeps the bottom of the screen
    std::string Label() const;
};

// 1024x768, 1280x720, 2400x1080 and 2520x1080, each with and without the banner.
const std::vector<ScreenShape>& SupportedScreens();

// Lays the engine out as on `shape`: its size, and the banner's strip as the stand-in draws it.
void LayOutAs(engine::Engine& engine, const ScreenShape& shape);

// World bounds (axis-aligned) of a collision shape and of a sprite as drawn.
engine::Rect WorldBounds(const engine::BoxCollider& box);
engine::Rect WorldBounds(const engine::SpriteRenderer& sprite);

// "x0, y0 .. x1, y1", for failure messages.
std::string Describe(const engine::Rect& r);

}  // namespace testing_support
