#pragma once
// A scrub by the scripted player's finger: a press on a rubbing tool where it lies, then the
// finger moves at most one hand's step a frame towards the points the strategy names, round
// and round where it rubs, and lets go.

#include "app/AutoplayFinger.h"
#include "platform/engine/Math.h"

namespace engine {
class GameObject;
}

namespace app {

class AutoplayScrub {
public:
    explicit AutoplayScrub(float maxStep) : maxStep_(maxStep > 0 ? maxStep : 0.01f) {}

    // Presses on the tool at its position. False, with nothing pressed, when a press there
    // would not reach the tool (something covers it) or the finger cannot press.
    bool Take(AutoplayFinger& finger, const engine::GameObject& tool);
    bool Holding() const { return holding_; }
    engine::Vec3 At() const { return at_; }

    // One frame's move towards `to`; true when the finger is there after it.
    bool Toward(AutoplayFinger& finger, engine::Vec3 to);
    void LetGo(AutoplayFinger& finger);

    // The point `frame` steps round a circle of `radius` about `centre`, `perTurn` a turn.
    static engine::Vec3 Round(engine::Vec3 centre, float radius, int frame, int perTurn);

private:
    float maxStep_;
    bool holding_ = false;
    engine::Vec3 at_{};
};

}  // namespace app
