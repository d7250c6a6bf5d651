#include "app/AutoplayScrub.h"

#include <cmath>

#include "platform/engine/Object.h"

namespace app {

namespace {

constexpr float kHandSpeed = 0.05f;  // world units a frame
constexpr float kRubRadius = 0.035f;
constexpr float kRubTurn = 0.6f;  // radians a frame

float Flat(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

bool AutoplayScrub::Take(AutoplayFinger& finger, const engine::GameObject& tool) {
    engine::Vec3 at = tool.transform.Position();
    if (holding_ || finger.ObjectAt(at) != &tool || !finger.Press(at)) return false;
    holding_ = true;
    at_ = at;
    turn_ = 0;
    return true;
}

bool AutoplayScrub::Toward(AutoplayFinger& finger, const engine::GameObject& tool, const engine::GameObject& tip,
                           engine::Vec3 spot, Way way, float near) {
    if (!holding_) return false;
    const engine::Vec3 offset = tip.transform.Position() - tool.transform.Position();
    const bool over = Flat(tip.transform.Position(), spot) <= near;
    engine::Vec3 aim = spot - offset;
    if (over && way == Way::Hold) return true;  // a held finger drags on where it is
    if (over) {
        turn_ += kRubTurn;
        aim = aim + engine::Vec3{std::cos(turn_), std::sin(turn_), 0} * kRubRadius;
    }
    engine::Vec3 step{aim.x - at_.x, aim.y - at_.y, 0};
    float length = std::hypot(step.x, step.y);
    if (length > kHandSpeed) step = step * (kHandSpeed / length);
    engine::Vec3 next = at_ + step;
    if (finger.MoveTo(next)) at_ = next;
    return over;
}

void AutoplayScrub::Release(AutoplayFinger& finger) {
    if (!holding_) return;
    finger.Release();
    holding_ = false;
}

}  // namespace app
