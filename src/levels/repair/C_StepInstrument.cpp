/*
 * Binds the shared placing logic to the staircase: choosing the icon arms the tool, and each step
 * that lands is passed on to the stairs manager.
 */
#include "levels/repair/C_StepInstrument.h"

#include "levels/repair/C_StairsMananger.h"
#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_StepInstrument);

void C_StepInstrument::Fields(engine::FieldList& f) {
    f("c_stairsMananger", c_stairsMananger, engine::kNeeded);
    f("c_stepTarget", c_stepTarget, engine::kNeeded);
    f("mh_stairs", mh_stairs, engine::kNeeded);
    f("ac_returnX", ac_returnX);
    f("ac_returnY", ac_returnY);
    f("l_allStep", l_allStep);
    f("_usedTarget", _usedTarget);
    f("_posTarget", _posTarget);
    f("_activ", _activ);
}

void C_StepInstrument::StartGame() { Restart(); }

// Arm refuses while a step is still flying into its slot, so a choice made then changes nothing.
void C_StepInstrument::ActivGame() {
    if (!mh_stairs) repair::Missing(*this, "mh_stairs");
    Arm();
}

void C_StepInstrument::Placed() {
    if (c_stairsMananger) c_stairsMananger->DoneWorkInstrument(0);
    else repair::Missing(*this, "c_stairsMananger");
}
