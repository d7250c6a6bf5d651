#pragma once
// A thing of the bed level that goes into the basket. Without a highlight the arrow points
// at mh_trashcan while it is held. Its grow-in is started by the bed manager.

#include <string>

#include "levels/placing/C_Target.h"
#include "levels/placing/ContainerMover.h"
#include "levels/placing/PlacingReports.h"

class C_BedObjMuver : public ContainerMover {
public:
    BedReport* c_bedMananger = nullptr;
    C_Target* c_target = nullptr;               // may be absent
    engine::GameObject* mh_trashcan = nullptr;  // what the arrow marks without a highlight
    engine::GameObject* mh_parent = nullptr;
    std::string nameTarget;
    int _id = 0;  // what the bed manager adds up

    void Fields(engine::FieldList& f) override {
        f("c_bedMananger", c_bedMananger);
        f("c_target", c_target);
        f("mh_ray", mh_ray);
        f("mh_trashcan", mh_trashcan);
        f("mh_parent", mh_parent);
        f("ac_startScale", ac_startScale);
        f("ac_returnX", ac_returnX);
        f("ac_returnY", ac_returnY);
        f("ac_usedX", ac_usedX);
        f("ac_usedY", ac_usedY);
        f("ac_usedZ", ac_usedZ);
        f("ac_usedScale", ac_usedScale);
        f("_activ", _activ);
        f("nameTarget", nameTarget);
        f("_id", _id);
    }

    void StartGame();
    void ActivGame() { StartSequence("IEStartGame", IEStartGame()); }

protected:
    void PickUp() override;
    std::optional<float> DragDepth() const override { return -4.0f; }
    void BeforeProbe() override;
    bool Accepts(const engine::RaycastHit& hit) const override { return hit.name() == nameTarget; }
    void EndPlacement() override;
};
