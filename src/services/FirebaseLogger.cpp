/*
 * Each event method builds a name and parameter list and hands them to Raise, which sends them
 * when isInitDone is set and otherwise appends them to offlineLogs. Start asks the SDK to check
 * its dependencies, and the answer Available sets isInitDone and starts RemoteConfig. A repeating
 * SendOfflineLogs then empties the queue in order once the device is online.
 */
#include "services/FirebaseLogger.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/sdk/Sdk.h"
#include "services/AdsManager.h"
#include "services/RemoteConfig.h"

TIDY_COMPONENT(FirebaseLogger);

using engine::Log;
namespace names = sdk::analytics_names;

void FirebaseLogger::Fields(engine::FieldList& f) {
    f("isInitDone", isInitDone);
    f("offlineLogs", offlineLogs);
    f("dependencyStatus", dependencyStatus);
}

void FirebaseLogger::Awake() {
    // InvokeRepeating in Start asks for this same name, so the two strings must match.
    RegisterMessage("SendOfflineLogs", [this](const engine::MessageArgs&) { SendOfflineLogs(); });
    if (!sdk::Current().device) Log::Error("FirebaseLogger: no device is installed; events carry no identifier or time");
    AdsManager::Settings settings;
    std::string error;
    // Only the platform name is used, but the whole file has to pass: a malformed ad unit also
    // leaves adPlatform_ empty.
    if (AdsManager::Settings::Load(engine().assets().Resolve(AdsManager::Settings::kPath), settings, error))
        adPlatform_ = settings.adPlatform;
    else
        Log::Error(error + "; \"ad_platform\" is sent empty");
}

void FirebaseLogger::Start() {
    if (sdk::Current().analytics)
        sdk::Analytics().CheckAndFixDependencies(WhileAlive([this](sdk::DependencyStatus s) { OnDependencies(s); }));
    else
        Log::Error("FirebaseLogger: no analytics SDK is installed; events stay queued");
    // Runs at 3, 13, 23 seconds and so on. It is scheduled even without an SDK, where each run
    // returns early because isInitDone stays false.
    InvokeRepeating("SendOfflineLogs", kFirstFlushSeconds, kFlushPeriodSeconds);
}

void FirebaseLogger::OnDependencies(sdk::DependencyStatus status) {
    dependencyStatus = status;
    // With any other status isInitDone keeps its value, so events go on being queued.
    if (status != sdk::DependencyStatus::Available) {
        Log::Error("Could not resolve all analytics dependencies: " + std::string(sdk::DependencyStatusName(status)));
        return;
    }
    // Set before Init, so events raised while the configuration starts are sent directly.
    isInitDone = true;
    if (RemoteConfig* config = RemoteConfig::Instance()) config->Init();
}

void FirebaseLogger::SendOfflineLogs() {
    const sdk::IDevice* device = sdk::Current().device;
    // A missing device counts as offline, and the queue is kept for a later run.
    if (!device || !device->InternetReachable() || !isInitDone) return;
    // The queue is taken out first, so an event queued during the loop cannot disturb the
    // iteration. The clear puts the moved-from vector into a known empty state.
    std::vector<OfflineLog> queued = std::move(offlineLogs);
    offlineLogs.clear();
    for (const OfflineLog& log : queued) sdk::Analytics().LogEvent(log.EventName, log.Parameters);
}

// Only isInitDone decides here, not the connection. The parameters are already built, so a queued
// event keeps the time and scene of the moment it happened.
void FirebaseLogger::Raise(std::string name, Parameters parameters) {
    if (isInitDone)
        sdk::Analytics().LogEvent(name, parameters);
    else
        offlineLogs.push_back({std::move(name), std::move(parameters)});
}

std::int64_t FirebaseLogger::TicksSinceEpoch(std::chrono::system_clock::time_point utc) {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // One second is 10,000,000 ticks, so 1.5 seconds give 15,000,000. Floor rounds down before
    // 1970 too: 50 nanoseconds before the epoch give -1, not 0.
    return std::chrono::floor<Ticks>(utc.time_since_epoch()).count();
}

sdk::AnalyticsParameter FirebaseLogger::DeviceId() const {
    const sdk::IDevice* device = sdk::Current().device;
    // Without a device the parameter is still sent, with an empty text, so the event keeps the
    // same parameter list.
    return {"deviceUniqueIdentifier", device ? device->UniqueIdentifier() : std::string()};
}

sdk::AnalyticsParameter FirebaseLogger::TimeStamp() const {
    const sdk::IDevice* device = sdk::Current().device;
    // The typed zero makes both branches a 64-bit integer, so the parameter keeps its type without
    // a device.
    return {"timeStamp", device ? TicksSinceEpoch(device->UtcNow()) : std::int64_t{0}};
}

sdk::AnalyticsParameter FirebaseLogger::Game() const { return {"game", engine().Scenes().ActiveSceneName()}; }

// ---- the events ----

