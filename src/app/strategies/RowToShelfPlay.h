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

namespace app {

template <class Manager, class Mover>
class RowToShelfPlay : public CarryPlay<Manager> {
public:
    using Describe = std::function<std::string(const Mover&)>;  // what the note says is put away

    RowToShelfPlay(std::string group, std::vector<Mover*> Manager::*waiting, Describe describe)
        : CarryPlay<Manager>(std::move(group), kCarryFrames), waiting_(waiting), describe_(std::move(describe)) {}

protected:
    bool Next(AutoplayContext& ctx, const Manager& manager) override {
        if (manager._count <= 0) return true;
        PickUp(ctx, manager.*waiting_);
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
            if (!this->carry_.Start(ctx.finger(), mover->gameObject(), at, ghost)) continue;
            ctx.Note("putting " + describe_(*mover) + " on the shelf");
            return;
        }
    }

    std::vector<Mover*> Manager::*waiting_;
    Describe describe_;
};

}  // namespace app
