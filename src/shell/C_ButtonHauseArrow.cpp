/*
 * Switches one arrow's sprite and collider together and passes a press, with the arrow's
 * direction, to the registered C_ButtonHause instance.
 */
#include "shell/C_ButtonHauseArrow.h"

#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "shell/C_ButtonHause.h"

void C_ButtonHauseArrow::f_ActivButton(bool _activ) {
    // The two parts are checked separately, so a missing one is logged and the other still
    // switches.
    if (ms_spriteRenderer) ms_spriteRenderer->SetEnabled(_activ);
    else engine::Log::Error("C_ButtonHauseArrow.f_ActivButton: " + gameObject().Path() + ": ms_spriteRenderer is not set");
    if (mh_collider) mh_collider->SetEnabled(_activ);
    else engine::Log::Error("C_ButtonHauseArrow.f_ActivButton: " + gameObject().Path() + ": mh_collider is not set");
}

void C_ButtonHauseArrow::OnPointerDown() {
    if (!C_ButtonHause::mc_this) {
        engine::Log::Error("C_ButtonHause.f_ClikArrow: there is no C_ButtonHause instance");
        return;
    }
    C_ButtonHause::mc_this->f_ClikArrow(m_direction);
}

TIDY_COMPONENT(C_ButtonHauseArrow);
