// The scripted player of the shelf level: picks up an armed thing from the crate stand, carries
// it over a few frames to the pale outline that marks the next free place on the shelf and lets go.

#include <memory>
#include <string>

#include "app/AutoplayCarry.h"
#include "app/AutoplayFinger.h"
#include "app/AutoplayStrategy.h"
#include "levels/placing/C_ShelfMananger.h"
#include "platform/engine/Engine.h"

namespace {

class ShelfPlay : public app::LevelStrategy {
public:
    bool Step(app::AutoplayContext& ctx) override {
        const auto* manager = ctx.Component<C_ShelfMananger>("Levels/shelf");
        if (!manager) return true;  // nothing this strategy knows how to play
        if (carry_.Active()) {
            carry_.Step(ctx.finger());
            return false;
        }
        if (ctx.finger().Busy()) return false;
        if (manager->_count <= 0) return true;
        PickUp(ctx, *manager);
        return false;
    }

private:
    static constexpr int kCarryFrames = 10;

    void PickUp(app::AutoplayContext& ctx, const C_ShelfMananger& manager) {
        // A thing landing moves the row up, which would pull a held one from the finger
        // while it slides: wait until the row is still.
        for (const C_ShelfObjMuver* thing : manager.l_usedObj)
            if (!thing->_activ || thing->IsRunning("IEActiv")) return;
        for (const C_ShelfObjMuver* thing : manager.l_usedObj) {
            if (!thing->c_target || !thing->c_target->mh_target) continue;
            engine::Vec3 at = thing->transform().Position();
            engine::Vec3 ghost = thing->c_target->mh_target->transform.Position();  // the next free place
            if (!carry_.Start(ctx.finger(), thing->gameObject(), at, ghost)) continue;
            ctx.Note("putting the " + thing->name() + " on the shelf");
            return;
        }
    }

    app::AutoplayCarry carry_{kCarryFrames};
};

const app::LevelStrategyRegistrar kShelf(E_Level::shelf, [] { return std::make_unique<ShelfPlay>(); });

}  // namespace
