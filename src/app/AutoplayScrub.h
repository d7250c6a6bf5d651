#pragma once
// A scrub by the scripted player's finger: a press on a rubbing tool, moves over to a spot in
// even steps, then small circles round the spot, one move a frame, until the strategy sends
// the tool on to the next spot or lets go, as a person rubs a stain away.

#include "app/AutoplayFinger.h"
#include "platform/engine/Math.h"

namespace engine {
class GameObject;
}

namespace app {

class AutoplayScrub {
public:
    // `travelMoves` moves to reach a spot; circles of `radius` world units round it (flattened
    // to the height of a stain lying on a surface).
    AutoplayScrub(int travelMoves, float radius) : travelMoves_(travelMoves < 1 ? 1 : travelMoves), radius_(radius) {}

    // Presses the tool at `from` and sets off for `spot`. False, with nothing pressed, when a
    // press there would not reach the tool or the finger cannot press.
    bool Start(AutoplayFinger& finger, const engine::GameObject& tool, engine::Vec3 from, engine::Vec3 spot);
    bool Active() const { return active_; }
    engine::Vec3 Spot() const { return spot_; }
    // From wherever the finger is now, on to another spot.
    void MoveOn(engine::Vec3 spot);
    // Once a frame while active: the next move.
    void Step(AutoplayFinger& finger);
    void Release(AutoplayFinger& finger);

private:
    int travelMoves_;
    float radius_;
    bool active_ = false;
    int done_ = 0;
    float angle_ = 0;
    engine::Vec3 from_{};
    engine::Vec3 spot_{};
    engine::Vec3 last_{};
};

}  // namespace app
