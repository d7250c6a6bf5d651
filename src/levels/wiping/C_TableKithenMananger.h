#pragma once
// The kitchen table level: the dishes lie on the table at start places shuffled on every
// entry and go onto a salver that has slid in; the first dish waits until four others are on
// it. The loaded salver slides away, the rag comes in, and once the seven stains are wiped off
// the rag goes and, a moment later, the level is won.

#include <string>
#include <string_view>
#include <vector>

#include "levels/wiping/C_Dishes_3.h"
#include "levels/wiping/C_MudKithen.h"
#include "levels/wiping/C_RegKithen.h"
#include "levels/wiping/WipingReports.h"
#include "platform/engine/Fields.h"
#include "platform/engine/MotionCurve.h"
#include "shell/C_LevelManagerBase.h"

class C_BorderAuto;
class C_Level;

class C_TableKithenMananger : public LevelManager, public SalverReport, public StainReport {
public:
    static constexpr int kStains = 7;
    static constexpr int kHeldBackUntil = 4;  // dishes on the salver before dish 0 may go

    std::vector<C_Dishes_3*> c_dishes;  // entry 0 is held back
    C_RegKithen* c_regKithen = nullptr;
    std::vector<C_MudKithen*> c_mud;
    C_BorderAuto* c_borderAuto = nullptr;   // pins the salver's holder to the screen edge
    C_Level* c_remuveHauseLevel = nullptr;  // the level's house tile
    std::vector<engine::GameObject*> mh_point;  // the dishes' start places
    std::vector<engine::GameObject*> mh_mud;    // the stains' objects
    engine::GameObject* mh_salver = nullptr;
    engine::MotionCurve ac_salverMover;  // the salver's local x: out at step 0, in at step 1
    std::vector<engine::GameObject*> l_point;
    int _count = 0;    // events still expected: the dishes, then below 0 the stains
    int _countId = 0;  // events so far

    void Fields(engine::FieldList& f) override;

    void StartGame() override;
    void AddCount(int id) override;
    engine::Sequence IESalverStart();
    engine::Sequence IESalverDone();
    engine::Sequence IEWin();

private:
    void SetOutStains();
    void DealStartPlaces();
    void SetSalverX(float step);
    void Missing(std::string_view field) const;
    void Error(const std::string& what) const;
};
