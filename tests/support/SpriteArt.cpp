#include "support/SpriteArt.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "support/ScreenShapes.h"

namespace testing_support {

namespace {

constexpr int kRasterSide = 256;  // pixels on the canvas's longer side: finer than any test needs

// The sprite's SVG drawn `longSide` pixels across its longer side, as RGBA; null when it
// cannot be read. The caller frees it.
SDL_Surface* Rasterised(const engine::SpriteAsset& sprite, int longSide) {
    float aspect = sprite.size.y > 0 ? sprite.size.x / sprite.size.y : 1;
    const float side = static_cast<float>(longSide);
    int w = aspect >= 1 ? longSide : std::max(1, static_cast<int>(side * aspect));
    int h = aspect >= 1 ? std::max(1, static_cast<int>(side / aspect)) : longSide;
    SDL_RWops* rw = SDL_RWFromFile(sprite.fullPath.c_str(), "rb");
    SDL_Surface* raw = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (raw) SDL_FreeSurface(raw);
    return s;
}

// The opaque part of the canvas, as fractions from its bottom left.
struct Fractions {
    float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
};

Fractions OpaqueOf(const engine::SpriteAsset& sprite) {
    static std::map<std::string, Fractions> cache;
    if (auto it = cache.find(sprite.fullPath); it != cache.end()) return it->second;
    Fractions f;
    if (SDL_Surface* s = Rasterised(sprite, kRasterSide)) {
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

// Which pixels of the canvas are opaque, rasterised finely: the margin a backdrop may lack at a
// screen's edge is a few hundredths of a world unit.
struct OpaqueMask {
    int w = 0, h = 0;
    std::vector<bool> opaque;  // row-major from the top left
    bool At(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && opaque[y * w + x]; }
};

const OpaqueMask& MaskOf(const engine::SpriteAsset& sprite) {
    constexpr int kSide = 1024;
    static std::map<std::string, OpaqueMask> cache;
    if (auto it = cache.find(sprite.fullPath); it != cache.end()) return it->second;
    OpaqueMask m;
    if (SDL_Surface* s = Rasterised(sprite, kSide)) {
        m.w = s->w;
        m.h = s->h;
        m.opaque.resize(static_cast<std::size_t>(m.w) * static_cast<std::size_t>(m.h));
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                m.opaque[static_cast<std::size_t>(y * m.w + x)] =
                    static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3] >= 250;
        SDL_FreeSurface(s);
    }
    return cache[sprite.fullPath] = std::move(m);
}

}  // namespace

Uncovered UncoveredPart(const engine::SpriteRenderer& sprite, const engine::Rect& view) {
    constexpr int kAcross = 400, kUp = 200;  // sample points, the view's edges among them
    constexpr float kSlack = 1e-4f;          // world units: a canvas edge on the view's edge covers it
    engine::Rect canvas = WorldBounds(sprite);
    const OpaqueMask* mask = sprite.sprite ? &MaskOf(*sprite.sprite) : nullptr;
    auto covered = [&](float wx, float wy) {
        if (!mask || canvas.w <= 0 || canvas.h <= 0) return false;
        float fx = (wx - canvas.x) / canvas.w, fy = (wy - canvas.y) / canvas.h;
        float sx = kSlack / canvas.w, sy = kSlack / canvas.h;
        if (fx < -sx || fx > 1 + sx || fy < -sy || fy > 1 + sy) return false;
        fx = std::clamp(fx, 0.0f, 1.0f);
        fy = std::clamp(fy, 0.0f, 1.0f);
        if (sprite.flipX) fx = 1 - fx;
        if (sprite.flipY) fy = 1 - fy;
        int px = std::min(mask->w - 1, static_cast<int>(fx * static_cast<float>(mask->w)));
        int py = std::min(mask->h - 1, static_cast<int>((1 - fy) * static_cast<float>(mask->h)));
        return mask->At(px, py);
    };
    std::vector<bool> open(static_cast<std::size_t>((kAcross + 1) * (kUp + 1)));
    auto at = [&](int i, int j) { return open[static_cast<std::size_t>(j * (kAcross + 1) + i)]; };
    for (int j = 0; j <= kUp; ++j)
        for (int i = 0; i <= kAcross; ++i)
            open[static_cast<std::size_t>(j * (kAcross + 1) + i)] =
                !covered(view.x + view.w * static_cast<float>(i) / kAcross, view.y + view.h * static_cast<float>(j) / kUp);
    const float dx = view.w / kAcross, dy = view.h / kUp;
    Uncovered u;
    // Each row's and column's uncovered run from each edge; what no run reaches is inside.
    std::vector<int> fromL(kUp + 1), fromR(kUp + 1), fromB(kAcross + 1), fromT(kAcross + 1);
    for (int j = 0; j <= kUp; ++j) {
        int l = 0, r = 0;
        while (l <= kAcross && at(l, j)) ++l;
        while (r <= kAcross && at(kAcross - r, j)) ++r;
        fromL[j] = l;
        fromR[j] = r;
        if (l > kAcross) continue;  // a strip along the top or bottom: the columns tell it
        if (l > 0) u.left = std::max(u.left, static_cast<float>(l) * dx);
        if (r > 0) u.right = std::max(u.right, static_cast<float>(r) * dx);
    }
    for (int i = 0; i <= kAcross; ++i) {
        int b = 0, t = 0;
        while (b <= kUp && at(i, b)) ++b;
        while (t <= kUp && at(i, kUp - t)) ++t;
        fromB[i] = b;
        fromT[i] = t;
        if (b > kUp) continue;
        if (b > 0) u.bottom = std::max(u.bottom, static_cast<float>(b) * dy);
        if (t > 0) u.top = std::max(u.top, static_cast<float>(t) * dy);
    }
    if (std::all_of(fromL.begin(), fromL.end(), [](int l) { return l > kAcross; })) {
        u.left = u.right = view.w;  // nothing of the view is covered
        u.bottom = u.top = view.h;
        return u;
    }
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (int j = 0; j <= kUp; ++j)
        for (int i = 0; i <= kAcross; ++i) {
            if (!at(i, j) || i < fromL[j] || kAcross - i < fromR[j] || j < fromB[i] || kUp - j < fromT[i]) continue;
            float wx = view.x + dx * static_cast<float>(i), wy = view.y + dy * static_cast<float>(j);
            x0 = std::min(x0, wx);
            y0 = std::min(y0, wy);
            x1 = std::max(x1, wx);
            y1 = std::max(y1, wy);
        }
    if (x1 >= x0) u.inside = engine::Rect{x0, y0, x1 - x0, y1 - y0};
    return u;
}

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
