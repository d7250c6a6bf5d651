#pragma once
// Drives the ad mediation SDK: one banner, MREC, app-open and interstitial unit kept loaded,
// shown when the game asks, interstitials paced by the durations in GameConfig, failed
// interstitial loads retried with a growing delay, and every step reported to FirebaseLogger.
// While the banner is on screen the engine's safe area keeps the scene's view clear of it, so
// nothing of any scene lies under the banner.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/sdk/Ads.h"
#include "services/Singleton.h"

class AdsManager : public Singleton<AdsManager> {
public:
    // The fixed ad settings of the app, read from config/ads.json under the asset root.
    struct Settings {
        std::string sdkKey;
        std::string interstitialUnit;
        std::string bannerUnit;
        std::string appOpenUnit;
        std::string mrecUnit;
        std::string adPlatform;  // the mediation service's name, as analytics reports it

        static constexpr const char* kPath = "config/ads.json";
        // False with `error` naming the file and the entry when the file is missing or wrong.
        static bool Load(const std::string& file, Settings& out, std::string& error);
    };

    bool isBannerShowing = false;
    int interstitialRetryAttempt = 0;
    bool isShowAds = false;
    std::chrono::system_clock::time_point lastAdTime{};  // local time, as the device shows it

    void Fields(engine::FieldList& f) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void ShowBanner();
    void HideBanner();
    void ToggleBannerVisibility();
    void ShowMREC();
    void HideMREC();
    bool IsOpenAdsReady() const;
    void ShowOpenAdsFirstOpen();

    void ShowInterstial();
    void ShowInterstialInGame();
    void ShowSometimes();
    bool IsDurationBetweenAdsPassed();
    bool IsInterstialAvaiable() const;

    const Settings& settings() const { return settings_; }
    // False when the settings could not be read or no ad SDK is installed: every call is ignored.
    bool AdsAvailable() const { return ads_ != nullptr; }

private:
    void OnSdkInitialized();
    void InitializeAppOpen();
    void InitializeMRec();
    void InitializeInterstitial();
    void InitializeBanner();

    void LoadInterstitial();
    void OnInterstitialLoaded();
    void OnInterstitialLoadFailed(const sdk::AdError& error);
    void OnInterstitialDisplayFailed(const sdk::AdError& error);
    void OnInterstitialHidden(const sdk::AdInfo& info);
    void OnInterstitialDisplayed();
    void OnAppOpenHidden();
    void OnAppOpenDisplayFailed();
    void ShowOpenAdIfReady();
    void ReportNotAvailable();
    double SecondsSinceLastAd() const;
    void KeepViewClearOfBanner();

    template <class... Args, class F>
    void Listen(sdk::Event<Args...>& event, F handler);

    sdk::IAdMediation* ads_ = nullptr;
    Settings settings_;
    std::vector<std::function<void()>> unsubscribe_;
    int viewHook_ = 0;
};
