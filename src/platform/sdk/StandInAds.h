#pragma once
// The ad mediation SDK on the desktop: our own house ads, drawn over the game.
//
// Banner: a strip across the screen in the banner's background colour with a small creative in
// it; MREC: a 300x250-shaped creative; interstitial and app-open: the whole screen with a close
// button at the top right. A full-screen ad pauses the app as it does on a phone: opening sets
// the engine paused and then delivers "displayed"; closing resumes the engine first (the
// components hear OnApplicationPause(false)) and only then delivers "hidden".
//
// Loads answer after a latency with fill, failures and error codes from <data-dir>/ads.json
// (see StandInAdSettings.h); without internet every load fails with NoNetwork. Every
// notification is delivered on the main thread at a frame start; random decisions use the
// run's engine::Random, so a seeded run repeats.

#include <cstdint>
#include <map>
#include <string>

#include "platform/engine/Backend.h"
#include "platform/sdk/Ads.h"
#include "platform/sdk/StandInAdArt.h"
#include "platform/sdk/StandInAdSettings.h"
#include "platform/sdk/StandInLayout.h"

namespace engine {
class Engine;
}

namespace sdk {

class IDevice;
class StandInDispatcher;

class StandInAds : public IAdMediation, public engine::IOverlay {
public:
    StandInAds(engine::Engine& engine, StandInDispatcher& dispatcher, const IDevice& device, const std::string& dataDir,
               double defaultAutoClose = 0);
    ~StandInAds() override;

    void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }

    void LoadAppOpenAd(const std::string& unit) override { LoadFullscreen(appOpen_, unit); }
    bool IsAppOpenAdReady(const std::string& unit) const override { return Ready(appOpen_, unit); }
    void ShowAppOpenAd(const std::string& unit) override { ShowFullscreen(appOpen_, unit); }

    void LoadInterstitial(const std::string& unit) override { LoadFullscreen(interstitial_, unit); }
    bool IsInterstitialReady(const std::string& unit) const override { return Ready(interstitial_, unit); }
    void ShowInterstitial(const std::string& unit) override { ShowFullscreen(interstitial_, unit); }

    void CreateBanner(const std::string& unit, AdPosition position) override { CreateView(banner_, unit, position); }
    void SetBannerBackgroundColor(const std::string& unit, engine::Color color) override;
    void ShowBanner(const std::string& unit) override { SetViewShown(banner_, unit, true); }
    void HideBanner(const std::string& unit) override { SetViewShown(banner_, unit, false); }
    float BannerStripHeight(const std::string& unit) const override;

    void CreateMRec(const std::string& unit, AdPosition position) override { CreateView(mrec_, unit, position); }
    void ShowMRec(const std::string& unit) override { SetViewShown(mrec_, unit, true); }
    void HideMRec(const std::string& unit) override { SetViewShown(mrec_, unit, false); }

    void DrawOverlay(engine::IRenderer& renderer) override;
    bool OnPointer(const engine::PointerEvent& e) override;

    // What is on screen now, in pixels from the top left; for tests and the inspector.
    bool BannerVisible(const std::string& unit) const { return ViewVisible(banner_, unit); }
    bool MRecVisible(const std::string& unit) const { return ViewVisible(mrec_, unit); }
    FullscreenFormat FullscreenShowing() const;
    std::string FullscreenUnit() const;
    PixelRect BannerRect(const std::string& unit) const { return ViewRect(banner_, unit); }  // the creative
    PixelRect BannerStripRect(const std::string& unit) const;
    PixelRect MRecRect(const std::string& unit) const { return ViewRect(mrec_, unit); }
    PixelRect CloseButtonRect() const;  // empty while no full-screen ad is up
    bool CloseFullscreen();             // as a press on the close button; false when none is up
    const AdSettings& Settings() const { return settings_; }

private:
    struct FullscreenSlot {
        bool loading = false;
        bool ready = false;
    };
    struct ViewUnit {
        AdPosition position = AdPosition::BottomCenter;
        engine::Color background = engine::Color::Clear();
        bool loaded = false, shown = false, impressed = false;
    };
    struct Format {
        const char* code = "";  // the ad information's format
        AdFormatSettings* settings = nullptr;
        int loadsStarted = 0;
    };
    struct Fullscreen : Format {
        FullscreenFormat kind = FullscreenFormat::None;
        std::map<std::string, FullscreenSlot> units;
        Event<const std::string&, const AdInfo&>* loaded = nullptr;
        Event<const std::string&, const AdError&>* loadFailed = nullptr;
        Event<const std::string&, const AdInfo&>* displayed = nullptr;
        Event<const std::string&, const AdError&, const AdInfo&>* displayFailed = nullptr;
        Event<const std::string&, const AdInfo&>* hidden = nullptr;
        Event<const std::string&, const AdInfo&>* revenuePaid = nullptr;
    };
    struct View : Format {
        const char* name = "";  // in the operations' names: "Banner", "MRec"
        std::map<std::string, ViewUnit> units;
        Event<const std::string&, const AdInfo&>* loaded = nullptr;
        Event<const std::string&, const AdError&>* loadFailed = nullptr;
        Event<const std::string&, const AdInfo&>* clicked = nullptr;
        Event<const std::string&, const AdInfo&>* revenuePaid = nullptr;
    };
    enum class Phase { None, Opening, Up, Closing };
    struct Showing {
        Phase phase = Phase::None;
        Fullscreen* format = nullptr;
        std::string unit;
        AdInfo info;
        std::uint64_t serial = 0;
    };

    AdInfo InfoFor(const Format& f, const std::string& unit) const;
    int StartLoad(Format& f, const std::string& unit);
    bool LoadFails(const Format& f, int attempt, AdError& error) const;
    void LoadFullscreen(Fullscreen& f, const std::string& unit);
    bool Ready(const Fullscreen& f, const std::string& unit) const;
    void ShowFullscreen(Fullscreen& f, const std::string& unit);
    void OpenFullscreen();
    void FinishClose();
    void CreateView(View& v, const std::string& unit, AdPosition position);
    void LoadView(View& v, const std::string& unit);
    void SetViewShown(View& v, const std::string& unit, bool shown);
    void CountImpression(View& v, const std::string& unit, ViewUnit& u);
    ViewUnit* FindView(View& v, const std::string& unit, const std::string& operation);
    bool ViewVisible(const View& v, const std::string& unit) const;
    PixelRect ViewRect(const View& v, const std::string& unit) const;
    bool PressOnView(View& v, float x, float y);
    float ScreenW() const;
    float ScreenH() const;

    engine::Engine& engine_;
    StandInDispatcher& dispatcher_;
    const IDevice& device_;
    AdSettings settings_;
    StandInAdArt art_;
    std::string sdkKey_;
    bool initializing_ = false, initialized_ = false;
    Fullscreen interstitial_, appOpen_;
    View banner_, mrec_;
    Showing showing_;
    std::uint64_t showSerial_ = 0;
    bool gestureTaken_ = false;
};

}  // namespace sdk
