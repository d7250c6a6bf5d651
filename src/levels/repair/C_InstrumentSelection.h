#pragma once
// A selection icon on one of the stairs level's tool panels: dimmed while its tool cannot be
// chosen; lit, with a little pop, when it can, and then a press on it chooses its tool. It
// stays lit after a choice, so the same tool can be chosen again.

#include "platform/engine/Fields.h"
#include "platform/engine/Render.h"

class C_StairsMananger;

class C_InstrumentSelection : public engine::Component {
public:
    C_StairsMananger* c_stairsMananger = nullptr;
    engine::SpriteRenderer* mh_spriteRenderer = nullptr;
    engine::MotionCurve ac_scale;  // the icon's scale over the pop, step 0 to 1
    engine::Color _color{1, 1, 1, 1};
    bool _activ = false;  // can be chosen
    int _idInstrument = 0;  // the tool it chooses: its index among the level's icons

    void Fields(engine::FieldList& f) override;

    void ActivSelection();
    void DiactivSelection();
    void OnPointerDown() override;

    engine::Sequence IEActiv();
    engine::Sequence IEScale();

private:
    void SetAlpha(float a);
};
