#pragma once
// One start menu button: a press hands its kind to the menu, but only while the menu has
// made it active.

#include "platform/engine/Fields.h"
#include "shell/E_Button.h"

class C_StartMananger;

class C_StartButton : public engine::Component {
public:
    E_Button e_butoon = E_Button::returnButton;
    C_StartMananger* c_startMananger = nullptr;
    bool _activ = false;

    void Fields(engine::FieldList& f) override;

    void ActivButton();
    void DiactivButton();

    void OnPointerDown() override;
};

// The menu points at its buttons: its class is completed here so that both are complete
// where the fields are listed.
#include "shell/C_StartMananger.h"

inline void C_StartButton::Fields(engine::FieldList& f) {
    f("e_butoon", e_butoon);
    f("c_startMananger", c_startMananger);
    f("_activ", _activ);
}
