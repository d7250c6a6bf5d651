// The bedroom floor as a person plays it: once the vacuum cleaner has come in, it is taken and
// kept held; its nozzle goes to the nearest piece of dirt left and moves to and fro over it
// until it is gone, a stain faded or a paper sucked in, then on to the next. After the last
// piece it is let go, and it leaves.

#include <memory>

#include "app/AutoplayFinger.h"
#include "app/AutoplayScrub.h"
#include "app/AutoplayStrategy.h"
#include "app/strategies/NearestPiece.h"
#include "levels/wiping/C_FloorMananger.h"

namespace app {

namespace {

constexpr int kStrokeMoves = 6;
const engine::Vec2 kStrokeHalf{0.04f, 0.025f};  // small strokes keep the nozzle over the piece

class FloorPlay : public LevelStrategy {
public:
    bool Step(AutoplayContext& ctx) override {
        const C_FloorMananger* level = ctx.Component<C_FloorMananger>("Levels/floor");
        if (!level || !level->c_vacuum) return true;
        const C_Vacuum& vacuum = *level->c_vacuum;
        AutoplayFinger& finger = ctx.finger();
        if (level->_count == 0 || (scrub_.Active() && !vacuum._activ)) {
            scrub_.Release(finger);
            return level->_count == 0 && !finger.Busy();
        }
        const bool done = !working_ || !working_->gameObject().ActiveInHierarchy();
        const C_TrashFloor* next = done ? NearestPiece(level->c_trashFloor, TipOf(vacuum)) : working_;
        if (!next) return false;
        if (!scrub_.Active()) {
            if (finger.Busy() || !vacuum._activ || level->IsRunning("IEStartGame")) return false;
            if (!scrub_.Start(finger, vacuum.gameObject(), vacuum.transform().Position(),
                              FingerForTip(vacuum, next->gameObject())))
                return false;
            ctx.Note("taking the vacuum cleaner");
        } else if (next != working_) {
            scrub_.Retarget(FingerForTip(vacuum, next->gameObject()));
        }
        if (next != working_) ctx.Note("vacuuming the " + next->name());
        working_ = next;
        scrub_.Step(finger);
        return false;
    }

private:
    AutoplayScrub scrub_{kStrokeHalf, kStrokeMoves};
    const C_TrashFloor* working_ = nullptr;
};

const LevelStrategyRegistrar kFloor(E_Level::floor, [] { return std::make_unique<FloorPlay>(); });

}  // namespace

}  // namespace app
