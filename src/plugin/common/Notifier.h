#pragma once
// The base of the core's ad-event listeners. Each one takes a platform notifier of its own from
// the core (QSDK::GetNotifiers) and listens to its eight events; the handlers do nothing here.
// For the events to arrive, that platform notifier must be the one handed to the native SDK
// (QSDK::SetNotifiers). Build notifiers only after QSDK::Init has succeeded: before that there
// is nothing to listen to.

#include <memory>
#include <string_view>
#include <vector>

#include "plugin/common/IAdUnitNotifier.h"

namespace QPlugins::Common {

class Notifier {
public:
    Notifier();
    virtual ~Notifier();
    Notifier(const Notifier&) = delete;
    Notifier& operator=(const Notifier&) = delete;

    std::shared_ptr<IAdUnitNotifier> mc_notifier;  // none when the core was not initialised

    virtual void OnAdLoaded(IAdUnitNotifier* /*sender*/, const EventParamsAd& /*e*/) {}
    virtual void OnAdFailedToLoad(IAdUnitNotifier* /*sender*/, const EventParamsAd& /*e*/) {}
    virtual void OnAdShowing(IAdUnitNotifier* /*sender*/, const EventParamsAd& /*e*/) {}
    virtual void OnAdShowError(IAdUnitNotifier* /*sender*/, const EventParamsAd& /*e*/) {}
    virtual void OnAdClosed(IAdUnitNotifier* /*sender*/, const EventParamsAd& /*e*/) {}
    virtual void OnAdLeavingApp(IAdUnitNotifier* /*sender*/, const EventParamsAd& /*e*/) {}
    virtual void OnAdStarted(IAdUnitNotifier* /*sender*/, const EventParamsAd& /*e*/) {}
    virtual void OnAdRewarded(IAdUnitNotifier* /*sender*/, const EventParamsAd& /*e*/) {}
    virtual void OnAdBannerHeight(IAdUnitNotifier* /*sender*/, const EventParamsAd& /*e*/) {}

protected:
    // The error-level line of a handler that reports: prefix, handler, "___", network, "___", index.
    static void LogEvent(std::string_view prefix, std::string_view handler, const EventParamsAd& e);

private:
    std::vector<std::pair<IAdUnitNotifier::AdEvent*, int>> subscriptions_;
};

}  // namespace QPlugins::Common
