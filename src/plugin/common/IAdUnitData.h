#pragma once
// The per-app advertising settings of the plugin: ad unit ids by network and tier (always low,
// medium, high), the app ids the networks need and the app's store identifier.

#include <string>
#include <vector>

namespace QPlugins::Common {

class IAdUnitData {
public:
    virtual ~IAdUnitData() = default;

    virtual std::vector<std::string> GetAdmobBanner() = 0;
    virtual std::vector<std::string> GetAdmobInterstitial() = 0;
    virtual std::vector<std::string> GetAdmobReward() = 0;
    virtual std::vector<std::string> GetAdmobNative() = 0;
    virtual std::vector<std::string> GetFacebookBanner() = 0;
    virtual std::vector<std::string> GetFacebookInterstitial() = 0;
    virtual std::string GetVexelAdsStore() = 0;
    virtual std::string GetChartboostIdApp() = 0;
    virtual std::string GetChartboostSignature() = 0;
    virtual std::string GetStoreIdentifier() = 0;
};

}  // namespace QPlugins::Common
