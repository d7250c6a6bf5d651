/*
 * Awake sets ads_ only when the SDK, the device and valid settings are all present, and the later
 * steps depend on that pointer. Start subscribes to the initialized event and starts the SDK; that
 * event then sets up app-open, MREC, interstitial and banner in turn. Two shared fields steer what
 * is shown: isShowAds marks a full-screen ad as up, so a resume does not stack another on it, and
 * lastAdTime, moved when an interstitial closes, paces the next one. Closed or failed full-screen
 * ads lead to a new load.
 */
#include "services/AdsManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/DataFile.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/SettingsStore.h"
#include "platform/sdk/Sdk.h"
#include "services/FirebaseLogger.h"
#include "services/GameConfig.h"

TIDY_COMPONENT(AdsManager);

using engine::Log;

namespace {

constexpr std::size_t kSdkKeyLength = 86;
constexpr std::size_t kAdUnitLength = 16;
constexpr int kMaxRetryExponent = 6;

// "0123456789abcdef" passes, while the same text with "ABCDEF" fails at the first capital. The
// cast is needed because std::isdigit is undefined for negative char values.
bool IsAdUnit(const std::string& s) {
    return s.size() == kAdUnitLength &&
           std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f'); });
}

// Reads one text entry; the error names the entry, never its value (the settings stay out of logs).
bool ReadText(const nlohmann::json& doc, const std::string& file, const char* key, std::string& out, std::string& error) {
    // A missing entry and one of another type give the same error, and `out` is left as it was in
    // both cases.
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_string()) {
        error = file + ": \"" + key + "\": expected a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

FirebaseLogger* Analytics() { return FirebaseLogger::Instance(); }

}  // namespace

bool AdsManager::Settings::Load(const std::string& file, Settings& out, std::string& error) {
    constexpr std::uintmax_t kMaxBytes = 64 * 1024;
    std::string text, problem;
    engine::ReadStatus read = engine::ReadDataFile(file, kMaxBytes, text, problem);
    if (read != engine::ReadStatus::Ok) {
        // A missing file gets the bare message; any other read failure adds the reader's own
        // reason in brackets.
        error = file + ": the ad settings file cannot be opened" +
                (read == engine::ReadStatus::Missing ? std::string() : " (" + problem + ")");
        return false;
    }
    nlohmann::json doc;
    // Valid JSON can also be an array or a number, so the object test has to come before any
    // lookup by key.
    if (!engine::ParseJson(text, engine::JsonRules{8, false}, doc, problem) || !doc.is_object()) {
        error = file + ": expected a JSON object of ad settings";
        return false;
    }
    // Filled locally and moved to `out` only after every check has passed, so a failed load leaves
    // the caller's settings untouched.
    Settings s;
    // Pairs each key with the field it fills, so a new ad unit needs only a new row here to be
    // read and checked.
    const std::pair<const char*, std::string*> units[] = {
        {"interstitial_unit", &s.interstitialUnit}, {"banner_unit", &s.bannerUnit},
        {"app_open_unit", &s.appOpenUnit},         {"mrec_unit", &s.mrecUnit}};
    if (!ReadText(doc, file, "sdk_key", s.sdkKey, error)) return false;
    // Only the length is checked: 85 or 87 characters fail, and the message gives the expected
    // count without the key.
    if (s.sdkKey.size() != kSdkKeyLength) {
        error = file + ": \"sdk_key\": expected " + std::to_string(kSdkKeyLength) + " characters";
        return false;
    }
    for (auto& [key, value] : units) {
        if (!ReadText(doc, file, key, *value, error)) return false;
        if (!IsAdUnit(*value)) {
            error = file + ": \"" + key + "\": expected 16 lower-case hexadecimal characters";
            return false;
        }
    }
    if (!ReadText(doc, file, "ad_platform", s.adPlatform, error)) return false;
    out = std::move(s);
    return true;
}

void AdsManager::Fields(engine::FieldList& f) {
    f("isBannerShowing", isBannerShowing);
    f("interstitialRetryAttempt", interstitialRetryAttempt);
    f("isShowAds", isShowAds);
}

// The stored closure keeps a reference to the event, so the event must outlive this component's
// OnDestroy, where the token is used to unsubscribe.
template <class... Args, class F>
void AdsManager::Listen(sdk::Event<Args...>& event, F handler) {
    int token = event.Add(std::move(handler));
    unsubscribe_.push_back([&event, token] { event.Remove(token); });
}

// ---- set-up ----

void AdsManager::Awake() {
    // The retry in OnInterstitialLoadFailed asks for this name through Invoke, so both strings
    // must stay the same.
    RegisterMessage("LoadInterstitial", [this](const engine::MessageArgs&) { LoadInterstitial(); });
    const sdk::Services& services = sdk::Current();
    std::string error;
    if (!services.ads || !services.device)
        Log::Error("AdsManager: no ad mediation SDK or device is installed; ads are off");
    else if (!Settings::Load(engine().assets().Resolve(Settings::kPath), settings_, error))
        Log::Error(error + "; ads are off");
    else
        ads_ = services.ads;
    // Pacing counts from launch. With the default time point the elapsed time would be decades,
    // and the first interstitial would be allowed at once.
    if (services.device) lastAdTime = services.device->LocalNow();
    Log::Warning("Start AdsManager...........");
    if (!ads_) return;
    // At every frame's start, after the SDK's notifications: a banner that loaded, or a screen
    // that changed size, moves the view at once.
    viewHook_ = engine().AddFrameStartHook([this](float) { KeepViewClearOfBanner(); });
    // Shared by the five ad formats below. The logger is looked up at each event, so a missing one
    // just drops the report.
    auto revenue = [](const std::string& unit, const sdk::AdInfo& info) {
        if (FirebaseLogger* log = Analytics()) log->OnAdRevenuePaidEvent(unit, info);
    };
    Listen(ads_->onInterstitialRevenuePaid, revenue);
    Listen(ads_->onRewardedRevenuePaid, revenue);
    Listen(ads_->onBannerRevenuePaid, revenue);
    Listen(ads_->onMRecRevenuePaid, revenue);
    Listen(ads_->onAppOpenRevenuePaid, revenue);
}

void AdsManager::Start() {
    if (!ads_) return;
    // Subscribed before Initialize, so an SDK that reports back during that call is still heard.
    // The key also has to be set first.
    Listen(ads_->onSdkInitialized, [this] { OnSdkInitialized(); });
    ads_->SetSdkKey(settings_.sdkKey);
    ads_->Initialize();
}

void AdsManager::OnDestroy() {
    // The handlers capture `this`, so they must be removed before the object goes away. A
    // viewHook_ of 0 means Awake stopped before adding the hook.
    for (auto& remove : unsubscribe_) remove();
    unsubscribe_.clear();
    if (viewHook_) engine().RemoveFrameStartHook(viewHook_);
    Singleton<AdsManager>::OnDestroy();
}

void AdsManager::OnSdkInitialized() {
    Log::Warning("Ad mediation SDK initialized");
    InitializeAppOpen();
    // With nothing stored the age reads as 0, so the MREC is created until another value is saved.
    if (engine::SettingsStore::GetInt("select_age", 0) == 0) InitializeMRec();
    InitializeInterstitial();
    InitializeBanner();
}

// Subscribes before the first load, so its result cannot be missed; the interstitial set-up
// follows the same order.
void AdsManager::InitializeAppOpen() {
    Listen(ads_->onAppOpenHidden, [this](const std::string&, const sdk::AdInfo&) { OnAppOpenHidden(); });
    Listen(ads_->onAppOpenDisplayFailed, [this](const auto&...) { OnAppOpenDisplayFailed(); });
    Listen(ads_->onAppOpenLoaded, [](const auto&...) { Log::Info("OnAppOpenLoadedEvent........"); });
    Listen(ads_->onAppOpenLoadFailed, [](const auto&...) { Log::Info("OnAppOpenLoadFailEvent........"); });
    ads_->LoadAppOpenAd(settings_.appOpenUnit);
}

void AdsManager::InitializeMRec() {
    Listen(ads_->onMRecLoaded, [](const auto&...) {
        Log::Info(">>>>>>>>OnMRecAdLoadedEvent..........:" + sdk::FormatHHmmss(sdk::Device().LocalNow()));
    });
    Listen(ads_->onMRecLoadFailed, [](const auto&...) { Log::Info(">>>>>>>>OnMRecAdLoadFailedEvent.........."); });
    Listen(ads_->onMRecClicked, [](const auto&...) { Log::Info(">>>>>>>>OnMRecAdClickedEvent.........."); });
    // A second listener on this event: the one added in Awake reports the revenue, this one only
    // logs.
    Listen(ads_->onMRecRevenuePaid, [](const auto&...) { Log::Info(">>>>>>>>OnMRecAdRevenuePaidEvent.........."); });
    Listen(ads_->onMRecExpanded, [](const auto&...) { Log::Info(">>>>>>>>OnMRecAdExpandedEvent.........."); });
    Listen(ads_->onMRecCollapsed, [](const auto&...) { Log::Info(">>>>>>>>OnMRecAdCollapsedEvent.........."); });
    ads_->CreateMRec(settings_.mrecUnit, sdk::AdPosition::CenterLeft);
}

void AdsManager::InitializeInterstitial() {
    Listen(ads_->onInterstitialLoaded, [this](const auto&...) { OnInterstitialLoaded(); });
    Listen(ads_->onInterstitialLoadFailed,
           [this](const std::string&, const sdk::AdError& error) { OnInterstitialLoadFailed(error); });
    Listen(ads_->onInterstitialDisplayFailed,
           [this](const std::string&, const sdk::AdError& error, const sdk::AdInfo&) { OnInterstitialDisplayFailed(error); });
    Listen(ads_->onInterstitialHidden, [this](const std::string&, const sdk::AdInfo& info) { OnInterstitialHidden(info); });
    Listen(ads_->onInterstitialDisplayed, [this](const auto&...) { OnInterstitialDisplayed(); });
    LoadInterstitial();
}

void AdsManager::InitializeBanner() {
    Listen(ads_->onBannerLoaded, [this](const auto&...) {
        // A banner that loads while scene 0 is active is not shown from here.
        if (engine().Scenes().ActiveScene() != 0) ShowBanner();
    });
    ads_->CreateBanner(settings_.bannerUnit, sdk::AdPosition::BottomCenter);
    ads_->SetBannerBackgroundColor(settings_.bannerUnit, engine::Color{0, 0, 0, 1});
}

// ---- interstitial notifications ----

void AdsManager::LoadInterstitial() {
    // The guard matters because this can also be reached by message, even when Awake left ads off.
    if (ads_) ads_->LoadInterstitial(settings_.interstitialUnit);
}

void AdsManager::OnInterstitialLoaded() {
    Log::Warning("Interstitial loaded");
    // A success ends the retry series, so the next failure starts again from the shortest delay.
    interstitialRetryAttempt = 0;
}

// The counter goes up before the delay is worked out, so failures 1, 2 and 3 wait 2, 4 and 8. The
// exponent stops at 6, so from the sixth failure on the wait stays at 64.
void AdsManager::OnInterstitialLoadFailed(const sdk::AdError& error) {
    ++interstitialRetryAttempt;
    double delay = std::pow(2.0, std::min(kMaxRetryExponent, interstitialRetryAttempt));
    std::string code(sdk::ErrorCodeName(error.code));
    Log::Warning("Interstitial failed to load with error code: " + code);
    Invoke("LoadInterstitial", delay);
    if (FirebaseLogger* log = Analytics()) log->LoadInterFail(code, interstitialRetryAttempt);
}

void AdsManager::OnInterstitialDisplayFailed(const sdk::AdError& error) {
    std::string code(sdk::ErrorCodeName(error.code));
    Log::Warning("Interstitial failed to display with error code: " + code);
    // No ad is on screen: leaving the flag set would keep every later resume from showing one.
    isShowAds = false;
    // Reloads at once without the growing delay. lastAdTime is not moved, so a failed display does
    // not start a new waiting period.
    LoadInterstitial();
    if (FirebaseLogger* log = Analytics()) log->InterstialShowFail(code);
}

void AdsManager::OnInterstitialHidden(const sdk::AdInfo& info) {
    Log::Warning("Interstitial dismissed");
    isShowAds = false;
    // The pause between ads is measured from closing, not from opening, so time spent watching
    // does not count towards it.
    lastAdTime = sdk::Device().LocalNow();
    LoadInterstitial();
    if (FirebaseLogger* log = Analytics()) log->ShowInterComplete(info.networkName);
}

// The show methods have already set the flag; this sets it again when the SDK confirms the
// display.
void AdsManager::OnInterstitialDisplayed() {
    isShowAds = true;
    Log::Warning(">>>>OnInterstialOpenEvent.Set isShowAds true");
}

// Loads the next ad for a later resume. lastAdTime is left alone, so an app-open ad does not delay
// the next interstitial.
void AdsManager::OnAppOpenHidden() {
    isShowAds = false;
    ads_->LoadAppOpenAd(settings_.appOpenUnit);
}

void AdsManager::OnAppOpenDisplayFailed() {
    isShowAds = false;
    ads_->LoadAppOpenAd(settings_.appOpenUnit);
}

// ---- pacing and interstitials ----

double AdsManager::SecondsSinceLastAd() const {
    // Both times come from LocalNow. Mixing in UtcNow would add the time zone offset to the
    // result.
    return std::chrono::duration<double>(sdk::Device().LocalNow() - lastAdTime).count();
}

// Tells a missed show while online, where no ad was loaded, from one without a connection. Callers
// have checked ads_, which Awake sets only when a device exists.
void AdsManager::ReportNotAvailable() {
    FirebaseLogger* log = Analytics();
    if (!log) return;
    if (sdk::Device().InternetReachable())
        log->InterstialNotAvailable();
    else
        log->InterNoInternet();
}

// More than a query: when the wait is over but no ad is ready, it also reports the miss. The
// comparison is strict, so a gap exactly equal to the duration is still too short, and being too
// early is not reported.
bool AdsManager::IsDurationBetweenAdsPassed() {
    if (!ads_ || !(SecondsSinceLastAd() > GameConfig::InterstitialAdDuration)) return false;
    if (IsInterstialAvaiable()) {
        Log::Warning("IsDurationBetweenAdsPassed true");
        return true;
    }
    ReportNotAvailable();
    return false;
}

bool AdsManager::IsInterstialAvaiable() const {
    return ads_ && ads_->IsInterstitialReady(settings_.interstitialUnit);
}

void AdsManager::ShowInterstial() {
    Log::Info(">>>>>>>>>ShowInterstial...........");
    if (!IsDurationBetweenAdsPassed()) return;
    Log::Info("Begin show interstial.......");
    // Set before the call, so a resume that arrives ahead of OnInterstitialDisplayed already finds
    // it set.
    isShowAds = true;
    ads_->ShowInterstitial(settings_.interstitialUnit);
    if (FirebaseLogger* log = Analytics()) log->ShowInter();
}

void AdsManager::ShowInterstialInGame() {
    Log::Warning("ShowInterstialInGame...........");
    // Tests its own duration, which is why IsDurationBetweenAdsPassed, tied to the other limit, is
    // not used here.
    if (!ads_ || !(SecondsSinceLastAd() > GameConfig::InterstitialAdDurationInGame)) return;
    if (!IsInterstialAvaiable()) {
        ReportNotAvailable();
        return;
    }
    isShowAds = true;
    ads_->ShowInterstitial(settings_.interstitialUnit);
    if (FirebaseLogger* log = Analytics()) log->ShowInterInGame();
}

void AdsManager::ShowSometimes() {
    // ShowInterstial repeats this test. Testing here first keeps the extra event below from being
    // sent when it is too early or no ad is ready. A successful call reports both ShowInter and
    // ShowInterstialSomeTime.
    if (!IsDurationBetweenAdsPassed()) return;
    Log::Warning("Show Sometime call...........");
    ShowInterstial();
    if (FirebaseLogger* log = Analytics()) log->ShowInterstialSomeTime();
}

// ---- foreground, app-open, banner and MREC ----

void AdsManager::OnApplicationPause(bool paused) {
    // Acts on resume only. Without the flag test, returning from a full-screen ad could open
    // another one.
    if (!paused && !isShowAds) ShowOpenAdIfReady();
}

void AdsManager::ShowOpenAdIfReady() {
    if (!ads_) return;
    if (ads_->IsAppOpenAdReady(settings_.appOpenUnit)) {
        isShowAds = true;
        Log::Info("ShowOpenAdIfReady........");
        ads_->ShowAppOpenAd(settings_.appOpenUnit);
        return;
    }
    // No app-open ad is ready, so one is requested for a later resume and a loaded interstitial is
    // shown in its place. The pacing durations are not checked on this path.
    ads_->LoadAppOpenAd(settings_.appOpenUnit);
    if (!IsInterstialAvaiable()) return;
    Log::Warning(std::string("isShowAds:") + (isShowAds ? "True" : "False"));
    Log::Warning(">>>>>>>>>>>>Calling show open ads........");
    isShowAds = true;
    ads_->ShowInterstitial(settings_.interstitialUnit);
    if (FirebaseLogger* log = Analytics()) log->ShowInterstialOpenAds();
}

bool AdsManager::IsOpenAdsReady() const { return ads_ && ads_->IsAppOpenAdReady(settings_.appOpenUnit); }

// Unlike the resume path, this neither falls back to an interstitial nor requests a load when no
// ad is ready.
void AdsManager::ShowOpenAdsFirstOpen() {
    if (!IsOpenAdsReady()) return;
    isShowAds = true;
    ads_->ShowAppOpenAd(settings_.appOpenUnit);
}

void AdsManager::ShowBanner() {
    Log::Info("Calling show banner...........");
    if (ads_) ads_->ShowBanner(settings_.bannerUnit);
    // Applied right away instead of waiting for the hook at the next frame's start.
    KeepViewClearOfBanner();
}

void AdsManager::HideBanner() {
    Log::Info(">>>>>>>>Hide banner...........");
    if (ads_) ads_->HideBanner(settings_.bannerUnit);
    KeepViewClearOfBanner();
}

// The banner sits at the bottom centre (InitializeBanner).
void AdsManager::KeepViewClearOfBanner() {
    if (!ads_) return;
    engine::ScreenInsets safe = engine().SafeArea();
    // Only the bottom inset is replaced; the other sides keep the engine's values. Assigning
    // instead of adding keeps the inset from growing as this runs every frame.
    safe.bottom = ads_->BannerStripHeight(settings_.bannerUnit);
    engine().SetSafeArea(safe);
}

void AdsManager::ToggleBannerVisibility() {
    if (!isBannerShowing)
        ShowBanner();
    else
        HideBanner();
    isBannerShowing = !isBannerShowing;
}

void AdsManager::ShowMREC() {
    if (ads_) ads_->ShowMRec(settings_.mrecUnit);
}

void AdsManager::HideMREC() {
    if (ads_) ads_->HideMRec(settings_.mrecUnit);
}
