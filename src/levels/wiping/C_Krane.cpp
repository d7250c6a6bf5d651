/*
 * Turns the tap's handle and tells the dishes level when it is open. ActivKrane arms it, a press
 * disarms it and starts the opening turn, and DiactivCrane plays the same curve backwards.
 */
#include "levels/wiping/C_Krane.h"

#include <string>

#include "levels/placing/StepForm.h"
#include "levels/wiping/C_DishesMananger.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "shell/C_Arrows.h"
#include "shell/C_SaundMananger.h"

TIDY_COMPONENT(C_Krane);

namespace {

constexpr int kTapSound = 3;
constexpr int kTapClosingSound = 21;
constexpr float kTurnSpeed = 2;

}  // namespace

void C_Krane::Fields(engine::FieldList& f) {
    f("c_dishesMananger", c_dishesMananger);
    f("ac_work", ac_work);
    f("_activ", _activ);
}

void C_Krane::StartGame() {
    // A turn left running would move the handle off its closed pose, and an opening one would
    // still start the water.
    StopAllSequences();
    _activ = false;
    Turn(0);
}

void C_Krane::ActivKrane() {
    C_Arrows::f_ActivArrow(&gameObject());
    _activ = true;
}

void C_Krane::DiactivCrane() {
    StartSequence("IEDiactiv", IEDiactiv());
    _activ = false;
}

// Disarmed at once, so a second press before the water runs cannot turn it on again.
void C_Krane::OnPointerDown() {
    if (!_activ) return;
    C_SaundMananger::f_SaundLevelClick(kTapSound);
    C_Arrows::f_DiectivArrow();
    StartSequence("IEActiv", IEActiv());
    _activ = false;
}

engine::Sequence C_Krane::IEActiv() {
    co_await placing::StepUp(kTurnSpeed, [this](float step) { Turn(step); });
    // Called after the turn has ended, so no water runs from a half-open tap.
    if (c_dishesMananger) c_dishesMananger->ActivWater();
    else engine::Log::Error("C_Krane on " + gameObject().Path() + ": c_dishesMananger is not set");
}

engine::Sequence C_Krane::IEDiactiv() {
    C_SaundMananger::f_SaundLevelClick(kTapClosingSound);
    co_await placing::StepDown(kTurnSpeed, [this](float step) { Turn(step); });
}

void C_Krane::Turn(float step) {
    // The curve gives the quaternion's z against a w of 1, not an angle: after normalizing, 0 is
    // no turn and 1 is 90 degrees.
    transform().localRotation = engine::Quat(0, 0, ac_work.Evaluate(step), 1).Normalized();
}
