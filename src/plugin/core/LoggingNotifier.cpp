/*
 * Hands six ad events to Log, which adds the notifier's prefix, while the sender is ignored. A
 * subclass that overrides one loses its line unless it calls this version, as NotifierReward does
 * for show errors and closing.
 */
#include "plugin/core/LoggingNotifier.h"

namespace QPlugins::Core {

using Common::EventParamsAd;
using Common::IAdUnitNotifier;

void LoggingNotifier::OnAdLoaded(IAdUnitNotifier*, const EventParamsAd& e) { Log("OnAdLoaded", e); }
void LoggingNotifier::OnAdFailedToLoad(IAdUnitNotifier*, const EventParamsAd& e) { Log("OnAdFailedToLoad", e); }
void LoggingNotifier::OnAdShowing(IAdUnitNotifier*, const EventParamsAd& e) { Log("OnAdShowing", e); }
void LoggingNotifier::OnAdShowError(IAdUnitNotifier*, const EventParamsAd& e) { Log("OnAdShowError", e); }
void LoggingNotifier::OnAdClosed(IAdUnitNotifier*, const EventParamsAd& e) { Log("OnAdClosed", e); }
void LoggingNotifier::OnAdLeavingApp(IAdUnitNotifier*, const EventParamsAd& e) { Log("OnAdLeavingApp", e); }

}  // namespace QPlugins::Core
