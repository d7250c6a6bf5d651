#include "app/AutoplayScrub.h"

#include <cmath>

#include "platform/engine/Object.h"

namespace app {

namespace {

constexpr float kTurnPerMove = 0.7f;  // radians: a circle in about nine moves
constexpr float kFlatten = 0.6f;

}  // namespace

bool AutoplayScrub::Start(AutoplayFinger& finger, const engine::GameObject& tool, engine::Vec3 from,
                          engine::Vec3 spot) {
    if (active_ || finger.ObjectAt(from) != &tool || !finger.Press(from)) return false;
    active_ = true;
    last_ = from;
    MoveOn(spot);
    return true;
}

void AutoplayScrub::MoveOn(engine::Vec3 spot) {
    from_ = last_;
    spot_ = spot;
    done_ = 0;
}

void AutoplayScrub::Step(AutoplayFinger& finger) {
    if (!active_) return;
    if (done_ < travelMoves_) {
        ++done_;
        float t = static_cast<float>(done_) / static_cast<float>(travelMoves_);
        last_ = from_ + (spot_ - from_) * t;
    } else {
        angle_ += kTurnPerMove;
        last_ = spot_ + engine::Vec3{radius_ * std::cos(angle_), radius_ * kFlatten * std::sin(angle_), 0};
    }
    finger.MoveTo(last_);
}

void AutoplayScrub::Release(AutoplayFinger& finger) {
    if (!active_) return;
    finger.Release();
    active_ = false;
}

}  // namespace app
