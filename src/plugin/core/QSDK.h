#pragma once
// The plugin core: class-wide, one per run. It reaches the maker's native ad SDK and native
// support library through the host's Java bridge and routes their callbacks. Where the host
// has no Java bridge (the desktop, tests) the logging backend Dummy takes the place of both,
// and the ad-event notifiers are OtherNotifiers.
//
// Every operation that reaches the native ad SDK does nothing before Init has succeeded.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/sdk/JavaBridge.h"
#include "plugin/common/AdUnitData.h"
#include "plugin/common/AdUnitNetwork.h"
#include "plugin/common/IAdUnitNotifier.h"
#include "plugin/common/QManager.h"
#include "plugin/core/Dummy.h"
#include "plugin/core/Support.h"
#include "plugin/platforms/ios/IosBridgeTemp.h"

namespace QPlugins::Core {

class QSDK {
public:
    QSDK() = delete;

    static inline sdk::JavaRef m_sdkA;                      // the native ad SDK, set by Init
    static inline std::unique_ptr<IosBridgeTemp> m_sdkI;    // the iOS bridge's slot; this core leaves it empty
    static inline std::unique_ptr<Dummy> m_dummy;           // the logging backend, where there is no Java bridge
    static inline std::unique_ptr<Support> mc_support;      // the dialog router, set by SupportCreate
    static inline bool m_isInit = false;

    // Creates the native ad SDK once; true when it exists. False (after an error line) when the
    // Java side could not create it: the core then stays uninitialised and Init may be tried again.
    static bool Init(const std::string& _quiloAdsAccountId, bool _isTest);
    static void Start();
    static void Stop();
    static void OnApplicationPause(bool _isPause);
    static void AddNetwork(Common::AdUnitNetwork _adNetwork, const std::string& _appId,
                           const std::vector<std::string>& _bannerAdUnit,
                           const std::vector<std::string>& _interstitialAdUnit,
                           const std::vector<std::string>& _rewardedAdUnit,
                           const std::vector<std::string>& _nativeAdUnit);
    // Hands the three notifiers to the native SDK (the native slot stays empty) and keeps them
    // while the SDK may call them.
    static void SetNotifiers(const std::shared_ptr<Common::IAdUnitNotifier>& _notifierBanner,
                             const std::shared_ptr<Common::IAdUnitNotifier>& _notifierInterstitial,
                             const std::shared_ptr<Common::IAdUnitNotifier>& _notifierReward);
    // A new platform notifier on every call; none before Init.
    static std::shared_ptr<Common::IAdUnitNotifier> GetNotifiers();
    static Common::AdUnitData* GetAdUnitPlatform(const engine::GameObject* _object);

    static void SupportCreate();
    static void ToastShow(int _showTime, const std::string& _message);
    static void PopupsShow(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                           const std::string& _butYes);
    static void PopupsShow(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                           const std::string& _butYes, const std::string& _butNo);
    static void PopupsShow(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                           const std::string& _butYes, const std::string& _butNo, const std::string& _butLaiter);
    static void ShowAppTryExit();

    static void BannerSetGravity(Common::QManager::BannerGravity _gravity);
    static void BannerSetBackground(bool _isBackgraundShow);
    static void BannerSetBackgroundColor(const std::string& _color);  // "#RRGGBB" (Extra::GetColorConversion)
    static void BannerShow();
    static void BannerHide();
    static void InterstitialShow();
    static void InterstitialSetPeriod(int _interstitialPeriodShow);
    // Remembers who hears the outcome (even before Init), then shows the rewarded ad.
    static void RewardShow(engine::GameObject* _parentObj, const std::string& _methodCallback,
                           const std::string& _rewardKey, const std::string& _rewardValue);

    // The gravity code the native SDK reads for a banner position.
    static int GravityCode(Common::QManager::BannerGravity _gravity);

    // Lets go of every native object, backend and notifier, back to the state before Init and
    // SupportCreate. The host calls it before its Java bridge goes.
    static void Shutdown();

private:
    static inline std::unique_ptr<Common::ISupport> m_supportBridge;  // behind mc_support on a Java host
    static inline std::array<std::shared_ptr<Common::IAdUnitNotifier>, 3> m_notifiers;  // as handed over

    // The native SDK's `method` through the Java bridge, or the logging backend's counterpart.
    template <class Fallback>
    static void Native(const char* method, const char* signature, sdk::JavaArgs args, Fallback fallback);
};

}  // namespace QPlugins::Core
