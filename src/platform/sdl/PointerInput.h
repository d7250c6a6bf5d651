#pragma once
// SDL's mouse and fingers as the engine's one pointer, in renderer pixels from the top left.
// The first finger down is the pointer until it lifts; other fingers are ignored. The mouse
// events SDL makes up from fingers are dropped, so a touch is never counted twice. Mouse
// positions come in window coordinates and are scaled to the drawable's pixels (high-DPI).

#include <SDL_events.h>

#include <optional>

#include "platform/engine/Backend.h"

namespace sdlback {

class PointerInput {
public:
    // Drawable pixels per window coordinate, and the drawable's size in pixels.
    void SetGeometry(engine::Vec2 pixelScale, engine::Vec2 pixelSize);
    std::optional<engine::PointerEvent> Translate(const SDL_Event& e);

private:
    std::optional<engine::PointerEvent> Mouse(const SDL_Event& e) const;
    std::optional<engine::PointerEvent> Finger(const SDL_Event& e);

    engine::Vec2 scale_{1, 1};
    engine::Vec2 size_{1280, 720};
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
};

// What a platform event means for the app's life: going to the background and back, or quitting.
enum class Lifecycle { None, Pause, Resume, Quit };
Lifecycle LifecycleOf(const SDL_Event& e);

}  // namespace sdlback
