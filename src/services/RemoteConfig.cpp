/*
 * Brings the durations up to date through a chain of callbacks: registering the defaults starts
 * the fetch, a successful fetch starts the activation, and only then is GameConfig overwritten. If
 * a step fails, the chain ends and the durations keep their values. Callbacks go through
 * WhileAlive, so a late answer does not touch a destroyed service.
 */
#include "services/RemoteConfig.h"

#include <chrono>
#include <cstdio>

#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/sdk/Device.h"
#include "platform/sdk/Sdk.h"
#include "services/GameConfig.h"

TIDY_COMPONENT(RemoteConfig);

using engine::Log;

namespace {

std::string FormatUtc(std::chrono::system_clock::time_point utc) {
    sdk::LocalDateTime t = sdk::ToDateTime(utc);
    // A four-digit year needs 23 characters and the terminator; snprintf cuts off anything longer.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d UTC", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buf;
}

bool ServiceInstalled(const char* what) {
    if (sdk::Current().remoteConfig) return true;
    Log::Error(std::string("RemoteConfig.") + what + ": no remote configuration SDK is installed; the built-in durations stay");
    return false;
}

}  // namespace

void RemoteConfig::Init() { InitializeFirebase(); }

void RemoteConfig::InitializeFirebase() {
    // Filled before the service check, so gameConfig holds the durations even without an SDK.
    for (const GameConfig::Key& key : GameConfig::Keys()) gameConfig[std::string(key.name)] = *key.value;
    if (!ServiceInstalled("Init")) return;
    sdk::RemoteConfigService().SetDefaultsAsync(gameConfig, WhileAlive([this] { FetchDataAsync(); }));
}

void RemoteConfig::FetchDataAsync() {
    Log::Info("Fetching data...");
    if (!ServiceInstalled("FetchDataAsync")) return;
    // No cache: every start of the app fetches fresh values.
    sdk::RemoteConfigService().FetchAsync(std::chrono::seconds(0),
                                          WhileAlive([this](sdk::TaskOutcome outcome) { FetchComplete(outcome); }));
}

void RemoteConfig::FetchComplete(sdk::TaskOutcome outcome) {
    if (outcome == sdk::TaskOutcome::Canceled)
        Log::Info("Fetch canceled.");
    else if (outcome == sdk::TaskOutcome::Faulted)
        Log::Info("Fetch encountered an error.");
    else
        Log::Info("Fetch completed successfully!");

    // The outcome above is only logged. The status stored by the service decides whether the
    // values are activated.
    sdk::ConfigInfo info = sdk::RemoteConfigService().Info();
    switch (info.lastFetchStatus) {
        case sdk::LastFetchStatus::Success:
            // The bool is ignored: the values are copied whichever answer comes.
            sdk::RemoteConfigService().ActivateAsync(WhileAlive([this](bool) { OnActivated(); }));
            break;
        case sdk::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == sdk::FetchFailureReason::Throttled)
                Log::Info("Fetch throttled until " + FormatUtc(info.throttledEndTime));
            else if (info.lastFetchFailureReason == sdk::FetchFailureReason::Error)
                Log::Info("Fetch failed for unknown reason");
            break;
        case sdk::LastFetchStatus::Pending:
            Log::Info("Latest Fetch call still pending.");
            break;
    }
}

void RemoteConfig::OnActivated() {
    Log::Info("Remote data loaded and ready (last fetch time " + FormatUtc(sdk::RemoteConfigService().Info().fetchTime) +
              ").");
    SetAllKeys();
}

// Writes through the table's pointers, so a new row in GameConfig is fetched without a change
// here. A remote 4294967326, which is 2^32 + 30, would arrive as 30.
void RemoteConfig::SetAllKeys() {
    for (const GameConfig::Key& key : GameConfig::Keys())
        // Keeps the low 32 bits, as the durations are 32-bit integers.
        *key.value = static_cast<int>(sdk::RemoteConfigService().GetLong(std::string(key.name)));
}
