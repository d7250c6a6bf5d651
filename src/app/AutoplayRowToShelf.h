#pragma once
// The scripted player of a sequential level whose movers all share one shelf highlight: once
// the row has stopped moving it picks up an armed mover from its slot, carries it over a few
// frames to the pale ghost that marks the next free place and lets go there. A mover landing
// moves the row along, which would pull a held one from the finger while it slides; so it
// waits until the row is still.

#include <functional>
#include <string>
#include <vector>

#include "app/AutoplayCarry.h"
#include "app/AutoplayFinger.h"
#include "app/AutoplayStrategy.h"

namespace app {

template <class Manager, class Mover>
class RowToShelfPlay : public LevelStrategy {
public:
    using Describe = std::function<std::string(const Mover&)>;  // what the note says is put away

    RowToShelfPlay(std::string group, std::vector<Mover*> Manager::*waiting, Describe describe)
        : group_(std::move(group)), waiting_(waiting), describe_(std::move(describe)) {}

    bool Step(AutoplayContext& ctx) override {
        const Manager* manager = ctx.Component<Manager>(group_);
        if (!manager) return true;  // nothing this strategy knows how to play
        if (carry_.Active()) {
            carry_.Step(ctx.finger());
            return false;
        }
        if (ctx.finger().Busy()) return false;
        if (manager->_count <= 0) return true;
        PickUp(ctx, manager->*waiting_);
        return false;
    }

private:
    static constexpr int kCarryFrames = 10;

    void PickUp(AutoplayContext& ctx, const std::vector<Mover*>& row) {
        for (const Mover* mover : row)
            if (!mover->_activ || mover->IsRunning("IEActiv")) return;
        for (const Mover* mover : row) {
            if (!mover->c_target || !mover->c_target->mh_target) continue;
            engine::Vec3 at = mover->transform().Position();
            engine::Vec3 ghost = mover->c_target->mh_target->transform.Position();  // the next free place
            if (!carry_.Start(ctx.finger(), mover->gameObject(), at, ghost)) continue;
            ctx.Note("putting " + describe_(*mover) + " on the shelf");
            return;
        }
    }

    std::string group_;
    std::vector<Mover*> Manager::*waiting_;
    Describe describe_;
    AutoplayCarry carry_{kCarryFrames};
};

}  // namespace app
