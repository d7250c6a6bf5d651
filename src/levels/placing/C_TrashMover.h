#pragma once
// A piece of rubbish of the trash level. Any object tagged "Trashcan" takes it; the bin's
// highlight shows while it is held, and the drop sounds half-way down.

#include "levels/placing/ContainerMover.h"
#include "levels/placing/PlacingReports.h"

class C_TrashMover : public ContainerMover {
public:
    CountReport* c_trashMananger = nullptr;
    engine::GameObject* mh_trashcan = nullptr;  // the bin's highlight
    float _zPos = 0;

    void Fields(engine::FieldList& f) override {
        f("c_trashMananger", c_trashMananger);
        f("mh_ray", mh_ray);
        f("mh_trashcan", mh_trashcan);
        f("ac_startScale", ac_startScale);
        f("ac_returnX", ac_returnX);
        f("ac_returnY", ac_returnY);
        f("ac_usedX", ac_usedX);
        f("ac_usedY", ac_usedY);
        f("ac_usedZ", ac_usedZ);
        f("ac_usedScale", ac_usedScale);
        f("_activ", _activ);
        f("_zPos", _zPos);
    }

    void StartGame(engine::GameObject* parent);

protected:
    void PickUp() override { ShowBin(true); }
    std::optional<float> DragDepth() const override { return -5.0f; }
    bool Accepts(const engine::RaycastHit& hit) const override { return hit.tag() == "Trashcan"; }
    void PlacementStepped(float before, float after) override;
    void EndPlacement() override;
    Flight BeginReturn() override;
    void EndReturn() override { transform().localPosition = {0, 0, _zPos}; }

private:
    void ShowBin(bool on) {
        if (Need(mh_trashcan, "mh_trashcan")) mh_trashcan->SetActive(on);
    }
};
