/*
 * Fits the shared foam sponge to the mirror by supplying its bubble type, rest place, manager and
 * effects.
 */
#pragma once
// The mirror's foam sponge.

#include "levels/wiping/C_BubleMirror.h"
#include "levels/wiping/FoamSponge.h"

class C_WashingMirror : public FoamSponge<C_BubleMirror> {
public:
    GlassReport* c_mirrorMananger = nullptr;

    void Fields(engine::FieldList& f) override {
        f("c_mirrorMananger", c_mirrorMananger);
        SpongeFields(f);
    }

protected:
    engine::Vec3 RestPlace() const override { return {0.36f, 0, 0}; }
    GlassReport* Manager() const override { return Need(c_mirrorMananger, "c_mirrorMananger"); }
    // The spray shows over whatever is hit, though foam is still laid only on objects tagged
    // "Mud".
    bool SpraysOnAnyHit() const override { return true; }
    float SparkleStep() const override { return -0.1f; }
};
