/*
 * Reduces SDL's mouse and touch events to a single stream of Down, Move and Up in drawable pixels.
 * Translate sends each event to Mouse or Finger, and an empty result means the event is not for
 * the pointer. fingerDown_ and finger_ record which finger holds the pointer between events, so
 * events must be passed in the order they arrive. LifecycleOf is separate and keeps no state.
 */
#include "platform/sdl/PointerInput.h"

#include <SDL_touch.h>

namespace sdlback {

using engine::PointerEvent;

// Mouse positions use the scale and finger positions the size, so both need renewing when the
// window changes.
void PointerInput::SetGeometry(engine::Vec2 pixelScale, engine::Vec2 pixelSize) {
    scale_ = pixelScale;
    size_ = pixelSize;
}

std::optional<PointerEvent> PointerInput::Translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        // A finger holding the pointer shuts out the mouse, real or not, until it lifts.
        case SDL_MOUSEMOTION: return fingerDown_ ? std::nullopt : Mouse(e);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return Finger(e);
        default: return std::nullopt;
    }
}

std::optional<PointerEvent> PointerInput::Mouse(const SDL_Event& e) const {
    if (e.type == SDL_MOUSEMOTION) {
        if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
        // At a scale of 2, a mouse at x = 100 in the window is at pixel 200.
        return PointerEvent{PointerEvent::Kind::Move, static_cast<float>(e.motion.x) * scale_.x,
                            static_cast<float>(e.motion.y) * scale_.y};
    }
    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
    PointerEvent::Kind kind = e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up;
    return PointerEvent{kind, static_cast<float>(e.button.x) * scale_.x, static_cast<float>(e.button.y) * scale_.y};
}

std::optional<PointerEvent> PointerInput::Finger(const SDL_Event& e) {
    const SDL_TouchFingerEvent& f = e.tfinger;
    if (e.type == SDL_FINGERDOWN) {
        // A second finger going down does not take over; its moves and lift fail the id test
        // below.
        if (fingerDown_) return std::nullopt;
        fingerDown_ = true;
        finger_ = f.fingerId;
    } else if (!fingerDown_ || f.fingerId != finger_) {
        return std::nullopt;
    }
    PointerEvent::Kind kind = e.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                              : e.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                       : PointerEvent::Kind::Move;
    // Let go only after the id test, so the lift itself is still reported, and the next finger
    // down, whichever it is, becomes the pointer.
    if (kind == PointerEvent::Kind::Up) fingerDown_ = false;
    // Finger positions are fractions of the window.
    return PointerEvent{kind, f.x * size_.x, f.y * size_.y};
}

// One change can bring several events, such as restored and shown, so the same answer may come
// more than once in a row.
Lifecycle LifecycleOf(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: return Lifecycle::Quit;
        case SDL_APP_WILLENTERBACKGROUND: return Lifecycle::Pause;
        case SDL_APP_DIDENTERFOREGROUND: return Lifecycle::Resume;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: return Lifecycle::Pause;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED: return Lifecycle::Resume;
                default: return Lifecycle::None;
            }
        default: return Lifecycle::None;
    }
}

}  // namespace sdlback
