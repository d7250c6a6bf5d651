#include "platform/sdl/Geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sdlback {

namespace {
constexpr float kCell = 256.0f;  // pixels: the largest side of one drawn triangle pair

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(engine::Clamp01(std::isnan(v) ? 0.0f : v) * 255.0f)); }

engine::Vec2 Sub(engine::Vec2 a, engine::Vec2 b) { return {a.x - b.x, a.y - b.y}; }
float Dot(engine::Vec2 a, engine::Vec2 b) { return a.x * b.x + a.y * b.y; }

// The texels of (u0, v0)-(u1, v1), with the flips that swapped coordinates ask for.
bool SourceRect(SDL_Texture* texture, engine::Vec2 uv0, engine::Vec2 uv1, SDL_Rect& src, int& flip) {
    if (uv0.x > uv1.x) { std::swap(uv0.x, uv1.x); flip ^= SDL_FLIP_HORIZONTAL; }
    if (uv0.y > uv1.y) { std::swap(uv0.y, uv1.y); flip ^= SDL_FLIP_VERTICAL; }
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    src = {static_cast<int>(std::lround(uv0.x * static_cast<float>(tw))),
           static_cast<int>(std::lround(uv0.y * static_cast<float>(th))),
           static_cast<int>(std::lround((uv1.x - uv0.x) * static_cast<float>(tw))),
           static_cast<int>(std::lround((uv1.y - uv0.y) * static_cast<float>(th)))};
    return src.w > 0 && src.h > 0;
}

// Only a change is passed on: the software renderer picks its blitter again after every one.
void Tint(SDL_Texture* texture, SDL_Color color) {
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    if (r != color.r || g != color.g || b != color.b) SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_GetTextureAlphaMod(texture, &a);
    if (a != color.a) SDL_SetTextureAlphaMod(texture, color.a);
}

// `turned`: where pictures that SDL would turn, mirror or resize are drawn from (software
// drawing), the picture known by `name`.
bool Copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double angle,
          int flip, SDL_Color color, bool wholePixels, TurnedCopies* turned, const std::string& name) {
    // Drawn at its own size, a picture maps texel to pixel: on whole pixels the software
    // renderer copies it straight instead of resampling it.
    if (angle == 0.0 && std::fabs(dst.w - static_cast<float>(src.w)) < 1.0f && std::fabs(dst.h - static_cast<float>(src.h)) < 1.0f) {
        float cx = dst.x + dst.w * 0.5f, cy = dst.y + dst.h * 0.5f;
        SDL_FRect exact{cx - static_cast<float>(src.w) * 0.5f, cy - static_cast<float>(src.h) * 0.5f,
                        static_cast<float>(src.w), static_cast<float>(src.h)};
        if (wholePixels) {
            SDL_Rect snapped{static_cast<int>(std::lround(exact.x)), static_cast<int>(std::lround(exact.y)), src.w, src.h};
            if (flip != SDL_FLIP_NONE && turned) {
                SDL_FRect at{static_cast<float>(snapped.x), static_cast<float>(snapped.y), exact.w, exact.h};
                return turned->Draw(name, texture, src, at, 0.0, flip, color);
            }
            Tint(texture, color);
            return SDL_RenderCopyEx(renderer, texture, &src, &snapped, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip)) == 0;
        }
        Tint(texture, color);
        return SDL_RenderCopyExF(renderer, texture, &src, &exact, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip)) == 0;
    }
    if (turned) return turned->Draw(name, texture, src, dst, angle, flip, color);
    Tint(texture, color);
    return SDL_RenderCopyExF(renderer, texture, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip)) == 0;
}

// An upright picture goes through SDL_RenderCopyEx, which clips and blits it safely.
bool DrawUpright(SDL_Renderer* renderer, SDL_Texture* texture, const engine::ScreenQuad& q, SDL_Color color,
                 engine::Vec2 uv0, engine::Vec2 uv1, bool wholePixels, TurnedCopies* turned, const std::string& name) {
    float left = std::min(q.p[0].x, q.p[1].x), right = std::max(q.p[0].x, q.p[1].x);
    float top = std::min(q.p[0].y, q.p[3].y), bottom = std::max(q.p[0].y, q.p[3].y);
    if (right - left < 0.5f || bottom - top < 0.5f) return true;
    int flip = SDL_FLIP_NONE;
    if (q.p[1].x < q.p[0].x) flip ^= SDL_FLIP_HORIZONTAL;
    if (q.p[3].y < q.p[0].y) flip ^= SDL_FLIP_VERTICAL;
    SDL_Rect src;
    if (!SourceRect(texture, uv0, uv1, src, flip)) return true;
    return Copy(renderer, texture, src, {left, top, right - left, bottom - top}, 0.0, flip, color, wholePixels, turned, name);
}

