#pragma once
// The mirror's rag. It sparkles as it leaves, and leaves its rubbing sound to end by itself:
// it is made inactive while the finger still holds it.

#include "levels/wiping/C_BubleMirror.h"
#include "levels/wiping/GlassRag.h"

class C_RegMirror : public GlassRag<C_BubleMirror> {
public:
    GlassReport* c_mirrorMananger = nullptr;

    void Fields(engine::FieldList& f) override {
        f("c_mirrorMananger", c_mirrorMananger);
        RagFields(f);
    }

    void DoneWork() {
        SparkleHere(-0.1f);
        _activ = false;
        StartSequence("IEDoneWork", IEDoneWork());
    }

protected:
    engine::Vec3 RestPlace() const override { return {0.36f, 0, 0}; }
    bool StopsRubbingWhenLeaving() const override { return false; }
};
