#pragma once
// The fridge level: four slots on the trolley are filled from a shuffled pool of groceries;
// each product put into the fridge moves the row up one slot and a new one enters at its end.
// The level is won when every product is in the fridge.

#include <vector>

#include "levels/placing/C_ProductMove.h"
#include "levels/placing/PlacingReports.h"
#include "levels/placing/SlotRow.h"
#include "shell/C_Level.h"
#include "shell/C_LevelManagerBase.h"

class C_FridgeMananger : public LevelManager, public FridgeReport {
public:
    static constexpr int kSlots = 4;

    std::vector<C_ProductMove*> c_product;
    C_Level* c_remuveHauseLevel = nullptr;
    std::vector<engine::GameObject*> mh_point;
    std::vector<C_ProductMove*> l_allProduct;   // not yet handed out
    std::vector<C_ProductMove*> l_usedProduct;  // waiting in the slots; index = slot
    std::vector<engine::GameObject*> l_point;   // the slots in use, in order
    int _count = 0;                             // products still to be placed

    void Fields(engine::FieldList& f) override {
        f("c_product", c_product);
        f("c_remuveHauseLevel", c_remuveHauseLevel);
        f("mh_point", mh_point);
        f("l_allProduct", l_allProduct);
        f("l_usedProduct", l_usedProduct);
        f("l_point", l_point);
        f("_count", _count);
    }

    void StartGame() override;
    void NextProduct(engine::GameObject* pos, C_ProductMove* product) override;

    engine::Sequence IEWin();

private:
    placing::SlotRow<C_ProductMove> Row() { return {l_allProduct, l_usedProduct, l_point, &C_ProductMove::AcrivDishes}; }
    void Error(const std::string& what) const;
};
