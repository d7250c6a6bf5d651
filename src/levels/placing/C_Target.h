#pragma once
// The target highlight of a placing level: its ghost shows the next place and hands the
// places out in order, the last one again and again once reached.

#include "levels/placing/TargetHighlight.h"

class C_Target : public TargetHighlight {
public:
    void Fields(engine::FieldList& f) override {
        f("mh_target", mh_target);
        f("ms_spriteRenderer", ms_spriteRenderer);
        f("_color", _color);
        f("_indexPos", _indexPos);
        f("pos", pos);
    }

    void StartGame();
    void ActivGame();
    engine::Vec3 ChangePos();
};
