#pragma once
// A foam bubble on the window. Each frame the rag rubs it takes a little of its colour; the
// last rub counts it once and switches its shape off, so it cannot be wiped again until the
// foam sponge parks its pool for a new play.

#include "levels/wiping/SoapBubble.h"
#include "levels/wiping/WipingReports.h"

class C_BubleWindow : public SoapBubble {
public:
    GlassReport* c_windowMananger = nullptr;

    void Fields(engine::FieldList& f) override {
        f("c_windowMananger", c_windowMananger);
        PoolFields(f);
    }

    void ClearBuble() override;

protected:
    void Parked() override { SetCollider(true); }
};
