#pragma once
// The ad unit data where there is no store: every id is empty, the store identifier is a
// placeholder and the links only say where they would go.

#include <string>
#include <vector>

#include "plugin/common/AdUnitData.h"

namespace QPlugins::Platforms::Other {

class OtherExtra : public Common::AdUnitData {
public:
    static constexpr const char* kPlaceholderIdentifier = "com.dummy.test";

    std::string GetStoreIdentifier() override;
    std::string GetUrlSite() override;
    std::string GetUrlRate() override;
    std::string GetUrlMoreGames() override;

    std::vector<std::string> GetAdmobBanner() override;
    std::vector<std::string> GetAdmobInterstitial() override;
    std::vector<std::string> GetAdmobReward() override;
    std::vector<std::string> GetAdmobNative() override;
    std::vector<std::string> GetFacebookBanner() override;
    std::vector<std::string> GetFacebookInterstitial() override;
    std::vector<std::string> GetVungleInterstitial();
    std::vector<std::string> GetVungleReward();
    std::string GetVexelAdsStore() override;
    std::string GetChartboostIdApp() override;
    std::string GetChartboostSignature() override;
};

}  // namespace QPlugins::Platforms::Other
