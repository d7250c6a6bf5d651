#pragma once
// A dish of the stove and the kitchen table: it grows in at a start place, is carried in front
// of everything, and when let go over the object that counts as its place it flies to the
// place its highlight hands out; anywhere else it flies back to its start place.

#include "levels/placing/C_Target.h"
#include "levels/placing/PlacingMover.h"

class KitchenDishMover : public PlacingMover {
public:
    C_Target* c_target = nullptr;
    engine::MotionCurve ac_scaleStart;
    engine::Vec3 _startPos{};  // world position of its start place

    engine::Sequence IEActiv() { return GrowIn(ac_scaleStart, ArmsWhenGrown()); }

    // Waits unseen under `parent` (shrunk to nothing, disarmed) until its setup brings it in.
    void PutAway(engine::GameObject* parent);

protected:
    static constexpr int kDishTaken = 8;

    // Under `parent` at its origin, highlight set up, growing in; the rotation and the armed
    // flag are the member's business.
    void SetUpAt(engine::GameObject* parent);
    virtual bool ArmsWhenGrown() const = 0;

    int PickUpSound() const override { return kDishTaken; }
    void PickUp() override;
    std::optional<float> DragDepth() const override { return -2.0f; }
    void Accepted(const engine::RaycastHit&) override { Sparkle(0.01f); }
    void AfterProbe() override;
    Flight BeginPlacement() override;
    Flight BeginReturn() override;
    void EndReturn() override;
};
