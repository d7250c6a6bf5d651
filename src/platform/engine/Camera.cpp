/*
 * Maps between screen pixels and world units for an orthographic view. The viewport gives the
 * aspect, the aspect may raise the half-height, and the half-height sets the one scale that both
 * point conversions use, which keeps them inverse to each other. Nothing is cached, so a changed
 * screen size, safe area or camera position counts from the next call.
 */
#include "platform/engine/Camera.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"

namespace engine {

TIDY_COMPONENT(Camera);

Camera* Camera::Main() {
    Engine* e = Engine::Current();
    return e ? e->MainCamera() : nullptr;
}

Rect Camera::Viewport() const {
    const ScreenInsets& safe = engine().SafeArea();
    float w = static_cast<float>(engine().ScreenWidth()), h = static_cast<float>(engine().ScreenHeight());
    // A safe area that leaves (almost) nothing is ignored rather than squeezing the scene away.
    float vw = w - safe.left - safe.right, vh = h - safe.top - safe.bottom;
    if (vw < 1 || vh < 1) return {0, 0, w, h};
    // The origin is at the bottom left, so the bottom inset, not the top one, becomes y.
    return {safe.left, safe.bottom, vw, vh};
}

Rect Camera::WorldView() const {
    Vec3 c = transform().Position();
    float hw = HalfWidth(), hh = HalfHeight();
    return {c.x - hw, c.y - hh, 2 * hw, 2 * hh};
}

float Camera::Aspect() const {
    Rect v = Viewport();
    return v.h > 0 ? v.w / v.h : 1.0f;
}

float Camera::HalfHeight() const {
    float aspect = Aspect();
    // With orthographicSize 1 and minHalfWidth 1.6, an aspect of 4:3 gives 1.6 / 1.333 = 1.2,
    // while 16:9 gives 0.9 and the size stays 1.
    return (minHalfWidth > 0 && aspect > 0) ? std::max(orthographicSize, minHalfWidth / aspect) : orthographicSize;
}

float Camera::PixelsPerUnit() const { return Viewport().h / (2.0f * HalfHeight()); }

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    float ppu = PixelsPerUnit();
    Vec3 c = transform().Position();
    Rect v = Viewport();
    return {c.x + (screen.x - (v.x + v.w * 0.5f)) / ppu, c.y + (screen.y - (v.y + v.h * 0.5f)) / ppu, c.z};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    float ppu = PixelsPerUnit();
    Vec3 c = transform().Position();
    Rect v = Viewport();
    return {(world.x - c.x) * ppu + v.x + v.w * 0.5f, (world.y - c.y) * ppu + v.y + v.h * 0.5f};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    Vec3 p = ScreenToWorldPoint(screen);
    // From in front of every object, whatever depth the camera itself sits at.
    return {{p.x, p.y, -1.0e4f}, {0, 0, 1}};
}

}  // namespace engine
