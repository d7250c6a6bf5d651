#pragma once
// The shoes level: every shoe lies about the floor at a shuffled start place and goes onto the
// rack, whose places are shuffled over the targets on each entry. The last shoe placed wins.

#include <vector>

#include "levels/placing/C_ShoesMover.h"
#include "levels/placing/PlacingReports.h"
#include "platform/engine/Fields.h"
#include "shell/C_LevelManagerBase.h"

class C_Level;

class C_ShoesMananger : public LevelManager, public CountReport {
public:
    std::vector<C_ShoesMover*> c_shoesMover;
    C_Level* c_remuveHauseLevel = nullptr;  // the level's house tile
    std::vector<engine::GameObject*> mh_targetTransform;
    std::vector<engine::GameObject*> mh_startTransform;
    std::vector<engine::Vec3> l_target;
    std::vector<engine::GameObject*> l_startPos;
    int _count = 0;  // placements still missing
    std::vector<engine::Vec3> _targetPos;  // the rack places, local to the targets' parent

    void Fields(engine::FieldList& f) override;

    void StartGame() override;
    void AddCount() override;
    void DoneGame();
    engine::Sequence IEDone();

private:
    void ShuffleStartPlaces();
    void ShuffleTargets();
};
