// The scripted player of the fridge level: picks up an armed product from the trolley, drags
// it over a few frames to the place in the fridge that bears its name and lets go there.

#include <memory>
#include <string>

#include "app/AutoplayFinger.h"
#include "app/AutoplayStrategy.h"
#include "levels/placing/C_FridgeMananger.h"
#include "platform/engine/Engine.h"

namespace {

class FridgePlay : public app::LevelStrategy {
public:
    bool Step(app::AutoplayContext& ctx) override {
        engine::GameObject* level = ctx.Find("Levels/fridge");
        const auto* manager = level ? level->GetComponent<C_FridgeMananger>() : nullptr;
        if (!manager) return true;  // nothing this strategy knows how to play
        if (dragging_) return Drag(ctx);
        if (ctx.finger().Busy()) return false;
        if (manager->_count <= 0) return true;
        return PickUp(ctx, *manager);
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
            if (ctx.finger().ObjectAt(at) != &product->gameObject()) continue;
            if (!ctx.finger().Press(at)) return false;
            from_ = at;
            to_ = product->c_target->transform().Position();
            frame_ = 0;
            dragging_ = true;
            ctx.Note("putting " + product->name() + " into the fridge");
            return false;
        }
        return false;
    }

    // While it slides (even to the slot it is in) the slide holds its height against the finger.
    static bool Settled(const C_ProductMove& product) { return !product.IsRunning("IEActiv"); }

    bool Drag(app::AutoplayContext& ctx) {
        if (++frame_ <= kDragFrames) {
            float t = static_cast<float>(frame_) / static_cast<float>(kDragFrames);
            ctx.finger().MoveTo(from_ + (to_ - from_) * t);
        } else {
            ctx.finger().Release();
            dragging_ = false;
        }
        return false;
    }

    bool dragging_ = false;
    int frame_ = 0;
    engine::Vec3 from_{};
    engine::Vec3 to_{};
};

const app::LevelStrategyRegistrar kFridge(E_Level::fridge, [] { return std::make_unique<FridgePlay>(); });

}  // namespace
