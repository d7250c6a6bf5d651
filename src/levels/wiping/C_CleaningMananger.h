#pragma once
// The loft: first the cobwebs are wiped off with the cobweb sponge; after the last one the
// sponge leaves, the mud spots grow in at shuffled places and the broom sweeps in. When the
// last spot is swept the broom leaves and the level is won.

#include <vector>

#include "levels/wiping/C_Broom.h"
#include "levels/wiping/C_SpongeCleaning.h"
#include "levels/wiping/WipingReports.h"
#include "platform/engine/Fields.h"
#include "platform/engine/MotionCurve.h"
#include "shell/C_LevelManagerBase.h"

class C_BorderAuto;
class C_Level;

class C_CleaningMananger : public LevelManager, public PieceReport {
public:
    C_BorderAuto* c_borderAuto = nullptr;  // pins the tools' holder to the screen edge
    C_SpongeCleaning* c_spongeCleaning = nullptr;
    C_Broom* c_broom = nullptr;
    C_Level* c_remuveHauseLevel = nullptr;    // the level's house tile
    std::vector<engine::GameObject*> mh_mud;  // the mud spots
    engine::MotionCurve ac_scaleSpiderweb;    // a mud spot's scale while it grows in
    std::vector<engine::Vec3> l_pos;          // places not given out yet
    std::vector<engine::Vec3> _mudPos;        // the candidate places, local to the spots' parent
    int _count = 0;  // pieces still to clean: the cobwebs, then the mud spots

    void Fields(engine::FieldList& f) override;

    void StartGame() override;
    void AddCount() override;
    void ActivMud() { StartSequence("IEActivMud", IEActivMud()); }
    void DoneGame();
    engine::Sequence IEActivMud();
    engine::Sequence IEDone();
};
