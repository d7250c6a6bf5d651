#pragma once
// The cupboard level: every slot on the bench is filled from a shuffled pool of clothes; each
// piece put away moves the row up and a new one enters at its end. Hanging clothes go onto the
// cupboard's moving part (a rolling rack), which rolls away with every second one and comes
// back empty, twice in a level; folded clothes go onto the shelves. The level is won when
// every piece is put away.

#include <string>
#include <vector>

#include "levels/placing/C_ClothesMover.h"
#include "levels/placing/C_ClothesTarget.h"
#include "levels/placing/PlacingReports.h"
#include "levels/placing/SlotRow.h"
#include "platform/engine/MotionCurve.h"
#include "shell/C_Level.h"
#include "shell/C_LevelManagerBase.h"

class C_CupboardMananger : public LevelManager, public CupboardReport {
public:
    static constexpr int kExchangeEvery = 2;     // hanging pieces per trip of the moving part
    static constexpr int kLastExchangeAfter = 5;  // no trip once more pieces than this hang

    std::vector<C_ClothesMover*> c_clotherMover;
    C_ClothesTarget* c_clothesTarget = nullptr;
    C_Level* c_remuveHauseLevel = nullptr;
    std::vector<engine::GameObject*> mh_point;     // the slots; all are used
    engine::GameObject* mh_target = nullptr;      // the moving part
    engine::MotionCurve ac_muveTarget;             // its local x over the step, from out (0) to in (1)
    std::vector<C_ClothesMover*> l_allProduct;    // not yet handed out
    std::vector<C_ClothesMover*> l_usedProduct;   // waiting in the slots; index = slot
    std::vector<engine::GameObject*> l_point;     // the slots in use, in order
    int _count = 0;                               // pieces still to be put away
    int _countTarget = 0;                         // hanging pieces since the last trip
    int _countTargetAll = 0;                      // hanging pieces in the level

    void Fields(engine::FieldList& f) override {
        f("c_clotherMover", c_clotherMover);
        f("c_clothesTarget", c_clothesTarget);
        f("c_remuveHauseLevel", c_remuveHauseLevel);
        f("mh_point", mh_point);
        f("mh_target", mh_target);
        f("ac_muveTarget", ac_muveTarget);
        f("l_allProduct", l_allProduct);
        f("l_usedProduct", l_usedProduct);
        f("l_point", l_point);
        f("_count", _count);
        f("_countTarget", _countTarget);
        f("_countTargetAll", _countTargetAll);
    }

    void StartGame() override;
    void NextProduct(engine::GameObject* pos, C_ClothesMover* product) override;
    void NextTarget() override;

    engine::Sequence IEActivTarget();
    engine::Sequence IEDiactivTarget();
    engine::Sequence IEWin();

private:
    placing::SlotRow<C_ClothesMover> Row() {
        return {l_allProduct, l_usedProduct, l_point, &C_ClothesMover::AcrivDishes};
    }
    void MovePartTo(float step);
    // The moving part takes no drops while it rolls: a piece hung on it then would land beside
    // its rail, and one hung during the trip out would be mixed up with the two it carries away.
    void TakeDrops(bool on);
    void ReportMissingParts() const;
    void Error(const std::string& what) const;
};
