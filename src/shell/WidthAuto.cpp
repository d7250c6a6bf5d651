#include "shell/WidthAuto.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"

void WidthAuto::Start() {
    auto width = static_cast<float>(engine().ScreenWidth());
    auto height = static_cast<float>(engine().ScreenHeight());
    if (height <= 0) {
        engine::Log::Error("WidthAuto.Start: " + gameObject().Path() + ": the screen has no height");
        return;
    }
    // The divisor is the rounded 16:9 ratio the art was laid out for, not 16 / 9 itself.
    transform().localScale.x = (width / height) / 1.77778f;
}

TIDY_COMPONENT(WidthAuto);
