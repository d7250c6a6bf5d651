/*
 * Answers each ad unit query with a list of fixed length, three entries or one, chosen by network
 * and format. The link getters only write a log line and return a fixed text. GetStoreIdentifier
 * is the one getter that can also change state.
 */
#include "plugin/platforms/other/OtherExtra.h"

#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"

TIDY_COMPONENT_NAMED(QPlugins::Platforms::Other::OtherExtra, "OtherExtra");

namespace QPlugins::Platforms::Other {

namespace {
std::vector<std::string> ThreeTiers() { return {"", "", ""}; }
std::vector<std::string> One() { return {""}; }
}  // namespace

// Any other identifier set earlier is replaced here through SetStoreIdentifier; once the field
// matches, later calls skip the setter.
std::string OtherExtra::GetStoreIdentifier() {
    if (m_storeIdentifier != kPlaceholderIdentifier) SetStoreIdentifier(kPlaceholderIdentifier);
    return m_storeIdentifier;
}

std::string OtherExtra::GetUrlSite() {
    engine::Log::Info("Go to your site");
    return "";
}

std::string OtherExtra::GetUrlRate() {
    engine::Log::Info("Go to your rate");
    return "";
}

std::string OtherExtra::GetUrlMoreGames() {
    engine::Log::Info("Go to more games");
    return "";
}

std::vector<std::string> OtherExtra::GetAdmobBanner() { return ThreeTiers(); }
std::vector<std::string> OtherExtra::GetAdmobInterstitial() { return ThreeTiers(); }
// Reward and native lists hold a single entry, so only index 0 is valid, while the three-tier
// lists accept 0 to 2.
std::vector<std::string> OtherExtra::GetAdmobReward() { return One(); }
std::vector<std::string> OtherExtra::GetAdmobNative() { return One(); }
std::vector<std::string> OtherExtra::GetFacebookBanner() { return ThreeTiers(); }
std::vector<std::string> OtherExtra::GetFacebookInterstitial() { return ThreeTiers(); }
std::vector<std::string> OtherExtra::GetVungleInterstitial() { return ThreeTiers(); }
std::vector<std::string> OtherExtra::GetVungleReward() { return ThreeTiers(); }
std::string OtherExtra::GetVexelAdsStore() { return ""; }
std::string OtherExtra::GetChartboostIdApp() { return ""; }
std::string OtherExtra::GetChartboostSignature() { return ""; }

}  // namespace QPlugins::Platforms::Other
