#pragma once
// The rewarded ad's events, logged, and the game's answer: the first of rewarded (true),
// closed or show error (false) after a RewardShow calls the game's method by name, once.

#include <string>

#include "platform/engine/Object.h"
#include "plugin/core/LoggingNotifier.h"

namespace QPlugins::Core {

class NotifierReward : public LoggingNotifier {
public:
    NotifierReward() : LoggingNotifier("_Reward___") {}

    // Who hears the outcome of the rewarded ad now showing: from RewardShow to the first answer.
    static inline engine::GameObject* m_parentObj = nullptr;
    static inline std::string m_methodCallback;
    static inline std::string m_rewardKey;
    static inline std::string m_rewardValue;

    static void SetParams(engine::GameObject* _parentObj, const std::string& _methodCallback,
                          const std::string& _rewardKey, const std::string& _rewardValue);
    // Calls m_methodCallback on m_parentObj's components with (_isOK, key, value), then forgets them.
    static void Callback(bool _isOK);

    void OnAdShowing(Common::IAdUnitNotifier* sender, const Common::EventParamsAd& e) override;
    void OnAdShowError(Common::IAdUnitNotifier* sender, const Common::EventParamsAd& e) override;
    void OnAdClosed(Common::IAdUnitNotifier* sender, const Common::EventParamsAd& e) override;
    void OnAdStarted(Common::IAdUnitNotifier* sender, const Common::EventParamsAd& e) override;
    void OnAdRewarded(Common::IAdUnitNotifier* sender, const Common::EventParamsAd& e) override;
};

}  // namespace QPlugins::Core
