#pragma once
// The game's window: resizable and high-DPI, so the renderer draws at the display's real
// pixels. Window coordinates (what mouse events give) and drawable pixels (what the renderer
// draws) differ by PixelScale() on such displays.

#include <string>

#include "platform/engine/Math.h"

struct SDL_Window;

namespace sdlback {

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool Open(const std::string& title, int width, int height, std::string& error);
    SDL_Window* Handle() const { return window_; }
    unsigned Id() const;

    // Drawable pixels per window coordinate, on each axis.
    engine::Vec2 PixelScale() const;

private:
    SDL_Window* window_ = nullptr;
};

}  // namespace sdlback
