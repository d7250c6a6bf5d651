/*
 * Registers the window's rag as a component; its behaviour is in the headers.
 */
#include "levels/wiping/C_RegWindow.h"

#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_RegWindow);
