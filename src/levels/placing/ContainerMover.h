#pragma once
// A mover that drops into a container (toy box, bin, basket): it grows in, is put under the
// object it was dropped on and flies into it along authored curves, and flies back to its
// start place when refused.

#include "levels/placing/PlacingMover.h"

class ContainerMover : public PlacingMover {
public:
    engine::GameObject* mh_ray = nullptr;
    engine::MotionCurve ac_startScale;
    engine::MotionCurve ac_usedX;
    engine::MotionCurve ac_usedY;
    engine::MotionCurve ac_usedZ;
    engine::MotionCurve ac_usedScale;

    engine::Sequence IEStartGame() { return GrowIn(ac_startScale); }

protected:
    // Under `parent` at its origin, scale 1, disarmed.
    void SetUpUnder(engine::GameObject* parent, std::string_view what) {
        RestUnder(parent, what);
        SetScale(1);
    }
    engine::GameObject* ProbeAnchor() const override { return Need(mh_ray, "mh_ray"); }
    void Accepted(const engine::RaycastHit& hit) override { PutUnder(hit.object); }
    Flight BeginPlacement() override;
    Flight BeginReturn() override { return LocalAlong(ac_returnX, ac_returnY, 2); }
    void EndReturn() override { transform().localPosition = {}; }
};
