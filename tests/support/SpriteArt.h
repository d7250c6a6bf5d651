#pragma once
// Where a sprite's picture really is: the part of its canvas that is not transparent, found by
// rasterising the SVG, so a test can tell how large a thing looks, not how large its canvas is.

#include <optional>

#include "platform/engine/Camera.h"
#include "platform/engine/Render.h"

namespace testing_support {

// The world rectangle of the sprite's opaque pixels as it is drawn now; its canvas when the
// picture cannot be read.
engine::Rect VisibleArt(const engine::SpriteRenderer& sprite);

// What of `view` the sprite's opaque pixels, as drawn now, leave showing what is behind: how far
// in from each edge the uncovered strip reaches at its widest (the whole view's width or height
// when nothing covers it), and the bounds of what is uncovered away from the edges. For
// pictures that must fill the view: a transparent margin counts as much as the canvas falling
// short.
struct Uncovered {
    float left = 0, right = 0, bottom = 0, top = 0;
    std::optional<engine::Rect> inside;
    bool Any() const { return left > 0 || right > 0 || bottom > 0 || top > 0 || inside; }
};
Uncovered UncoveredPart(const engine::SpriteRenderer& sprite, const engine::Rect& view);

}  // namespace testing_support
