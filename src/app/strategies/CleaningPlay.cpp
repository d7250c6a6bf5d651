// The loft as a person plays it: the cobweb sponge is taken once it has come in and rubbed to
// and fro over the nearest cobweb left until it is gone; after the last one the sponge leaves,
// and once the broom has come in, it sweeps the nearest mud spot left until all are swept.

#include <memory>

#include "app/AutoplayFinger.h"
#include "app/AutoplayScrub.h"
#include "app/AutoplayStrategy.h"
#include "app/strategies/NearestPiece.h"
#include "levels/wiping/C_CleaningMananger.h"

namespace app {

namespace {

constexpr int kStrokeMoves = 6;
const engine::Vec2 kStrokeHalf{0.04f, 0.025f};  // small strokes keep the tip over the piece

class CleaningPlay : public LevelStrategy {
public:
    bool Step(AutoplayContext& ctx) override {
        const C_CleaningMananger* level = ctx.Component<C_CleaningMananger>("Levels/cleaning");
        if (!level || !level->c_spongeCleaning || !level->c_broom) return true;
        const C_SpongeCleaning& sponge = *level->c_spongeCleaning;
        const C_Broom& broom = *level->c_broom;
        AutoplayFinger& finger = ctx.finger();
        const C_Spiderweb* web = NearestPiece(sponge.c_spiderweb, TipOf(sponge));
        const FloorTool& tool = web ? static_cast<const FloorTool&>(sponge) : static_cast<const FloorTool&>(broom);
        if (level->_count == 0 || (scrub_.Active() && (held_ != &tool || !tool._activ))) {
            scrub_.Release(finger);
            return level->_count == 0 && !finger.Busy();
        }
        const bool done = !working_ || !working_->ActiveInHierarchy();
        const engine::GameObject* next = done ? Nearest(*level, web) : working_;
        if (!next) return false;
        if (!scrub_.Active()) {
            if (finger.Busy() || !tool._activ || level->IsRunning("IEActivMud")) return false;
            if (!scrub_.Start(finger, tool.gameObject(), tool.transform().Position(), FingerForTip(tool, *next)))
                return false;
            held_ = &tool;
            ctx.Note(web ? "taking the cobweb sponge" : "taking the broom");
        } else if (next != working_) {
            scrub_.Retarget(FingerForTip(tool, *next));
        }
        if (next != working_) ctx.Note((web ? "wiping the " : "sweeping the ") + next->name);
        working_ = next;
        scrub_.Step(finger);
        return false;
    }

private:
    // The cobweb nearest the sponge while any is left, then the mud spot nearest the broom.
    static const engine::GameObject* Nearest(const C_CleaningMananger& level, const C_Spiderweb* web) {
        if (web) return &web->gameObject();
        const C_MudCleaning* spot = NearestPiece(level.c_broom->c_mudCleaning, TipOf(*level.c_broom));
        return spot ? &spot->gameObject() : nullptr;
    }

    AutoplayScrub scrub_{kStrokeHalf, kStrokeMoves};
    const FloorTool* held_ = nullptr;
    const engine::GameObject* working_ = nullptr;
};

const LevelStrategyRegistrar kCleaning(E_Level::cleaning, [] { return std::make_unique<CleaningPlay>(); });

}  // namespace

}  // namespace app
