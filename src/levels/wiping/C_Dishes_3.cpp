/*
 * Puts a placed dish under mh_parent before reporting its _id, so whatever the report sets off
 * finds it there.
 */
#include "levels/wiping/C_Dishes_3.h"

#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_Dishes_3);

void C_Dishes_3::EndPlacement() {
    if (Need(mh_parent, "mh_parent")) PutUnder(mh_parent);
    if (SalverReport* manager = Need(c_tableKithenMananger, "c_tableKithenMananger")) manager->AddCount(_id);
}
