/*
 * Loads scene 0 as soon as the control is pressed, without a fade.
 */
#include "shell/C_ReturnButtonHause.h"

#include "platform/engine/Registry.h"
#include "platform/engine/SceneManager.h"

void C_ReturnButtonHause::OnPointerDown() { engine::SceneManager::LoadScene(0); }

TIDY_COMPONENT(C_ReturnButtonHause);
