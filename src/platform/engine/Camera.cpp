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

float Camera::Aspect() const {
    float h = static_cast<float>(engine().ScreenHeight());
    return h > 0 ? static_cast<float>(engine().ScreenWidth()) / h : 1.0f;
}

float Camera::HalfHeight() const {
    float aspect = Aspect();
    return (minHalfWidth > 0 && aspect > 0) ? std::max(orthographicSize, minHalfWidth / aspect) : orthographicSize;
}

float Camera::PixelsPerUnit() const {
    return static_cast<float>(engine().ScreenHeight()) / (2.0f * HalfHeight());
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    float ppu = PixelsPerUnit();
    Vec3 c = transform().Position();
    float w = static_cast<float>(engine().ScreenWidth()), h = static_cast<float>(engine().ScreenHeight());
    return {c.x + (screen.x - w * 0.5f) / ppu, c.y + (screen.y - h * 0.5f) / ppu, c.z};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    float ppu = PixelsPerUnit();
    Vec3 c = transform().Position();
    float w = static_cast<float>(engine().ScreenWidth()), h = static_cast<float>(engine().ScreenHeight());
    return {(world.x - c.x) * ppu + w * 0.5f, (world.y - c.y) * ppu + h * 0.5f};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    Vec3 p = ScreenToWorldPoint(screen);
    // From in front of every object, whatever depth the camera itself sits at.
    return {{p.x, p.y, -1.0e4f}, {0, 0, 1}};
}

}  // namespace engine
