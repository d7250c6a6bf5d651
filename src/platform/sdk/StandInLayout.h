#pragma once
// Pixel rectangles of the stand-ins' on-screen pieces (origin top left, as backends use).

#include "platform/engine/Backend.h"
#include "platform/engine/Math.h"
#include "platform/sdk/Ads.h"

namespace sdk {

struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    engine::Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    bool Empty() const { return w <= 0 || h <= 0; }
    bool operator==(const PixelRect&) const = default;
};

engine::ScreenQuad ToQuad(const PixelRect& r);
// A rectangle of the given size placed on the screen at one of the nine positions.
PixelRect PlaceOnScreen(AdPosition position, float itemW, float itemH, float screenW, float screenH);
// The largest rectangle of the given aspect (width / height) centred inside `area`.
PixelRect FitInside(const PixelRect& area, float aspect);
// The height of a banner on a screen `screenH` pixels tall: a tenth of it, within 40 to 120.
float BannerHeightFor(float screenH);
// The round close button of a full-screen piece: top right, as wide as a child's fingertip.
PixelRect CloseButtonFor(const PixelRect& area);

}  // namespace sdk
