#include "levels/wiping/C_RegKithen.h"

#include "levels/wiping/C_MudKithen.h"
#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_RegKithen);

namespace {

constexpr float kSlideSpeed = 1.5f;

}  // namespace

// Out of view is where the slide-in starts.
float C_RegKithen::OutOfView() const { return ac_startMove.Evaluate(0); }

void C_RegKithen::StartGame() { Park({OutOfView(), -0.5f, -2}); }

void C_RegKithen::ActivGame() { StartSequence("IEActiv", IEActiv()); }

void C_RegKithen::DiactivGame() {
    _activ = false;
    // It leaves while the finger still rubs with it, and the let-go no longer reaches it: the
    // rubbing sound would loop on through the celebration.
    StopRubbing();
    StartSequence("IEDiactiv", IEDiactiv());
}

engine::Sequence C_RegKithen::IEActiv() {
    co_await SlideIn(kSlideSpeed);
    engine::Vec3 arrived = transform().localPosition;
    ac_returnX.MoveKey(1, 1, arrived.x);
    ac_returnY.MoveKey(1, 1, arrived.y);
    _activ = true;
}

void C_RegKithen::Rub(const engine::RaycastHit* hit) {
    C_MudKithen* stain = Worked<C_MudKithen>(hit, "Mud");
    if (!stain) return;
    Rubbing(kTableRub);
    stain->Used();
}

void C_RegKithen::Released() {
    StopRubbing();
    StartSequence("IEReturn", IEReturn());
}

engine::Sequence C_RegKithen::IEReturn() {
    Click(kReturnItem);
    _activ = false;
    co_await FlyHome();
    _activ = true;
}

engine::Sequence C_RegKithen::IEDiactiv() {
    ac_returnX.MoveKey(1, 1, OutOfView());
    ac_returnY.MoveKey(1, 1, transform().localPosition.y);
    co_await FlyHome(kSlideSpeed);
}
