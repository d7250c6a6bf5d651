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
constexpr int kFlatTexels = 256 * 256;  // the largest picture looked at for being of one colour

}  // namespace

static void SetTint(SDL_Texture* texture, SDL_Color color) {
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    if (r != color.r || g != color.g || b != color.b) SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_GetTextureAlphaMod(texture, &a);
    if (a != color.a) SDL_SetTextureAlphaMod(texture, color.a);
}

// The whole pixels SDL's software renderer fills for a rect: it drops each figure's fraction.
static SDL_Rect Truncated(const SDL_FRect& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

// Sets a texture to hand on its pixels as they are (no tint, no blend) and puts back what it had.
class PlainTexture {
public:
    explicit PlainTexture(SDL_Texture* t) : t_(t) {
        SDL_GetTextureColorMod(t_, &r_, &g_, &b_);
        SDL_GetTextureAlphaMod(t_, &a_);
        SDL_GetTextureBlendMode(t_, &blend_);
        SDL_SetTextureBlendMode(t_, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(t_, 255, 255, 255);
        SDL_SetTextureAlphaMod(t_, 255);
    }
    ~PlainTexture() {
        SDL_SetTextureBlendMode(t_, blend_);
        SDL_SetTextureColorMod(t_, r_, g_, b_);
        SDL_SetTextureAlphaMod(t_, a_);
    }
    PlainTexture(const PlainTexture&) = delete;
    PlainTexture& operator=(const PlainTexture&) = delete;

private:
    SDL_Texture* t_;
    Uint8 r_ = 255, g_ = 255, b_ = 255, a_ = 255;
    SDL_BlendMode blend_ = SDL_BLENDMODE_NONE;
};

// One colour: a rect of it blended by the renderer's own fill, tinted by `tint`.
static bool FillFlat(SDL_Renderer* renderer, SDL_Color c, SDL_Color tint, const SDL_Rect& at) {
    auto mul = [](Uint8 a, Uint8 b) { return static_cast<Uint8>((a * b + 127) / 255); };
    SDL_Color fill{mul(c.r, tint.r), mul(c.g, tint.g), mul(c.b, tint.b), mul(c.a, tint.a)};
    if (fill.a == 0) return true;
    Uint8 dr = 0, dg = 0, db = 0, da = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawColor(renderer, &dr, &dg, &db, &da);
    SDL_GetRenderDrawBlendMode(renderer, &blend);
    SDL_SetRenderDrawBlendMode(renderer, fill.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, fill.r, fill.g, fill.b, fill.a);
    bool ok = SDL_RenderFillRect(renderer, &at) == 0;
    SDL_SetRenderDrawColor(renderer, dr, dg, db, da);
    SDL_SetRenderDrawBlendMode(renderer, blend);
    return ok;
}

// The one colour of every texel of `from`, if it has one; small pictures only, read once.
std::optional<SDL_Color> TurnedCopies::Flat(SDL_Texture* texture, const SDL_Rect& from) {
    if (from.w <= 0 || from.h <= 0 || from.w * from.h > kFlatTexels) return std::nullopt;
    SDL_Texture* out = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, from.w, from.h);
    if (!out) return std::nullopt;
    std::vector<Uint32> texels(static_cast<std::size_t>(from.w) * static_cast<std::size_t>(from.h));
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    bool ok;
    {
        PlainTexture plain(texture);
        SDL_Rect inside{0, 0, from.w, from.h};
        ok = SDL_SetRenderTarget(renderer_, out) == 0 && SDL_RenderCopy(renderer_, texture, &from, &inside) == 0 &&
             SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, texels.data(), from.w * 4) == 0;
        SDL_SetRenderTarget(renderer_, before);
    }
    SDL_DestroyTexture(out);
    if (!ok || std::any_of(texels.begin(), texels.end(), [&](Uint32 t) { return t != texels[0]; })) return std::nullopt;
    Uint32 p = texels[0];
    return SDL_Color{static_cast<Uint8>(p >> 16), static_cast<Uint8>(p >> 8), static_cast<Uint8>(p), static_cast<Uint8>(p >> 24)};
}

