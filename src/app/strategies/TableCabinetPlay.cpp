// The cabinet table level as a person plays it: each desk thing that lies armed on the floor
// is pressed, carried up to the place on the desk that the highlight will show for it, and
// let go there.

#include <memory>
#include <string>

#include "app/AutoplayCarry.h"
#include "app/AutoplayFinger.h"
#include "app/AutoplayStrategy.h"
#include "levels/placing/C_TableCabinetMananger.h"
#include "platform/engine/Object.h"

namespace app {

namespace {

constexpr int kDragFrames = 12;  // a carry takes this many moves of the finger

class TableCabinetPlay : public CarryPlay<C_TableCabinetMananger> {
public:
    TableCabinetPlay() : CarryPlay("Levels/tableCabinet", kDragFrames) {}

protected:
    bool Next(AutoplayContext& ctx, const C_TableCabinetMananger& level) override {
        if (level._count == 0) return true;
        for (const C_TableObjMover* thing : level.c_tableObj)
            if (PickUp(ctx, thing)) return false;
        return false;
    }

private:
    bool PickUp(AutoplayContext& ctx, const C_TableObjMover* thing) {
        if (!thing || !thing->_activ || !thing->gameObject().ActiveInHierarchy()) return false;
        if (!thing->c_target || !thing->c_target->mh_target) return false;
        engine::Vec3 at = thing->transform().Position();
        // The highlight waits, hidden, at the place the next thing goes to.
        engine::Vec3 place = thing->c_target->mh_target->transform.Position();
        if (!carry_.Start(ctx.finger(), thing->gameObject(), at, place)) return false;
        ctx.Note("putting the " + thing->name() + " on the desk");
        return true;
    }
};

const LevelStrategyRegistrar kTableCabinet(E_Level::tableCabinet, [] { return std::make_unique<TableCabinetPlay>(); });

}  // namespace

}  // namespace app
