#pragma once
// The window level in the living room: foam over the dirt on the glass, then wipe the foam
// away until the garden shows through.

#include "levels/wiping/C_RegWindow.h"
#include "levels/wiping/C_WashingWindow.h"
#include "levels/wiping/GlassLevel.h"

class C_WindowMananger : public GlassLevel<C_WashingWindow, C_RegWindow> {
public:
    C_WashingWindow* c_washingWindow = nullptr;  // the foam sponge
    C_RegWindow* c_regWindow = nullptr;          // the rag

    void Fields(engine::FieldList& f) override;

protected:
    C_WashingWindow* TheSponge() const override { return Need(c_washingWindow, "c_washingWindow"); }
    C_RegWindow* TheRag() const override { return Need(c_regWindow, "c_regWindow"); }
    int Room() const override { return 1; }
    int Tile() const override { return 5; }
};
