#pragma once
// The house-ad creatives the stand-in ad network shows, each marked with an "AD" badge: the
// pictures come from assets/sprites/ads/ (a plain quad stands in when one is missing), the
// captions are drawn as text because the pictures carry none.

#include "platform/engine/Assets.h"
#include "platform/engine/Backend.h"
#include "platform/sdk/StandInLayout.h"

namespace sdk {

enum class FullscreenFormat { None, Interstitial, AppOpen };

class StandInAdArt {
public:
    static constexpr float kBannerAspect = 640.0f / 100.0f;
    static constexpr float kMRecAspect = 300.0f / 250.0f;
    static constexpr float kFullscreenAspect = 1280.0f / 720.0f;

    explicit StandInAdArt(engine::Assets& assets);

    void DrawBanner(engine::IRenderer& r, const PixelRect& strip, const PixelRect& creative, engine::Color background) const;
    void DrawMRec(engine::IRenderer& r, const PixelRect& creative) const;
    void DrawFullscreen(engine::IRenderer& r, FullscreenFormat format, const PixelRect& screen, const PixelRect& creative,
                        const PixelRect& close) const;
    // Has the renderer make ready, in the background, the pictures DrawFullscreen will draw
    // with the same rects, so the frame that shows the ad does not make them.
    void PrepareFullscreen(engine::IRenderer& r, FullscreenFormat format, const PixelRect& creative,
                           const PixelRect& close) const;

private:
    static void DrawBadge(engine::IRenderer& r, const PixelRect& creative, float height);
    static void DrawPicture(engine::IRenderer& r, const engine::SpriteRef& sprite, const PixelRect& rect, engine::Color fallback);

    engine::SpriteRef banner_, mrec_, interstitial_, appOpen_, close_;
};

}  // namespace sdk
