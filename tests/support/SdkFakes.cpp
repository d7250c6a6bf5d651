/*
 * Records what the game asks of the ad, analytics, remote-config and device interfaces, and gives
 * the answers when a test calls for them. Ad requests change counters, flags and the call log; a
 * test then fires the matching notification through a second set of methods. Dependency checks and
 * remote-config requests keep their callbacks in queues that the test empties. Config values
 * travel from remote to fetched_ to active as those queued steps run. An installer object puts the
 * fakes in place of the current services and restores those when it ends.
 */
#include "support/SdkFakes.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "services/AdsManager.h"
#include "services/FirebaseLogger.h"
#include "services/GameConfig.h"
#include "services/RemoteConfig.h"

namespace testing_support {

// ---- ads ----

void FakeAdMediation::SetSdkKey(const std::string& key) {
    sdkKey = key;
    calls.push_back("SetSdkKey");
}

void FakeAdMediation::Initialize() {
    initializeCalled = true;
    calls.push_back("Initialize");
}

void FakeAdMediation::LoadAppOpenAd(const std::string& unit) {
    appOpen.id = unit;
    ++appOpen.loads;
    calls.push_back("LoadAppOpenAd");
}

// Ready holds for the unit last named in a load or show, so asking about another id gives false
// even while an ad is loaded.
bool FakeAdMediation::IsAppOpenAdReady(const std::string& unit) const { return appOpen.ready && unit == appOpen.id; }

void FakeAdMediation::ShowAppOpenAd(const std::string& unit) {
    appOpen.id = unit;
    ++appOpen.shows;
    // Showing uses the ad up: the next one is ready once AppOpenLoads runs again. The displayed
    // and closed notifications are left to the test.
    appOpen.ready = false;
    calls.push_back("ShowAppOpenAd");
}

void FakeAdMediation::LoadInterstitial(const std::string& unit) {
    interstitial.id = unit;
    ++interstitial.loads;
    calls.push_back("LoadInterstitial");
}

bool FakeAdMediation::IsInterstitialReady(const std::string& unit) const {
    return interstitial.ready && unit == interstitial.id;
}

void FakeAdMediation::ShowInterstitial(const std::string& unit) {
    interstitial.id = unit;
    ++interstitial.shows;
    interstitial.ready = false;
    calls.push_back("ShowInterstitial");
}

// Creating counts as a load but does not make the banner visible, so BannerStripHeight stays 0
// until ShowBanner.
void FakeAdMediation::CreateBanner(const std::string& unit, sdk::AdPosition position) {
    banner.id = unit;
    banner.created = true;
    banner.position = position;
    ++banner.loads;
    calls.push_back("CreateBanner");
}

void FakeAdMediation::SetBannerBackgroundColor(const std::string& unit, engine::Color color) {
    banner.id = unit;
    bannerBackground = color;
    calls.push_back("SetBannerBackgroundColor");
}

void FakeAdMediation::ShowBanner(const std::string& unit) {
    banner.id = unit;
    ++banner.shows;
    banner.visible = true;
    calls.push_back("ShowBanner");
}

// Hiding keeps created and position, so a later ShowBanner needs no new CreateBanner.
void FakeAdMediation::HideBanner(const std::string& unit) {
    banner.id = unit;
    ++banner.hides;
    banner.visible = false;
    calls.push_back("HideBanner");
}

void FakeAdMediation::CreateMRec(const std::string& unit, sdk::AdPosition position) {
    mrec.id = unit;
    mrec.created = true;
    mrec.position = position;
    ++mrec.loads;
    calls.push_back("CreateMRec");
}

void FakeAdMediation::ShowMRec(const std::string& unit) {
    mrec.id = unit;
    ++mrec.shows;
    mrec.visible = true;
    calls.push_back("ShowMRec");
}

void FakeAdMediation::HideMRec(const std::string& unit) {
    mrec.id = unit;
    ++mrec.hides;
    mrec.visible = false;
    calls.push_back("HideMRec");
}

// Compares whole names: after ShowBanner, HideBanner, ShowBanner, the count for "ShowBanner" is 2.
int FakeAdMediation::Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// The id is the one the game last named for this unit, and the format doubles as the placement.
sdk::AdInfo FakeAdMediation::AdInfoOf(const Unit& unit, const std::string& format, const std::string& network,
                                      double revenue) const {
    sdk::AdInfo info;
    info.adUnitIdentifier = unit.id;
    info.format = format;
    info.networkName = network;
    info.placement = format;
    info.revenue = revenue;
    return info;
}

void FakeAdMediation::FinishInitialization() {
    // Set before the notification, so a listener that asks IsInitialized sees true.
    initialized = true;
    onSdkInitialized.Invoke();
}

void FakeAdMediation::InterstitialLoads() {
    // Ready goes up before listeners run, so one of them may show the ad at once; that show clears
    // the flag and nothing here raises it again.
    interstitial.ready = true;
    onInterstitialLoaded.Invoke(interstitial.id, AdInfoOf(interstitial, "INTER"));
}

// A listener may ask for another load from inside this notification: LoadInterstitial just records
// it, so retries do not recurse.
void FakeAdMediation::InterstitialFailsToLoad(sdk::AdErrorCode code) {
    interstitial.ready = false;
    onInterstitialLoadFailed.Invoke(interstitial.id, sdk::AdError{code, "fake load failure"});
}

void FakeAdMediation::InterstitialDisplays() {
    onInterstitialDisplayed.Invoke(interstitial.id, AdInfoOf(interstitial, "INTER"));
}

// Leaves ready alone, since ShowInterstitial has already cleared it.
void FakeAdMediation::InterstitialFailsToDisplay(sdk::AdErrorCode code) {
    onInterstitialDisplayFailed.Invoke(interstitial.id, sdk::AdError{code, "fake display failure"},
                                       AdInfoOf(interstitial, "INTER"));
}

void FakeAdMediation::InterstitialCloses(const std::string& network) {
    onInterstitialHidden.Invoke(interstitial.id, AdInfoOf(interstitial, "INTER", network));
}

void FakeAdMediation::AppOpenLoads() {
    appOpen.ready = true;
    onAppOpenLoaded.Invoke(appOpen.id, AdInfoOf(appOpen, "APPOPEN"));
}

void FakeAdMediation::AppOpenFailsToLoad(sdk::AdErrorCode code) {
    appOpen.ready = false;
    onAppOpenLoadFailed.Invoke(appOpen.id, sdk::AdError{code, "fake load failure"});
}

void FakeAdMediation::AppOpenDisplays() { onAppOpenDisplayed.Invoke(appOpen.id, AdInfoOf(appOpen, "APPOPEN")); }

void FakeAdMediation::AppOpenCloses() { onAppOpenHidden.Invoke(appOpen.id, AdInfoOf(appOpen, "APPOPEN")); }

void FakeAdMediation::BannerLoads() { onBannerLoaded.Invoke(banner.id, AdInfoOf(banner, "BANNER")); }

void FakeAdMediation::MRecLoads() { onMRecLoaded.Invoke(mrec.id, AdInfoOf(mrec, "MREC")); }

// ---- analytics ----

void FakeAnalytics::CheckAndFixDependencies(std::function<void(sdk::DependencyStatus)> done) {
    ++dependencyChecks;
    pending_.push_back(std::move(done));
}

void FakeAnalytics::LogEvent(const std::string& name, const std::vector<sdk::AnalyticsParameter>& parameters) {
    events.push_back({name, parameters});
}

void FakeAnalytics::AnswerDependencies(sdk::DependencyStatus status) {
    // The waiting callbacks are moved out before any runs. A callback that asks for another check
    // adds to the emptied pending_ instead of disturbing this loop, and waits for the next answer.
    auto answers = std::move(pending_);
    pending_.clear();
    for (auto& done : answers) done(status);
}

std::vector<std::string> FakeAnalytics::Names() const {
    std::vector<std::string> out;
    for (const Logged& e : events) out.push_back(e.name);
    return out;
}

// ---- remote config ----

void FakeRemoteConfig::SetDefaultsAsync(const std::map<std::string, std::int64_t>& values, std::function<void()> done) {
    // The map is copied into the completion because the caller's may be gone by then. The defaults
    // change when the completion runs, and are replaced whole, not merged.
    pending_.push_back([this, values, done = std::move(done)] {
        defaults = values;
        done();
    });
}

void FakeRemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(sdk::TaskOutcome)> done) {
    fetchCacheExpirations.push_back(cacheExpiration);
    // The outcome, info and remote values are read when the completion runs, so a test may still
    // change them after the game has called FetchAsync.
    pending_.push_back([this, done = std::move(done)] {
        info = fetchInfo;
        // The status decides whether values arrive, not fetchOutcome: a Completed fetch with a
        // failure status keeps the values fetched earlier. Info is updated before done, so the
        // callback can read it.
        if (fetchInfo.lastFetchStatus == sdk::LastFetchStatus::Success) fetched_ = remote;
        done(fetchOutcome);
    });
}

