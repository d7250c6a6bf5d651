/*
 * Works out pixel rectangles by plain arithmetic and keeps no state, so a caller can ask again
 * whenever the screen size changes. Placement goes through a three by three grid, while fitting
 * and the close button are relative to an area the caller passes.
 */
#include "platform/sdk/StandInLayout.h"

#include <algorithm>

namespace sdk {

// Corners run clockwise from the top left.
engine::ScreenQuad ToQuad(const PixelRect& r) {
    return {{{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}}};
}

namespace {
struct Cell {
    int column, row;  // 0 left / top, 1 centre, 2 right / bottom
};

Cell CellOf(AdPosition position) {
    switch (position) {
        case AdPosition::TopLeft: return {0, 0};
        case AdPosition::TopCenter: return {1, 0};
        case AdPosition::TopRight: return {2, 0};
        case AdPosition::Centered: return {1, 1};
        case AdPosition::CenterLeft: return {0, 1};
        case AdPosition::CenterRight: return {2, 1};
        case AdPosition::BottomLeft: return {0, 2};
        case AdPosition::BottomCenter: return {1, 2};
        case AdPosition::BottomRight: return {2, 2};
    }
    return {1, 1};
}

// A 200-pixel item on a 1000-pixel screen starts at 0, 400 or 800. An item larger than the screen
// starts below 0 in the last two cells.
float Along(int cell, float item, float screen) { return cell == 0 ? 0 : cell == 1 ? (screen - item) * 0.5f : screen - item; }
}  // namespace

PixelRect PlaceOnScreen(AdPosition position, float itemW, float itemH, float screenW, float screenH) {
    Cell c = CellOf(position);
    return {Along(c.column, itemW, screenW), Along(c.row, itemH, screenH), itemW, itemH};
}

PixelRect FitInside(const PixelRect& area, float aspect) {
    if (aspect <= 0 || area.Empty()) return area;
    float w = area.w, h = area.w / aspect;
    // Full width is tried first. For an area of 400 by 200 and aspect 1 the height would be 400,
    // so the height limits instead: 200 by 200, moved in by 100 from the left.
    if (h > area.h) {
        h = area.h;
        w = area.h * aspect;
    }
    return {area.x + (area.w - w) * 0.5f, area.y + (area.h - h) * 0.5f, w, h};
}

float BannerHeightFor(float screenH) { return std::clamp(0.1f * screenH, 40.0f, 120.0f); }

PixelRect CloseButtonFor(const PixelRect& area) {
    // A child's fingertip: about 2 cm on a 10-inch tablet, 120 pixels on a 720-line screen;
    // never under 64 pixels on a small desktop window.
    float size = std::max(64.0f, 0.17f * std::min(area.w, area.h));
    float margin = size * 0.3f;
    return {area.x + area.w - size - margin, area.y + margin, size, size};
}

}  // namespace sdk
