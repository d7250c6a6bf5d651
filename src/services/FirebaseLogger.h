#pragma once
// Reports the game's events to the analytics SDK, one fixed event name and parameter list per
// operation. Until the SDK has said it is usable, events are queued and a periodic flush sends
// them later; once it is usable the remote configuration is started.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/sdk/Ads.h"
#include "platform/sdk/Analytics.h"
#include "services/OfflineLog.h"
#include "services/Singleton.h"

TIDY_ENUM_NAMES(sdk::DependencyStatus, "Available", "UnavailableDisabled", "UnavailableInvalid",
                "UnavailableMissing", "UnavailablePermission", "UnavailableUpdateRequired", "UnavailableUpdating",
                "UnavailableOther");

class FirebaseLogger : public Singleton<FirebaseLogger> {
public:
    bool isInitDone = false;
    std::vector<OfflineLog> offlineLogs;
    sdk::DependencyStatus dependencyStatus = sdk::DependencyStatus::UnavailableOther;

    static constexpr double kFirstFlushSeconds = 3;
    static constexpr double kFlushPeriodSeconds = 10;

    void Fields(engine::FieldList& f) override;
    void Awake() override;
    void Start() override;

    void SendOfflineLogs();

    void OnAdRevenuePaidEvent(const std::string& adUnitId, const sdk::AdInfo& impressionData);
    void ShowInterstialOpenAds();
    void LoadInterFail(const std::string& errorCode, int count);
    void InterstialShowFail(const std::string& errorCode);
    void ShowInterComplete(const std::string& network);
    void ShowInter();
    void InterstialNotAvailable();
    void InterNoInternet();
    void ShowInterstialSomeTime();
    void ShowInterInGame();
    void OpenItemAds(const std::string& name);
    void SaveScreenShoot(const std::string& error = "");
    void PlayGame();
    void RateGame(int rate);
    void SelectContent(const std::string& contentId);
    void SelectListItem(const std::string& listId);
    void SelectItem(const std::string& item);
    void ShowInterstialOpenGame();
    void LoadRewardFail();
    void ShowRewardFail();
    void ShowReward(const std::string& network);
    void ShowRewardComplete(const std::string& network);
    void RewardNotReady();
    void ShowOpenFail();
    void ShowOpenAds(const std::string& networkType);

    // 100-nanosecond ticks since 1970-01-01 00:00 UTC, as "timeStamp" carries them.
    static std::int64_t TicksSinceEpoch(std::chrono::system_clock::time_point utc);

private:
    using Parameters = std::vector<sdk::AnalyticsParameter>;
    void OnDependencies(sdk::DependencyStatus status);
    void Raise(std::string name, Parameters parameters);
    sdk::AnalyticsParameter DeviceId() const;
    sdk::AnalyticsParameter TimeStamp() const;
    sdk::AnalyticsParameter Game() const;

    std::string adPlatform_;
};