// Resized, not turned: what is kept is the part on screen, resized; of a picture of one colour
// (a cover, a curtain), only that colour.
template <class Otherwise>
bool TurnedCopies::DrawUpright(const std::string& name, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                               SDL_Color color, Otherwise otherwise) {
    SDL_Rect from, to;
    if (!OnScreen(src, dst, from, to)) return true;
    auto resized = [&] { return Resized(texture, from, to, color, otherwise); };
    std::size_t need = static_cast<std::size_t>(to.w) * static_cast<std::size_t>(to.h) * 4;
    if (name.empty() || static_cast<double>(need) > static_cast<double>(budget_) * 3.0 / 8.0) return resized();
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // No angle, and a flip of -1 that no turned copy has.
    Key key{name, tw, th, from.x, from.y, from.w, from.h, static_cast<std::uint32_t>(to.w), static_cast<std::uint32_t>(to.h), 0, -1};
    auto [it, fresh] = copies_.try_emplace(key);
    Copy& c = it->second;
    c.usedAt = frame_;
    if (fresh) return resized();
    if (!c.texture && !c.flat) {
        if (!c.looked) {
            c.looked = true;
            if (std::optional<SDL_Color> flat = Flat(texture, from)) {
                c.flat = true;
                c.color = *flat;
                return FillFlat(renderer_, c.color, color, to);
            }
        }
        // A frame makes a screen's worth of copies at most; the rest wait for the next one.
        if (madeThisFrame_ > 0 && static_cast<double>(madeThisFrame_ + need) > static_cast<double>(budget_) / 4) return resized();
        if (!MakeRoom(need)) return resized();
        std::optional<Copy> made = Make(texture, from, static_cast<float>(to.w), static_cast<float>(to.h), 0.0, SDL_FLIP_NONE);
        if (!made) return resized();
        c = *made;
        c.looked = true;
        bytes_ += c.bytes;
        madeThisFrame_ += c.bytes;
    }
    if (c.flat) return FillFlat(renderer_, c.color, color, to);
    SetTint(c.texture, color);
    return SDL_RenderCopy(renderer_, c.texture, nullptr, &to) == 0;
}

