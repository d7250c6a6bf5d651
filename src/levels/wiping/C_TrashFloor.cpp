/*
 * Works a piece of dirt off in one of two ways, chosen by the Clear overload: fading its alpha, or
 * drawing it towards a point. Both end in Finished, which counts the piece, sparkles and switches
 * its object off.
 */
#include "levels/wiping/C_TrashFloor.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Math.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"

TIDY_COMPONENT(C_TrashFloor);

namespace {

constexpr float kFaded = 0.2f;
constexpr float kFadePerFrame = 0.01f;
constexpr float kSuckedIn = 0.04f;  // distance from the nozzle at which a paper is taken
constexpr float kWobbleStep = 0.02f;

}  // namespace

void C_TrashFloor::StartGame() {
    _color = engine::Color::White();
    Paint(mh_spriteRenderer, _color, "mh_spriteRenderer");
    _zRot = 0;
    transform().localRotation = {};
}

void C_TrashFloor::Clear() {
    // The fade goes by calls and not by time: from alpha 1 down to 0.2 in steps of 0.01 takes
    // about eighty calls, and the next one finishes the piece.
    if (_color.a > kFaded) {
        _color.a -= kFadePerFrame;
        Paint(mh_spriteRenderer, _color, "mh_spriteRenderer");
        return;
    }
    Finished();
}

void C_TrashFloor::Clear(engine::Vec3 pos) {
    engine::Vec3 at = transform().Position();
    float d = engine::Hypot(at.x - pos.x, at.y - pos.y);
    if (d <= kSuckedIn) {
        Finished();
        return;
    }
    _zRot += kWobbleStep;
    if (_zRot > 1) _zRot = 0;
    float r = ac_rotete.Evaluate(_zRot);
    transform().localRotation = engine::Quat(0, 0, r, 1).Normalized();
    // Each call covers the fraction t of the remaining gap, a sixtieth at 60 frames a second. The
    // upper clamp keeps a long frame from carrying the paper past the nozzle.
    float t = std::clamp(engine::Time::DeltaTime(), 0.0f, 1.0f);
    transform().SetPosition({at.x + (pos.x - at.x) * t, at.y + (pos.y - at.y) * t, at.z});
}

void C_TrashFloor::Finished() {
    if (c_floorMananger) c_floorMananger->AddCount();
    else Missing("c_floorMananger");
    Sparkle();
    SwitchOff();
}
