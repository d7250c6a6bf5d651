#pragma once
// The one way into the ad and support plugin. Banners and interstitials go to the ad manager,
// rating to the store's in-app review; the other operations take their arguments and do
// nothing on this system.

#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace QPlugins::Common {

class QManager : public engine::Component {
public:
    enum class BannerGravity { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, ApplyFromSite };

    // The stored object template that Create instantiates, under the asset root.
    static constexpr const char* kTemplatePath = "prefabs/_QManager.json";

    static inline QManager* mc_this = nullptr;

    // Makes the facade object once; false when it exists already or the template cannot be built.
    static bool Create();

    static void BannerShow();
    static void BannerHide();
    static void InterstitialShow();
    static void RateApp();
    static void OpenSite();
    static void MoreGames();
    static void AppTryExit();
    static void AppExit();
    static void BannerSetGravity(BannerGravity _gravity);
    static void BannerSetBackground(bool _isShow);
    static void BannerSetBackgroundColor(engine::Color _color);
    static void InterstitialSetPeriod(int _interstitialPeriodShow);
    static void RewardShow(engine::GameObject* _parentObj, const std::string& _methodCallback,
                           const std::string& _rewardKey, const std::string& _rewardValue);
    static void ToastShow(int _showTime, const std::string& _message);
    static void PopupsShow(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                           const std::string& _butYes);
    static void PopupsShow(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                           const std::string& _butYes, const std::string& _butNo);
    static void PopupsShow(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                           const std::string& _butYes, const std::string& _butNo, const std::string& _butLaiter);

    // The facade lives for the whole run; when its engine goes, nothing may point at it.
    void OnDestroy() override;

private:
    static void Init();
};

}  // namespace QPlugins::Common
