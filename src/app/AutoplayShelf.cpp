// The scripted player of the shelf level: picks up an armed thing from the crate stand, carries
// it over a few frames to the pale outline that marks the next free place on the shelf and lets go.

#include <memory>
#include <string>

#include "app/AutoplayFinger.h"
#include "app/AutoplayStrategy.h"
#include "levels/placing/C_ShelfMananger.h"
#include "platform/engine/Engine.h"

namespace {

class ShelfPlay : public app::LevelStrategy {
public:
    bool Step(app::AutoplayContext& ctx) override {
        engine::GameObject* level = ctx.Find("Levels/shelf");
        const auto* manager = level ? level->GetComponent<C_ShelfMananger>() : nullptr;
        if (!manager) return true;  // nothing this strategy knows how to play
        if (carrying_) return Carry(ctx);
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
            if (ctx.finger().ObjectAt(at) != &thing->gameObject()) continue;
            if (!ctx.finger().Press(at)) return;
            from_ = at;
            to_ = thing->c_target->mh_target->transform.Position();  // the ghost: the next free place
            frame_ = 0;
            carrying_ = true;
            ctx.Note("putting the " + thing->name() + " on the shelf");
            return;
        }
    }

    bool Carry(app::AutoplayContext& ctx) {
        if (++frame_ <= kCarryFrames) {
            float t = static_cast<float>(frame_) / static_cast<float>(kCarryFrames);
            ctx.finger().MoveTo(from_ + (to_ - from_) * t);
        } else {
            ctx.finger().Release();
            carrying_ = false;
        }
        return false;
    }

    bool carrying_ = false;
    int frame_ = 0;
    engine::Vec3 from_{};
    engine::Vec3 to_{};
};

const app::LevelStrategyRegistrar kShelf(E_Level::shelf, [] { return std::make_unique<ShelfPlay>(); });

}  // namespace
