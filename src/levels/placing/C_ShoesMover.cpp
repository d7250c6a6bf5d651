/*
 * Makes the shoe component known to the registry; its behaviour is inline.
 */
#include "levels/placing/C_ShoesMover.h"

#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_ShoesMover);
