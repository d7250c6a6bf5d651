/*
 * Holds one pending reward request in static fields and answers it when an ad event settles the
 * outcome. SetParams fills the fields, and Callback empties them before it calls the game. All
 * instances share this state, so a new request replaces one that is still waiting.
 */
#include "plugin/core/NotifierReward.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace QPlugins::Core {

using Common::EventParamsAd;
using Common::IAdUnitNotifier;

namespace {

// The ad may outlast the scene the object belonged to.
bool StillThere(const engine::GameObject* o) {
    // Only addresses are compared and o is never dereferenced, since it may point at a destroyed
    // object. With no engine running the answer is false.
    const engine::Engine* eng = engine::Engine::Current();
    return eng && std::any_of(eng->Objects().begin(), eng->Objects().end(), [o](auto& p) { return p.get() == o; });
}

}  // namespace

void NotifierReward::SetParams(engine::GameObject* _parentObj, const std::string& _methodCallback,
                               const std::string& _rewardKey, const std::string& _rewardValue) {
    m_parentObj = _parentObj;
    m_methodCallback = _methodCallback;
    m_rewardKey = _rewardKey;
    m_rewardValue = _rewardValue;
}

void NotifierReward::Callback(bool _isOK) {
    // This makes the answer happen once: after rewarded then closed, Callback(true) clears the
    // fields and Callback(false) stops here.
    if (!m_parentObj || m_methodCallback.empty()) return;
    engine::GameObject* target = m_parentObj;
    // Copies are taken before the fields are cleared. Clearing comes before the call so that a
    // game method that starts another rewarded ad keeps the parameters it has just set.
    const engine::MessageArgs args{_isOK, m_rewardKey, m_rewardValue};
    const std::string method = m_methodCallback;
    m_parentObj = nullptr;
    m_methodCallback.clear();
    m_rewardKey.clear();
    m_rewardValue.clear();
    if (!StillThere(target)) {
        engine::Log::Error("NotifierReward: the object that asked for the reward is gone; " + method + " not called");
        return;
    }
    target->SendMessage(method, args);
}

// Overrides the base handler with nothing, so a rewarded ad writes no line when it shows.
void NotifierReward::OnAdShowing(IAdUnitNotifier*, const EventParamsAd&) {}

void NotifierReward::OnAdShowError(IAdUnitNotifier* sender, const EventParamsAd& e) {
    LoggingNotifier::OnAdShowError(sender, e);
    Callback(false);
}

void NotifierReward::OnAdClosed(IAdUnitNotifier* sender, const EventParamsAd& e) {
    LoggingNotifier::OnAdClosed(sender, e);
    Callback(false);
}

void NotifierReward::OnAdStarted(IAdUnitNotifier*, const EventParamsAd& e) { Log("OnAdStarted", e); }

void NotifierReward::OnAdRewarded(IAdUnitNotifier*, const EventParamsAd& e) {
    Log("OnAdRewarded", e);
    Callback(true);
}

}  // namespace QPlugins::Core
