#pragma once
// The button that slides in when a level starts and takes the player back to the house.
// It takes presses only once it has slid in, and never during a celebration.

#include "platform/engine/Fields.h"

class C_GameMananger;

class C_ReturnButton : public engine::Component {
public:
    C_GameMananger* c_gameMananger = nullptr;
    engine::MotionCurve ac_moved;  // local x over the slide
    static inline C_ReturnButton* mc_thic = nullptr;
    bool _activ = false;
    int _idButton = 0;

    void Fields(engine::FieldList& f) override;

    void f_Init();
    // Class-wide: they start the slides on mc_thic.
    static void f_ActivButton();
    static void f_DiactivButton();

    engine::Sequence IEActiv();
    engine::Sequence IEDiactiv();

    void OnPointerDown() override;
    void OnDestroy() override;
};

// The game manager points at this button: its class is completed here so that both are
// complete where the fields are listed.
#include "shell/C_GameMananger.h"

inline void C_ReturnButton::Fields(engine::FieldList& f) {
    f("c_gameMananger", c_gameMananger);
    f("ac_moved", ac_moved);
    f("_activ", _activ);
    f("_idButton", _idButton);
}
