/*
 * Registers the window level's component and lists its fields, its own two tools together with
 * those inherited from GlassLevel.
 */
#include "levels/wiping/C_WindowMananger.h"

#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_WindowMananger);

void C_WindowMananger::Fields(engine::FieldList& f) {
    f("c_washingWindow", c_washingWindow);
    f("c_regWindow", c_regWindow);
    f("c_remuveHauseLevel", c_remuveHauseLevel);
    f("mh_mud", mh_mud);
    f("ac_scaleMud", ac_scaleMud);
    f("l_pos", l_pos);
    f("_mudPos", _mudPos);
    f("_count", _count);
}
