/*
 * Holds one SDL window from Open until destruction and measures its pixels per coordinate,
 * answering id 0 and scale 1 while no window exists.
 */
#include "platform/sdl/Window.h"

#include <SDL.h>

namespace sdlback {

bool Window::Open(const std::string& title, int width, int height, std::string& error) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        error = std::string("the window could not be opened: ") + SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    return true;
}

Window::~Window() {
    if (window_) SDL_DestroyWindow(window_);
}

unsigned Window::Id() const { return window_ ? SDL_GetWindowID(window_) : 0u; }

engine::Vec2 Window::PixelScale() const {
    if (!window_) return {1, 1};
    // The sizes start at zero, so a query that fails and writes nothing ends in the 1 by 1
    // fallback below, not in a division by zero. A window 1280 wide with 2560 pixels of output
    // gives 2.
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (SDL_Renderer* r = SDL_GetRenderer(window_))
        SDL_GetRendererOutputSize(r, &pw, &ph);
    else
        SDL_GetWindowSizeInPixels(window_, &pw, &ph);
    if (w <= 0 || h <= 0 || pw <= 0 || ph <= 0) return {1, 1};
    return {static_cast<float>(pw) / static_cast<float>(w), static_cast<float>(ph) / static_cast<float>(h)};
}

}  // namespace sdlback
