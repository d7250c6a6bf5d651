/*
 * Turns the pointer into world points and rays for the repair tools. Picking up and following go
 * through the main camera, looked up afresh on each call, while probing needs only the tool's own
 * transform.
 */
#include "levels/repair/ToolPointer.h"

#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"

namespace repair {

namespace {

constexpr float kProbeDistance = 10;

engine::Camera* MainCamera(const engine::Component& who) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera)
        engine::Log::Error(std::string(who.TypeName()) + " on " + who.gameObject().Path() +
                           ": there is no camera to read the pointer with");
    return camera;
}

}  // namespace

std::optional<engine::Vec3> PointerWorld(const engine::Component& who) {
    engine::Camera* camera = MainCamera(who);
    if (!camera) return std::nullopt;
    return camera->ScreenToWorldPoint(engine::Pointer::Position());
}

bool UnderPointer(const engine::Component& who, engine::RaycastHit& hit) {
    // Without a camera this counts as a miss, so callers need no check of their own.
    engine::Camera* camera = MainCamera(who);
    // The camera's ray starts far in front of the scene, so it is not cut at the probe distance.
    return camera && engine::Physics::Raycast(camera->ScreenPointToRay(engine::Pointer::Position()), hit);
}

bool Probe(const engine::Component& tool, const engine::GameObject* anchor, engine::RaycastHit& hit) {
    // Only the starting point comes from the anchor; the direction is the tool's own, so turning
    // the tool turns the probe.
    const engine::Transform& from = anchor ? anchor->transform : tool.transform();
    return engine::Physics::Raycast(from.Position(), tool.transform().Forward(), hit, kProbeDistance);
}

void FollowPointer(engine::Component& tool) {
    std::optional<engine::Vec3> finger = PointerWorld(tool);
    // With no camera the tool stays where it is for this frame.
    if (!finger) return;
    engine::Vec3 at = tool.transform().Position();
    // The pointer's world point carries the camera's z, so the tool's own z is kept or it would
    // jump to the camera's depth.
    tool.transform().SetPosition({finger->x, finger->y, at.z});
}

void Missing(const engine::Component& who, std::string_view field) {
    engine::Log::Error(std::string(who.TypeName()) + " on " + who.gameObject().Path() + ": " + std::string(field) +
                       " is not set");
}

}  // namespace repair
