/*
 * Spreads a drag over frames: Start presses only if the finger would reach the given object, then
 * successive Steps queue the moves, and one further Step releases.
 */
#include "app/AutoplayCarry.h"

namespace app {

bool AutoplayCarry::Start(AutoplayFinger& finger, const engine::GameObject& what, engine::Vec3 from, engine::Vec3 to) {
    if (active_ || finger.ObjectAt(from) != &what || !finger.Press(from)) return false;
    active_ = true;
    done_ = 0;
    from_ = from;
    to_ = to;
    return true;
}

void AutoplayCarry::Step(AutoplayFinger& finger) {
    if (!active_) return;
    if (done_ < moves_) {
        ++done_;
        // With 10 moves, t runs from 0.1 to 1, so the last move aims at to_ itself.
        float t = static_cast<float>(done_) / static_cast<float>(moves_);
        finger.MoveTo(from_ + (to_ - from_) * t);
        return;
    }
    finger.Release();
    active_ = false;
}

}  // namespace app
