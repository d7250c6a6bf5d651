#pragma once
// The remote configuration service SDK as the game uses it: defaults, fetch, last-fetch
// information, activate and 64-bit integer reads. Completions come on the main thread.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace sdk {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
enum class TaskOutcome { Completed, Faulted, Canceled };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    std::chrono::system_clock::time_point throttledEndTime{};  // UTC
    std::chrono::system_clock::time_point fetchTime{};         // UTC
};

class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;
    virtual void SetDefaultsAsync(const std::map<std::string, std::int64_t>& defaults, std::function<void()> done) = 0;
    virtual void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(TaskOutcome)> done) = 0;
    virtual ConfigInfo Info() const = 0;
    virtual void ActivateAsync(std::function<void(bool changed)> done) = 0;
    // The active value, else the default, else 0.
    virtual std::int64_t GetLong(const std::string& key) const = 0;
};

}  // namespace sdk
