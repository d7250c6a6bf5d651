#pragma once
// The cabinet table level: the desk things lie about the floor, each at a start place
// shuffled on every entry, and go back onto the desk. The last thing placed wins.

#include <vector>

#include "levels/placing/C_TableObjMover.h"
#include "levels/placing/PlacingReports.h"
#include "platform/engine/Fields.h"
#include "shell/C_LevelManagerBase.h"

class C_Level;

class C_TableCabinetMananger : public LevelManager, public CountReport {
public:
    std::vector<C_TableObjMover*> c_tableObj;
    C_Level* c_remuveHauseLevel = nullptr;  // the level's house tile
    std::vector<engine::GameObject*> mh_startTransform;
    std::vector<engine::GameObject*> l_startPos;
    int _count = 0;  // placements still missing

    void Fields(engine::FieldList& f) override;

    void StartGame() override;
    void AddCount() override;
    void DoneGame();
    engine::Sequence IEDone();

private:
    void ShuffleStartPlaces();
};
