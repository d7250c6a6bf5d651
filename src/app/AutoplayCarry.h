#pragma once
// A carry by the scripted player's finger: a press on a thing, moves towards the drop point in
// even steps, one a frame, and the release there, as a person drags something across.

#include "app/AutoplayFinger.h"
#include "platform/engine/Math.h"

namespace engine {
class GameObject;
}

namespace app {

class AutoplayCarry {
public:
    explicit AutoplayCarry(int moves) : moves_(moves < 1 ? 1 : moves) {}

    // Presses at `from` and starts the carry to `to`. False, with nothing pressed, when a
    // press there would not reach `what` (something covers it) or the finger cannot press.
    bool Start(AutoplayFinger& finger, const engine::GameObject& what, engine::Vec3 from, engine::Vec3 to);
    bool Active() const { return active_; }
    // Once a frame while active: the next move, or the release after the last one.
    void Step(AutoplayFinger& finger);

private:
    int moves_;
    int done_ = 0;
    bool active_ = false;
    engine::Vec3 from_{};
    engine::Vec3 to_{};
};

}  // namespace app
