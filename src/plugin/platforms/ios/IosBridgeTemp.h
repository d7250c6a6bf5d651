/*
 * Gathers the ad operations and the toast and dialog requests of iOS in a single class with no
 * data members. Init therefore unlocks nothing, calls may come in any order, and one instance
 * behaves like another.
 */
#pragma once
// The iOS bridge as it stands: a placeholder that writes what it is asked to do
// ("IosBridgeTemp <> " lines) and calls nothing native.

#include <memory>
#include <string>
#include <vector>

#include "plugin/common/AdUnitNetwork.h"
#include "plugin/common/IAdUnitNotifier.h"

// Stands in the global namespace, which is why the types from Common are written with their full
// path.
class IosBridgeTemp {
public:
    // Reports no success or failure, so a caller cannot learn from it whether anything was set up.
    void Init(const std::string& _quiloAdsAccountId, bool _isTest);
    void Start();
    void Stop();
    void OnApplicationPause(bool _isPause);
    void AddNetwork(QPlugins::Common::AdUnitNetwork _adNetwork, const std::string& _appId,
                    const std::vector<std::string>& _bannerAdUnit, const std::vector<std::string>& _interstitialAdUnit,
                    const std::vector<std::string>& _rewardedAdUnit, const std::vector<std::string>& _nativeAdUnit);
    // Takes four plain pointers and no ownership, the native slot included, whereas
    // QSDK::SetNotifiers takes three shared ones.
    void SetNotifiers(const QPlugins::Common::IAdUnitNotifier* _notifierBanner,
                      const QPlugins::Common::IAdUnitNotifier* _notifierInterstitial,
                      const QPlugins::Common::IAdUnitNotifier* _notifierReward,
                      const QPlugins::Common::IAdUnitNotifier* _notifierNative);
    std::shared_ptr<QPlugins::Common::IAdUnitNotifier> GetNotifiers();  // none, and no line
    void ShowToast(int _showTime, const std::string& _message);
    // _callBackParams is only logged: the class has no events through which a pressed button could
    // hand it back.
    void ShowPopups(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                    const std::string& _butYes);
    void ShowPopups(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                    const std::string& _butYes, const std::string& _butNo);
    void ShowPopups(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                    const std::string& _butYes, const std::string& _butNo, const std::string& _butLaiter);
    void ShowAppTryExit(int _language);
    // Takes a plain number, so a BannerGravity value has to be converted before the call.
    void SetGravity(int _gravity);
    void SetBackground(bool _isShow);
    void SetBackgroundColor(const std::string& _color);
    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    void SetInterstitialPeriod(int _interstitialPeriodShow);
    void ShowRewarded();
};
