#pragma once
// A rub by the scripted player's finger: a press on a rubbing tool, then moves, one a frame and
// no longer than a hand moves in a frame, that bring the tool's tip over a spot, and there either
// small circles (to scrub it) or a still hold (to let it be pulled in); the release when asked.
// A tool follows the finger with its own origin, so the finger aims at the spot less the tip's
// offset from the origin, read from the scene each frame.

#include <limits>
#include <vector>

#include "app/AutoplayFinger.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace app {

class AutoplayScrub {
public:
    enum class Way { Rub, Hold };

    // Presses on the tool's origin, so it does not jump to the finger. False, with nothing
    // pressed, when a press there would not reach the tool or the finger is busy.
    bool Take(AutoplayFinger& finger, const engine::GameObject& tool);
    bool Holding() const { return holding_; }
    // One move while holding; true once the tip lies within `near` of the spot (x and y). Held
    // still there, or rubbed round it.
    bool Toward(AutoplayFinger& finger, const engine::GameObject& tool, const engine::GameObject& tip,
                engine::Vec3 spot, Way way, float near = 0.08f);
    void Release(AutoplayFinger& finger);

    // Of the pieces still shown, the one nearest `point` (x and y); null when none is left.
    template <class Piece>
    static const Piece* Nearest(const std::vector<Piece*>& pieces, engine::Vec3 point) {
        const Piece* best = nullptr;
        float bestDistance = std::numeric_limits<float>::max();
        for (const Piece* piece : pieces) {
            if (!piece || !piece->gameObject().ActiveInHierarchy()) continue;
            const engine::Vec3 d = piece->transform().Position() - point;
            const float distance = d.x * d.x + d.y * d.y;
            if (distance < bestDistance) {
                best = piece;
                bestDistance = distance;
            }
        }
        return best;
    }

private:
    bool holding_ = false;
    engine::Vec3 at_{};  // where the finger is
    float turn_ = 0;     // the rub's angle
};

}  // namespace app
