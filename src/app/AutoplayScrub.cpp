/*
 * Turns a count of moves into finger positions: after the press, the finger glides to the edge of
 * the area and then sweeps along sine waves. Step and Release do nothing until Start has
 * succeeded, and Retarget begins a new glide from the last position sent.
 */
#include "app/AutoplayScrub.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Math.h"

namespace app {

AutoplayScrub::AutoplayScrub(engine::Vec2 halfSize, int strokeMoves)
    : half_(halfSize), strokeMoves_(strokeMoves < 1 ? 1 : strokeMoves) {}

bool AutoplayScrub::Start(AutoplayFinger& finger, const engine::GameObject& tool, engine::Vec3 from, engine::Vec3 centre) {
    if (active_ || finger.ObjectAt(from) != &tool || !finger.Press(from)) return false;
    active_ = true;
    moves_ = 0;
    from_ = from;
    centre_ = centre;
    at_ = from;
    return true;
}

void AutoplayScrub::Step(AutoplayFinger& finger) {
    if (!active_) return;
    ++moves_;
    if (moves_ <= kApproachMoves) {
        float t = static_cast<float>(moves_) / kApproachMoves;
        at_ = from_ + (Along(0) - from_) * t;
    } else {
        // The glide ended exactly on Along(0), so the strokes join it without a jump.
        at_ = Along(moves_ - kApproachMoves);
    }
    finger.MoveTo(at_);
}

void AutoplayScrub::Retarget(engine::Vec3 centre) {
    from_ = at_;
    centre_ = centre;
    moves_ = 0;
}

void AutoplayScrub::Release(AutoplayFinger& finger) {
    if (!active_) return;
    finger.Release();
    active_ = false;
}

// Side to side a stroke at a time, drifting slowly up and down, so the strokes cover the area.
engine::Vec3 AutoplayScrub::Along(int move) const {
    // With strokeMoves_ at 10, move 0 is the left edge at mid height, move 10 the right edge and
    // move 20 the left again. The factor 0.23 spreads one vertical wave over about 8.7 strokes.
    const float pi = std::numbers::pi_v<float>;
    float phase = static_cast<float>(move) / static_cast<float>(strokeMoves_);
    return {centre_.x + half_.x * engine::Sin(pi * phase - pi / 2),
            centre_.y + half_.y * engine::Sin(pi * phase * 0.23f), centre_.z};
}

}  // namespace app
