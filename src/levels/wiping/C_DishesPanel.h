#pragma once
// The panel of the dishes level's placing stage: a column of four slots filled from the clean
// dishes at random. Each dish put away moves the others up one slot and lets a new one in at
// the last; the level is won when every dish has its place.

#include <string>
#include <vector>

#include "levels/placing/SlotRow.h"
#include "levels/wiping/C_Dishes_1.h"
#include "platform/engine/Fields.h"

class C_DishesMananger;

class C_DishesPanel : public engine::Component {
public:
    static constexpr int kSlots = 4;

    C_DishesMananger* c_dishesMananger = nullptr;
    std::vector<C_Dishes_1*> c_dishes;
    std::vector<engine::GameObject*> mh_point;  // the slots, top first
    std::vector<C_Dishes_1*> l_allDishes;       // not yet shown
    std::vector<C_Dishes_1*> l_usedDishes;      // waiting in the slots; index = slot
    std::vector<engine::GameObject*> l_point;   // the slots in use, in order
    int _count = 0;                             // dishes still to be placed
    float _zPosDishes = 0;  // grows with every placement and is never reset

    void Fields(engine::FieldList& f) override;

    void StartGame();
    void NextDishes(engine::GameObject* pos, C_Dishes_1* dishes);
    float ZPos();

private:
    placing::SlotRow<C_Dishes_1> Row() { return {l_allDishes, l_usedDishes, l_point, &C_Dishes_1::AcrivDishes}; }
    void Error(const std::string& what) const;
};
