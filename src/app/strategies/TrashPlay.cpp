// The trash level as a person plays it: once the bin has slid in, each piece of rubbish that
// lies armed is pressed, carried over the bin's open top and let go there.

#include <memory>
#include <string>

#include "app/AutoplayCarry.h"
#include "app/AutoplayFinger.h"
#include "app/AutoplayStrategy.h"
#include "levels/placing/C_TrashMananger.h"
#include "platform/engine/Object.h"

namespace app {

namespace {

constexpr int kDragFrames = 12;  // a carry takes this many moves of the finger
const engine::Vec3 kOverTheRim{0, 0.25f, 0};  // from the bin's centre

class TrashPlay : public CarryPlay<C_TrashMananger> {
public:
    TrashPlay() : CarryPlay("Levels/trash", kDragFrames) {}

protected:
    bool Next(AutoplayContext& ctx, const C_TrashMananger& level) override {
        if (!level.mh_box) return false;
        if (level._count == 0) return true;
        if (level.IsRunning("IEStartGame")) return false;  // the bin is still on its way
        for (const C_TrashMover* item : level.c_trashMover)
            if (PickUp(ctx, level, item)) return false;
        return false;
    }

private:
    bool PickUp(AutoplayContext& ctx, const C_TrashMananger& level, const C_TrashMover* item) {
        if (!item || !item->_activ || !item->gameObject().ActiveInHierarchy()) return false;
        engine::Vec3 at = item->transform().Position();
        engine::Vec3 overTheBin = level.mh_box->transform.Position() + kOverTheRim;
        if (!carry_.Start(ctx.finger(), item->gameObject(), at, overTheBin)) return false;
        ctx.Note("throwing the " + item->name() + " into the bin");
        return true;
    }
};

const LevelStrategyRegistrar kTrash(E_Level::trash, [] { return std::make_unique<TrashPlay>(); });

}  // namespace

}  // namespace app
