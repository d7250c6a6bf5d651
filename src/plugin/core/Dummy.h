#pragma once
// The logging backend: takes the place of the native ad SDK and of the native support library
// at once where there are none. Every operation writes one "Dummy <> " line and does nothing
// else; it never raises an event. A rewarded ad is answered at once as completed.

#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "plugin/common/AdBannerGravity.h"
#include "plugin/common/AdUnitNetwork.h"
#include "plugin/common/IAdUnitNotifier.h"
#include "plugin/common/ISupport.h"

namespace QPlugins::Core {

class Dummy : public Common::IAdUnitNotifier, public Common::ISupport {
public:
    explicit Dummy(std::string _typeAdBlock);

    std::string m_typeAdBlock;  // the kind of ad block it stands for
    int height = 0;

    // The native ad SDK's operations.
    void Start();
    void Stop();
    void OnApplicationPause(bool _isPause);
    void AddNetwork(Common::AdUnitNetwork _adNetwork, const std::string& _appId,
                    const std::vector<std::string>& _bannerAdUnit, const std::vector<std::string>& _interstitialAdUnit,
                    const std::vector<std::string>& _rewardedAdUnit, const std::vector<std::string>& _nativeAdUnit);
    void SetNotifiers(const Common::IAdUnitNotifier* _notifierBanner, const Common::IAdUnitNotifier* _notifierInterstitial,
                      const Common::IAdUnitNotifier* _notifierReward, const Common::IAdUnitNotifier* _notifierNative);
    void BannerSetGravity(Common::AdBannerGravity _gravity);
    void BannerSetBackground(bool _isShow);
    void BannerSetBackgroundColor(const std::string& _color);
    void BannerShow();
    void BannerHide();
    void InterstitialShow();
    void InterstitialSetPeriod(int _interstitialPeriodShow);
    // Calls _methodCallback on _parentObj's components with (true, key, value) before it returns.
    void RewardShow(engine::GameObject* _parentObj, const std::string& _methodCallback, const std::string& _rewardKey,
                    const std::string& _rewardValue);
    int GetBannerHeight();

    void OnAdLoaded(int _network, int _adUnitIndex) override;
    void OnAdFailedToLoad(int _network, int _adUnitIndex) override;
    void OnAdShowing(int _network, int _adUnitIndex) override;
    void OnAdShowError(int _network, int _adUnitIndex) override;
    void OnAdClosed(int _network, int _adUnitIndex) override;
    void OnAdLeavingApp(int _network, int _adUnitIndex) override;
    void OnAdStarted(int _network, int _adUnitIndex) override;
    void OnAdRewarded(int _network, int _adUnitIndex, const std::string& _keyAdmob,
                      const std::string& _valueAdmob) override;
    void OnBannerHeight(int _height) override;

    void ShowToast(int _showTime, const std::string& _message) override;
    void ShowPopups(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                    const std::string& _butYes) override;
    void ShowPopups(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                    const std::string& _butYes, const std::string& _butNo) override;
    void ShowPopups(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                    const std::string& _butYes, const std::string& _butNo, const std::string& _butLaiter) override;
    void ShowAppTryExit(int _language) override;
    void OnDialogEscape(const std::string& callBackParams) override;
    void OnDialogClickBut(int butIndex, const std::string& callBackParams) override;
    void OnAppTryExit(int result) override;
};

}  // namespace QPlugins::Core
