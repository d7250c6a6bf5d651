#pragma once
// The window's foam sponge.

#include "levels/wiping/C_BubleWindow.h"
#include "levels/wiping/FoamSponge.h"

class C_WashingWindow : public FoamSponge<C_BubleWindow> {
public:
    GlassReport* c_WindowMananger = nullptr;

    void Fields(engine::FieldList& f) override {
        f("c_WindowMananger", c_WindowMananger);
        SpongeFields(f);
    }

protected:
    // Out of view, where the slide-in starts.
    engine::Vec3 RestPlace() const override { return {ac_startPosX.Evaluate(0), -0.6f, -3}; }
    GlassReport* Manager() const override { return Need(c_WindowMananger, "c_WindowMananger"); }
    bool SpraysOnAnyHit() const override { return false; }  // the spray stays as it was over anything else
    float SparkleStep() const override { return 0.1f; }
};
