#pragma once
// A dish on the kitchen table. Its manager arms it (one dish is held back for a while); once
// on the salver it is carried away with it.

#include <string>

#include "levels/wiping/KitchenDishMover.h"
#include "levels/wiping/WipingReports.h"

class C_Dishes_3 : public KitchenDishMover {
public:
    SalverReport* c_tableKithenMananger = nullptr;
    engine::GameObject* mh_parent = nullptr;  // the salver's, which a placed dish rides on
    int _id = 0;
    std::string _name;  // the object that counts as its place

    void Fields(engine::FieldList& f) override {
        f("c_tableKithenMananger", c_tableKithenMananger);
        f("c_target", c_target);
        f("mh_parent", mh_parent);
        f("ac_scaleStart", ac_scaleStart);
        f("ac_returnX", ac_returnX);
        f("ac_returnY", ac_returnY);
        f("_startPos", _startPos);
        f("_activ", _activ);
        f("_id", _id);
        f("_name", _name);
    }

    void StartGame(engine::GameObject* parent) { SetUpAt(parent); }

protected:
    bool ArmsWhenGrown() const override { return false; }
    bool Accepts(const engine::RaycastHit& hit) const override { return hit.name() == _name; }
    void EndPlacement() override;
};
