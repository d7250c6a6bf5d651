#pragma once
// One of the house's two scroll arrows. A press asks the navigation to move one room in its
// direction; the navigation ignores it while it slides in or scrolls.

#include "platform/engine/Fields.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Render.h"

class C_ButtonHauseArrow : public engine::Component {
public:
    engine::SpriteRenderer* ms_spriteRenderer = nullptr;
    engine::BoxCollider* mh_collider = nullptr;
    int m_direction = 0;  // -1 down, +1 up

    void Fields(engine::FieldList& f) override {
        f("ms_spriteRenderer", ms_spriteRenderer);
        f("mh_collider", mh_collider);
        f("m_direction", m_direction);
    }

    // Enabled means both its sprite and its collision shape are.
    void f_ActivButton(bool _activ);

    void OnPointerDown() override;
};
