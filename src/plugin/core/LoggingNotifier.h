#pragma once
// A notifier that logs the six events every kind of ad unit has (loaded, failed to load,
// showing, show error, closed, leaving the app), each line starting with its own prefix.

#include <string>

#include "plugin/common/Notifier.h"

namespace QPlugins::Core {

class LoggingNotifier : public Common::Notifier {
public:
    void OnAdLoaded(Common::IAdUnitNotifier* sender, const Common::EventParamsAd& e) override;
    void OnAdFailedToLoad(Common::IAdUnitNotifier* sender, const Common::EventParamsAd& e) override;
    void OnAdShowing(Common::IAdUnitNotifier* sender, const Common::EventParamsAd& e) override;
    void OnAdShowError(Common::IAdUnitNotifier* sender, const Common::EventParamsAd& e) override;
    void OnAdClosed(Common::IAdUnitNotifier* sender, const Common::EventParamsAd& e) override;
    void OnAdLeavingApp(Common::IAdUnitNotifier* sender, const Common::EventParamsAd& e) override;

protected:
    explicit LoggingNotifier(std::string prefix) : prefix_(std::move(prefix)) {}
    void Log(const char* handler, const Common::EventParamsAd& e) const { LogEvent(prefix_, handler, e); }

private:
    std::string prefix_;
};

}  // namespace QPlugins::Core
