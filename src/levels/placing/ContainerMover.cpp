/*
 * Aims the accepted drop: x and y start from the release point, z and scale run as authored.
 */
#include "levels/placing/ContainerMover.h"

PlacingMover::Flight ContainerMover::BeginPlacement() {
    Flight f = LocalAlong(ac_usedX, ac_usedY, 1.2f);
    f.z = &ac_usedZ;
    f.scale = &ac_usedScale;
    return f;
}
