// The loft table level as a person plays it: the lid is tapped open; each tool the hand
// offers is pressed, carried to the place in the box that bears its name and let go there;
// once the last one is in and the lid lights up again, it is tapped shut.

#include <memory>
#include <string>

#include "app/AutoplayCarry.h"
#include "app/AutoplayFinger.h"
#include "app/AutoplayStrategy.h"
#include "levels/repair/C_TableLoftMananger.h"
#include "platform/engine/Object.h"

namespace app {

namespace {

constexpr int kDragFrames = 12;         // a carry takes this many moves of the finger
constexpr double kNoticeSeconds = 0.5;  // a person sees the lid light up before tapping it

class TableLoftPlay : public CarryPlay<C_TableLoftMananger> {
public:
    TableLoftPlay() : CarryPlay("Levels/tableLoft", kDragFrames) {}

protected:
    bool Next(AutoplayContext& ctx, const C_TableLoftMananger& level) override {
        const C_Cap* lid = level.c_cap;
        if (!lid) return false;
        if (lid->IsRunning("IEClose") || level.IsRunning("IEWin")) return true;
        if (lid->_activ || lid->_doneWork) return TapLid(ctx, *lid);
        offeredAt_ = -1;
        for (const C_InstrumentMover* tool : level.c_instrument)
            if (PickUp(ctx, tool)) return false;
        return false;
    }

private:
    bool PickUp(AutoplayContext& ctx, const C_InstrumentMover* tool) {
        if (!tool || !tool->_activ || !tool->c_target) return false;
        engine::Vec3 at = tool->transform().Position();
        engine::Vec3 place = tool->c_target->transform().Position();
        if (!carry_.Start(ctx.finger(), tool->gameObject(), at, place)) return false;
        ctx.Note("putting the " + tool->name() + " into the tool box");
        return true;
    }

    bool TapLid(AutoplayContext& ctx, const C_Cap& lid) {
        if (offeredAt_ < 0) offeredAt_ = ctx.Seconds();
        if (ctx.Seconds() - offeredAt_ < kNoticeSeconds) return false;
        engine::Vec3 at = lid.mh_arrowParent ? lid.mh_arrowParent->transform.Position() : lid.transform().Position();
        if (ctx.finger().ObjectAt(at) != &lid.gameObject()) return false;
        if (ctx.finger().Tap(at)) {
            ctx.Note(lid._activ ? "opening the tool box" : "closing the tool box");
            offeredAt_ = -1;
        }
        return false;
    }

    double offeredAt_ = -1;  // when the lid was first seen waiting for a tap
};

const LevelStrategyRegistrar kTableLoft(E_Level::tableLoft, [] { return std::make_unique<TableLoftPlay>(); });

}  // namespace

}  // namespace app
