#pragma once
// Bobbing hint arrows over the object the player should touch next. Idle arrows are parked
// under one object; a shown arrow is re-parented to its target.

#include <vector>

#include "platform/engine/Fields.h"

class C_Arrows : public engine::Component {
public:
    std::vector<engine::GameObject*> mh_arrow;  // 10
    engine::GameObject* mh_parentStart = nullptr;
    engine::MotionCurve ac_activ;  // an arrow's local y over one bob
    static inline C_Arrows* mc_this = nullptr;
    static inline int _count = 0;
    float _step = 0;

    void Fields(engine::FieldList& f) override {
        f("mh_arrow", mh_arrow);
        f("mh_parentStart", mh_parentStart);
        f("ac_activ", ac_activ);
        f("_step", _step);
    }

    void f_Init();
    // Class-wide: they act on mc_this.
    static void f_ActivArrow(engine::GameObject* parrent);
    static void f_ActivArrow(const std::vector<engine::GameObject*>& parrent);  // at most 10
    static void f_DiectivArrow();
    void Restart();

    engine::Sequence IEActivArrow();

    void OnDestroy() override;
};
