#pragma once
// The shelf level: four old things wait on the crate stand, dealt from a shuffled pool; each
// thing put on the wall shelf moves the row up one crate and a new one rises into the lowest.
// The level is won when every thing is on the shelf.

#include <string>
#include <vector>

#include "levels/placing/C_ShelfObjMuver.h"
#include "levels/placing/PlacingReports.h"
#include "levels/placing/SlotRow.h"
#include "shell/C_Level.h"
#include "shell/C_LevelManagerBase.h"

class C_ShelfMananger : public LevelManager, public ShelfReport {
public:
    static constexpr int kSlots = 4;

    std::vector<C_ShelfObjMuver*> c_shelfObjMuver;
    C_Level* c_remuveHauseLevel = nullptr;
    std::vector<engine::GameObject*> mh_point;
    std::vector<C_ShelfObjMuver*> l_allObj;    // not yet handed out
    std::vector<C_ShelfObjMuver*> l_usedObj;   // waiting in the slots; index = slot
    std::vector<engine::GameObject*> l_point;  // the slots in use, in order
    int _count = 0;                            // things still to be placed

    void Fields(engine::FieldList& f) override {
        f("c_shelfObjMuver", c_shelfObjMuver);
        f("c_remuveHauseLevel", c_remuveHauseLevel);
        f("mh_point", mh_point);
        f("l_allObj", l_allObj);
        f("l_usedObj", l_usedObj);
        f("l_point", l_point);
        f("_count", _count);
    }

    void StartGame() override;
    void NextProduct(engine::GameObject* pos, C_ShelfObjMuver* product) override;

    engine::Sequence IEWin();

private:
    placing::SlotRow<C_ShelfObjMuver> Row() {
        return {l_allObj, l_usedObj, l_point, &C_ShelfObjMuver::AcrivDishes};
    }
    void Error(const std::string& what) const;
};
