/*
 * Registers the mirror level's fields and adds one step of its own to GlassLevel, starting the
 * border helper; the rest is left to the base class and the header's overrides.
 */
#include "levels/wiping/C_MirrorMananger.h"

#include "platform/engine/Registry.h"
#include "shell/C_BorderAuto.h"

TIDY_COMPONENT(C_MirrorMananger);

void C_MirrorMananger::Fields(engine::FieldList& f) {
    f("c_washingMirror", c_washingMirror);
    f("c_regMirror", c_regMirror);
    f("c_borderAuto", c_borderAuto);
    f("c_remuveHauseLevel", c_remuveHauseLevel);
    f("mh_mud", mh_mud);
    f("ac_scaleMud", ac_scaleMud);
    f("l_pos", l_pos);
    f("_mudPos", _mudPos);
    f("_count", _count);
}

void C_MirrorMananger::BeforeStart() {
    if (C_BorderAuto* edge = Need(c_borderAuto, "c_borderAuto")) edge->StartGame();
}
