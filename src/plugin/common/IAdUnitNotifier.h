#pragma once
// What every ad-event backend offers: the eight ad events, and the entry points through which
// the native side reports them. An entry point raises the event of its name with the kind of
// unit it stands for (banner for the first six, reward for started and rewarded); backends
// override only what they do differently.

#include <string>

#include "platform/sdk/Event.h"
#include "plugin/common/EventParamsAd.h"

namespace QPlugins::Common {

class IAdUnitNotifier {
public:
    using AdEvent = sdk::Event<IAdUnitNotifier*, const EventParamsAd&>;  // sender, what happened

    IAdUnitNotifier() = default;
    virtual ~IAdUnitNotifier() = default;
    IAdUnitNotifier(const IAdUnitNotifier&) = delete;
    IAdUnitNotifier& operator=(const IAdUnitNotifier&) = delete;

    AdEvent AdLoaded;
    AdEvent AdFailedToLoad;
    AdEvent AdShowing;
    AdEvent AdShowError;
    AdEvent AdClosed;
    AdEvent AdLeavingApp;
    AdEvent AdStarted;
    AdEvent AdRewarded;

    virtual void OnAdLoaded(int _network, int _adUnitIndex) { Raise(AdLoaded, _network, AdUnitType::banner, _adUnitIndex); }
    virtual void OnAdFailedToLoad(int _network, int _adUnitIndex) {
        Raise(AdFailedToLoad, _network, AdUnitType::banner, _adUnitIndex);
    }
    virtual void OnAdShowing(int _network, int _adUnitIndex) { Raise(AdShowing, _network, AdUnitType::banner, _adUnitIndex); }
    virtual void OnAdShowError(int _network, int _adUnitIndex) {
        Raise(AdShowError, _network, AdUnitType::banner, _adUnitIndex);
    }
    virtual void OnAdClosed(int _network, int _adUnitIndex) { Raise(AdClosed, _network, AdUnitType::banner, _adUnitIndex); }
    virtual void OnAdLeavingApp(int _network, int _adUnitIndex) {
        Raise(AdLeavingApp, _network, AdUnitType::banner, _adUnitIndex);
    }
    virtual void OnAdStarted(int _network, int _adUnitIndex) { Raise(AdStarted, _network, AdUnitType::reward, _adUnitIndex); }
    // The key and value the network gives are not passed on.
    virtual void OnAdRewarded(int _network, int _adUnitIndex, const std::string& /*_keyAdmob*/,
                              const std::string& /*_valueAdmob*/) {
        Raise(AdRewarded, _network, AdUnitType::reward, _adUnitIndex);
    }
    virtual void OnBannerHeight(int _height) = 0;

protected:
    void Raise(const AdEvent& event, int network, AdUnitType type, int index) {
        event.Invoke(this, EventParamsAd(network, type, index));
    }
};

}  // namespace QPlugins::Common
