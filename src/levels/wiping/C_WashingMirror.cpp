/*
 * Registers C_WashingMirror as a component; its behaviour lives in the headers.
 */
#include "levels/wiping/C_WashingMirror.h"

#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_WashingMirror);
