/*
 * Turns pointer events into the rubbing cycle and moves the tool with sequences that advance once
 * a frame. Each drag frame moves the tool to the finger before it casts the probe, so Rub judges
 * the new position. Dragging writes the world position, while the slides and the flight home write
 * localPosition. The pointer handlers act only while _activ is set; Park clears it, and the
 * concrete tool sets it again.
 */
#include "levels/wiping/RubbingTool.h"

#include <cmath>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "services/AdsManager.h"
#include "shell/C_Arrows.h"
#include "shell/C_Particle.h"
#include "shell/C_SaundMananger.h"

namespace {

constexpr float kProbeDistance = 10;
constexpr float kFramesPerSecond = 8;

}  // namespace

void RubbingTool::OnPointerDown() {
    if (_activ && !Gone()) Pressed();
}

void RubbingTool::OnPointerDrag() {
    if (!_activ || Gone()) return;
    BeforeFollowing();
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        engine::Log::Error(gameObject().Path() + ": there is no camera to follow the pointer with");
        return;
    }
    engine::Vec3 finger = camera->ScreenToWorldPoint(engine::Pointer::Position());
    transform().SetPosition({finger.x, finger.y, DragDepth().value_or(transform().Position().z)});
    AfterFollowing();

    engine::RaycastHit hit;
    bool any = engine::Physics::Raycast(Tip(), transform().Forward(), hit, kProbeDistance);
    Rub(any ? &hit : nullptr);
}

void RubbingTool::OnPointerUp() {
    if (_activ && !Gone()) Released();
}

engine::Sequence RubbingTool::SlideIn(float k, std::optional<float> depth) {
    engine::MotionCurve& entry = EntryCurve();
    // The step grows before the curve is read, so the last read can lie past 1: at k = 1 with
    // frames of 0.3 s the steps are 0.3, 0.6, 0.9 and 1.2.
    for (float step = 0; step < 1;) {
        step += engine::Time::DeltaTime() * k;
        engine::Vec3& p = transform().localPosition;
        p.x = entry.Evaluate(step);
        if (depth) p.z = *depth;
        co_await engine::NextFrame{};
    }
}

engine::Sequence RubbingTool::SlideOut(float k) {
    engine::MotionCurve& entry = EntryCurve();
    // Reading the entry curve backwards saves a separate exit curve. The last step can fall below
    // 0: at k = 2 with frames of 0.3 s it goes 0.4, then -0.2.
    for (float step = 1; step > 0;) {
        step -= engine::Time::DeltaTime() * k;
        transform().localPosition.x = entry.Evaluate(step);
        co_await engine::NextFrame{};
    }
}

void RubbingTool::AimHome() {
    // This rewrites the tool's own curves before each flight; otherwise the flight would begin at
    // the point left in key 0 and the tool would jump there.
    engine::Vec3 from = transform().localPosition;
    HomeX().MoveKey(0, 0, from.x);
    HomeY().MoveKey(0, 0, from.y);
}

engine::Sequence RubbingTool::FlyHome(float k) {
    AimHome();
    engine::MotionCurve& x = HomeX();
    engine::MotionCurve& y = HomeY();
    for (float step = 0; step < 1;) {
        step += engine::Time::DeltaTime() * k;
        engine::Vec3& p = transform().localPosition;
        p.x = x.Evaluate(step);
        p.y = y.Evaluate(step);
        co_await engine::NextFrame{};
    }
}

void RubbingTool::Park(engine::Vec3 local) {
    transform().localPosition = local;
    _activ = false;
}

void RubbingTool::PointAtMe() { C_Arrows::f_ActivArrow(&gameObject()); }

void RubbingTool::HideArrow() { C_Arrows::f_DiectivArrow(); }

void RubbingTool::SparkleAt(engine::Vec3 where, float zStep) const { C_Particle::f_ActivParticle(where, zStep); }

engine::Vec3 RubbingTool::Tip() const {
    return Need(mh_ray, "mh_ray") ? mh_ray->transform.Position() : transform().Position();
}

void RubbingTool::Click(int id) { C_SaundMananger::f_SaundLevelClick(id); }

void RubbingTool::Rubbing(int id) { C_SaundMananger::f_SaundLevelLong(id, 1); }

void RubbingTool::StopRubbing() { C_SaundMananger::f_SaundLongDone(); }

void RubbingTool::Interstitial() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstialInGame();
}

void RubbingTool::AnimationStep(float& clock, engine::SpriteRenderer* renderer,
                                const std::vector<engine::SpriteRef>& frames) {
    clock += engine::Time::DeltaTime() * kFramesPerSecond;
    // The clock counts pictures, not seconds: a frame of 0.125 s adds 1. With four pictures it
    // goes back to 0 on reaching 4, dropping any remainder. An empty list keeps it at 0, and the
    // index test below then clears the sprite.
    if (clock >= static_cast<float>(frames.size())) clock = 0;
    if (!renderer) return;
    auto frame = static_cast<std::size_t>(std::floor(clock));
    renderer->sprite = frame < frames.size() ? frames[frame] : nullptr;
}

void RubbingTool::NoPicture(engine::SpriteRenderer* renderer) {
    if (renderer) renderer->sprite = nullptr;
}

void RubbingTool::Missing(std::string_view field) const {
    engine::Log::Error(std::string(TypeName()) + " on " + gameObject().Path() + ": " + std::string(field) +
                       " is not set");
}

void RubbingTool::MissingOnHit(const engine::RaycastHit& hit) const {
    engine::Log::Error(std::string(TypeName()) + " on " + gameObject().Path() + ": " + hit.object->Path() +
                       " is tagged \"" + hit.tag() + "\" but has nothing to rub");
}
