#pragma once
// A mover of the counting levels that grows in at a start place, flies to the place its
// highlight hands out at release, and back to its start place when refused.

#include "levels/placing/C_Target.h"
#include "levels/placing/PlacingMover.h"
#include "levels/placing/PlacingReports.h"

class PlaceMover : public PlacingMover {
public:
    C_Target* c_target = nullptr;
    engine::GameObject* mh_ray = nullptr;
    engine::MotionCurve ac_scaleStart;
    engine::Vec3 _pos{};  // where the placement flight goes, taken from the highlight

    engine::Sequence IEActivGame() { return GrowIn(ac_scaleStart); }

protected:
    // Under `parent` at its origin, unturned, disarmed, highlight set up, growing in.
    void SetUpAt(engine::GameObject* parent);
    virtual CountReport* Manager() const = 0;

    void PickUp() override;
    std::optional<float> DragDepth() const override { return std::nullopt; }
    void BeforeProbe() override;
    engine::GameObject* ProbeAnchor() const override { return Need(mh_ray, "mh_ray"); }
    void Accepted(const engine::RaycastHit&) override;
    Flight BeginPlacement() override;
    void EndPlacement() override;
    Flight BeginReturn() override;
};