void FakeRemoteConfig::ActivateAsync(std::function<void(bool changed)> done) {
    pending_.push_back([this, done = std::move(done)] {
        ++activations;
        // Compared before the copy: with active at 1 and fetched_ at 2 for a key, the first
        // activation reports true and a second one false.
        bool changed = active != fetched_;
        active = fetched_;
        done(changed);
    });
}

// An activated value wins over a default: with a default of 30 and an active 45 the answer is 45.
// An unknown key gives 0, the same as a stored 0.
std::int64_t FakeRemoteConfig::GetLong(const std::string& key) const {
    if (auto it = active.find(key); it != active.end()) return it->second;
    if (auto it = defaults.find(key); it != defaults.end()) return it->second;
    return 0;
}

bool FakeRemoteConfig::CompleteNext() {
    if (pending_.empty()) return false;
    // Taken off the queue before it runs, so a completion that itself calls CompleteNext cannot
    // run twice.
    auto next = std::move(pending_.front());
    pending_.pop_front();
    next();
    return true;
}

// Also runs what the completions queue meanwhile, so a callback that queues a new request every
// time would keep this from ending.
void FakeRemoteConfig::CompleteAll() {
    while (CompleteNext()) {
    }
}

// ---- device ----

std::chrono::system_clock::duration FakeDevice::GameTime() const {
    if (!followGameTime) return {};
    // Game time is a floating-point number of seconds, rounded here to the nearest tick of the
    // system clock.
    return std::chrono::round<std::chrono::system_clock::duration>(std::chrono::duration<double>(engine::Time::Now()));
}

