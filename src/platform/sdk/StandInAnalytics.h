#pragma once
// The analytics SDK on the desktop: the dependency check answers after a short delay, events go
// as one JSON line each to <data-dir>/analytics.jsonl:
//   {"name": ..., "parameters": [{"name": ..., "type": "string"|"int64"|"double", "value": ...}],
//    "time": <real seconds since start>}
// <data-dir>/analytics.json may set {"dependencyStatus": "UnavailableOther", "delay": 0.5}.
// Names the real service would refuse (not a letter followed by up to 39 letters, digits or
// underscores) are dropped with a warning, as the service drops them.

#include <fstream>
#include <string>
#include <vector>

#include "platform/sdk/Analytics.h"

namespace sdk {

class IDevice;
class StandInDispatcher;

class StandInAnalytics : public IAnalytics {
public:
    StandInAnalytics(StandInDispatcher& dispatcher, const IDevice& device, const std::string& dataDir);

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

    const std::string& EventsPath() const { return eventsPath_; }
    DependencyStatus ConfiguredStatus() const { return status_; }
    static bool ParseDependencyStatus(std::string_view name, DependencyStatus& out);
    static bool ValidName(std::string_view name);

private:
    void ReadSettings(const std::string& dataDir);
    void DropCutEvent();
    void Append(const std::string& line);

    StandInDispatcher& dispatcher_;
    const IDevice& device_;
    std::string eventsPath_;
    DependencyStatus status_ = DependencyStatus::Available;
    double delay_ = 0.3;
    std::ofstream out_;
    bool warnedWrite_ = false;
};

}  // namespace sdk
