#pragma once
// The sofa level: toys lie about the sofa and the floor, each at its own place; two toy boxes
// slide in from the screen edges and every toy goes into its box. After the last one the boxes
// slide back out with the toys inside, and the level is won.

#include <cstddef>
#include <string_view>
#include <vector>

#include "levels/placing/C_ToyMover.h"
#include "levels/placing/PlacingReports.h"
#include "platform/engine/Fields.h"
#include "platform/engine/MotionCurve.h"
#include "shell/C_LevelManagerBase.h"

class C_BorderAuto;
class C_Level;

class C_SofaMananger : public LevelManager, public CountReport {
public:
    static constexpr std::size_t kBoxes = 2;

    std::vector<C_BorderAuto*> c_borderBox;  // pin the boxes' holders to the left and right edges
    std::vector<C_ToyMover*> c_toyMover;
    C_Level* c_remuveHauseLevel = nullptr;  // the level's house tile
    std::vector<engine::GameObject*> mh_box;
    std::vector<engine::MotionCurve> ac_boxMove;  // each box's local x: out at step 0, in at step 1
    int _count = 0;                               // placements still missing

    void Fields(engine::FieldList& f) override;

    // The game flow knows one start operation; this level's is StarGame.
    void StartGame() override { StarGame(); }
    void StarGame();
    void AddCount() override;
    void DoneGame();
    engine::Sequence IEStartGame();
    engine::Sequence IEDone();

private:
    void PinBoxHolders();
    void StartToys();
    void SetBoxesX(float step);
    void CheckBoxes() const;
    void Error(std::string_view what) const;
};
