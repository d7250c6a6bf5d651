// The shoes level as a person plays it: each shoe that lies armed on the floor is pressed,
// carried across to the rack place whose target bears its name, and let go there.

#include <memory>
#include <string>

#include "app/AutoplayCarry.h"
#include "app/AutoplayFinger.h"
#include "app/AutoplayStrategy.h"
#include "levels/placing/C_ShoesMananger.h"
#include "platform/engine/Object.h"

namespace app {

namespace {

constexpr int kDragFrames = 12;  // a carry takes this many moves of the finger

class ShoesPlay : public CarryPlay<C_ShoesMananger> {
public:
    ShoesPlay() : CarryPlay("Levels/shoes", kDragFrames) {}

protected:
    bool Next(AutoplayContext& ctx, const C_ShoesMananger& level) override {
        if (level._count == 0) return true;
        for (const C_ShoesMover* shoe : level.c_shoesMover)
            if (PickUp(ctx, level, shoe)) return false;
        return false;
    }

private:
    // The target whose name the shoe's drop test asks for.
    static const engine::GameObject* TargetOf(const C_ShoesMananger& level, const C_ShoesMover& shoe) {
        for (const engine::GameObject* t : level.mh_targetTransform)
            if (t && t->name == shoe.name()) return t;
        return nullptr;
    }

    bool PickUp(AutoplayContext& ctx, const C_ShoesMananger& level, const C_ShoesMover* shoe) {
        if (!shoe || !shoe->_activ || !shoe->gameObject().ActiveInHierarchy()) return false;
        const engine::GameObject* target = TargetOf(level, *shoe);
        engine::Vec3 at = shoe->transform().Position();
        if (!target) return false;
        if (!carry_.Start(ctx.finger(), shoe->gameObject(), at, target->transform.Position())) return false;
        ctx.Note("carrying the " + shoe->name() + " to the rack");
        return true;
    }
};

const LevelStrategyRegistrar kShoes(E_Level::shoes, [] { return std::make_unique<ShoesPlay>(); });

}  // namespace

}  // namespace app
