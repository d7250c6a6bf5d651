#pragma once
// The placing tool for steps: carries a step to an empty gap in the staircase.

#include <vector>

#include "levels/repair/C_StepTarget.h"
#include "levels/repair/PlacingTool.h"

class C_StepInstrument : public PlacingTool<C_StepTarget> {
public:
    std::vector<C_StepTarget*> c_stepTarget;  // every step slot of the level
    engine::GameObject* mh_stairs = nullptr;  // the visible step
    std::vector<C_StepTarget*> l_allStep;     // slots still empty

    void Fields(engine::FieldList& f) override;

    void StartGame();
    void ActivGame();

protected:
    std::vector<C_StepTarget*>& Waiting() override { return l_allStep; }
    const std::vector<C_StepTarget*>& AllTargets() const override { return c_stepTarget; }
    const char* AllTargetsField() const override { return "c_stepTarget"; }
    const char* TargetTag() const override { return "StepTarget"; }
    const engine::GameObject* ProbeAnchor() const override { return nullptr; }
    engine::GameObject* Spinning() const override { return mh_stairs; }
    engine::Vec3 RestPosition() const override { return {-0.55f, 0, 0}; }
    void Place(C_StepTarget& slot) override { slot.Used(); }
    void Placed() override;
};
