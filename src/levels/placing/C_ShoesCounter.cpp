/*
 * Hands each placement report on to the shoes manager, or logs this object's path when the manager
 * is not set.
 */
#include "levels/placing/C_ShoesCounter.h"

#include "levels/placing/C_ShoesMananger.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_ShoesCounter);

void C_ShoesCounter::Fields(engine::FieldList& f) { f("c_shoesMananger", c_shoesMananger); }

void C_ShoesCounter::AddCount() {
    if (c_shoesMananger)
        c_shoesMananger->AddCount();
    else
        engine::Log::Error("C_ShoesCounter on " + gameObject().Path() + ": c_shoesMananger is not set");
}
