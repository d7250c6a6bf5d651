#include "shell/WidthAuto.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"

namespace {
// The half-width of the 16:9 view the art was laid out for: the rounded ratio, not 16 / 9.
constexpr float kReferenceHalfWidth = 1.77778f;
}  // namespace

void WidthAuto::Start() { Fit(); }

void WidthAuto::OnViewChanged() {
    if (started()) Fit();
}

// By the camera's view rather than the screen's ratio: the view may show more height than a
// 16:9 screen does (a 4:3 tablet) and leaves out a banner's strip, and the view is what must
// be filled.
void WidthAuto::Fit() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        engine::Log::Error("WidthAuto: " + gameObject().Path() + ": no main camera to fit the view of");
        return;
    }
    transform().localScale.x = camera->HalfWidth() / kReferenceHalfWidth;
}

TIDY_COMPONENT(WidthAuto);