// An upright colour on whole pixels: the software renderer fills a rectangle at memory speed,
// triangles pixel by pixel. A pixel is filled when its centre is inside, as with triangles.
bool FillUpright(SDL_Renderer* renderer, const engine::ScreenQuad& q, SDL_Color color) {
    float left = std::min(q.p[0].x, q.p[1].x), right = std::max(q.p[0].x, q.p[1].x);
    float top = std::min(q.p[0].y, q.p[3].y), bottom = std::max(q.p[0].y, q.p[3].y);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    auto edge = [](float v, int limit) { return static_cast<int>(std::clamp(std::lround(v), 0L, static_cast<long>(limit))); };
    int x0 = edge(left, w), x1 = edge(right, w), y0 = edge(top, h), y1 = edge(bottom, h);
    if (x1 <= x0 || y1 <= y0) return true;
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    Uint8 dr = 0, dg = 0, db = 0, da = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawColor(renderer, &dr, &dg, &db, &da);
    SDL_GetRenderDrawBlendMode(renderer, &blend);
    // Opaque, it covers what is under it: no need to blend.
    if (color.a == 255) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    bool ok = SDL_RenderFillRect(renderer, &r) == 0;
    SDL_SetRenderDrawColor(renderer, dr, dg, db, da);
    SDL_SetRenderDrawBlendMode(renderer, blend);
    return ok;
}

// A turned (or squashed) rectangle is a rotated copy too: SDL's software renderer rotates a
// picture far faster than it fills textured triangles. A sheared quad is not a rectangle.
bool DrawTurned(SDL_Renderer* renderer, SDL_Texture* texture, const engine::ScreenQuad& q, SDL_Color color,
                engine::Vec2 uv0, engine::Vec2 uv1, bool& drawn, TurnedCopies* turned, const std::string& name) {
    engine::Vec2 across = Sub(q.p[1], q.p[0]), down = Sub(q.p[3], q.p[0]);
    float w = std::sqrt(Dot(across, across)), h = std::sqrt(Dot(down, down));
    drawn = false;
    if (w < 0.5f || h < 0.5f) return drawn = true;
    engine::Vec2 far = Sub(q.p[2], q.p[0]);
    bool rectangle = std::fabs(Dot(across, down)) < 1e-3f * w * h &&
                     std::fabs(far.x - across.x - down.x) < 0.05f && std::fabs(far.y - across.y - down.y) < 0.05f;
    if (!rectangle) return true;
    int flip = SDL_FLIP_NONE;
    // Screen y points down: an unmirrored picture has `down` clockwise from `across`.
    if (across.x * down.y - across.y * down.x < 0) flip ^= SDL_FLIP_VERTICAL;
    SDL_Rect src;
    drawn = true;
    if (!SourceRect(texture, uv0, uv1, src, flip)) return true;
    double angle = std::atan2(across.y, across.x) * 180.0 / 3.14159265358979323846;
    float cx = q.p[0].x + (across.x + down.x) * 0.5f, cy = q.p[0].y + (across.y + down.y) * 0.5f;
    SDL_FRect dst{cx - w * 0.5f, cy - h * 0.5f, w, h};
    return Copy(renderer, texture, src, dst, angle, flip, color, false, turned, name);
}

// Cuts a convex polygon to the viewport, so no triangle reaches outside it: SDL's software
// renderer can crash on triangles that stick out of the frame.
std::vector<SDL_Vertex> ClipToViewport(std::vector<SDL_Vertex> poly, float w, float h) {
    auto clip = [](const std::vector<SDL_Vertex>& in, auto inside, auto cut) {
        std::vector<SDL_Vertex> out;
        for (std::size_t i = 0; i < in.size(); ++i) {
            const SDL_Vertex& a = in[i];
            const SDL_Vertex& b = in[(i + 1) % in.size()];
            bool ia = inside(a), ib = inside(b);
            if (ia) out.push_back(a);
            if (ia != ib) out.push_back(cut(a, b));
        }
        return out;
    };
    auto lerp = [](const SDL_Vertex& a, const SDL_Vertex& b, float t) {
        SDL_Vertex v = a;
        v.position = {a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t};
        v.tex_coord = {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t, a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t};
        return v;
    };
    auto edge = [&](bool xAxis, float limit, bool keepBelow) {
        poly = clip(
            poly,
            [=](const SDL_Vertex& v) {
                float c = xAxis ? v.position.x : v.position.y;
                return keepBelow ? c <= limit : c >= limit;
            },
            [=](const SDL_Vertex& a, const SDL_Vertex& b) {
                float ca = xAxis ? a.position.x : a.position.y, cb = xAxis ? b.position.x : b.position.y;
                return lerp(a, b, (limit - ca) / (cb - ca));
            });
    };
    edge(true, 0, false);
    edge(true, w - 0.01f, true);
    edge(false, 0, false);
    edge(false, h - 0.01f, true);
    return poly;
}
}  // namespace

