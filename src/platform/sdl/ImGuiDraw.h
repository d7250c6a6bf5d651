#pragma once
// Dear ImGui's draw lists drawn with SDL_RenderGeometryRaw, clip rectangles as SDL clip
// rectangles. Positions are taken as renderer pixels (the GUI layer sizes ImGui's display in
// pixels).

struct ImDrawData;
struct SDL_Renderer;

namespace sdlback {

void DrawImGui(SDL_Renderer* renderer, const ImDrawData& data);

}  // namespace sdlback
