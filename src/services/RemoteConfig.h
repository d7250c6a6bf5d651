#pragma once
// Registers the GameConfig durations as remote configuration defaults, fetches the current
// values, activates them and copies them into GameConfig. Runs once, when analytics is ready.

#include <cstdint>
#include <map>
#include <string>

#include "platform/sdk/RemoteConfig.h"
#include "services/Singleton.h"

class RemoteConfig : public Singleton<RemoteConfig> {
public:
    std::map<std::string, std::int64_t> gameConfig;

    void Init() override;
    // Starts a fetch; its completion arrives later through FetchComplete.
    void FetchDataAsync();

private:
    void InitializeFirebase();
    void FetchComplete(sdk::TaskOutcome outcome);
    void OnActivated();
    void SetAllKeys();
};
