#pragma once
// The mirror level in the bedroom: foam over the dirt on the mirror, then wipe the foam away.
// The tools wait at the screen's right edge; the last dirt entry is switched on and off with
// the spots but keeps the place and size it was authored with.

#include "levels/wiping/C_RegMirror.h"
#include "levels/wiping/C_WashingMirror.h"
#include "levels/wiping/GlassLevel.h"

class C_BorderAuto;

class C_MirrorMananger : public GlassLevel<C_WashingMirror, C_RegMirror> {
public:
    C_WashingMirror* c_washingMirror = nullptr;  // the foam sponge
    C_RegMirror* c_regMirror = nullptr;          // the rag
    C_BorderAuto* c_borderAuto = nullptr;        // pins the tools' holder to the screen edge

    void Fields(engine::FieldList& f) override;

protected:
    C_WashingMirror* TheSponge() const override { return Need(c_washingMirror, "c_washingMirror"); }
    C_RegMirror* TheRag() const override { return Need(c_regMirror, "c_regMirror"); }
    void BeforeStart() override;
    std::size_t MovingSpots() const override { return mh_mud.empty() ? 0 : mh_mud.size() - 1; }
    int Room() const override { return 3; }
    int Tile() const override { return 14; }
};
