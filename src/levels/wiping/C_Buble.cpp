/*
 * Fades the rinsed bubble a little each frame, then parks it, reports it and ends its sequences.
 */
#include "levels/wiping/C_Buble.h"

#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"

TIDY_COMPONENT(C_Buble);

namespace {

constexpr float kFadeSpeed = 0.3f;  // alpha a second: about 3.3 s from full

}  // namespace

engine::Sequence C_Buble::IEClear() {
    while (_color.a > 0) {
        _color.a -= kFadeSpeed * engine::Time::DeltaTime();
        ApplyColor();
        co_await engine::NextFrame{};
    }
    // Parking comes before the report, because the last report stops the water.
    transform().localPosition = {};
    if (c_dishesMananger) c_dishesMananger->AddCount();
    else Missing("c_dishesMananger");
    StopAllSequences();
}
