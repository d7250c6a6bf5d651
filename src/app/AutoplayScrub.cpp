#include "app/AutoplayScrub.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Object.h"

namespace app {

bool AutoplayScrub::Take(AutoplayFinger& finger, const engine::GameObject& tool) {
    engine::Vec3 at = tool.transform.Position();
    if (holding_ || finger.ObjectAt(at) != &tool || !finger.Press(at)) return false;
    holding_ = true;
    at_ = at;
    return true;
}

bool AutoplayScrub::Toward(AutoplayFinger& finger, engine::Vec3 to) {
    if (!holding_) return false;
    float dx = to.x - at_.x, dy = to.y - at_.y;
    float d = std::sqrt(dx * dx + dy * dy);
    engine::Vec3 next = to;
    if (d > maxStep_) next = {at_.x + dx * maxStep_ / d, at_.y + dy * maxStep_ / d, at_.z};
    if (finger.MoveTo(next)) at_ = next;
    return d <= maxStep_;
}

void AutoplayScrub::LetGo(AutoplayFinger& finger) {
    if (!holding_) return;
    finger.Release();
    holding_ = false;
}

engine::Vec3 AutoplayScrub::Round(engine::Vec3 centre, float radius, int frame, int perTurn) {
    float a = 2 * std::numbers::pi_v<float> * static_cast<float>(frame) / static_cast<float>(perTurn > 0 ? perTurn : 1);
    return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), centre.z};
}

}  // namespace app
