/*
 * Adapts GlassRag to the window's bubbles: the rag rests where its entry curve begins, and
 * DoneWork sends it off.
 */
#pragma once
// The window's rag.

#include "levels/wiping/C_BubleWindow.h"
#include "levels/wiping/GlassRag.h"

class C_RegWindow : public GlassRag<C_BubleWindow> {
public:
    GlassReport* c_WindowMananger = nullptr;

    void Fields(engine::FieldList& f) override {
        f("c_WindowMananger", c_WindowMananger);
        RagFields(f);
    }

    void DoneWork() {
        // Cleared before the leaving sequence starts, so the rag is not armed on its way out.
        _activ = false;
        StartSequence("IEDoneWork", IEDoneWork());
    }

protected:
    // Out of view, where the slide-in starts.
    engine::Vec3 RestPlace() const override { return {ac_startPosX.Evaluate(0), -0.6f, -3}; }
    bool StopsRubbingWhenLeaving() const override { return true; }
};