SDL_Color ToSdlColor(engine::Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

bool DrawQuadGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const engine::ScreenQuad& quad, SDL_Color color,
                      engine::Vec2 uv0, engine::Vec2 uv1, bool wholePixels, TurnedCopies* turned,
                      const std::string& name) {
    if (color.a == 0) return true;
    for (const engine::Vec2& p : quad.p)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;

    bool upright = std::fabs(quad.p[0].y - quad.p[1].y) < 0.01f && std::fabs(quad.p[0].x - quad.p[3].x) < 0.01f &&
                   std::fabs(quad.p[2].y - quad.p[3].y) < 0.01f && std::fabs(quad.p[1].x - quad.p[2].x) < 0.01f;
    if (upright && texture) return DrawUpright(renderer, texture, quad, color, uv0, uv1, wholePixels, turned, name);
    if (upright && wholePixels) return FillUpright(renderer, quad, color);
    if (texture) {
        bool drawn = false;
        bool ok = DrawTurned(renderer, texture, quad, color, uv0, uv1, drawn, turned, name);
        if (drawn) return ok;
    }

    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    float mu = 0, mv = 0;
    if (texture) {
        Tint(texture, {255, 255, 255, 255});  // the vertices carry the colour
        // Keep samples half a texel inside the picture: the software renderer reads past the
        // last texel for a coordinate of exactly 1.
        int tw = 1, th = 1;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        mu = 0.5f / static_cast<float>(std::max(tw, 1));
        mv = 0.5f / static_cast<float>(std::max(th, 1));
    }
    auto span = [](engine::Vec2 a, engine::Vec2 b) { return std::sqrt(Dot(Sub(a, b), Sub(a, b))); };
    int nx = std::clamp(static_cast<int>(std::ceil(std::max(span(quad.p[0], quad.p[1]), span(quad.p[3], quad.p[2])) / kCell)), 1, 16);
    int ny = std::clamp(static_cast<int>(std::ceil(std::max(span(quad.p[0], quad.p[3]), span(quad.p[1], quad.p[2])) / kCell)), 1, 16);
    auto corner = [&](float s, float t) {
        SDL_Vertex v;
        engine::Vec2 top{quad.p[0].x + (quad.p[1].x - quad.p[0].x) * s, quad.p[0].y + (quad.p[1].y - quad.p[0].y) * s};
        engine::Vec2 bottom{quad.p[3].x + (quad.p[2].x - quad.p[3].x) * s, quad.p[3].y + (quad.p[2].y - quad.p[3].y) * s};
        v.position = {top.x + (bottom.x - top.x) * t, top.y + (bottom.y - top.y) * t};
        v.color = color;
        v.tex_coord = {std::clamp(uv0.x + (uv1.x - uv0.x) * s, std::min(mu, 1 - mu), std::max(mu, 1 - mu)),
                       std::clamp(uv0.y + (uv1.y - uv0.y) * t, std::min(mv, 1 - mv), std::max(mv, 1 - mv))};
        return v;
    };
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            float s0 = static_cast<float>(i) / static_cast<float>(nx), s1 = static_cast<float>(i + 1) / static_cast<float>(nx);
            float t0 = static_cast<float>(j) / static_cast<float>(ny), t1 = static_cast<float>(j + 1) / static_cast<float>(ny);
            std::vector<SDL_Vertex> poly = ClipToViewport({corner(s0, t0), corner(s1, t0), corner(s1, t1), corner(s0, t1)},
                                                          static_cast<float>(w), static_cast<float>(h));
            if (poly.size() < 3) continue;
            int base = static_cast<int>(vertices.size());
            vertices.insert(vertices.end(), poly.begin(), poly.end());
            for (int k = 1; k + 1 < static_cast<int>(poly.size()); ++k) indices.insert(indices.end(), {base, base + k, base + k + 1});
        }
    }
    if (indices.empty()) return true;  // wholly outside
    return SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                              static_cast<int>(indices.size())) == 0;
}

engine::ScreenQuad RectQuad(float x, float y, float w, float h) {
    return {{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}};
}

}  // namespace sdlback
