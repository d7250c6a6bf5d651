#pragma once
// A scrub by the scripted player's finger: a press on a rubbing tool, a few moves over to the
// thing to rub, then strokes back and forth across it, one move a frame, as a person scrubs.
// It goes on until the strategy lets go.

#include "app/AutoplayFinger.h"
#include "platform/engine/Math.h"

namespace engine {
class GameObject;
}

namespace app {

class AutoplayScrub {
public:
    // `halfSize`: half the width and height the strokes cover; `strokeMoves`: the moves one
    // stroke across takes.
    AutoplayScrub(engine::Vec2 halfSize, int strokeMoves);

    // Presses at `from` and starts scrubbing around `centre`. False, with nothing pressed, when
    // a press there would not reach `tool` or the finger cannot press.
    bool Start(AutoplayFinger& finger, const engine::GameObject& tool, engine::Vec3 from, engine::Vec3 centre);
    bool Active() const { return active_; }
    // Once a frame while active: the next move.
    void Step(AutoplayFinger& finger);
    // Goes on scrubbing around `centre` instead, reached in a few moves from where the finger is.
    void Retarget(engine::Vec3 centre);
    void Release(AutoplayFinger& finger);

private:
    static constexpr int kApproachMoves = 4;

    engine::Vec3 Along(int move) const;

    engine::Vec2 half_;
    int strokeMoves_;
    bool active_ = false;
    int moves_ = 0;
    engine::Vec3 from_{};
    engine::Vec3 centre_{};
    engine::Vec3 at_{};  // where the finger was sent last
};

}  // namespace app
