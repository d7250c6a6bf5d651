/*
 * Moves its object's world x to the left or right edge of the main camera's viewport and leaves y
 * and z as they were.
 */
#include "shell/C_BorderAuto.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"

void C_BorderAuto::StartGame() {
    if (me_position != ScreenAnchor::middleLeft && me_position != ScreenAnchor::middleRight) return;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        engine::Log::Error("C_BorderAuto.StartGame: no main camera to place " + gameObject().Path() + " by");
        return;
    }
    // The edge of the camera's view: the screen's, unless the safe area keeps a side clear.
    engine::Rect view = camera->Viewport();
    float screenX = me_position == ScreenAnchor::middleRight ? view.Right() : view.x;
    engine::Vec3 edge = camera->ScreenToWorldPoint({screenX, view.y});
    engine::Vec3 at = transform().Position();
    at.x = edge.x;
    transform().SetPosition(at);
    // Set only after a successful placement, so a view change before that, or after a start that
    // found no camera, moves nothing.
    _placed = true;
}

void C_BorderAuto::OnViewChanged() {
    if (_placed) StartGame();
}

TIDY_COMPONENT(C_BorderAuto);
