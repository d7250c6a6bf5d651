/*
 * Passes a press on to the menu as the button's kind, but drops it while the button is inactive;
 * without a menu the press is only logged.
 */
#include "shell/C_StartButton.h"

#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"

void C_StartButton::ActivButton() { _activ = true; }

void C_StartButton::DiactivButton() { _activ = false; }

void C_StartButton::OnPointerDown() {
    if (!_activ) return;
    if (!c_startMananger) {
        engine::Log::Error("C_StartButton.OnPointerDown: " + gameObject().Path() + ": c_startMananger is not set");
        return;
    }
    c_startMananger->ClickButton(e_butoon);
}

TIDY_COMPONENT(C_StartButton);
