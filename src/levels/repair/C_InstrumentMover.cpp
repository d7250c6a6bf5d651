#include "levels/repair/C_InstrumentMover.h"

#include "levels/placing/StepForm.h"
#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_InstrumentMover);

namespace {

constexpr float kHandPace = 1.2f;  // the hand's slide

}  // namespace

void C_InstrumentMover::StartGame() {
    StopSequence("IEActiv");
    StopSequence("IEUsed");
    StopSequence("IEReturn");
    RestUnder(mh_parentStart, "mh_parentStart");
    TakesPresses(true);
    _zStart = transform().Position().z;
    if (Need(c_target, "c_target")) c_target->StartGame();
}

void C_InstrumentMover::AcrivInstrument(engine::GameObject* parent) {
    RestUnder(parent, "the hand's holder (parent)");
    StartSequence("IEActiv", IEActiv());
}

engine::Sequence C_InstrumentMover::IEActiv() {
    co_await placing::StepUp(kHandPace, [](float) {});
    _usedPos = transform().Position();
    _activ = true;
}

void C_InstrumentMover::PickUp() {
    if (Need(c_target, "c_target")) c_target->ActivGame();
}

void C_InstrumentMover::BeforeProbe() {
    if (Need(c_target, "c_target")) c_target->DiactiGame();
}

PlacingMover::Flight C_InstrumentMover::BeginPlacement() {
    TakesPresses(false);
    engine::Vec3 place = Need(c_target, "c_target") ? c_target->ChangePos() : transform().Position();
    Flight f = WorldTo(place.x, place.y, 5);
    f.depth = place.z;
    return f;
}

void C_InstrumentMover::EndPlacement() {
    if (Need(mh_parentStart, "mh_parentStart")) PutUnder(mh_parentStart);
    if (TableLoftReport* manager = Need(c_tableLoftMananger, "c_tableLoftMananger")) manager->DiactivHand();
}

void C_InstrumentMover::EndReturn() {
    engine::Vec3 p = transform().Position();
    transform().SetPosition({p.x, p.y, _zStart});
}
