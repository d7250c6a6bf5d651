#pragma once
// A toy of the sofa level. The arrow points at the boxes while it is held; a refused drop
// sounds once, at the release, by what it was dropped on.

#include <string>

#include "levels/placing/ContainerMover.h"
#include "levels/placing/PlacingReports.h"

class C_ToyMover : public ContainerMover {
public:
    CountReport* c_sofaMananger = nullptr;
    engine::GameObject* mh_startParent = nullptr;
    engine::GameObject* mh_targetParent = nullptr;  // what the arrow marks
    std::string nameTarget;

    void Fields(engine::FieldList& f) override {
        f("c_sofaMananger", c_sofaMananger);
        f("mh_startParent", mh_startParent);
        f("mh_targetParent", mh_targetParent);
        f("mh_ray", mh_ray);
        f("ac_startScale", ac_startScale);
        f("ac_returnX", ac_returnX);
        f("ac_returnY", ac_returnY);
        f("ac_usedX", ac_usedX);
        f("ac_usedY", ac_usedY);
        f("ac_usedZ", ac_usedZ);
        f("ac_usedScale", ac_usedScale);
        f("_activ", _activ);
        f("nameTarget", nameTarget);
    }

    void StartGame();

protected:
    void PickUp() override;
    std::optional<float> DragDepth() const override { return -4.0f; }
    void BeforeProbe() override;
    bool Accepts(const engine::RaycastHit& hit) const override { return hit.name() == nameTarget; }
    void Rejected(const engine::RaycastHit* hit) override { Sound(hit ? kWrongItem : kReturnItem); }
    void EndPlacement() override;
    bool ReturnPlaysSound() const override { return false; }
};
