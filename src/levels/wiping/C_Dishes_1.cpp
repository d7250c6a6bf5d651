/*
 * Fills in the steps of SlotMover for a clean dish, keeping c_target informed as the dish is
 * taken, probed and placed. The dish rests at kRestScale, is carried at full size, and shrinks
 * again if it flies back. A finished placement asks the panel for the next dish.
 */
#include "levels/wiping/C_Dishes_1.h"

#include "levels/wiping/C_DishesPanel.h"
#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_Dishes_1);

namespace {

constexpr float kBackDepth = 0.05f;

}  // namespace

void C_Dishes_1::Fields(engine::FieldList& f) {
    f("c_dishesPanel", c_dishesPanel);
    f("c_target", c_target);
    f("mh_parent", mh_parent);
    f("mh_back", mh_back);
    f("ac_startX", ac_startX);
    f("ac_returnX", ac_returnX);
    f("ac_returnY", ac_returnY);
    f("_usedPos", _usedPos);
    f("_activ", _activ);
    f("_zStart", _zStart);
    f("nameTarget", nameTarget);
}

void C_Dishes_1::StartGame() {
    SetUpUnder(mh_parent);
    SetScale(kRestScale);
    // Undoes the shift BeginPlacement made, which would otherwise add up from one game to the
    // next.
    if (mh_back) mh_back->transform.localPosition.z = kBackDepth;
    if (Need(c_target, "c_target")) c_target->StartGame();
}

void C_Dishes_1::PickUp() {
    SetScale(1);
    if (Need(c_target, "c_target")) c_target->ActivGame();
}

void C_Dishes_1::BeforeProbe() {
    if (Need(c_target, "c_target")) c_target->DiactiGame();
}

PlacingMover::Flight C_Dishes_1::BeginPlacement() {
    // A slide to its slot still under way would pull it back to the slot's height.
    StopSequence("IEActiv");
    // Without a target the dish flies to where it already is, not to the origin.
    engine::Vec3 place = Need(c_target, "c_target") ? c_target->ChangePos() : transform().Position();
    // With a ZPos of 0.02 the back part goes from 0.05 to 0.03.
    if (mh_back && Need(c_dishesPanel, "c_dishesPanel")) mh_back->transform.localPosition.z -= c_dishesPanel->ZPos();
    return FlyTo(place);
}

void C_Dishes_1::EndPlacement() {
    if (Need(c_dishesPanel, "c_dishesPanel")) c_dishesPanel->NextDishes(nullptr, this);
}

PlacingMover::Flight C_Dishes_1::BeginReturn() {
    Flight f = SlotMover::BeginReturn();
    SetScale(kRestScale);
    return f;
}
