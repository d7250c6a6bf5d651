// The TV level as a person plays it: each DVD that lies armed is pressed, carried to the
// shelf place whose target it asks for and let go there; once the play button lights up it
// is tapped, and the film does the rest.

#include <memory>
#include <string>

#include "app/AutoplayCarry.h"
#include "app/AutoplayFinger.h"
#include "app/AutoplayStrategy.h"
#include "levels/placing/C_DVDButton.h"
#include "levels/placing/C_TVMananger.h"
#include "platform/engine/Object.h"

namespace app {

namespace {

constexpr int kDragFrames = 12;       // a carry takes this many moves of the finger
constexpr double kNoticeSeconds = 1;  // a person sees the button light up before pressing it

class TVPlay : public CarryPlay<C_TVMananger> {
public:
    TVPlay() : CarryPlay("Levels/tv", kDragFrames) {}

protected:
    bool Next(AutoplayContext& ctx, const C_TVMananger& level) override {
        if (level._count == 0) return PressPlay(ctx, level);
        for (const C_DVDMover* dvd : level.c_DVDMover)
            if (PickUp(ctx, level, dvd)) return false;
        return false;
    }

private:
    // The shelf target whose name the DVD's drop test asks for.
    static const engine::GameObject* TargetOf(const C_TVMananger& level, const C_DVDMover& dvd) {
        for (const engine::GameObject* t : level.mh_target)
            if (t && t->name == dvd.nameTarget) return t;
        return nullptr;
    }

    bool PickUp(AutoplayContext& ctx, const C_TVMananger& level, const C_DVDMover* dvd) {
        if (!dvd || !dvd->_activ || !dvd->gameObject().ActiveInHierarchy()) return false;
        const engine::GameObject* target = TargetOf(level, *dvd);
        engine::Vec3 at = dvd->transform().Position();
        if (!target) return false;
        if (!carry_.Start(ctx.finger(), dvd->gameObject(), at, target->transform.Position())) return false;
        ctx.Note("carrying the " + dvd->name() + " to the shelf");
        return true;
    }

    // True once the button has taken the press: the win follows by itself.
    bool PressPlay(AutoplayContext& ctx, const C_TVMananger& level) {
        const C_DVDButton* button = level.c_dvdButton;
        if (!button) return false;
        if (button->IsRunning("IEDoneGame")) return true;
        if (!button->_activ) return false;
        if (litAt_ < 0) litAt_ = ctx.Seconds();
        if (ctx.Seconds() - litAt_ < kNoticeSeconds) return false;
        engine::Vec3 at = button->transform().Position();
        if (ctx.finger().ObjectAt(at) != &button->gameObject()) return false;
        if (ctx.finger().Tap(at)) ctx.Note("pressing play");
        return false;
    }

    double litAt_ = -1;  // when the button was first seen lit
};

const LevelStrategyRegistrar kTV(E_Level::tv, [] { return std::make_unique<TVPlay>(); });

}  // namespace

}  // namespace app
