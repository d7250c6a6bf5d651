#pragma once
// A tool of the loft table level. The hand brings it in; once the hand has stopped the tool
// may be dragged to its place in the box, and it flies back to the hand when let go anywhere
// else. Once in its place it goes back under its resting parent, so it no longer moves with
// the hand.

#include "levels/placing/C_Target.h"
#include "levels/placing/PlacingMover.h"
#include "levels/repair/TableLoftReports.h"

class C_InstrumentMover : public PlacingMover {
public:
    TableLoftReport* c_tableLoftMananger = nullptr;
    C_Target* c_target = nullptr;
    engine::GameObject* mh_parentStart = nullptr;
    engine::GameObject* mh_ray = nullptr;
    engine::Vec3 _usedPos{};  // where the hand offered it
    float _zStart = 0;

    void Fields(engine::FieldList& f) override {
        f("c_tableLoftMananger", c_tableLoftMananger);
        f("c_target", c_target);
        f("mh_parentStart", mh_parentStart);
        f("mh_ray", mh_ray);
        f("ac_returnX", ac_returnX);
        f("ac_returnY", ac_returnY);
        f("_usedPos", _usedPos);
        f("_activ", _activ);
        f("_zStart", _zStart);
    }

    void StartGame();
    void AcrivInstrument(engine::GameObject* parent);
    // Rides in with the hand, moving nothing itself, at the pace of the hand's slide.
    engine::Sequence IEActiv();

protected:
    void PickUp() override;
    std::optional<float> DragDepth() const override { return -2.0f; }
    void BeforeProbe() override;
    engine::GameObject* ProbeAnchor() const override { return Need(mh_ray, "mh_ray"); }
    void Accepted(const engine::RaycastHit&) override { Sparkle(0.01f); }
    Flight BeginPlacement() override;
    void EndPlacement() override;
    Flight BeginReturn() override { return WorldTo(_usedPos.x, _usedPos.y, 2); }
    void EndReturn() override;
};
