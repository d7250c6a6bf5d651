/*
 * Replays ImGui's finished draw lists on an SDL renderer, in order, since later commands paint
 * over earlier ones. Each command sets its own clip rectangle and passes ImGui's vertex and index
 * buffers straight to SDL without copying them.
 */
#include "platform/sdl/ImGuiDraw.h"

#include <SDL.h>
#include <imgui.h>

#include <cmath>

namespace sdlback {

namespace {
// Rounds outward so partly covered pixels stay visible: 10.4 to 20.2 becomes x 10, width 11.
// Returns false for an empty area, and the command is then skipped.
bool ClipRect(const ImVec4& clip, ImVec2 origin, SDL_Rect& out) {
    float x0 = std::floor(clip.x - origin.x), y0 = std::floor(clip.y - origin.y);
    float x1 = std::ceil(clip.z - origin.x), y1 = std::ceil(clip.w - origin.y);
    if (x1 <= x0 || y1 <= y0) return false;
    out = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    return true;
}

void DrawList(SDL_Renderer* renderer, const ImDrawList& list, ImVec2 origin) {
    const ImDrawVert* vertices = list.VtxBuffer.Data;
    const ImDrawIdx* indices = list.IdxBuffer.Data;
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
        if (cmd.UserCallback) {
            // ImDrawCallback_ResetRenderState is a marker value, not a function, and must not be
            // called.
            if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(&list, &cmd);
            continue;
        }
        SDL_Rect clip;
        if (!ClipRect(cmd.ClipRect, origin, clip)) continue;
        SDL_RenderSetClipRect(renderer, &clip);
        // ImDrawVert's colour is four bytes R, G, B, A: the layout of SDL_Color.
        const ImDrawVert* v = vertices + cmd.VtxOffset;
        // Indices count from VtxOffset, so the vertex count shrinks by the same amount: 1000
        // vertices at offset 400 leave 600.
        int count = list.VtxBuffer.Size - static_cast<int>(cmd.VtxOffset);
        SDL_RenderGeometryRaw(renderer, static_cast<SDL_Texture*>(cmd.TextureId), &v->pos.x,
                              static_cast<int>(sizeof(ImDrawVert)), reinterpret_cast<const SDL_Color*>(&v->col),
                              static_cast<int>(sizeof(ImDrawVert)), &v->uv.x, static_cast<int>(sizeof(ImDrawVert)),
                              count, indices + cmd.IdxOffset, static_cast<int>(cmd.ElemCount),
                              static_cast<int>(sizeof(ImDrawIdx)));
    }
}
}  // namespace

void DrawImGui(SDL_Renderer* renderer, const ImDrawData& data) {
    static_assert(sizeof(ImU32) == sizeof(SDL_Color));
    for (int i = 0; i < data.CmdListsCount; ++i) DrawList(renderer, *data.CmdLists[i], data.DisplayPos);
    // Lifts the last command's clip, which would otherwise cut whatever is drawn next.
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace sdlback
