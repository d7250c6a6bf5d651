// The bedroom floor as a person plays it: once the vacuum cleaner has come in, it is taken and
// kept held; its nozzle goes to the nearest piece of dirt left, scrubbing round a stain until
// it has faded, and held still beside a paper until the paper is sucked in. After the last
// piece it is let go, and it leaves.

#include <memory>

#include "app/AutoplayFinger.h"
#include "app/AutoplayScrub.h"
#include "app/AutoplayStrategy.h"
#include "levels/wiping/C_FloorMananger.h"
#include "platform/engine/Object.h"

namespace app {

namespace {

class FloorPlay : public LevelStrategy {
public:
    bool Step(AutoplayContext& ctx) override {
        const C_FloorMananger* level = ctx.Component<C_FloorMananger>("Levels/floor");
        if (!level || !level->c_vacuum || !level->c_vacuum->mh_ray) return true;
        const C_Vacuum& vacuum = *level->c_vacuum;
        AutoplayFinger& finger = ctx.finger();
        if (level->_count == 0 || (scrub_.Holding() && !vacuum._activ)) {
            scrub_.Release(finger);
            return level->_count == 0 && !finger.Busy();
        }
        if (!scrub_.Holding()) {
            if (finger.Busy() || !vacuum._activ || level->IsRunning("IEStartGame")) return false;
            if (scrub_.Take(finger, vacuum.gameObject())) ctx.Note("taking the vacuum cleaner");
            return false;
        }
        const C_TrashFloor* piece = AutoplayScrub::Nearest(level->c_trashFloor, vacuum.mh_ray->transform.Position());
        if (!piece) return false;
        if (piece != working_) {
            working_ = piece;
            ctx.Note("vacuuming the " + piece->name());
        }
        const bool paper = piece->gameObject().tag == "TrashPaper";
        scrub_.Toward(finger, vacuum.gameObject(), *vacuum.mh_ray, piece->transform().Position(),
                      paper ? AutoplayScrub::Way::Hold : AutoplayScrub::Way::Rub);
        return false;
    }

private:
    AutoplayScrub scrub_;
    const C_TrashFloor* working_ = nullptr;
};

const LevelStrategyRegistrar kFloor(E_Level::floor, [] { return std::make_unique<FloorPlay>(); });

}  // namespace

}  // namespace app
