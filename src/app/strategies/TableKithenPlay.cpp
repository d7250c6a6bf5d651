// The kitchen table level as a person plays it: once the salver has slid in, each dish that
// can be taken is carried onto it, where the highlight waits for the next one (the teapot
// comes when it may); then the rag is taken and scrubbed across the nearest stain until it is
// gone, then on to the next nearest, until the last one is gone and the rag leaves the finger.

#include <limits>
#include <memory>
#include <string>

#include "app/AutoplayCarry.h"
#include "app/AutoplayFinger.h"
#include "app/AutoplayScrub.h"
#include "app/AutoplayStrategy.h"
#include "levels/wiping/C_TableKithenMananger.h"
#include "platform/engine/Object.h"
#include "platform/engine/Physics.h"

namespace app {

namespace {

constexpr int kDragFrames = 12;  // a carry takes this many moves of the finger
constexpr int kStrokeMoves = 8;  // one stroke across a stain
const engine::Vec2 kStrokeHalf{0.1f, 0.05f};  // the strokes stay on a stain's shape

class TableKithenPlay : public LevelStrategy {
public:
    bool Step(AutoplayContext& ctx) override {
        const auto* level = ctx.Component<C_TableKithenMananger>("Levels/tableKithen");
        if (!level) return true;
        AutoplayFinger& finger = ctx.finger();
        if (carry_.Active()) {
            carry_.Step(finger);
            return false;
        }
        if (scrub_.Active()) {
            Scrub(ctx, *level);
            return false;
        }
        if (finger.Busy()) return false;
        if (level->_count <= -C_TableKithenMananger::kStains) return true;
        if (level->_count > 0) LoadSalver(ctx, *level);
        else TakeRag(ctx, *level);
        return false;
    }

private:
    void LoadSalver(AutoplayContext& ctx, const C_TableKithenMananger& level) {
        if (level.IsRunning("IESalverStart")) return;  // a dish would land where the salver was
        for (const C_Dishes_3* dish : level.c_dishes) {
            if (!dish || !dish->_activ || !dish->gameObject().ActiveInHierarchy()) continue;
            if (!dish->c_target || !dish->c_target->mh_target) continue;
            const auto* shape = dish->gameObject().GetComponent<engine::BoxCollider>();
            if (!shape) continue;
            engine::Vec3 at = dish->transform().TransformPoint(shape->center);
            engine::Vec3 place = dish->c_target->mh_target->transform.Position();
            if (!carry_.Start(ctx.finger(), dish->gameObject(), at, place)) continue;
            ctx.Note("putting the " + dish->name() + " on the salver");
            return;
        }
    }

    void TakeRag(AutoplayContext& ctx, const C_TableKithenMananger& level) {
        const C_RegKithen* rag = level.c_regKithen;
        if (!rag || !rag->_activ) return;  // still sliding in, or flying home
        engine::Vec3 at = rag->transform().Position();
        const engine::GameObject* stain = NearestStain(level, at);
        if (!stain) return;
        if (!scrub_.Start(ctx.finger(), rag->gameObject(), at, stain->transform.Position())) return;
        stain_ = stain;
        ctx.Note("wiping " + stain->name + " with the rag");
    }

    void Scrub(AutoplayContext& ctx, const C_TableKithenMananger& level) {
        const C_RegKithen* rag = level.c_regKithen;
        if (!rag || !rag->_activ) {  // after the last stain the rag leaves the finger by itself
            scrub_.Release(ctx.finger());
            stain_ = nullptr;
            return;
        }
        if (!stain_ || !stain_->ActiveInHierarchy()) {
            stain_ = NearestStain(level, rag->transform().Position());
            if (!stain_) {
                scrub_.Release(ctx.finger());
                return;
            }
            scrub_.Retarget(stain_->transform.Position());
            ctx.Note("wiping " + stain_->name + " with the rag");
        }
        scrub_.Step(ctx.finger());
    }

    static const engine::GameObject* NearestStain(const C_TableKithenMananger& level, engine::Vec3 from) {
        const engine::GameObject* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const engine::GameObject* stain : level.mh_mud) {
            if (!stain || !stain->ActiveInHierarchy()) continue;
            engine::Vec3 d = stain->transform.Position() - from;
            float dist = d.x * d.x + d.y * d.y;
            if (dist < best) {
                best = dist;
                nearest = stain;
            }
        }
        return nearest;
    }

    AutoplayCarry carry_{kDragFrames};
    AutoplayScrub scrub_{kStrokeHalf, kStrokeMoves};
    const engine::GameObject* stain_ = nullptr;
};

const LevelStrategyRegistrar kTableKithen(E_Level::tableKithen, [] { return std::make_unique<TableKithenPlay>(); });

}  // namespace

}  // namespace app
