#include "support/ScreenShapes.h"

#include <algorithm>
#include <cstdio>

#include "platform/sdk/StandInLayout.h"

namespace testing_support {

namespace {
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
    engine.SetSafeArea({.bottom = shape.banner ? sdk::BannerHeightFor(static_cast<float>(shape.height)) : 0.0f});
}

engine::Rect WorldBounds(const engine::BoxCollider& box) {
    engine::Vec3 half = box.size * 0.5f;
    engine::Vec2 min{box.center.x - half.x, box.center.y - half.y}, max{box.center.x + half.x, box.center.y + half.y};
    return BoundsOf(box.transform().LocalToWorld(), min, max);
}

engine::Rect WorldBounds(const engine::SpriteRenderer& sprite) {
    if (!sprite.sprite) return {sprite.transform().Position().x, sprite.transform().Position().y, 0, 0};
    engine::Vec2 size = sprite.sprite->size, pivot = sprite.sprite->pivot;
    engine::Vec2 min{-pivot.x * size.x, -pivot.y * size.y};
    return BoundsOf(sprite.transform().LocalToWorld(), min, {min.x + size.x, min.y + size.y});
}

std::string Describe(const engine::Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "%.3f, %.3f .. %.3f, %.3f", r.x, r.y, r.Right(), r.Top());
    return text;
}

}  // namespace testing_support
