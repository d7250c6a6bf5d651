// The anchor the game's start-up and drawing figures are compared with: plain SDL doing the
// least a game must do. Timed from outside, as a whole process, side by side with the game.
//
//   bare_sdl                    opens a 1280x720 window and its renderer, presents one frame, exits
//   bare_sdl --headless         the same on a software renderer over an off-screen surface
//   bare_sdl --sprites N [--frames F] [--size WxH]
//                               also draws N upright 96x96 pictures from whole-pixel,
//                               texture-sized rects each frame (the software renderer's fast blit)
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

SDL_Texture* Picture(SDL_Renderer* r, int side) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    // A round, half-transparent blob: blending costs what the game's pictures cost.
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            int dx = x - side / 2, dy = y - side / 2;
            Uint32 a = dx * dx + dy * dy < side * side / 4 ? 255u : 0u;
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = (a << 24) | 0x00e08040u;
        }
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    int sprites = 0, frames = 1, width = 1280, height = 720;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--headless") headless = true;
        else if (a == "--sprites" && i + 1 < argc) sprites = std::atoi(argv[++i]);
        else if (a == "--frames" && i + 1 < argc) frames = std::atoi(argv[++i]);
        else if (a == "--size" && i + 1 < argc) std::sscanf(argv[++i], "%dx%d", &width, &height);
        else {
            std::fprintf(stderr, "usage: bare_sdl [--headless] [--sprites N] [--frames F] [--size WxH]\n");
            return 2;
        }
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // as the game: no GL copy of software frames
    if (SDL_Init(headless ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = nullptr;
    SDL_Surface* frame = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (headless) {
        frame = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = frame ? SDL_CreateSoftwareRenderer(frame) : nullptr;
    } else {
        window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, 0);
        renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    }
    if (!renderer) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Texture* picture = sprites > 0 ? Picture(renderer, 96) : nullptr;
    std::vector<SDL_Rect> rects;
    for (int i = 0; i < sprites; ++i)
        rects.push_back({(i * 97) % (width - 96), (i * 61) % (height - 96), 96, 96});
    Uint64 start = SDL_GetPerformanceCounter();
    for (int f = 0; f < frames; ++f) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {}
        SDL_SetRenderDrawColor(renderer, 40, 60, 90, 255);
        SDL_RenderClear(renderer);
        for (const SDL_Rect& r : rects) SDL_RenderCopy(renderer, picture, nullptr, &r);
        if (headless) SDL_RenderFlush(renderer);
        else SDL_RenderPresent(renderer);
    }
    if (frames > 1)
        std::printf("%.3f ms a frame\n", static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
                                             static_cast<double>(SDL_GetPerformanceFrequency()) / frames);
    if (picture) SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    if (frame) SDL_FreeSurface(frame);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
