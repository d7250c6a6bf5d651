/*
 * Carries an object from press to landing. A release casts a ray from the probe anchor and starts
 * one of two sequences: IEUsed flies the object to its place and leaves it disarmed, IEReturn
 * flies it back and arms it again. Both get a Flight from a Begin hook, advance it with NextStep
 * and write it to the transform through Apply once per frame. _activ gates the three pointer
 * handlers, so a mover at rest ignores presses until a sequence or its manager arms it.
 */
#include "levels/placing/PlacingMover.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "services/AdsManager.h"
#include "shell/C_Particle.h"
#include "shell/C_SaundMananger.h"

namespace {

constexpr float kProbeDistance = 10;
constexpr float kReturnSpeed = 2;

// One frame of the step form: false once the step has reached 1, else the step grows.
bool NextStep(float& step, float speed) {
    // Tested before the step grows, so the last step applied is 1 or a little more: at speed 2
    // with frames of 0.3 seconds the steps are 0.6 and 1.2, and the call after that ends the
    // flight.
    if (step >= 1) return false;
    step += engine::Time::DeltaTime() * speed;
    return true;
}

}  // namespace

void PlacingMover::OnPointerDown() {
    if (!_activ) return;
    Sound(PickUpSound());
    PickUp();
}

void PlacingMover::OnPointerDrag() {
    if (!_activ) return;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        engine::Log::Error(gameObject().Path() + ": there is no camera to follow the pointer with");
        return;
    }
    engine::Vec3 finger = camera->ScreenToWorldPoint(engine::Pointer::Position());
    // Without a depth from the hook the object keeps its own z, not that of the camera's point.
    float z = DragDepth().value_or(transform().Position().z);
    transform().SetPosition({finger.x, finger.y, z});
}

void PlacingMover::OnPointerUp() {
    if (!_activ) return;
    BeforeProbe();
    engine::GameObject* anchor = ProbeAnchor();
    // With no anchor the ray starts at the object itself, so a release still ends in one of the
    // two flights.
    engine::Vec3 origin = (anchor ? anchor : &gameObject())->transform.Position();
    engine::RaycastHit hit;
    bool any = engine::Physics::Raycast(origin, transform().Forward(), hit, kProbeDistance);
    if (any && Accepts(hit)) {
        // Has to run before IEUsed, whose BeginPlacement builds on what this hook leaves: the new
        // parent in ContainerMover, _pos in PlaceMover.
        Accepted(hit);
        StartSequence("IEUsed", IEUsed());
        if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstialInGame();
    } else {
        Rejected(any ? &hit : nullptr);
        StartSequence("IEReturn", IEReturn());
    }
    AfterProbe();
}

engine::Sequence PlacingMover::IEUsed() {
    _activ = false;
    Flight f = BeginPlacement();
    float step = 0;
    // The pairs handed to PlacementStepped join up, such as 0 to 0.4 and then 0.4 to 0.8, so a
    // hook can catch a threshold exactly once.
    for (float before = 0; NextStep(step, f.speed); before = step) {
        Apply(f, step);
        PlacementStepped(before, step);
        co_await engine::NextFrame{};
    }
    EndPlacement();
}

engine::Sequence PlacingMover::IEReturn() {
    _activ = false;
    if (ReturnPlaysSound()) Sound(kReturnItem);
    Flight f = BeginReturn();
    // Replaces the speed the hook chose, so a return takes about half a second whatever
    // BeginReturn asked for.
    f.speed = kReturnSpeed;
    float step = 0;
    while (NextStep(step, f.speed)) {
        Apply(f, step);
        co_await engine::NextFrame{};
    }
    EndReturn();
    _activ = true;
}

engine::Sequence PlacingMover::GrowIn(engine::MotionCurve& scale, bool arms) {
    Flight f = Along(true, nullptr, nullptr, 0.8f);
    // Held by pointer across frames, so the curve must outlive the sequence.
    f.scale = &scale;
    return Appear(f, arms);
}

engine::Sequence PlacingMover::Appear(Flight f, bool arms) {
    float step = 0;
    while (NextStep(step, f.speed)) {
        Apply(f, step);
        co_await engine::NextFrame{};
    }
    if (arms) _activ = true;
}

void PlacingMover::Apply(const Flight& f, float step) {
    engine::Transform& t = transform();
    engine::Vec3 p = f.local ? t.localPosition : t.Position();
    if (f.x) p.x = f.x->Evaluate(step);
    if (f.y) p.y = f.y->Evaluate(step);
    if (f.z) p.z = f.z->Evaluate(step);
    else if (f.depth) p.z = *f.depth;
    if (f.local) t.localPosition = p;
    else t.SetPosition(p);
    if (f.scale) SetScale(f.scale->Evaluate(step));
}

// WorldTo and LocalTo both point the flight at the same two member curves, so aiming a new flight
// also bends one still running on them.
PlacingMover::Flight PlacingMover::WorldTo(float x, float y, float speed) {
    engine::Vec3 from = transform().Position();
    Rekey(ac_returnX, from.x, x);
    Rekey(ac_returnY, from.y, y);
    return Along(false, &ac_returnX, &ac_returnY, speed);
}

PlacingMover::Flight PlacingMover::LocalTo(float x, float y, float speed) {
    engine::Vec3 from = transform().localPosition;
    Rekey(ac_returnX, from.x, x);
    Rekey(ac_returnY, from.y, y);
    return Along(true, &ac_returnX, &ac_returnY, speed);
}

PlacingMover::Flight PlacingMover::LocalAlong(engine::MotionCurve& x, engine::MotionCurve& y, float speed) {
    engine::Vec3 from = transform().localPosition;
    // Just the first key moves; the end point stays as authored, relative to the parent the object
    // has by now.
    x.MoveKey(0, 0, from.x);
    y.MoveKey(0, 0, from.y);
    return Along(true, &x, &y, speed);
}

void PlacingMover::Rekey(engine::MotionCurve& curve, float from, float to) {
    curve.MoveKey(0, 0, from);
    curve.MoveKey(1, 1, to);
}

void PlacingMover::RestUnder(engine::GameObject* parent, std::string_view what, engine::Vec3 local) {
    if (Need(parent, what)) transform().SetParent(&parent->transform, false);
    // Written after the parent change because it is relative to the new parent.
    transform().localPosition = local;
    _activ = false;
}

void PlacingMover::PutUnder(engine::GameObject* parent) {
    transform().SetParent(parent ? &parent->transform : nullptr, true);
}

void PlacingMover::TakesPresses(bool on) {
    for (engine::BoxCollider* shape : gameObject().GetComponents<engine::BoxCollider>()) shape->SetEnabled(on);
}

void PlacingMover::Sparkle(float zStep) const { C_Particle::f_ActivParticle(transform().Position(), zStep); }

void PlacingMover::Sound(int id) { C_SaundMananger::f_SaundLevelClick(id); }

void PlacingMover::Missing(std::string_view field) const {
    engine::Log::Error(std::string(TypeName()) + " on " + gameObject().Path() + ": " + std::string(field) +
                       " is not set");
}
