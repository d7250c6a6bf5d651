#pragma once
// The loft table level: a tool box stands on the table. Its lid is opened; a hand slides in
// from the screen edge with one tool at a time, chosen at random, and each tool is dragged to
// its place in the box. After the last one the hand stays out, the lid can be closed, and
// closing it wins the level.

#include <string_view>
#include <vector>

#include "levels/repair/C_Cap.h"
#include "levels/repair/C_InstrumentMover.h"
#include "levels/repair/TableLoftReports.h"
#include "platform/engine/Fields.h"
#include "platform/engine/MotionCurve.h"
#include "shell/C_LevelManagerBase.h"

class C_BorderAuto;
class C_Level;

class C_TableLoftMananger : public LevelManager, public TableLoftReport {
public:
    C_BorderAuto* c_handAnchor = nullptr;  // keeps the hand at its screen edge
    C_Cap* c_cap = nullptr;
    std::vector<C_InstrumentMover*> c_instrument;
    C_Level* c_remuveHauseLevel = nullptr;  // the level's house tile
    engine::GameObject* mh_instrumentParent = nullptr;  // the holder in the hand
    engine::GameObject* mh_hand = nullptr;
    engine::MotionCurve ac_handMove;  // the hand's local x: out at step 0, in at step 1
    std::vector<C_InstrumentMover*> l_instrument;  // not yet brought by the hand
    int _count = 0;                                // not yet in the box

    void Fields(engine::FieldList& f) override;

    void StartGame() override;
    void ActivHand() override;
    void DiactivHand() override;
    void DoneGame() override;

    engine::Sequence IEActivHand();
    engine::Sequence IEDiactivHand();
    engine::Sequence IEWin();

private:
    void SetHandX(float step);
    void Missing(std::string_view field) const;
};
