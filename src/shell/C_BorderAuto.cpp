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
    float screenX = me_position == ScreenAnchor::middleRight ? static_cast<float>(engine().ScreenWidth()) : 0.0f;
    engine::Vec3 edge = camera->ScreenToWorldPoint({screenX, 0});
    engine::Vec3 at = transform().Position();
    at.x = edge.x;
    transform().SetPosition(at);
}

TIDY_COMPONENT(C_BorderAuto);
