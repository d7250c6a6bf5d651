#pragma once
// The bedroom floor: twelve pieces of dirt grow in at shuffled places, stains and crumpled
// papers, while the vacuum cleaner slides in. The level is won when all twelve are gone; the
// celebration starts at once, and the vacuum leaves once the player lets it go.

#include <vector>

#include "levels/wiping/C_TrashFloor.h"
#include "levels/wiping/C_Vacuum.h"
#include "levels/wiping/WipingReports.h"
#include "platform/engine/Fields.h"
#include "platform/engine/MotionCurve.h"
#include "shell/C_LevelManagerBase.h"

class C_BorderAuto;
class C_Level;

class C_FloorMananger : public LevelManager, public PieceReport {
public:
    C_BorderAuto* c_borderAuto = nullptr;  // pins the vacuum's holder to the screen edge
    std::vector<C_TrashFloor*> c_trashFloor;
    C_Vacuum* c_vacuum = nullptr;
    C_Level* c_remuveHauseLevel = nullptr;   // the level's house tile
    std::vector<engine::GameObject*> mh_mud;  // the pieces' objects, in the same order
    engine::MotionCurve ac_scaleMud;          // a piece's scale while it grows in
    std::vector<engine::Vec3> l_pos;          // places not given out yet
    std::vector<engine::Vec3> _mudPos;        // the candidate places, local to the pieces' parent
    int _count = 0;                           // pieces still to clean

    void Fields(engine::FieldList& f) override;

    void StartGame() override;
    void AddCount() override;
    void DoneGame();
    engine::Sequence IEStartGame();
    engine::Sequence IEDone();
};
