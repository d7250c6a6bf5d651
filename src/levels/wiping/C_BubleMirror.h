#pragma once
// A foam bubble on the mirror. The rag wears it down by the time it rubs it, not by the
// number of frames; when it is worn it is counted once, its shape switched off and its
// picture hidden.

#include "levels/wiping/SoapBubble.h"
#include "levels/wiping/WipingReports.h"

class C_BubleMirror : public SoapBubble {
public:
    GlassReport* c_wirrorManager = nullptr;

    void Fields(engine::FieldList& f) override {
        f("c_wirrorManager", c_wirrorManager);
        PoolFields(f);
    }

    void ClearBuble() override;

protected:
    void Parked() override;
};
