#include "platform/sdl/TurnedCopies.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <vector>

namespace sdlback {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr int kMargin = 4;  // pixels around the turned picture, for SDL's rounding of its bounds

}  // namespace

static void SetTint(SDL_Texture* texture, SDL_Color color) {
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    if (r != color.r || g != color.g || b != color.b) SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_GetTextureAlphaMod(texture, &a);
    if (a != color.a) SDL_SetTextureAlphaMod(texture, color.a);
}

bool TurnedCopies::Draw(const std::string& name, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                        double angle, int flip, SDL_Color color) {
    int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    if (w <= 0 || h <= 0) return true;
    auto direct = [&] {
        SetTint(texture, color);
        return SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip)) == 0;
    };
    // Too big to keep among the others: turned as it is drawn.
    double rad = angle * kPi / 180.0, cs = std::fabs(std::cos(rad)), sn = std::fabs(std::sin(rad));
    if ((w * cs + h * sn + 2 * kMargin) * (w * sn + h * cs + 2 * kMargin) * 4 > static_cast<double>(budget_) / 8) return direct();
    // A corner half the diagonal away moves by that times the step: at most half a pixel.
    double radius = 0.5 * std::sqrt(static_cast<double>(w) * w + static_cast<double>(h) * h);
    double step = std::clamp(0.5 / radius * 180.0 / kPi, 0.05, 1.0);
    long steps = std::lround(angle / step);
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // The drawn size to the bit: SDL turns about the centre of the unrounded rectangle.
    Key key{name, tw, th, src.x, src.y, src.w, src.h, std::bit_cast<std::uint32_t>(dst.w), std::bit_cast<std::uint32_t>(dst.h), steps, flip};
    auto [it, fresh] = copies_.try_emplace(key);
    Copy& c = it->second;
    c.usedAt = frame_;
    // An angle seen once may be a turn that never stops: a copy is made the second time.
    if (fresh) return direct();
    if (!c.texture) {
        // With the budget full of copies drawn in the last frames, more copies would only push
        // each other out.
        std::size_t need = static_cast<std::size_t>((w * cs + h * sn + 2 * kMargin + 1) * (w * sn + h * cs + 2 * kMargin + 1) * 4);
        if (!MakeRoom(need)) return direct();
        std::optional<Copy> made = Make(texture, src, dst.w, dst.h, static_cast<double>(steps) * step, flip);
        if (!made) return direct();
        c = *made;
        bytes_ += c.bytes;
    }
    SetTint(c.texture, color);
    SDL_Rect at{static_cast<int>(dst.x) - c.ox, static_cast<int>(dst.y) - c.oy, c.w, c.h};
    return SDL_RenderCopy(renderer_, c.texture, nullptr, &at) == 0;
}

std::optional<TurnedCopies::Copy> TurnedCopies::Make(SDL_Texture* texture, const SDL_Rect& src, float fw, float fh,
                                                     double angle, int flip) {
    int w = static_cast<int>(fw), h = static_cast<int>(fh);
    double rad = angle * kPi / 180.0, c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
    int bw = static_cast<int>(std::ceil(w * c + h * s)) + 2 * kMargin;
    int bh = static_cast<int>(std::ceil(w * s + h * c)) + 2 * kMargin;
    bw = std::max(bw, w + 2 * kMargin);  // the picture's own rect lies inside it too
    bh = std::max(bh, h + 2 * kMargin);
    SDL_Texture* out = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, bw, bh);
    if (!out) return std::nullopt;
    SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);

    Uint8 dr = 0, dg = 0, db = 0, da = 0, r = 0, g = 0, b = 0, a = 0;
    SDL_BlendMode drawBlend = SDL_BLENDMODE_NONE, blend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawColor(renderer_, &dr, &dg, &db, &da);
    SDL_GetRenderDrawBlendMode(renderer_, &drawBlend);
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);

    SDL_SetRenderTarget(renderer_, out);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // Without blending the turned pixels land as they are, their alpha kept for the copy's blend.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    Copy made{out, (bw - w) / 2, (bh - h) / 2, bw, bh, static_cast<std::size_t>(bw) * static_cast<std::size_t>(bh) * 4, frame_};
    SDL_FRect at{static_cast<float>(made.ox), static_cast<float>(made.oy), fw, fh};
    bool ok = SDL_RenderCopyExF(renderer_, texture, &src, &at, angle, nullptr, static_cast<SDL_RendererFlip>(flip)) == 0;
    SDL_SetRenderTarget(renderer_, before);

    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_SetRenderDrawColor(renderer_, dr, dg, db, da);
    SDL_SetRenderDrawBlendMode(renderer_, drawBlend);
    if (!ok) {
        SDL_DestroyTexture(out);
        return std::nullopt;
    }
    return made;
}

bool TurnedCopies::MakeRoom(std::size_t need) {
    if (bytes_ + need <= budget_) return true;
    std::vector<std::map<Key, Copy>::iterator> byAge;
    std::size_t freeable = 0;
    for (auto it = copies_.begin(); it != copies_.end(); ++it)
        if (it->second.texture && it->second.usedAt + 1 < frame_) {
            byAge.push_back(it);
            freeable += it->second.bytes;
        }
    if (bytes_ - freeable + need > budget_) return false;
    std::sort(byAge.begin(), byAge.end(), [](auto x, auto y) { return x->second.usedAt < y->second.usedAt; });
    for (auto it : byAge) {
        if (bytes_ + need <= budget_) break;
        bytes_ -= it->second.bytes;
        SDL_DestroyTexture(it->second.texture);
        copies_.erase(it);
    }
    return true;
}

void TurnedCopies::Tick() {
    // Angles seen once and not again for a while are forgotten.
    if (++frame_ % 64 != 0) return;
    std::erase_if(copies_, [&](const auto& kv) { return !kv.second.texture && kv.second.usedAt + 64 < frame_; });
}

void TurnedCopies::Clear() {
    for (auto& [key, c] : copies_)
        if (c.texture) SDL_DestroyTexture(c.texture);
    copies_.clear();
    bytes_ = 0;
}

}  // namespace sdlback
