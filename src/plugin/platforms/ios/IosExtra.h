#pragma once
// The ad unit data of the iOS build, with the app's App Store and site links. The store
// identifier is the App Store's ten-digit app number, set in the scene.

#include <string>

#include "plugin/common/AdUnitData.h"

namespace QPlugins::Platforms::Ios {

class IosExtra : public Common::AdUnitData {
public:
    static constexpr const char* kSitePrefix = "https://tidyhouse.example.com/ios/";

    void Start() override;

    // The scene's value, after an error line when it is empty or not a ten-digit 32-bit number.
    std::string GetStoreIdentifier() override;
    std::string GetUrlSite() override;
    std::string GetUrlRate() override;
    std::string GetUrlMoreGames() override;
};

}  // namespace QPlugins::Platforms::Ios
