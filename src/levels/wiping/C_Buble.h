#pragma once
// A soap bubble on a plate being washed. Under the tap it fades out, tells the dishes level,
// and parks itself ready for the next plate.

#include "levels/wiping/SoapBubble.h"
#include "levels/wiping/WipingReports.h"

class C_Buble : public SoapBubble {
public:
    DishesReport* c_dishesMananger = nullptr;

    void Fields(engine::FieldList& f) override {
        f("c_dishesMananger", c_dishesMananger);
        PoolFields(f);
    }

    void ClearBuble() override { StartSequence("IEClear", IEClear()); }
    engine::Sequence IEClear();
};
