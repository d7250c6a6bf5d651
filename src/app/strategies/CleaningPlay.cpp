// The loft as a person plays it: the cobweb sponge is taken once it has come in and rubbed
// over the nearest cobweb left until it is gone; after the last one the sponge leaves, and once
// the broom has come in, it sweeps the nearest mud spot left until all are swept.

#include <memory>
#include <vector>

#include "app/AutoplayFinger.h"
#include "app/AutoplayScrub.h"
#include "app/AutoplayStrategy.h"
#include "levels/wiping/C_CleaningMananger.h"
#include "platform/engine/Object.h"

namespace app {

namespace {

class CleaningPlay : public LevelStrategy {
public:
    bool Step(AutoplayContext& ctx) override {
        const C_CleaningMananger* level = ctx.Component<C_CleaningMananger>("Levels/cleaning");
        if (!level || !level->c_spongeCleaning || !level->c_broom) return true;
        AutoplayFinger& finger = ctx.finger();
        const engine::GameObject* web = Nearest(level->c_spongeCleaning->c_spiderweb, *level->c_spongeCleaning);
        const FloorTool& tool = web ? static_cast<const FloorTool&>(*level->c_spongeCleaning)
                                    : static_cast<const FloorTool&>(*level->c_broom);
        const engine::GameObject* spot = web ? web : Nearest(level->c_broom->c_mudCleaning, tool);
        if (level->_count == 0 || (scrub_.Holding() && (held_ != &tool || !tool._activ))) {
            scrub_.Release(finger);
            return level->_count == 0 && !finger.Busy();
        }
        if (!scrub_.Holding()) {
            if (finger.Busy() || !tool._activ || !spot || level->IsRunning("IEActivMud")) return false;
            if (scrub_.Take(finger, tool.gameObject())) {
                held_ = &tool;
                ctx.Note(web ? "taking the cobweb sponge" : "taking the broom");
            }
            return false;
        }
        if (!spot || !tool.mh_ray) return false;
        if (spot != working_) {
            working_ = spot;
            ctx.Note((web ? "wiping the " : "sweeping the ") + spot->name);
        }
        scrub_.Toward(finger, tool.gameObject(), *tool.mh_ray, spot->transform.Position(), AutoplayScrub::Way::Rub);
        return false;
    }

private:
    // The piece left nearest the tool's tip.
    template <class Piece>
    static const engine::GameObject* Nearest(const std::vector<Piece*>& pieces, const FloorTool& tool) {
        const Piece* piece = tool.mh_ray ? AutoplayScrub::Nearest(pieces, tool.mh_ray->transform.Position()) : nullptr;
        return piece ? &piece->gameObject() : nullptr;
    }

    AutoplayScrub scrub_;
    const FloorTool* held_ = nullptr;
    const engine::GameObject* working_ = nullptr;
};

const LevelStrategyRegistrar kCleaning(E_Level::cleaning, [] { return std::make_unique<CleaningPlay>(); });

}  // namespace

}  // namespace app
