/*
 * Turns a string and a wanted line height into a texture, rendering only on a cache miss. Get
 * converts the height to a point size, takes the font opened for that size, then looks up or
 * renders the text. Each use stamps the entry with the frame counter that EndFrame advances, and
 * EndFrame drops entries by the age of that stamp.
 */
#include "platform/sdl/TextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/engine/Log.h"

namespace sdlback {

namespace {
constexpr int kReferencePoints = 100;
constexpr int kMaxPoints = 512;
constexpr unsigned long kKeepFrames = 300;
}  // namespace

TextTextures::TextTextures(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {}

// Must run while the renderer and SDL_ttf are still up, since both are needed to release what the
// maps own.
TextTextures::~TextTextures() {
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* TextTextures::Font(int pointSize) {
    // One failed open, at whatever size, turns off every size from then on, so the warning is
    // logged once.
    if (fontMissing_) return nullptr;
    auto it = fonts_.find(pointSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), pointSize);
    if (!f) {
        engine::Log::Warning("Font " + fontPath_ + " could not be opened: " + TTF_GetError() + "; text is not drawn");
        fontMissing_ = true;
        return nullptr;
    }
    fonts_[pointSize] = f;
    return f;
}

int TextTextures::PointSizeFor(float pixelHeight) {
    if (heightPerPoint_ <= 0) {
        TTF_Font* ref = Font(kReferencePoints);
        if (!ref) return 0;
        heightPerPoint_ = static_cast<float>(TTF_FontHeight(ref)) / kReferencePoints;
    }
    // If 100 points measure 120 pixels, a point is 1.2 pixels, and a height of 30 gives 25 points.
    return std::clamp(static_cast<int>(std::lround(pixelHeight / heightPerPoint_)), 1, kMaxPoints);
}

const TextTextures::Text* TextTextures::Get(const std::string& text, float pixelHeight, int wrapAlign) {
    // Written as a negated test so that NaN is turned away too.
    if (text.empty() || !(pixelHeight > 0)) return nullptr;
    int points = PointSizeFor(pixelHeight);
    TTF_Font* font = points > 0 ? Font(points) : nullptr;
    if (!font) return nullptr;
    auto key = std::make_tuple(text, points, wrapAlign);
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    // The alignment is a setting of the font, shared by all texts of this size, so it is set
    // before each render.
    TTF_SetFontWrappedAlign(font, wrapAlign);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!s) {
        engine::Log::Warning("Text \"" + text + "\" could not be rendered: " + TTF_GetError());
        return nullptr;
    }
    Text t;
    t.texture = SDL_CreateTextureFromSurface(renderer_, s);
    t.w = s->w;
    t.h = s->h;
    t.lineHeight = static_cast<float>(TTF_FontHeight(font));
    t.lastUsed = frame_;
    SDL_FreeSurface(s);
    if (!t.texture) return nullptr;
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    // Map nodes do not move, so the pointer outlives later insertions, until EndFrame erases the
    // entry.
    return &(texts_[key] = t);
}

void TextTextures::EndFrame() {
    ++frame_;
    // Sweeping every 60 frames, a text last used at frame 10 stays at 300 (age 290) and goes at
    // 360.
    if (frame_ % 60 != 0) return;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sdlback
