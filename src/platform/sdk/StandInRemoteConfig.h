#pragma once
// The remote configuration SDK on the desktop. What the service holds is read at every fetch
// from <data-dir>/remote_config.json:
//   {"values": {"InterstitialAdDuration": 90}, "status": "success"|"failure"|"throttled"|"pending",
//    "throttledUntil": "2030-01-01T00:00:00Z" or seconds from now, "latency": 0.5,
//    "outcome": "completed"|"faulted"|"canceled"}
// (outcome defaults by status: faulted for failure and throttled, completed otherwise). No file:
// the fetch succeeds with no values. A value that is no integer or does not fit in 64 bits
// warns naming the file and key and is left out, so the default stays. Without internet the
// fetch fails with an error.

#include <chrono>
#include <map>
#include <string>
#include <string_view>

#include "platform/sdk/RemoteConfig.h"

namespace sdk {

class IDevice;
class StandInDispatcher;

class StandInRemoteConfig : public IRemoteConfigService {
public:
    StandInRemoteConfig(StandInDispatcher& dispatcher, const IDevice& device, std::string dataDir);

    void SetDefaultsAsync(const std::map<std::string, std::int64_t>& defaults, std::function<void()> done) override;
    void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(TaskOutcome)> done) override;
    ConfigInfo Info() const override { return info_; }
    void ActivateAsync(std::function<void(bool changed)> done) override;
    std::int64_t GetLong(const std::string& key) const override;

    // "YYYY-MM-DDTHH:MM:SS[.fff][Z|+HH:MM|-HH:MM]"; without a zone it is UTC.
    static bool ParseIsoTime(std::string_view text, std::chrono::system_clock::time_point& out);

private:
    struct Answer {
        LastFetchStatus status = LastFetchStatus::Success;
        FetchFailureReason reason = FetchFailureReason::Invalid;
        TaskOutcome outcome = TaskOutcome::Completed;
        std::chrono::system_clock::time_point throttledUntil{};
        std::map<std::string, std::int64_t> values;
        double latency = 0.5;
    };
    Answer ReadAnswer() const;
    void Complete(const Answer& answer);

    StandInDispatcher& dispatcher_;
    const IDevice& device_;
    std::string dataDir_;
    std::map<std::string, std::int64_t> defaults_, fetched_, active_;
    bool unactivated_ = false;
    ConfigInfo info_;
};

}  // namespace sdk
