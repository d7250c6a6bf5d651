#pragma once
// Pictures onto screen quads: upright and turned rectangles as SDL copies (on whole pixels,
// when asked, for a picture drawn at its own size), anything else as triangles through
// SDL_RenderGeometry. On whole pixels an upright colour is a filled rectangle.

#include <SDL.h>

#include <string>

#include "platform/engine/Backend.h"
#include "platform/sdl/TurnedCopies.h"

namespace sdlback {

SDL_Color ToSdlColor(engine::Color c);  // clamped to 0..1, then 0..255

// The picture's (u0, v0)-(u1, v1) mapped onto the quad's corners (top-left, top-right,
// bottom-right, bottom-left); without a texture the quad is filled with the colour. With
// `turned`, a turned, mirrored or resized rectangle is copied from there, the texture known by
// `name` (none: nothing kept for it).
bool DrawQuadGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const engine::ScreenQuad& quad, SDL_Color color,
                      engine::Vec2 uv0 = {0, 0}, engine::Vec2 uv1 = {1, 1}, bool wholePixels = false,
                      TurnedCopies* turned = nullptr, const std::string& name = {});

// An upright rectangle as a quad.
engine::ScreenQuad RectQuad(float x, float y, float w, float h);

}  // namespace sdlback
