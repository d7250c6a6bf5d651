/*
 * Reads the object's angles once at the start, then writes all three back every frame, replacing
 * turns made elsewhere.
 */
#include "shell/Rotate.h"

#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"

TIDY_COMPONENT(Rotate);

namespace {
constexpr float kDegreesPerSecond = 100.0f;
}  // namespace

void Rotate::Start() { angle = transform().EulerAngles(); }

void Rotate::Update() {
    angle.y += engine::Time::DeltaTime() * kDegreesPerSecond;
    transform().SetEulerAngles(angle);
}
