#pragma once
// The ad mediation SDK as the game uses it: banner, MREC, app-open and interstitial units,
// their notifications and the revenue information. Every notification is delivered on the
// main thread.

#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/sdk/Event.h"

namespace sdk {

struct AdInfo {
    std::string adUnitIdentifier;
    std::string format;       // "BANNER", "MREC", "INTER", "APPOPEN", "REWARDED"
    std::string networkName;
    std::string placement;
    double revenue = 0;       // in US dollars
};

enum class AdErrorCode {
    Unspecified,
    NoFill,
    AdLoadFailed,
    AdDisplayFailed,
    NetworkError,
    NetworkTimeout,
    NoNetwork,
    FullscreenAdAlreadyShowing,
    FullscreenAdNotReady,
    DontKeepActivitiesEnabled,
};
std::string_view ErrorCodeName(AdErrorCode code);  // "NoFill", "NetworkTimeout", ...
bool ParseErrorCode(std::string_view name, AdErrorCode& out);

struct AdError {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
};

enum class AdPosition { TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter, BottomRight };

class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void LoadAppOpenAd(const std::string& unit) = 0;
    virtual bool IsAppOpenAdReady(const std::string& unit) const = 0;
    virtual void ShowAppOpenAd(const std::string& unit) = 0;

    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) const = 0;
    virtual void ShowInterstitial(const std::string& unit) = 0;

    virtual void CreateBanner(const std::string& unit, AdPosition position) = 0;  // and loads it
    virtual void SetBannerBackgroundColor(const std::string& unit, engine::Color color) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    // The height in screen pixels of the strip the banner keeps for itself at its edge of the
    // screen while it is on screen (loaded and shown); 0 while it is not.
    virtual float BannerStripHeight(const std::string& unit) const = 0;

    virtual void CreateMRec(const std::string& unit, AdPosition position) = 0;  // and loads it
    virtual void ShowMRec(const std::string& unit) = 0;
    virtual void HideMRec(const std::string& unit) = 0;

    // Notifications: (ad unit, ad information) unless said otherwise.
    Event<> onSdkInitialized;

    Event<const std::string&, const AdInfo&> onAppOpenLoaded;
    Event<const std::string&, const AdError&> onAppOpenLoadFailed;
    Event<const std::string&, const AdInfo&> onAppOpenDisplayed;
    Event<const std::string&, const AdError&, const AdInfo&> onAppOpenDisplayFailed;
    Event<const std::string&, const AdInfo&> onAppOpenHidden;
    Event<const std::string&, const AdInfo&> onAppOpenRevenuePaid;

    Event<const std::string&, const AdInfo&> onInterstitialLoaded;
    Event<const std::string&, const AdError&> onInterstitialLoadFailed;
    Event<const std::string&, const AdInfo&> onInterstitialDisplayed;
    Event<const std::string&, const AdError&, const AdInfo&> onInterstitialDisplayFailed;
    Event<const std::string&, const AdInfo&> onInterstitialHidden;
    Event<const std::string&, const AdInfo&> onInterstitialRevenuePaid;

    Event<const std::string&, const AdInfo&> onBannerLoaded;
    Event<const std::string&, const AdError&> onBannerLoadFailed;
    Event<const std::string&, const AdInfo&> onBannerClicked;
    Event<const std::string&, const AdInfo&> onBannerRevenuePaid;

    Event<const std::string&, const AdInfo&> onMRecLoaded;
    Event<const std::string&, const AdError&> onMRecLoadFailed;
    Event<const std::string&, const AdInfo&> onMRecClicked;
    Event<const std::string&, const AdInfo&> onMRecRevenuePaid;
    Event<const std::string&, const AdInfo&> onMRecExpanded;
    Event<const std::string&, const AdInfo&> onMRecCollapsed;

    // No rewarded unit is loaded or shown by the game; only this notification is listened to.
    Event<const std::string&, const AdInfo&> onRewardedRevenuePaid;
};

}  // namespace sdk
