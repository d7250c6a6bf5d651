// The bed level as a person plays it: once the basket has slid in, each thing that lies armed
// about the bed is carried into the basket; then the blanket is tapped while it takes taps,
// and each pillow, once it has come, is carried to its place on the bed.

#include <memory>
#include <string>

#include "app/AutoplayCarry.h"
#include "app/AutoplayFinger.h"
#include "app/AutoplayStrategy.h"
#include "levels/placing/C_BedMananger.h"
#include "levels/placing/C_Blanket.h"
#include "platform/engine/Object.h"
#include "platform/engine/Physics.h"

namespace app {

namespace {

constexpr int kDragFrames = 12;  // a carry takes this many moves of the finger

class BedPlay : public CarryPlay<C_BedMananger> {
public:
    BedPlay() : CarryPlay("Levels/bed", kDragFrames) {}

protected:
    bool Next(AutoplayContext& ctx, const C_BedMananger& level) override {
        if (level._count == 0) return true;
        if (level.IsRunning("IEStartGame")) return false;  // the basket is still on its way
        if (level._count > Pillows()) return PlaceFrom(ctx, level, 0, C_BedMananger::kFirstPillow);
        if (level.c_blanket && level.c_blanket->_activ) return TapBlanket(ctx, *level.c_blanket);
        return PlaceFrom(ctx, level, C_BedMananger::kFirstPillow, level.c_bedObjMuver.size());
    }

private:
    static int Pillows() { return static_cast<int>(C_BedMananger::kMovers - C_BedMananger::kFirstPillow); }

    // Where the mover's drop test looks: its highlight's object, else the basket it points at.
    static const engine::GameObject* DropOn(const C_BedObjMuver& mover) {
        if (mover.c_target) return &mover.c_target->gameObject();
        return mover.mh_trashcan;
    }

    bool PlaceFrom(AutoplayContext& ctx, const C_BedMananger& level, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to && i < level.c_bedObjMuver.size(); ++i)
            if (PickUp(ctx, level.c_bedObjMuver[i])) break;
        return false;
    }

    bool PickUp(AutoplayContext& ctx, const C_BedObjMuver* mover) {
        if (!mover || !mover->_activ || !mover->gameObject().ActiveInHierarchy()) return false;
        const engine::GameObject* target = DropOn(*mover);
        engine::Vec3 at = mover->transform().Position();
        if (!target) return false;
        if (!carry_.Start(ctx.finger(), mover->gameObject(), at, target->transform.Position())) return false;
        ctx.Note("carrying the " + mover->name() + (mover->c_target ? " to its place on the bed" : " to the basket"));
        return true;
    }

    // The blanket's pivot, or the middle of its shape, whichever a press reaches.
    static bool TapBlanket(AutoplayContext& ctx, const C_Blanket& blanket) {
        engine::Vec3 points[2] = {blanket.transform().Position(), blanket.transform().Position()};
        if (const auto* box = blanket.gameObject().GetComponent<engine::BoxCollider>())
            points[1] = blanket.transform().TransformPoint(box->center);
        for (engine::Vec3 p : points) {
            if (ctx.finger().ObjectAt(p) != &blanket.gameObject()) continue;
            if (ctx.finger().Tap(p)) ctx.Note("tapping the blanket (stage " + std::to_string(blanket._id) + ")");
            break;
        }
        return false;
    }
};

const LevelStrategyRegistrar kBed(E_Level::bed, [] { return std::make_unique<BedPlay>(); });

}  // namespace

}  // namespace app