void FirebaseLogger::OnAdRevenuePaidEvent(const std::string& /*adUnitId*/, const sdk::AdInfo& impressionData) {
    // The unit name comes from the impression data, not from the first argument. The revenue is
    // passed on unconverted and labelled USD.
    Raise("ad_impression", {{"ad_platform", adPlatform_},
                            {"ad_source", impressionData.networkName},
                            {"ad_unit_name", impressionData.adUnitIdentifier},
                            {"ad_format", impressionData.placement},
                            {"value", impressionData.revenue},
                            {"currency", std::string("USD")}});
}

void FirebaseLogger::ShowInterstialOpenAds() { Raise("ad_inter_show_open_ads", {DeviceId(), TimeStamp(), Game()}); }

void FirebaseLogger::LoadInterFail(const std::string& errorCode, int count) {
    Raise("ad_inter_loadfail", {DeviceId(), TimeStamp(), {"errorCode", errorCode}, {"count", std::int64_t{count}}});
}

void FirebaseLogger::InterstialShowFail(const std::string& errorCode) {
    Raise("ad_inter_showfail", {DeviceId(), TimeStamp(), {"errorCode", errorCode}});
}

void FirebaseLogger::ShowInterComplete(const std::string& network) {
    Raise("ad_inter_complete", {DeviceId(), TimeStamp(), {"network", network}});
}

void FirebaseLogger::ShowInter() { Raise("ad_inter_show", {DeviceId(), TimeStamp()}); }

void FirebaseLogger::InterstialNotAvailable() {
    const sdk::IDevice* device = sdk::Current().device;
    // Carries the time since startup in place of the device identifier; 0.0 keeps it a
    // floating-point value without a device.
    Raise("ad_inter_unable_to_show", {TimeStamp(), {"timeStart", device ? device->RealtimeSinceStartup() : 0.0}});
}

void FirebaseLogger::InterNoInternet() { Raise("ad_inter_no_internet", {DeviceId(), TimeStamp()}); }

void FirebaseLogger::ShowInterstialSomeTime() { Raise("ad_inter_sometime", {DeviceId(), TimeStamp(), Game()}); }

void FirebaseLogger::ShowInterInGame() { Raise("ad_inter_ingame", {DeviceId(), TimeStamp()}); }

void FirebaseLogger::OpenItemAds(const std::string& name) {
    Raise("open_item_ads", {DeviceId(), TimeStamp(), {"item_name", name}});
}

void FirebaseLogger::SaveScreenShoot(const std::string& error) {
    // An empty error, the default argument, means the save worked and is sent as "Success".
    Raise("save_screen_shoot",
          {DeviceId(), TimeStamp(), {"error_save", error.empty() ? std::string("Success") : error}, Game()});
}

void FirebaseLogger::PlayGame() { Raise("play_game", {DeviceId(), TimeStamp(), Game()}); }

void FirebaseLogger::RateGame(int rate) {
    // The rating travels as text, so 5 is sent as "5", unlike the integer count in LoadInterFail.
    Raise("rate_store", {DeviceId(), TimeStamp(), Game(), {"rate", std::to_string(rate)}});
}

void FirebaseLogger::SelectContent(const std::string& contentId) {
    // These three selection events take their names and keys from sdk::analytics_names and carry
    // no device identifier or time.
    Raise(std::string(names::kEventSelectContent),
          {{std::string(names::kParameterItemId), contentId},
           {std::string(names::kParameterContentType), engine().Scenes().ActiveSceneName()}});
}

void FirebaseLogger::SelectListItem(const std::string& listId) {
    Raise(std::string(names::kEventViewItemList), {{std::string(names::kParameterItemListId), listId}});
}

void FirebaseLogger::SelectItem(const std::string& item) {
    Raise(std::string(names::kEventViewItem), {{std::string(names::kParameterItemId), item}});
}

void FirebaseLogger::ShowInterstialOpenGame() { Raise("ad_inter_show_open_game", {DeviceId(), TimeStamp(), Game()}); }

void FirebaseLogger::LoadRewardFail() { Raise("ad_reward_load_fail", {DeviceId(), TimeStamp()}); }

void FirebaseLogger::ShowRewardFail() { Raise("ad_reward_show_fail", {DeviceId(), TimeStamp()}); }

void FirebaseLogger::ShowReward(const std::string& network) {
    Raise("ad_reward_show", {DeviceId(), TimeStamp(), {"network", network}});
}

void FirebaseLogger::ShowRewardComplete(const std::string& network) {
    Raise("ad_reward_complete", {DeviceId(), TimeStamp(), {"network", network}});
}

void FirebaseLogger::RewardNotReady() { Raise("ad_reward_unable_to_show", {DeviceId(), TimeStamp()}); }

void FirebaseLogger::ShowOpenFail() { Raise("ad_openads_fail", {DeviceId(), TimeStamp()}); }

void FirebaseLogger::ShowOpenAds(const std::string& networkType) {
    Raise("ad_openads", {DeviceId(), TimeStamp(), {"networkType", networkType}});
}
