// The dishes level as a person plays it: the sponge is taken and scrubbed back and forth over
// the plate in the sink until the plate is soapy, then let go; the tap that is then offered is
// tapped; each rinsed plate is dragged onto the arm once it is up. After the stage change the
// clean dishes go from the panel to the pale outlines of their places.

#include <memory>
#include <string>

#include "app/AutoplayCarry.h"
#include "app/AutoplayFinger.h"
#include "app/AutoplayScrub.h"
#include "app/AutoplayStrategy.h"
#include "app/strategies/RowToShelfPlay.h"
#include "levels/wiping/C_Dishes_0.h"
#include "levels/wiping/C_Dishes_1.h"
#include "levels/wiping/C_DishesMananger.h"
#include "levels/wiping/C_DishesPanel.h"
#include "levels/wiping/C_Krane.h"
#include "levels/wiping/C_WispMover.h"
#include "platform/engine/Physics.h"

namespace app {

namespace {

constexpr int kScrubbed = 20;      // soap contacts after which the sponge is let go
constexpr int kStrokeMoves = 7;    // moves of one scrubbing stroke across the plate
constexpr int kCarryMoves = 12;
const engine::Vec2 kStrokeHalf{0.28f, 0.22f};

// Where a press or a drop on the object lands on its collision shape.
engine::Vec3 ShapeCentre(const engine::GameObject& object) {
    const auto* shape = object.GetComponent<engine::BoxCollider>();
    return shape ? object.transform.TransformPoint(shape->center) : object.transform.Position();
}

class DishesPlay : public LevelStrategy {
public:
    DishesPlay()
        : placing_("Levels/dishes/Place/PanelEdge/Panel", &C_DishesPanel::l_usedDishes,
                   [](const C_Dishes_1& dish) { return "the " + dish.name(); }) {}

    bool Step(AutoplayContext& ctx) override {
        const auto* level = ctx.Component<C_DishesMananger>("Levels/dishes");
        if (!level || !level->c_wispMover || !level->c_krane || level->mh_dishesLevel.size() < 2) return true;
        AutoplayFinger& finger = ctx.finger();
        if (scrub_.Active()) {
            if (level->c_wispMover->_count >= kScrubbed) scrub_.Release(finger);
            else scrub_.Step(finger);
            return false;
        }
        if (carry_.Active()) {
            carry_.Step(finger);
            return false;
        }
        const engine::GameObject* placing = level->mh_dishesLevel[1];
        if (placing && placing->ActiveInHierarchy()) return placing_.Step(ctx);
        if (finger.Busy()) return false;
        Wash(ctx, *level);
        return false;
    }

private:
    void Wash(AutoplayContext& ctx, const C_DishesMananger& level) {
        const C_Krane& tap = *level.c_krane;
        if (tap._activ) {
            if (ctx.finger().Tap(ShapeCentre(tap.gameObject()))) ctx.Note("turning the tap on");
            return;
        }
        // A rinsed plate has already left the list of plates to wash.
        for (const C_Dishes_0* rinsed : level.c_dishes_0) {
            if (!rinsed || !rinsed->_clear) continue;
            if (level.IsRunning("IEActivArm") || !level.mh_arm) return;  // wait until the arm is up
            engine::Vec3 at = rinsed->transform().Position();
            if (carry_.Start(ctx.finger(), rinsed->gameObject(), at, ShapeCentre(*level.mh_arm)))
                ctx.Note("putting the plate " + rinsed->name() + " on the arm");
            return;
        }
        const C_Dishes_0* plate = Current(level);
        if (!plate) return;
        const C_WispMover& sponge = *level.c_wispMover;
        if (!sponge._activ || sponge.IsRunning("IEReturn") || plate->IsRunning("IEActivGame")) return;
        if (scrub_.Start(ctx.finger(), sponge.gameObject(), sponge.transform().Position(), plate->transform().Position()))
            ctx.Note("scrubbing the plate " + plate->name());
    }

    static const C_Dishes_0* Current(const C_DishesMananger& level) {
        if (level._idDishes_0 < 0 || level._idDishes_0 >= static_cast<int>(level.l_dishes_0.size())) return nullptr;
        return level.l_dishes_0[static_cast<std::size_t>(level._idDishes_0)];
    }

    AutoplayScrub scrub_{kStrokeHalf, kStrokeMoves};
    AutoplayCarry carry_{kCarryMoves};
    RowToShelfPlay<C_DishesPanel, C_Dishes_1> placing_;
};

const LevelStrategyRegistrar kDishes(E_Level::dishes, [] { return std::make_unique<DishesPlay>(); });

}  // namespace

}  // namespace app
