#pragma once
// A picture of the pictures level: it slides in from the right, and its highlight shows only
// while the frame strip has brought the open frame near.

#include "levels/placing/C_Target.h"
#include "levels/placing/PlacingMover.h"
#include "levels/placing/PlacingReports.h"

class C_PicturesMover : public PlacingMover {
public:
    CountReport* c_picturesMananger = nullptr;
    C_Target* c_target = nullptr;
    engine::GameObject* mh_ray = nullptr;
    engine::GameObject* mh_target = nullptr;  // the open frame, read for its position
    engine::MotionCurve ac_startX;
    float _zStart = 0;

    void Fields(engine::FieldList& f) override {
        f("c_picturesMananger", c_picturesMananger);
        f("c_target", c_target);
        f("mh_ray", mh_ray);
        f("mh_target", mh_target);
        f("ac_startX", ac_startX);
        f("ac_returnX", ac_returnX);
        f("ac_returnY", ac_returnY);
        f("_activ", _activ);
        f("_zStart", _zStart);
    }

    void StartGame(engine::GameObject* parent);
    engine::Sequence IEActiv();

protected:
    static constexpr float kRestScale = 0.35f;
    static constexpr float kOffScreenX = 2.5f;
    void PickUp() override;
    std::optional<float> DragDepth() const override { return -5.0f; }
    void BeforeProbe() override;
    engine::GameObject* ProbeAnchor() const override { return Need(mh_ray, "mh_ray"); }
    void Accepted(const engine::RaycastHit& hit) override { PutUnder(hit.object); }
    Flight BeginPlacement() override;
    void EndPlacement() override;
    Flight BeginReturn() override;
    void EndReturn() override { transform().localPosition = {0, 0, _zStart}; }
};
