#pragma once
// The trash level: the bin slides in from the screen edge, the rubbish lies about the room at
// start places shuffled on every entry, and each piece goes into the bin. After the last one
// the bin slides back out with the rubbish inside, and the level is won.

#include <string_view>
#include <vector>

#include "levels/placing/C_TrashMover.h"
#include "levels/placing/PlacingReports.h"
#include "platform/engine/Fields.h"
#include "platform/engine/MotionCurve.h"
#include "shell/C_LevelManagerBase.h"

class C_BorderAuto;
class C_Level;

class C_TrashMananger : public LevelManager, public CountReport {
public:
    C_BorderAuto* c_borderBox = nullptr;  // pins the bin's holder to the screen edge
    std::vector<C_TrashMover*> c_trashMover;
    C_Level* c_remuveHauseLevel = nullptr;  // the level's house tile
    engine::GameObject* mh_box = nullptr;   // the bin
    std::vector<engine::GameObject*> mh_pointStart;
    engine::MotionCurve ac_boxMove;  // the bin's local x: out at step 0, in at step 1
    std::vector<engine::GameObject*> l_usedPoint;
    int _count = 0;  // placements still missing

    void Fields(engine::FieldList& f) override;

    void StartGame() override;
    void AddCount() override;
    void DoneGame();
    engine::Sequence IEStartGame();
    engine::Sequence IEDone();

private:
    void ShuffleStartPlaces();
    void SetBinX(float step);
    void Missing(std::string_view field) const;
};
