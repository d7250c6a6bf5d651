// The stove level as a person plays it: each kitchen thing that stands armed about the kitchen
// is pressed, carried to its place on the stove, its shelf or its rail (where the highlight
// waits, hidden) and let go there; once the carriers have rolled in, the two pots go onto the
// hob the same way.

#include <memory>
#include <string>

#include "app/AutoplayCarry.h"
#include "app/AutoplayFinger.h"
#include "app/AutoplayStrategy.h"
#include "levels/wiping/C_StoveMananger.h"
#include "platform/engine/Object.h"
#include "platform/engine/Physics.h"

namespace app {

namespace {

constexpr int kDragFrames = 12;  // a carry takes this many moves of the finger

class StovePlay : public CarryPlay<C_StoveMananger> {
public:
    StovePlay() : CarryPlay("Levels/stove", kDragFrames) {}

protected:
    bool Next(AutoplayContext& ctx, const C_StoveMananger& level) override {
        if (level._count <= -static_cast<int>(C_StoveMananger::kPots)) return true;
        if (level.IsRunning("IEPotsStart")) return false;  // the carriers are on their way
        for (const C_Dishes_2* dish : level.c_dishes)
            if (PutAway(ctx, dish)) return false;
        for (const C_Dishes_2* pot : level.c_dishesPots)
            if (PutAway(ctx, pot)) return false;
        return false;
    }

private:
    bool PutAway(AutoplayContext& ctx, const C_Dishes_2* dish) {
        if (!dish || !dish->_activ || !dish->gameObject().ActiveInHierarchy()) return false;
        if (!dish->c_target || !dish->c_target->mh_target) return false;
        const auto* shape = dish->gameObject().GetComponent<engine::BoxCollider>();
        if (!shape) return false;
        // Pressed in the middle of what shows; the thing then hangs from the finger by its
        // centre, which is what its place has to be under when it is let go.
        engine::Vec3 at = dish->transform().TransformPoint(shape->center);
        engine::Vec3 place = dish->c_target->mh_target->transform.Position();
        if (!carry_.Start(ctx.finger(), dish->gameObject(), at, place)) return false;
        ctx.Note("putting the " + dish->name() + " in its place");
        return true;
    }
};

const LevelStrategyRegistrar kStove(E_Level::stove, [] { return std::make_unique<StovePlay>(); });

}  // namespace

}  // namespace app
