// The sofa level as a person plays it: once the boxes have slid in, each toy that rests armed
// is pressed, carried over the box its drop asks for and let go there, so that the toy's
// probe point (not the finger) lies over the box's opening.

#include <memory>
#include <string>

#include "app/AutoplayCarry.h"
#include "app/AutoplayFinger.h"
#include "app/AutoplayStrategy.h"
#include "levels/placing/C_SofaMananger.h"
#include "platform/engine/Object.h"
#include "platform/engine/Physics.h"

namespace app {

namespace {

constexpr int kDragFrames = 12;  // a carry takes this many moves of the finger

class SofaPlay : public CarryPlay<C_SofaMananger> {
public:
    SofaPlay() : CarryPlay("Levels/sofa", kDragFrames) {}

protected:
    bool Next(AutoplayContext& ctx, const C_SofaMananger& level) override {
        if (level._count == 0) return true;
        if (level.IsRunning("IEStartGame")) return false;  // the boxes are still coming in
        for (const C_ToyMover* toy : level.c_toyMover)
            if (PickUp(ctx, level, toy)) return false;
        return false;
    }

private:
    // The middle of the shape of the box whose name the toy's drop test asks for.
    static const engine::BoxCollider* BoxOf(const C_SofaMananger& level, const C_ToyMover& toy) {
        for (const engine::GameObject* box : level.mh_box)
            if (box && box->name == toy.nameTarget) return box->GetComponent<engine::BoxCollider>();
        return nullptr;
    }

    bool PickUp(AutoplayContext& ctx, const C_SofaMananger& level, const C_ToyMover* toy) {
        if (!toy || !toy->_activ || !toy->gameObject().ActiveInHierarchy() || !toy->mh_ray) return false;
        const engine::BoxCollider* box = BoxOf(level, *toy);
        engine::Vec3 at = toy->transform().Position();
        if (!box) return false;
        engine::Vec3 probeOffset = toy->mh_ray->transform.Position() - at;
        engine::Vec3 drop = box->transform().TransformPoint(box->center) - probeOffset;
        if (!carry_.Start(ctx.finger(), toy->gameObject(), at, drop)) return false;
        ctx.Note("putting the " + toy->name() + " into the " + toy->nameTarget);
        return true;
    }
};

const LevelStrategyRegistrar kSofa(E_Level::sofa, [] { return std::make_unique<SofaPlay>(); });

}  // namespace

}  // namespace app
