#include "support/SpriteArt.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <map>
#include <string>

#include "support/ScreenShapes.h"

namespace testing_support {

namespace {

constexpr int kRasterSide = 256;  // pixels on the canvas's longer side: finer than any test needs

// The opaque part of the canvas, as fractions from its bottom left.
struct Fractions {
    float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
};

Fractions OpaqueOf(const engine::SpriteAsset& sprite) {
    static std::map<std::string, Fractions> cache;
    if (auto it = cache.find(sprite.fullPath); it != cache.end()) return it->second;
    Fractions f;
    float aspect = sprite.size.y > 0 ? sprite.size.x / sprite.size.y : 1;
    const float side = static_cast<float>(kRasterSide);
    int w = aspect >= 1 ? kRasterSide : std::max(1, static_cast<int>(side * aspect));
    int h = aspect >= 1 ? std::max(1, static_cast<int>(side / aspect)) : kRasterSide;
    SDL_RWops* rw = SDL_RWFromFile(sprite.fullPath.c_str(), "rb");
    SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (raw) SDL_FreeSurface(raw);
    if (s) {
        int minX = s->w, minY = s->h, maxX = -1, maxY = -1;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                if (static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3] > 32) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minY = std::min(minY, y);
                    maxY = std::max(maxY, y);
                }
        if (maxX >= 0) {
            auto fx = [&](int px) { return static_cast<float>(px) / static_cast<float>(s->w); };
            auto fy = [&](int px) { return static_cast<float>(px) / static_cast<float>(s->h); };
            f = {fx(minX), 1 - fy(maxY + 1), fx(maxX + 1), 1 - fy(minY)};
        }
        SDL_FreeSurface(s);
    }
    cache[sprite.fullPath] = f;
    return f;
}

}  // namespace

engine::Rect VisibleArt(const engine::SpriteRenderer& sprite) {
    engine::Rect canvas = WorldBounds(sprite);
    if (!sprite.sprite) return canvas;
    Fractions f = OpaqueOf(*sprite.sprite);
    // Flips mirror the picture inside its canvas.
    float x0 = sprite.flipX ? 1 - f.x1 : f.x0, x1 = sprite.flipX ? 1 - f.x0 : f.x1;
    float y0 = sprite.flipY ? 1 - f.y1 : f.y0, y1 = sprite.flipY ? 1 - f.y0 : f.y1;
    return {canvas.x + x0 * canvas.w, canvas.y + y0 * canvas.h, (x1 - x0) * canvas.w, (y1 - y0) * canvas.h};
}

}  // namespace testing_support
