/*
 * Registers C_WashingWindow as a component; its behaviour lives in the headers.
 */
#include "levels/wiping/C_WashingWindow.h"

#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_WashingWindow);
