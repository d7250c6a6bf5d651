#pragma once
// The kitchen table's rag: it slides in once the dishes are away, wipes the stains, and always
// flies back to where its slide-in ended.

#include "levels/wiping/RubbingTool.h"

class C_RegKithen : public RubbingTool {
public:
    engine::MotionCurve ac_startMove;
    engine::MotionCurve ac_returnX;
    engine::MotionCurve ac_returnY;

    void Fields(engine::FieldList& f) override {
        f("mh_ray", mh_ray);
        f("ac_startMove", ac_startMove);
        f("ac_returnX", ac_returnX);
        f("ac_returnY", ac_returnY);
        f("_activ", _activ);
    }

    void StartGame();
    void ActivGame();
    void DiactivGame();

    engine::Sequence IEActiv();
    engine::Sequence IEReturn();
    engine::Sequence IEDiactiv();

protected:
    float OutOfView() const;
    engine::MotionCurve& EntryCurve() override { return ac_startMove; }
    engine::MotionCurve& HomeX() override { return ac_returnX; }
    engine::MotionCurve& HomeY() override { return ac_returnY; }

    void Rub(const engine::RaycastHit* hit) override;
    void Released() override;
};