bool TurnedCopies::Draw(const std::string& name, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                        double angle, int flip, SDL_Color color) {
    int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    if (w <= 0 || h <= 0) return true;
    bool upright = angle == 0.0;
    double rad = angle * kPi / 180.0, cs = std::fabs(std::cos(rad)), sn = std::fabs(std::sin(rad));
    // Wholly off screen, turned or not, it is not drawn: SDL would turn it all the same.
    {
        SDL_Rect view{0, 0, 0, 0};
        SDL_RenderGetViewport(renderer_, &view);
        double cx = dst.x + dst.w * 0.5, cy = dst.y + dst.h * 0.5;
        double ex = 0.5 * (dst.w * cs + dst.h * sn) + kMargin, ey = 0.5 * (dst.w * sn + dst.h * cs) + kMargin;
        if (cx + ex < 0 || cy + ey < 0 || cx - ex > view.w || cy - ey > view.h) return true;
    }
    auto direct = [&] {
        SetTint(texture, color);
        return SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip)) == 0;
    };
    if (upright && flip == SDL_FLIP_NONE) return DrawUpright(name, texture, src, dst, color, direct);
    if (name.empty()) return direct();
    // Too big to keep among the others: turned as it is drawn.
    int margin = upright ? 0 : kMargin;
    if ((w * cs + h * sn + 2 * margin) * (w * sn + h * cs + 2 * margin) * 4 > static_cast<double>(budget_) / 8) return direct();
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
    // An angle or size seen once may be a turn or a zoom that never stops: a copy is made the
    // second time.
    if (fresh) return direct();
    if (!c.texture) {
        // With the budget full of copies drawn in the last frames, more copies would only push
        // each other out.
        std::size_t need = static_cast<std::size_t>((w * cs + h * sn + 2 * margin + 1) * (w * sn + h * cs + 2 * margin + 1) * 4);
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

// Of a picture reaching past the screen's edge only the part on screen is resized, with two
// texels to spare on each side so the samples at its edges blend with their neighbours as they
// would in the whole picture (SDL would resize the whole of it into a surface it makes, and
// zeroes, for this one copy). False: nothing of it is on screen.
bool TurnedCopies::OnScreen(const SDL_Rect& src, const SDL_FRect& dst, SDL_Rect& from, SDL_Rect& to) const {
    SDL_Rect at = Truncated(dst);
    if (at.w <= 0 || at.h <= 0 || src.w <= 0 || src.h <= 0) return false;
    SDL_Rect view{0, 0, 0, 0};
    SDL_RenderGetViewport(renderer_, &view);
    view.x = view.y = 0;
    SDL_Rect seen;
    if (!SDL_IntersectRect(&at, &view, &seen)) return false;
    from = src;
    to = at;
    // One axis: the texels [s0, s0 + sw) drawn on the pixels [a0, a0 + aw), of which
    // [v0, v0 + vw) are on screen.
    auto part = [](int s0, int sw, int a0, int aw, int v0, int vw, int& f0, int& fw, int& t0, int& tw) {
        if (v0 == a0 && vw == aw) return;
        double k = static_cast<double>(aw) / sw;  // pixels a texel
        int lo = std::max(0, static_cast<int>(std::floor((v0 - a0) / k)) - 2);
        int hi = std::min(sw, static_cast<int>(std::ceil((v0 + vw - a0) / k)) + 2);
        f0 = s0 + lo;
        fw = hi - lo;
        t0 = a0 + static_cast<int>(std::lround(lo * k));
        tw = (hi == sw ? a0 + aw : a0 + static_cast<int>(std::lround(hi * k))) - t0;
    };
    part(src.x, src.w, at.x, at.w, seen.x, seen.w, from.x, from.w, to.x, to.w);
    part(src.y, src.h, at.y, at.h, seen.y, seen.h, from.y, from.h, to.y, to.h);
    return to.w > 0 && to.h > 0 && from.w > 0 && from.h > 0;
}

bool TurnedCopies::DrawResized(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color color) {
    SDL_Rect from, to;
    if (!OnScreen(src, dst, from, to)) return true;
    return Resized(texture, from, to, color, [&] {
        SetTint(texture, color);
        return SDL_RenderCopyF(renderer_, texture, &src, &dst) == 0;
    });
}

// Resized into the scratch texture without blending, as SDL resizes into the surface it makes
// for the purpose, and blended from there at its own size.
template <class Otherwise>
bool TurnedCopies::Resized(SDL_Texture* texture, const SDL_Rect& from, const SDL_Rect& to, SDL_Color color,
                           Otherwise otherwise) {
    Uint32 format = 0;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    if (!Scratch(format, to.w, to.h)) return otherwise();
    SDL_Rect inside{0, 0, to.w, to.h};
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    bool ok;
    {
        PlainTexture plain(texture);
        ok = SDL_SetRenderTarget(renderer_, scratch_) == 0 && SDL_RenderCopy(renderer_, texture, &from, &inside) == 0;
        // Drawn before the target changes back: the texture's settings go back with `plain`.
        SDL_SetRenderTarget(renderer_, before);
    }
    if (!ok) return false;
    SetTint(scratch_, color);
    return SDL_RenderCopy(renderer_, scratch_, &inside, &to) == 0;
}

bool TurnedCopies::Scratch(Uint32 format, int w, int h) {
    if (scratch_ && format == scratchFormat_ && w <= scratchW_ && h <= scratchH_) return true;
    int nw = std::max(w, format == scratchFormat_ ? scratchW_ : 0), nh = std::max(h, format == scratchFormat_ ? scratchH_ : 0);
    if (static_cast<double>(nw) * nh * 4 > static_cast<double>(budget_) / 2) return false;
    if (scratch_) SDL_DestroyTexture(scratch_);
    scratchW_ = scratchH_ = 0;
    scratch_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, nw, nh);
    if (!scratch_) return false;
    SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_BLEND);
    scratchFormat_ = format;
    scratchW_ = nw;
    scratchH_ = nh;
    return true;
}

std::optional<TurnedCopies::Copy> TurnedCopies::Make(SDL_Texture* texture, const SDL_Rect& src, float fw, float fh,
                                                     double angle, int flip) {
    int w = static_cast<int>(fw), h = static_cast<int>(fh);
    double rad = angle * kPi / 180.0, c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
    int margin = angle == 0.0 ? 0 : kMargin;  // upright, SDL fills exactly the truncated rect
    int bw = angle == 0.0 ? w : static_cast<int>(std::ceil(w * c + h * s)) + 2 * margin;
    int bh = angle == 0.0 ? h : static_cast<int>(std::ceil(w * s + h * c)) + 2 * margin;
    bw = std::max(bw, w + 2 * margin);  // the picture's own rect lies inside it too
    bh = std::max(bh, h + 2 * margin);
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
    madeThisFrame_ = 0;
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

TurnedCopies::~TurnedCopies() {
    Clear();
    if (scratch_) SDL_DestroyTexture(scratch_);
}

}  // namespace sdlback
