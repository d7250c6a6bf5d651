/*
 * Registers the mirror's rag as a component; its behaviour is in the headers.
 */
#include "levels/wiping/C_RegMirror.h"

#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_RegMirror);
