#pragma once
// The screens a child's device may have, from a 4:3 tablet to a 21:9 phone, and what the game
// looks like on them: the engine laid out as on such a screen (with or without the banner's
// strip), and the world rectangles that drawings and collision shapes take.

#include <functional>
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

// Where a collision shape would lie if its object stood at `place` (turned and scaled as it is).
engine::Rect BoxAt(const engine::Transform& place, const engine::BoxCollider& box);

// "x0, y0 .. x1, y1", for failure messages.
std::string Describe(const engine::Rect& r);

// The rectangle `half` to each side of `centre`.
engine::Rect Around(engine::Vec3 centre, engine::Vec2 half);

// Something the player must see whole, and where it lies.
struct Shown {
    std::string what;
    engine::Rect bounds;
};
// What the player presses or watches lies whole in the camera's view on every supported
// screen: no edge of the screen cuts it and the banner, which the view keeps clear of, hides
// none of it. `measure` is asked again after each layout, since anchored things move with the
// view. The engine's screen and safe area are put back afterwards.
void ExpectWholeOnEveryScreen(engine::Engine& engine, const std::function<std::vector<Shown>()>& measure);
// The same on the screen as it is laid out now (`where` names it in failures).
void ExpectWholeInTheView(engine::Engine& engine, const std::vector<Shown>& shown, const std::string& where);
// The same for objects: their collision shapes, or their drawings where they have none.
void ExpectWholeOnEveryScreen(engine::Engine& engine, const std::vector<const engine::GameObject*>& objects);
Shown ShownOf(const engine::GameObject& object);

}  // namespace testing_support
