#include "platform/sdl/Geometry.h"

#include <cmath>

namespace sdlback {

namespace {
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(engine::Clamp01(std::isnan(v) ? 0.0f : v) * 255.0f)); }
}  // namespace

SDL_Color ToSdlColor(engine::Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

bool DrawQuadGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const engine::ScreenQuad& quad, SDL_Color color,
                      engine::Vec2 uv0, engine::Vec2 uv1) {
    if (color.a == 0) return true;
    const engine::Vec2 uv[4] = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = {quad.p[i].x, quad.p[i].y};
        v[i].color = color;
        v[i].tex_coord = {uv[i].x, uv[i].y};
    }
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    return SDL_RenderGeometry(renderer, texture, v, 4, kIndices, 6) == 0;
}

engine::ScreenQuad RectQuad(float x, float y, float w, float h) {
    return {{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}};
}

}  // namespace sdlback
