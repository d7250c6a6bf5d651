// The cabinet table level as a person plays it: each desk thing that lies armed on the floor
// is pressed, carried up to the place on the desk that the highlight will show for it, and
// let go there.

#include <memory>
#include <string>

#include "app/AutoplayFinger.h"
#include "app/AutoplayStrategy.h"
#include "levels/placing/C_TableCabinetMananger.h"
#include "platform/engine/Object.h"

namespace app {

namespace {

constexpr int kDragFrames = 12;  // a carry takes this many moves of the finger

class TableCabinetPlay : public LevelStrategy {
public:
    bool Step(AutoplayContext& ctx) override {
        const C_TableCabinetMananger* level = Manager(ctx);
        if (!level) return false;
        if (carried_) return Carry(ctx);
        if (ctx.finger().Busy()) return false;
        if (level->_count == 0) return true;
        for (const C_TableObjMover* thing : level->c_tableObj)
            if (PickUp(ctx, thing)) return false;
        return false;
    }

private:
    static const C_TableCabinetMananger* Manager(const AutoplayContext& ctx) {
        engine::GameObject* group = ctx.Find("Levels/tableCabinet");
        return group ? group->GetComponent<C_TableCabinetMananger>() : nullptr;
    }

    bool PickUp(AutoplayContext& ctx, const C_TableObjMover* thing) {
        if (!thing || !thing->_activ || !thing->gameObject().ActiveInHierarchy()) return false;
        if (!thing->c_target || !thing->c_target->mh_target) return false;
        engine::Vec3 at = thing->transform().Position();
        if (ctx.finger().ObjectAt(at) != &thing->gameObject()) return false;
        if (!ctx.finger().Press(at)) return false;
        carried_ = thing;
        from_ = at;
        // The highlight waits, hidden, at the place the next thing goes to.
        to_ = thing->c_target->mh_target->transform.Position();
        moves_ = 0;
        ctx.Note("putting the " + thing->name() + " on the desk");
        return true;
    }

    bool Carry(AutoplayContext& ctx) {
        if (moves_ < kDragFrames) {
            float t = static_cast<float>(++moves_) / kDragFrames;
            ctx.finger().MoveTo(from_ + (to_ - from_) * t);
            return false;
        }
        ctx.finger().Release();
        carried_ = nullptr;
        return false;
    }

    const C_TableObjMover* carried_ = nullptr;
    engine::Vec3 from_{};
    engine::Vec3 to_{};
    int moves_ = 0;
};

const LevelStrategyRegistrar kTableCabinet(E_Level::tableCabinet, [] { return std::make_unique<TableCabinetPlay>(); });

}  // namespace

}  // namespace app
