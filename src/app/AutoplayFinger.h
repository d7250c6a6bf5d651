#pragma once
// The scripted player's finger: presses, drags and releases at world points, turned into the
// pixel events that live input gives (origin top left), so they take the same path as a real
// finger's. A tap holds for a moment before it lets go, as a person's does.

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Backend.h"
#include "platform/engine/Math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace app {

class AutoplayFinger {
public:
    static constexpr double kTapHold = 0.1;  // seconds between a tap's press and its release

    explicit AutoplayFinger(engine::Engine& engine) : engine_(engine) {}

    // Pixels that something drawn over the scene takes (an ad view): a press there never
    // reaches the scene.
    void SetOverlayTest(std::function<bool(engine::Vec2)> covered) { covered_ = std::move(covered); }

    // Pixels from the top left for a world point; none without a camera or off the screen.
    std::optional<engine::Vec2> ToPixel(engine::Vec3 world) const;
    // The object whose collision shape a press at the world point (or pixel) would reach;
    // null where nothing would, or an overlay takes the press.
    engine::GameObject* ObjectAt(engine::Vec3 world) const;
    engine::GameObject* ObjectAtPixel(engine::Vec2 pixel) const;

    // False (and nothing queued) when the point is off the screen or a gesture is under way.
    bool Tap(engine::Vec3 world);
    bool TapPixel(engine::Vec2 pixel);
    bool Press(engine::Vec3 world);
    bool MoveTo(engine::Vec3 world);  // while pressed
    void Release();

    // Pressed, a tap still waiting for its release, or a release not yet handed on: a new
    // gesture waits for the frame after a release, which the release needs to take effect.
    bool Busy() const { return held_ || !queued_.empty(); }

    // Once a frame: the time (real clock) first, which lets a tap's release fall due, then,
    // after the gestures of the frame, the events into `out`.
    void Advance(double realNow);
    void Flush(std::vector<engine::PointerEvent>& out);

private:
    void Queue(engine::PointerEvent::Kind kind, engine::Vec2 pixel);

    engine::Engine& engine_;
    std::function<bool(engine::Vec2)> covered_;
    std::vector<engine::PointerEvent> queued_;
    bool held_ = false;
    bool tapping_ = false;  // the release comes by itself at releaseAt_
    double releaseAt_ = 0;
    double now_ = 0;
    engine::Vec2 last_{};
};

}  // namespace app
