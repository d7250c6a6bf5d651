/*
 * Wears a rubbed foam bubble down by elapsed time, and on the first rub that finds it worn out
 * counts it and switches it off.
 */
#include "levels/wiping/C_BubleMirror.h"

#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"

TIDY_COMPONENT(C_BubleMirror);

namespace {

constexpr float kWornOut = 0.2f;
constexpr float kWearPerSecond = 5;

}  // namespace

void C_BubleMirror::Parked() {
    SetCollider(true);
    if (mh_buble) mh_buble->SetActive(true);
    else Missing("mh_buble");
}

void C_BubleMirror::ClearBuble() {
    // From alpha 1 it takes about 0.16 s of rubbing to reach 0.2.
    if (_color.a > kWornOut) {
        _color.a -= kWearPerSecond * engine::Time::DeltaTime();
        ApplyColor();
        return;
    }
    if (c_wirrorManager) c_wirrorManager->AddCount();
    else Missing("c_wirrorManager");
    SetCollider(false);
    if (mh_buble) mh_buble->SetActive(false);
    StopAllSequences();
}
