/*
 * Declares the fridge product as a set of choices on top of SlotMover: sounds, sizes, slide axis
 * and drag depth. The manager's SlotRow hands a product out through AcrivDishes, and the product
 * answers with NextProduct once it is placed.
 */
#pragma once
// A grocery of the fridge level.

#include "levels/placing/C_Target.h"
#include "levels/placing/PlacingReports.h"
#include "levels/placing/SlotMover.h"

class C_ProductMove : public SlotMover {
public:
    FridgeReport* c_fridgeMananger = nullptr;
    C_Target* c_target = nullptr;
    engine::GameObject* mh_parent = nullptr;
    engine::GameObject* mh_shadow = nullptr;  // shown under a placed product

    void Fields(engine::FieldList& f) override {
        f("c_fridgeMananger", c_fridgeMananger);
        f("c_target", c_target);
        f("mh_parent", mh_parent);
        f("mh_shadow", mh_shadow);
        f("ac_startX", ac_startX);
        f("ac_returnX", ac_returnX);
        f("ac_returnY", ac_returnY);
        f("_usedPos", _usedPos);
        f("_activ", _activ);
        f("_zStart", _zStart);
    }

    void StartGame();
    // SlotRow receives this as a member pointer, so its signature must stay in step with Row() in
    // C_FridgeMananger.
    void AcrivDishes(engine::GameObject* pos) { HandOut(pos); }

protected:
    static constexpr float kRestScale = 0.7f;
    Axis SlideAxis() const override { return Axis::Y; }
    int PickUpSound() const override { return kFridgeTake; }
    void PickUp() override;
    std::optional<float> DragDepth() const override { return -2.0f; }
    void BeforeProbe() override;
    // The product is not moved under the hit object; its resting place comes from ChangePos in
    // BeginPlacement.
    void Accepted(const engine::RaycastHit&) override { Sparkle(0.01f); }
    Flight BeginPlacement() override;
    void EndPlacement() override;
    Flight BeginReturn() override;
};
