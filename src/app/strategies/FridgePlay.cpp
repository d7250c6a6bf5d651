// The scripted player of the fridge level: picks up an armed product from the trolley, drags
// it over a few frames to the place in the fridge that bears its name and lets go there.

#include <memory>
#include <string>

#include "app/AutoplayCarry.h"
#include "app/AutoplayFinger.h"
#include "app/AutoplayStrategy.h"
#include "levels/placing/C_FridgeMananger.h"
#include "platform/engine/Engine.h"

namespace {

class FridgePlay : public app::CarryPlay<C_FridgeMananger> {
public:
    FridgePlay() : CarryPlay("Levels/fridge", kDragFrames) {}

protected:
    bool Next(app::AutoplayContext& ctx, const C_FridgeMananger& manager) override {
        if (manager._count <= 0) return true;
        return PickUp(ctx, manager);
    }

private:
    static constexpr int kDragFrames = 10;

    bool PickUp(app::AutoplayContext& ctx, const C_FridgeMananger& manager) {
        // A product in flight moves the row when it lands, which would pull a held one away
        // from the finger: wait until the row is still.
        for (const C_ProductMove* product : manager.l_usedProduct)
            if (!product->_activ || !Settled(*product)) return false;
        for (C_ProductMove* product : manager.l_usedProduct) {
            if (!product->c_target) continue;
            engine::Vec3 at = product->transform().Position();
            engine::Vec3 place = product->c_target->transform().Position();
            if (!carry_.Start(ctx.finger(), product->gameObject(), at, place)) continue;
            ctx.Note("putting " + product->name() + " into the fridge");
            return false;
        }
        return false;
    }

    // While it slides (even to the slot it is in) the slide holds its height against the finger.
    static bool Settled(const C_ProductMove& product) { return !product.IsRunning("IEActiv"); }
};

const app::LevelStrategyRegistrar kFridge(E_Level::fridge, [] { return std::make_unique<FridgePlay>(); });

}  // namespace
