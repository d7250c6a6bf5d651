#pragma once
// Where a sprite's picture really is: the part of its canvas that is not transparent, found by
// rasterising the SVG, so a test can tell how large a thing looks, not how large its canvas is.

#include "platform/engine/Camera.h"
#include "platform/engine/Render.h"

namespace testing_support {

// The world rectangle of the sprite's opaque pixels as it is drawn now; its canvas when the
// picture cannot be read.
engine::Rect VisibleArt(const engine::SpriteRenderer& sprite);

}  // namespace testing_support
