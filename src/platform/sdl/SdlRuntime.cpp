#include "platform/sdl/SdlRuntime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace sdlback {

bool SdlRuntime::Start(bool withVideo, std::string& error) {
    // A finger gives finger events and one synthetic mouse stream, which the input unit drops;
    // the mouse must not give synthetic finger events as well.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The program handles SIGINT and SIGTERM itself (a stop request the loader honours too).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Software frames go to the window through the system's own framebuffer, not through an
    // OpenGL texture: without a GPU that texture is drawn by a software GL, a second copy of
    // every frame and a GL start-up.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 flags = SDL_INIT_EVENTS | (withVideo ? SDL_INIT_VIDEO : 0u);
    if (SDL_Init(flags) != 0) {
        error = std::string("SDL could not start: ") + SDL_GetError();
        return false;
    }
    started_ = true;
    img_ = static_cast<unsigned>(IMG_Init(IMG_INIT_PNG));
    if ((img_ & IMG_INIT_PNG) == 0) {
        error = std::string("SDL_image could not start its PNG support: ") + IMG_GetError();
        return false;
    }
    if (TTF_Init() != 0) {
        error = std::string("SDL_ttf could not start: ") + TTF_GetError();
        return false;
    }
    ttf_ = true;
    return true;
}

SdlRuntime::~SdlRuntime() {
    if (ttf_) TTF_Quit();
    if (img_) IMG_Quit();
    if (started_) SDL_Quit();
}

}  // namespace sdlback
