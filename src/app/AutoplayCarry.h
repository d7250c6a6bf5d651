#pragma once
// A carry by the scripted player's finger: a press on a thing, moves towards the drop point in
// even steps, one a frame, and the release there, as a person drags something across.

#include <string>
#include <utility>

#include "app/AutoplayFinger.h"
#include "app/AutoplayStrategy.h"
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

// A level played one carry at a time: a running carry goes on; once the finger is free, Next
// looks at the level's manager (the component on the level's group object) and decides what
// to do, returning true when the strategy has done its part. Without the manager there is
// nothing this strategy knows how to play.
template <class Manager>
class CarryPlay : public LevelStrategy {
public:
    bool Step(AutoplayContext& ctx) final {
        if (carry_.Active()) {
            carry_.Step(ctx.finger());
            return false;
        }
        const Manager* level = ctx.Component<Manager>(group_);
        if (level && Holding(ctx, *level)) return false;
        if (ctx.finger().Busy()) return false;
        return level ? Next(ctx, *level) : true;
    }

protected:
    CarryPlay(std::string group, int carryMoves) : carry_(carryMoves), group_(std::move(group)) {}
    virtual bool Next(AutoplayContext& ctx, const Manager& level) = 0;
    // A gesture of the strategy's own that keeps the finger down from frame to frame (a tool
    // held on its work rather than carried): driven here once a frame; true while it lasts.
    virtual bool Holding(AutoplayContext& /*ctx*/, const Manager& /*level*/) { return false; }

    AutoplayCarry carry_;

private:
    std::string group_;
};

}  // namespace app
