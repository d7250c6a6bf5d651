#pragma once
// A dish or a pot of the stove level. It waits at its start place turned as the place is,
// and is carried and put in place upright.

#include "levels/placing/PlacingReports.h"
#include "levels/wiping/KitchenDishMover.h"

class C_Dishes_2 : public KitchenDishMover {
public:
    CountReport* c_stoveMananger = nullptr;

    void Fields(engine::FieldList& f) override {
        f("c_stoveMananger", c_stoveMananger);
        f("c_target", c_target);
        f("ac_scaleStart", ac_scaleStart);
        f("ac_returnX", ac_returnX);
        f("ac_returnY", ac_returnY);
        f("_startPos", _startPos);
        f("_activ", _activ);
    }

    void StartGame(engine::GameObject* parent);

    void OnPointerDrag() override;

protected:
    bool ArmsWhenGrown() const override { return true; }
    void Accepted(const engine::RaycastHit& hit) override;
    void Rejected(const engine::RaycastHit*) override { transform().localRotation = {}; }
    void EndPlacement() override;
};
