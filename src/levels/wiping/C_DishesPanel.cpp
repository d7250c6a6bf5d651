/*
 * Feeds the placing stage's slots and counts its dishes down: StartGame fills the row, each
 * NextDishes call updates it for the dish put away, and the last one reports the win to the
 * manager.
 */
#include "levels/wiping/C_DishesPanel.h"

#include "levels/wiping/C_DishesMananger.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_DishesPanel);

namespace {

constexpr float kDepthStep = 0.002f;

}  // namespace

void C_DishesPanel::Fields(engine::FieldList& f) {
    f("c_dishesMananger", c_dishesMananger);
    f("c_dishes", c_dishes);
    f("mh_point", mh_point);
    f("l_allDishes", l_allDishes);
    f("l_usedDishes", l_usedDishes);
    f("l_point", l_point);
    f("_count", _count);
    f("_zPosDishes", _zPosDishes);
}

void C_DishesPanel::StartGame() {
    _count = 0;
    if (auto error = Row().Start(c_dishes, mh_point, std::size_t{kSlots}, "c_dishes")) {
        Error(*error);
        return;
    }
    _count = static_cast<int>(c_dishes.size());
}

void C_DishesPanel::NextDishes(engine::GameObject* /*pos*/, C_Dishes_1* dishes) {
    _count -= 1;
    // With 6 dishes, five calls update the row and the sixth wins, leaving the row untouched.
    if (_count < 1) {
        if (c_dishesMananger) c_dishesMananger->Win();
        else Error("c_dishesMananger is not set");
        return;
    }
    if (auto error = Row().Place(dishes)) Error("NextDishes: " + *error);
}

// The calls return 0.002, 0.004 and so on, so each gives a depth of its own.
float C_DishesPanel::ZPos() {
    _zPosDishes += kDepthStep;
    return _zPosDishes;
}

void C_DishesPanel::Error(const std::string& what) const {
    engine::Log::Error("C_DishesPanel on " + gameObject().Path() + ": " + what);
}
