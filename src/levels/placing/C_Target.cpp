/*
 * Drives the base highlight; ChangePos reads its current world position before moving on, so
 * callers get the old place.
 */
#include "levels/placing/C_Target.h"

#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_Target);

void C_Target::StartGame() { Reset(); }

void C_Target::ActivGame() { ShowAndPulse(); }

engine::Vec3 C_Target::ChangePos() {
    engine::Vec3 here = World();
    if (NextPlace()) SetLocal(Place(_indexPos));
    return here;
}
