/*
 * Turns world points into pixel events and gathers them in a queue that Flush empties into the
 * frame's input. Press, MoveTo and Release share held_, while a tap also sets tapping_, which
 * shuts out MoveTo and Release until Advance ends it. Advance has to come before the frame's
 * gestures, because a tap's hold is counted from the time it stored.
 */
#include "app/AutoplayFinger.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Physics.h"

namespace app {

using engine::PointerEvent;
using engine::Vec2;
using engine::Vec3;

std::optional<Vec2> AutoplayFinger::ToPixel(Vec3 world) const {
    const engine::Camera* cam = engine_.MainCamera();
    if (!cam) return std::nullopt;
    Vec2 bottomLeft = cam->WorldToScreenPoint(world);
    float w = static_cast<float>(engine_.ScreenWidth()), h = static_cast<float>(engine_.ScreenHeight());
    if (bottomLeft.x < 0 || bottomLeft.y < 0 || bottomLeft.x >= w || bottomLeft.y >= h) return std::nullopt;
    // The camera measures y from the bottom and events from the top: on a screen 1080 high, y 100
    // becomes 980.
    return Vec2{bottomLeft.x, h - bottomLeft.y};
}

engine::GameObject* AutoplayFinger::ObjectAtPixel(Vec2 pixel) const {
    const engine::Camera* cam = engine_.MainCamera();
    if (!cam || (covered_ && covered_(pixel))) return nullptr;
    // The engine's own test for what a press reaches: the nearest shape along the camera ray.
    Vec2 bottomLeft{pixel.x, static_cast<float>(engine_.ScreenHeight()) - pixel.y};
    engine::RaycastHit hit;
    return engine::Physics::Raycast(cam->ScreenPointToRay(bottomLeft), hit) ? hit.object : nullptr;
}

engine::GameObject* AutoplayFinger::ObjectAt(Vec3 world) const {
    std::optional<Vec2> px = ToPixel(world);
    return px ? ObjectAtPixel(*px) : nullptr;
}

bool AutoplayFinger::Tap(Vec3 world) {
    std::optional<Vec2> px = ToPixel(world);
    return px && TapPixel(*px);
}

bool AutoplayFinger::TapPixel(Vec2 pixel) {
    if (Busy()) return false;
    Queue(PointerEvent::Kind::Down, pixel);
    held_ = tapping_ = true;
    // A tap begun at 5.0 is released by the first Advance at 5.1 or later, however many frames
    // that takes.
    releaseAt_ = now_ + kTapHold;
    return true;
}

bool AutoplayFinger::Press(Vec3 world) {
    std::optional<Vec2> px = ToPixel(world);
    if (Busy() || !px) return false;
    Queue(PointerEvent::Kind::Down, *px);
    held_ = true;
    return true;
}

bool AutoplayFinger::MoveTo(Vec3 world) {
    std::optional<Vec2> px = ToPixel(world);
    if (!held_ || tapping_ || !px) return false;
    Queue(PointerEvent::Kind::Move, *px);
    return true;
}

void AutoplayFinger::Release() {
    if (!held_ || tapping_) return;
    // The release repeats the last queued position, so a move refused for being off the screen
    // leaves the drop at the last accepted point.
    Queue(PointerEvent::Kind::Up, last_);
    held_ = false;
}

void AutoplayFinger::Advance(double realNow) {
    now_ = realNow;
    if (tapping_ && now_ >= releaseAt_) {
        Queue(PointerEvent::Kind::Up, last_);
        // held_ clears at once, but the queued release keeps Busy true until Flush, so no new
        // press can share its frame.
        held_ = tapping_ = false;
    }
}

void AutoplayFinger::Flush(std::vector<PointerEvent>& out) {
    out.insert(out.end(), queued_.begin(), queued_.end());
    queued_.clear();
}

void AutoplayFinger::Queue(PointerEvent::Kind kind, Vec2 pixel) {
    queued_.push_back({kind, pixel.x, pixel.y});
    last_ = pixel;
}

}  // namespace app