std::chrono::system_clock::time_point FakeDevice::UtcNow() const { return utc + GameTime(); }

// With the default offset of 120 minutes, 09:00 UTC reads as 11:00 local.
std::chrono::system_clock::time_point FakeDevice::LocalNow() const { return UtcNow() + utcOffset; }

double FakeDevice::RealtimeSinceStartup() const {
    return realtime + (followGameTime ? engine::Time::Now() : 0.0);
}

// Moves the base values, so it adds to game time when followGameTime is on. Local time follows
// through utc.
void FakeDevice::Advance(double seconds) {
    utc += std::chrono::round<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
    realtime += seconds;
}

// Hours, minutes and seconds are plain additions to midnight, so hour 25 on 1 June gives 01:00 on
// 2 June.
std::chrono::system_clock::time_point FakeDevice::Utc(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    sys_days date = year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                   std::chrono::day{static_cast<unsigned>(day)}};
    return date + hours{hour} + minutes{minute} + seconds{second};
}

// ---- installation ----

FakeSdks::FakeSdks() : previous_(sdk::Current()) {
    // Starts from a copy of the previous services, so whatever is not replaced below stays
    // installed.
    sdk::Services s = previous_;
    s.ads = &ads;
    s.analytics = &analytics;
    s.remoteConfig = &remoteConfig;
    s.device = &device;
    sdk::Install(s);
}

// Runs before the member fakes are destroyed, so the installed services do not point at dead
// objects. Nested instances must end in reverse order of creation.
FakeSdks::~FakeSdks() { sdk::Install(previous_); }

void ResetServicesForTests() {
    AdsManager::ResetForTests();
    FirebaseLogger::ResetForTests();
    RemoteConfig::ResetForTests();
    GameConfig::ResetForTests();
}

}  // namespace testing_support
