/*
 * Helpers for tests that rub pieces away with a tool: they work out where the finger must go, what
 * lies under a point, and the world bounds of shapes and screen. RubAway ties the finger position
 * to the rig's steps and counts frames until the piece goes inactive.
 */
#include "support/WipingRig.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Audio.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Physics.h"

namespace testing_support {

using engine::Vec3;

// Subtracts the tip's offset from the tool's origin: with the origin at (1, 1), the tip at (1.5,
// 2) and the spot at (3, 3), the finger goes to (2.5, 2). Without a ray the finger goes to the
// spot itself.
Vec3 FingerFor(const RubbingTool& tool, Vec3 spot) {
    Vec3 origin = tool.transform().Position();
    Vec3 tip = tool.mh_ray ? tool.mh_ray->transform.Position() : origin;
    return {spot.x - (tip.x - origin.x), spot.y - (tip.y - origin.y), 0};
}

engine::GameObject* PressedAt(Vec3 world) {
    engine::Camera* cam = engine::Camera::Main();
    if (!cam) return nullptr;
    engine::RaycastHit hit;
    return engine::Physics::Raycast(cam->ScreenPointToRay(cam->WorldToScreenPoint(world)), hit) ? hit.object : nullptr;
}

WorldRect ShapeRect(const engine::GameObject& object) {
    const auto* box = object.GetComponent<engine::BoxCollider>();
    if (!box) return {};
    // Starts inside out so that the first corner replaces all four bounds. A turned box gets the
    // upright rectangle around its corners.
    WorldRect r{1e9f, -1e9f, 1e9f, -1e9f};
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f}) {
            Vec3 corner = object.transform.TransformPoint(box->center + Vec3{box->size.x * sx, box->size.y * sy, 0});
            r.left = std::min(r.left, corner.x);
            r.right = std::max(r.right, corner.x);
            r.bottom = std::min(r.bottom, corner.y);
            r.top = std::max(r.top, corner.y);
        }
    return r;
}

WorldRect ScreenRect() {
    const engine::Camera* cam = engine::Camera::Main();
    if (!cam) return {};
    return {-cam->HalfWidth(), cam->HalfWidth(), -cam->HalfHeight(), cam->HalfHeight()};
}

// Samples 0 to 1 in steps of 1/200, so a peak between two samples reads slightly low.
float Highest(const engine::MotionCurve& curve) {
    float most = curve.Evaluate(0);
    for (int i = 1; i <= 200; ++i) most = std::max(most, curve.Evaluate(static_cast<float>(i) / 200.0f));
    return most;
}

bool LongSoundOn(const LevelRig& rig) {
    const engine::GameObject* long_ = rig.h().Find("Sound/LevelLong");
    const auto* source = long_ ? long_->GetComponent<engine::AudioSource>() : nullptr;
    return source && source->isPlaying();
}

int RubAway(LevelRig& rig, const RubbingTool& tool, const engine::GameObject& piece, bool hold, Vec3 offset,
            int maxFrames) {
    if (hold) rig.MoveTo(FingerFor(tool, piece.transform.Position() + offset));
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (!piece.ActiveInHierarchy()) return frame;
        if (hold) {
            rig.Step();
            continue;
        }
        // Circles the piece at radius 0.03, about nine frames a turn, reading its position afresh
        // each frame; offset applies to holding alone.
        const float a = 0.7f * static_cast<float>(frame);
        rig.MoveTo(FingerFor(tool, piece.transform.Position() + Vec3{std::cos(a), std::sin(a), 0} * 0.03f));
    }
    // Catches a piece that went inactive during the last frame; -1 means it outlasted them all.
    return piece.ActiveInHierarchy() ? -1 : maxFrames;
}

}  // namespace testing_support
