/*
 * Checks that what the game shows fits a fixed set of screen shapes. Colliders and sprites become
 * upright world rectangles through BoundsOf; ExpectWholeOnEveryScreen lays the engine out as each
 * shape, measures again and has ExpectWholeInTheView compare the result with the main camera's
 * view. The layout is state of the engine under test, so the old size and safe area are saved
 * first and put back after the loop.
 */
#include "support/ScreenShapes.h"

#include <algorithm>
#include <cstdio>

#include <gtest/gtest.h>

#include "platform/sdk/StandInLayout.h"

namespace testing_support {

namespace {
// Takes all four corners through the transform, since a rotation or a negative scale can make any
// of them the outermost. A box 2 wide and 1 high, turned by 90 degrees, gives a rectangle 1 wide
// and 2 high. Depth is ignored.
engine::Rect BoundsOf(const engine::Affine& m, engine::Vec2 min, engine::Vec2 max) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (float x : {min.x, max.x})
        for (float y : {min.y, max.y}) {
            engine::Vec3 p = m.Point({x, y, 0});
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

std::string ScreenShape::Label() const {
    return std::to_string(width) + "x" + std::to_string(height) + (banner ? " with the banner" : "");
}

const std::vector<ScreenShape>& SupportedScreens() {
    // Built once, on the first call: four sizes, each without and then with the banner, make eight
    // shapes.
    static const std::vector<ScreenShape> shapes = [] {
        std::vector<ScreenShape> s;
        for (auto [w, h] : {std::pair{1024, 768}, {1280, 720}, {2400, 1080}, {2520, 1080}})
            for (bool banner : {false, true}) s.push_back({w, h, banner});
        return s;
    }();
    return shapes;
}

void LayOutAs(engine::Engine& engine, const ScreenShape& shape) {
    engine.SetScreenSize(shape.width, shape.height);
    // Insets not named here take their defaults, so none are left over from an earlier layout.
    engine.SetSafeArea({.bottom = shape.banner ? sdk::BannerHeightFor(static_cast<float>(shape.height)) : 0.0f});
}

engine::Rect WorldBounds(const engine::BoxCollider& box) {
    engine::Vec3 half = box.size * 0.5f;
    engine::Vec2 min{box.center.x - half.x, box.center.y - half.y}, max{box.center.x + half.x, box.center.y + half.y};
    return BoundsOf(box.transform().LocalToWorld(), min, max);
}

// Takes the box's size and centre but another transform, which tells where the box would lie if it
// stood at `place`.
engine::Rect BoxAt(const engine::Transform& place, const engine::BoxCollider& box) {
    engine::Vec3 half = box.size * 0.5f;
    return BoundsOf(place.LocalToWorld(), {box.center.x - half.x, box.center.y - half.y},
                    {box.center.x + half.x, box.center.y + half.y});
}

engine::Rect WorldBounds(const engine::SpriteRenderer& sprite) {
    // Without a sprite there is nothing to measure, so the result is a rectangle of no size at the
    // object's position.
    if (!sprite.sprite) return {sprite.transform().Position().x, sprite.transform().Position().y, 0, 0};
    engine::Vec2 size = sprite.sprite->size, pivot = sprite.sprite->pivot;
    // The pivot is a fraction of the size: a sprite of 2 x 4 with pivot (0.5, 0) reaches from (-1,
    // 0) to (1, 4) in local space.
    engine::Vec2 min{-pivot.x * size.x, -pivot.y * size.y};
    return BoundsOf(sprite.transform().LocalToWorld(), min, {min.x + size.x, min.y + size.y});
}

std::string Describe(const engine::Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "%.3f, %.3f .. %.3f, %.3f", r.x, r.y, r.Right(), r.Top());
    return text;
}

// Takes half sizes: (1, 2) around (5, 5) gives a corner at (4, 3), width 2 and height 4.
engine::Rect Around(engine::Vec3 centre, engine::Vec2 half) {
    return {centre.x - half.x, centre.y - half.y, 2 * half.x, 2 * half.y};
}

void ExpectWholeOnEveryScreen(engine::Engine& engine, const std::function<std::vector<Shown>()>& measure) {
    engine::Camera* camera = engine.MainCamera();
    // Returns before the layout is touched, so there is nothing to put back.
    ASSERT_TRUE(camera) << "no camera to see through";
    int width = engine.ScreenWidth(), height = engine.ScreenHeight();
    engine::ScreenInsets safe = engine.SafeArea();
    for (const ScreenShape& shape : SupportedScreens()) {
        LayOutAs(engine, shape);
        // Measured anew for each shape, because objects tied to the screen's edges can move with
        // the layout.
        ExpectWholeInTheView(engine, measure(), shape.Label());
    }
    engine.SetScreenSize(width, height);
    engine.SetSafeArea(safe);
}

void ExpectWholeInTheView(engine::Engine& engine, const std::vector<Shown>& shown, const std::string& where) {
    engine::Camera* camera = engine.MainCamera();
    ASSERT_TRUE(camera) << "no camera to see through";
    engine::Rect view = camera->WorldView();
    for (const Shown& s : shown)
        EXPECT_TRUE(view.Contains(s.bounds)) << s.what << " (" << Describe(s.bounds) << ") is not whole in the view ("
                                             << Describe(view) << ") at " << where;
}

Shown ShownOf(const engine::GameObject& object) {
    // An enabled collider counts before the sprite; a disabled one is passed over. An object with
    // neither is checked as a single point.
    if (const auto* box = object.GetComponent<engine::BoxCollider>(); box && box->enabled())
        return {object.Path(), WorldBounds(*box)};
    if (const auto* sprite = object.GetComponent<engine::SpriteRenderer>()) return {object.Path(), WorldBounds(*sprite)};
    return {object.Path(), Around(object.transform.Position(), {0, 0})};
}

void ExpectWholeOnEveryScreen(engine::Engine& engine, const std::vector<const engine::GameObject*>& objects) {
    // Keeps the objects rather than their bounds, so that each layout measures them where they
    // stand then.
    ExpectWholeOnEveryScreen(engine, [&] {
        std::vector<Shown> shown;
        for (const engine::GameObject* o : objects) shown.push_back(ShownOf(*o));
        return shown;
    });
}

}  // namespace testing_support
