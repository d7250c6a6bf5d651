/*
 * Connects a listener's virtual handlers to the events of the platform notifier it got from the
 * core, and disconnects them at destruction. The constructor keeps each event's address with the
 * token Add returned, and the destructor uses these pairs to remove exactly its own handlers. The
 * addresses point into the object mc_notifier holds, so it must stay held until then.
 */
#include "plugin/common/Notifier.h"

#include <string>

#include "platform/engine/Log.h"
#include "plugin/core/QSDK.h"

namespace QPlugins::Common {

Notifier::Notifier() : mc_notifier(Core::QSDK::GetNotifiers()) {
    if (!mc_notifier) return;
    using Handler = void (Notifier::*)(IAdUnitNotifier*, const EventParamsAd&);
    // Each event must be paired with the handler of its own name; all handlers share one
    // signature, so a mix-up would still compile.
    const std::pair<IAdUnitNotifier::AdEvent*, Handler> table[] = {
        {&mc_notifier->AdLoaded, &Notifier::OnAdLoaded},         {&mc_notifier->AdFailedToLoad, &Notifier::OnAdFailedToLoad},
        {&mc_notifier->AdShowing, &Notifier::OnAdShowing},       {&mc_notifier->AdShowError, &Notifier::OnAdShowError},
        {&mc_notifier->AdClosed, &Notifier::OnAdClosed},         {&mc_notifier->AdLeavingApp, &Notifier::OnAdLeavingApp},
        {&mc_notifier->AdStarted, &Notifier::OnAdStarted},       {&mc_notifier->AdRewarded, &Notifier::OnAdRewarded},
    };
    for (auto [event, handler] : table)
        subscriptions_.emplace_back(event, event->Add([this, handler](IAdUnitNotifier* sender, const EventParamsAd& e) {
            (this->*handler)(sender, e);
        }));
}

// The platform notifier may outlive this one (the core keeps what it handed to the native SDK).
Notifier::~Notifier() {
    for (auto [event, token] : subscriptions_) event->Remove(token);
}

// Prefix "A_", handler "OnAdClosed", facebook and unit 2 give "A_OnAdClosed___facebook___2".
void Notifier::LogEvent(std::string_view prefix, std::string_view handler, const EventParamsAd& e) {
    std::string line(prefix);
    line += handler;
    line += "___" + ToString(e.s_adUnitNetwork()) + "___" + std::to_string(e.s_adUnitIndex());
    engine::Log::Error(line);
}

}  // namespace QPlugins::Common
