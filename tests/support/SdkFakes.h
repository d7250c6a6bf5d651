#pragma once
// Steerable stand-ins of the SDK interfaces for tests. They record what the game asked of them
// and never answer on their own: a test decides when a load succeeds, an ad closes, a check
// answers or a fetch completes, and fires the notification itself.
//
//   FakeSdks sdks;          // installed while it lives; declare it before the Harness so the
//   Harness h;              // engine (and the services' unregistering) goes first

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/sdk/Sdk.h"

namespace testing_support {

class FakeAdMediation : public sdk::IAdMediation {
public:
    struct Unit {
        std::string id;  // the unit the game last named
        int loads = 0, shows = 0, hides = 0;
        bool ready = false;    // loaded and not shown since
        bool created = false;  // banner and MREC
        bool visible = false;  // banner and MREC
        std::optional<sdk::AdPosition> position;
    };

    std::string sdkKey;
    bool initializeCalled = false;
    bool initialized = false;
    Unit appOpen, interstitial, banner, mrec;
    std::optional<engine::Color> bannerBackground;
    float bannerHeight = 0;  // pixels the banner's strip takes while it is visible
    std::vector<std::string> calls;  // "LoadInterstitial", "ShowAppOpenAd", ... in order

    void SetSdkKey(const std::string& key) override;
    void Initialize() override;
    bool IsInitialized() const override { return initialized; }
    void LoadAppOpenAd(const std::string& unit) override;
    bool IsAppOpenAdReady(const std::string& unit) const override;
    void ShowAppOpenAd(const std::string& unit) override;
    void LoadInterstitial(const std::string& unit) override;
    bool IsInterstitialReady(const std::string& unit) const override;
    void ShowInterstitial(const std::string& unit) override;
    void CreateBanner(const std::string& unit, sdk::AdPosition position) override;
    void SetBannerBackgroundColor(const std::string& unit, engine::Color color) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;
    float BannerStripHeight(const std::string&) const override { return banner.visible ? bannerHeight : 0.0f; }
    void CreateMRec(const std::string& unit, sdk::AdPosition position) override;
    void ShowMRec(const std::string& unit) override;
    void HideMRec(const std::string& unit) override;

    int Count(const std::string& call) const;  // how often `call` is in `calls`

    // The SDK's answers, each firing its notification (ad information from AdInfoOf).
    void FinishInitialization();
    void InterstitialLoads();
    void InterstitialFailsToLoad(sdk::AdErrorCode code = sdk::AdErrorCode::NoFill);
    void InterstitialDisplays();
    void InterstitialFailsToDisplay(sdk::AdErrorCode code = sdk::AdErrorCode::AdDisplayFailed);
    void InterstitialCloses(const std::string& network = "TestNetwork");
    void AppOpenLoads();
    void AppOpenFailsToLoad(sdk::AdErrorCode code = sdk::AdErrorCode::NoFill);
    void AppOpenDisplays();
    void AppOpenCloses();
    void BannerLoads();
    void MRecLoads();

    sdk::AdInfo AdInfoOf(const Unit& unit, const std::string& format, const std::string& network = "TestNetwork",
                         double revenue = 0) const;
};

class FakeAnalytics : public sdk::IAnalytics {
public:
    struct Logged {
        std::string name;
        std::vector<sdk::AnalyticsParameter> parameters;
    };

    std::vector<Logged> events;
    int dependencyChecks = 0;

    void CheckAndFixDependencies(std::function<void(sdk::DependencyStatus)> done) override;
    void LogEvent(const std::string& name, const std::vector<sdk::AnalyticsParameter>& parameters) override;

    // Answers every check asked so far.
    void AnswerDependencies(sdk::DependencyStatus status = sdk::DependencyStatus::Available);
    bool CheckPending() const { return !pending_.empty(); }
    std::vector<std::string> Names() const;  // of the logged events, in order

private:
    std::vector<std::function<void(sdk::DependencyStatus)>> pending_;
};

class FakeRemoteConfig : public sdk::IRemoteConfigService {
public:
    std::map<std::string, std::int64_t> defaults;  // as last set
    std::map<std::string, std::int64_t> remote;    // what the service holds; a fetch takes it
    std::map<std::string, std::int64_t> active;    // what an activation made current
    // How the next fetch ends: its outcome and the last-fetch information it leaves.
    sdk::TaskOutcome fetchOutcome = sdk::TaskOutcome::Completed;
    sdk::ConfigInfo fetchInfo{sdk::LastFetchStatus::Success, sdk::FetchFailureReason::Invalid, {}, {}};
    sdk::ConfigInfo info;  // reported now
    std::vector<std::chrono::seconds> fetchCacheExpirations;
    int activations = 0;

    void SetDefaultsAsync(const std::map<std::string, std::int64_t>& values, std::function<void()> done) override;
    void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(sdk::TaskOutcome)> done) override;
    sdk::ConfigInfo Info() const override { return info; }
    void ActivateAsync(std::function<void(bool changed)> done) override;
    std::int64_t GetLong(const std::string& key) const override;

    // Completions run only when the test says so, oldest first; one may queue the next.
    bool Pending() const { return !pending_.empty(); }
    bool CompleteNext();
    void CompleteAll();

private:
    std::deque<std::function<void()>> pending_;
    std::map<std::string, std::int64_t> fetched_;
};

class FakeDevice : public sdk::IDevice {
public:
    bool internet = true;
    std::string id = "fake-device-0001";
    sdk::Platform platform = sdk::Platform::Desktop;
    std::string language = "English";
    std::chrono::system_clock::time_point utc = Utc(2024, 6, 1, 9, 0, 0);
    std::chrono::minutes utcOffset{120};
    double realtime = 0;
    // With this on, all three clocks also move with the engine's game time.
    bool followGameTime = false;

    bool InternetReachable() const override { return internet; }
    std::string UniqueIdentifier() const override { return id; }
    sdk::Platform RunningPlatform() const override { return platform; }
    std::string SystemLanguage() const override { return language; }
    std::chrono::system_clock::time_point UtcNow() const override;
    std::chrono::system_clock::time_point LocalNow() const override;
    double RealtimeSinceStartup() const override;

    void Advance(double seconds);  // every clock
    static std::chrono::system_clock::time_point Utc(int year, int month, int day, int hour, int minute, int second);

private:
    std::chrono::system_clock::duration GameTime() const;
};

// All four fakes, installed as the current SDKs while this lives (the review service that was
// installed stays); the previous services come back after.
struct FakeSdks {
    FakeSdks();
    ~FakeSdks();
    FakeSdks(const FakeSdks&) = delete;
    FakeSdks& operator=(const FakeSdks&) = delete;

    FakeAdMediation ads;
    FakeAnalytics analytics;
    FakeRemoteConfig remoteConfig;
    FakeDevice device;

private:
    sdk::Services previous_;
};

// Forgets the services' instances of an earlier engine and restores the built-in durations;
// call it before each test that uses AdsManager, FirebaseLogger or RemoteConfig.
void ResetServicesForTests();

}  // namespace testing_support
