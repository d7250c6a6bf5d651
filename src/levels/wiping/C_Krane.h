#pragma once
// The tap of the dishes level. It is offered once a plate is soaped; one press turns it on,
// and the water runs until the dishes level turns it off when the last bubble is gone.

#include "platform/engine/Fields.h"

class C_DishesMananger;

class C_Krane : public engine::Component {
public:
    C_DishesMananger* c_dishesMananger = nullptr;
    engine::MotionCurve ac_work;  // the turn about the view axis: closed at step 0, open at 1
    bool _activ = false;          // offered: a press turns it on

    void Fields(engine::FieldList& f) override;

    void StartGame();  // closed and not offered, as at the level's start
    void ActivKrane();
    void DiactivCrane();

    void OnPointerDown() override;

    engine::Sequence IEActiv();
    engine::Sequence IEDiactiv();

private:
    void Turn(float step);
};
