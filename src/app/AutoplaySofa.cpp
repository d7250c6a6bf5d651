// The sofa level as a person plays it: once the boxes have slid in, each toy that rests armed
// is pressed, carried over the box its drop asks for and let go there, so that the toy's
// probe point (not the finger) lies over the box's opening.

#include <memory>
#include <string>

#include "app/AutoplayFinger.h"
#include "app/AutoplayStrategy.h"
#include "levels/placing/C_SofaMananger.h"
#include "platform/engine/Object.h"
#include "platform/engine/Physics.h"

namespace app {

namespace {

constexpr int kDragFrames = 12;  // a carry takes this many moves of the finger

class SofaPlay : public LevelStrategy {
public:
    bool Step(AutoplayContext& ctx) override {
        const C_SofaMananger* level = Manager(ctx);
        if (!level) return false;
        if (carried_) return Carry(ctx);
        if (ctx.finger().Busy()) return false;
        if (level->_count == 0) return true;
        if (level->IsRunning("IEStartGame")) return false;  // the boxes are still coming in
        for (const C_ToyMover* toy : level->c_toyMover)
            if (PickUp(ctx, *level, toy)) return false;
        return false;
    }

private:
    static const C_SofaMananger* Manager(const AutoplayContext& ctx) {
        engine::GameObject* group = ctx.Find("Levels/sofa");
        return group ? group->GetComponent<C_SofaMananger>() : nullptr;
    }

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
        if (!box || ctx.finger().ObjectAt(at) != &toy->gameObject()) return false;
        if (!ctx.finger().Press(at)) return false;
        engine::Vec3 probeOffset = toy->mh_ray->transform.Position() - at;
        carried_ = toy;
        from_ = at;
        to_ = box->transform().TransformPoint(box->center) - probeOffset;
        moves_ = 0;
        ctx.Note("putting the " + toy->name() + " into the " + toy->nameTarget);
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

    const C_ToyMover* carried_ = nullptr;
    engine::Vec3 from_{};
    engine::Vec3 to_{};
    int moves_ = 0;
};

const LevelStrategyRegistrar kSofa(E_Level::sofa, [] { return std::make_unique<SofaPlay>(); });

}  // namespace

}  // namespace app
