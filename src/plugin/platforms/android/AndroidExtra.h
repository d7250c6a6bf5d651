#pragma once
// The ad unit data of the Android build, with the app's Play Store and site links. The store
// identifier is always the running app's package name.

#include <string>

#include "plugin/common/AdUnitData.h"

namespace QPlugins::Platforms::Android {

class AndroidExtra : public Common::AdUnitData {
public:
    static constexpr const char* kSitePrefix = "https://tidyhouse.example.com/android/";
    static constexpr const char* kPublisher = "Tidy%20House%20Games";  // as the store's search takes it

    void Start() override;

    std::string GetStoreIdentifier() override;
    std::string GetUrlSite() override;
    std::string GetUrlRate() override;
    std::string GetUrlMoreGames() override;
};

}  // namespace QPlugins::Platforms::Android
