#pragma once
// The dish sponge: scrubbing a plate lays soap bubbles on it; once it has scrubbed enough and
// is let go, the dishes level offers the tap, and the sponge rests at home until the next
// plate has slid in.

#include "levels/wiping/C_Buble.h"
#include "levels/wiping/SoapingTool.h"
#include "levels/wiping/WipingReports.h"

class C_WispMover : public SoapingTool<C_Buble> {
public:
    DishesReport* c_dishesMananger = nullptr;
    engine::MotionCurve ac_startPosX;
    engine::MotionCurve ac_returnPosX;
    engine::MotionCurve ac_returnPosY;

    void Fields(engine::FieldList& f) override {
        f("c_dishesMananger", c_dishesMananger);
        f("c_buble", c_buble);
        f("mh_ray", mh_ray);
        f("ac_startPosX", ac_startPosX);
        f("ac_returnPosX", ac_returnPosX);
        f("ac_returnPosY", ac_returnPosY);
        f("_bubleCount", _bubleCount);
        f("_count", _count);
        f("_activ", _activ);
    }

    void ActivGame();
    void Reloadet();

    engine::Sequence IEActivGame();
    engine::Sequence IEReturn();

protected:
    engine::MotionCurve& EntryCurve() override { return ac_startPosX; }
    engine::MotionCurve& HomeX() override { return ac_returnPosX; }
    engine::MotionCurve& HomeY() override { return ac_returnPosY; }

    void Pressed() override;
    std::optional<float> DragDepth() const override { return -3.0f; }
    void Rub(const engine::RaycastHit* hit) override;
    void Released() override;
};
