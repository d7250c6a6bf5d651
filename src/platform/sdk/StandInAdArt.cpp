/*
 * Draws each ad as layers: a backdrop or strip where there is one, then the picture, the captions
 * and the badge, with the close button last on a full-screen ad. The sprites are loaded once in
 * the constructor and shared by the drawing methods and PrepareFullscreen. Sizes follow from the
 * rects passed in, so the caller decides the layout.
 */
#include "platform/sdk/StandInAdArt.h"

#include <algorithm>
#include <vector>

namespace sdk {

namespace {
constexpr engine::Color kInk{0.29f, 0.17f, 0.10f, 1};
constexpr engine::Color kBadge{1.0f, 0.82f, 0.25f, 1};
constexpr engine::Color kBackdrop{0.17f, 0.10f, 0.06f, 1};
constexpr engine::Color kSky{0.43f, 0.78f, 0.94f, 1};

// fx and fy place the text as fractions of the rect, and fh is the text size as a fraction of its
// height. In a 640 by 100 rect at the origin, 0.5, 0.5 and 0.36 give size 36 at (320, 50).
void Caption(engine::IRenderer& r, const char* text, const PixelRect& c, float fx, float fy, float fh, engine::Color color) {
    r.DrawText(text, c.h * fh, {c.x + c.w * fx, c.y + c.h * fy}, color, engine::TextAlign::Center);
}
}  // namespace

StandInAdArt::StandInAdArt(engine::Assets& assets)
    : banner_(assets.LoadSprite("sprites/ads/banner.svg")),
      mrec_(assets.LoadSprite("sprites/ads/mrec.svg")),
      interstitial_(assets.LoadSprite("sprites/ads/interstitial.svg")),
      appOpen_(assets.LoadSprite("sprites/ads/app_open.svg")),
      close_(assets.LoadSprite("sprites/ads/close.svg")) {}

void StandInAdArt::DrawPicture(engine::IRenderer& r, const engine::SpriteRef& sprite, const PixelRect& rect,
                               engine::Color fallback) {
    if (sprite) r.DrawSprite(*sprite, ToQuad(rect), engine::Color::White());
    else r.DrawQuad(ToQuad(rect), fallback);
}

// All measures scale with height: a height of 20 gives an inset of 6, a width of 34 and text of
// size 14.
void StandInAdArt::DrawBadge(engine::IRenderer& r, const PixelRect& creative, float height) {
    float inset = height * 0.3f;
    PixelRect badge{creative.x + inset, creative.y + inset, height * 1.7f, height};
    r.DrawQuad(ToQuad(badge), kBadge);
    r.DrawText("AD", height * 0.7f, badge.Center(), kInk, engine::TextAlign::Center);
}

void StandInAdArt::DrawBanner(engine::IRenderer& r, const PixelRect& strip, const PixelRect& creative,
                              engine::Color background) const {
    if (background.a > 0) r.DrawQuad(ToQuad(strip), background);
    DrawPicture(r, banner_, creative, kSky);
    Caption(r, "Tidy Garden", creative, 0.5f, 0.5f, 0.36f, kInk);
    // The floor of 12 applies to creatives lower than about 46; a height of 100 gives a badge of
    // 26.
    DrawBadge(r, creative, std::max(12.0f, creative.h * 0.26f));
}

void StandInAdArt::DrawMRec(engine::IRenderer& r, const PixelRect& creative) const {
    DrawPicture(r, mrec_, creative, kSky);
    Caption(r, "Tidy Garden", creative, 0.5f, 0.11f, 0.1f, kInk);
    Caption(r, "Play free", creative, 0.5f, 0.88f, 0.08f, engine::Color::White());
    DrawBadge(r, creative, std::max(14.0f, creative.h * 0.08f));
}

void StandInAdArt::DrawFullscreen(engine::IRenderer& r, FullscreenFormat format, const PixelRect& screen,
                                  const PixelRect& creative, const PixelRect& close) const {
    // The backdrop fills the whole screen, so the game does not show in the bars beside a creative
    // of another aspect.
    r.DrawQuad(ToQuad(screen), kBackdrop);
    bool appOpen = format == FullscreenFormat::AppOpen;
    DrawPicture(r, appOpen ? appOpen_ : interstitial_, creative, kSky);
    Caption(r, appOpen ? "Bubble Bath" : "Tidy Garden", creative, 0.5f, 0.1f, 0.09f, kInk);
    Caption(r, "Play free", creative, 0.5f, 0.87f, 0.06f, engine::Color::White());
    // The badge is measured and placed on the screen, not on the creative, so it sits in the
    // screen's corner even when there are bars.
    DrawBadge(r, screen, std::max(18.0f, screen.h * 0.05f));
    DrawPicture(r, close_, close, kInk);
}

void StandInAdArt::PrepareFullscreen(engine::IRenderer& r, FullscreenFormat format, const PixelRect& creative,
                                     const PixelRect& close) const {
    std::vector<engine::SpriteWant> wants;
    auto want = [&](const engine::SpriteRef& sprite, const PixelRect& rect) {
        // A missing sprite is skipped, because DrawPicture draws a plain quad for it and there is
        // nothing to make ready.
        if (sprite) wants.push_back({sprite->path, sprite->fullPath, sprite->size, {rect.w, rect.h}});
    };
    want(format == FullscreenFormat::AppOpen ? appOpen_ : interstitial_, creative);
    want(close_, close);
    r.Prepare(wants);
}

}  // namespace sdk
