// The plugin's ad unit data per platform, its store identifiers and links, and the banner
// colour text.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "plugin/common/Extra.h"
#include "plugin/platforms/android/AndroidExtra.h"
#include "plugin/platforms/ios/IosExtra.h"
#include "plugin/platforms/other/OtherExtra.h"
#include "support/FakeJavaBridge.h"
#include "support/Harness.h"
#include "support/PluginRig.h"
#include "support/SdkFakes.h"

namespace {

using QPlugins::Common::Extra;
using QPlugins::Platforms::Android::AndroidExtra;
using QPlugins::Platforms::Ios::IosExtra;
using QPlugins::Platforms::Other::OtherExtra;
using testing_support::FakeJavaBridge;
using testing_support::Harness;
using Texts = std::vector<std::string>;

// The values spell network, kind and tier, so "ab-l" is the low AdMob banner, and a field read
// into the wrong slot shows up in the list comparisons. No native unit is set. The store
// identifier differs from the package name the tests give to the running app, so a kept value can
// be told from a replaced one.
constexpr const char* kScene = R"({"objects": [{"name": "AdUnits", "components": [{"type": "AndroidExtra", "fields": {
    "m_admobBannerLow": "ab-l", "m_admobBannerMedium": "ab-m", "m_admobBannerHigh": "ab-h",
    "m_admobInterstitialLow": "ai-l", "m_admobInterstitialMedium": "ai-m", "m_admobInterstitialHigh": "ai-h",
    "m_admobReward": "ar",
    "m_facebookBannerLow": "fb-l", "m_facebookBannerMedium": "fb-m", "m_facebookBannerHigh": "fb-h",
    "m_facebookInterstitialLow": "fi-l", "m_facebookInterstitialMedium": "fi-m", "m_facebookInterstitialHigh": "fi-h",
    "m_vexelIdAdsStore": "vx", "m_chartboostIdApp": "cb-app", "m_chartboostSignature": "cb-sig",
    "m_storeIdentifier": "com.someone.else"}}]}]})";

class AdUnits : public ::testing::Test {
protected:
    // Members are destroyed in reverse order: reset goes first, while the harness and both fakes
    // still exist, and the fakes outlive the engine.
    testing_support::FakeSdks sdks;
    FakeJavaBridge java;
    Harness h;
    testing_support::PluginReset reset;

    void AppIs(const std::string& packageName) {
        // The key is class, dot, method. The pair holds the value handed back and an error text,
        // and an empty error means the call succeeded.
        java.answers["android.app.Activity.getPackageName"] = {packageName, ""};
    }
};

TEST_F(AdUnits, TheSceneSetsTheUnitsAndTheListsKeepTheirTierOrder) {
    AppIs("com.tidyhouse.game");
    // No Step follows, so these checks see the fields as the scene load left them.
    h.LoadText(kScene);
    auto* data = h.Find("AdUnits")->GetComponent<AndroidExtra>();
    ASSERT_NE(data, nullptr);
    // The order is low, medium, high. Comparing whole lists catches a swapped tier as well as a
    // missing one.
    EXPECT_EQ(data->GetAdmobBanner(), (Texts{"ab-l", "ab-m", "ab-h"}));
    EXPECT_EQ(data->GetAdmobInterstitial(), (Texts{"ai-l", "ai-m", "ai-h"}));
    EXPECT_EQ(data->GetAdmobReward(), Texts{"ar"});
    // A unit the scene doesn't set still gives a list of one empty string, not an empty list.
    EXPECT_EQ(data->GetAdmobNative(), Texts{""});
    EXPECT_EQ(data->GetFacebookBanner(), (Texts{"fb-l", "fb-m", "fb-h"}));
    EXPECT_EQ(data->GetFacebookInterstitial(), (Texts{"fi-l", "fi-m", "fi-h"}));
    EXPECT_EQ(data->GetVexelAdsStore(), "vx");
    EXPECT_EQ(data->GetChartboostIdApp(), "cb-app");
    EXPECT_EQ(data->GetChartboostSignature(), "cb-sig");
}

TEST_F(AdUnits, OnAndroidTheStoreIdentifierBecomesTheRunningApp) {
    AppIs("com.tidyhouse.game");
    // The platform has to be in place before the component starts, because that is when the
    // identifier from the scene is replaced.
    sdks.device.platform = sdk::Platform::Android;
    h.LoadText(kScene);
    auto* data = h.Find("AdUnits")->GetComponent<AndroidExtra>();
    h.Step();
    EXPECT_EQ(data->m_storeIdentifier, "com.tidyhouse.game") << "replaced when it starts";
    EXPECT_EQ(data->GetUrlRate(), "market://details?id=com.tidyhouse.game");
    EXPECT_EQ(data->GetUrlSite(), std::string(AndroidExtra::kSitePrefix) + "com.tidyhouse.game");
    EXPECT_EQ(data->GetUrlMoreGames(), std::string("market://search?q=pub:") + AndroidExtra::kPublisher);

    // With the field emptied, the answer can only come from Java.
    data->m_storeIdentifier = "";
    EXPECT_EQ(data->GetStoreIdentifier(), "com.tidyhouse.game");
    // Only the difference is checked, since the start and the link getters may have asked before.
    // One more request for one more call shows that the getter doesn't remember the earlier
    // answer.
    const std::size_t asked = java.Calls("getPackageName").size();
    EXPECT_EQ(data->GetStoreIdentifier(), "com.tidyhouse.game");
    EXPECT_EQ(java.Calls("getPackageName").size(), asked + 1);
}

TEST_F(AdUnits, OffAndroidItDoesNotAskAtStart) {
    // The answer is ready here too, so the empty call list at the end means that nobody asked, not
    // that asking failed.
    AppIs("com.tidyhouse.game");
    h.LoadText(kScene);
    h.Step();
    EXPECT_EQ(h.Find("AdUnits")->GetComponent<AndroidExtra>()->m_storeIdentifier, "com.someone.else");
    EXPECT_TRUE(java.Calls("getPackageName").empty());
}

// One identifier and the error that reading it must log.
struct IosCase {
    const char* name;
    const char* identifier;
    const char* error;  // nullptr: none
};

class IosStoreIdentifier : public ::testing::TestWithParam<IosCase> {
protected:
    Harness h;
};

TEST_P(IosStoreIdentifier, IsCheckedAndReturnedAsSet) {
    IosExtra* data = h.engine.CreateObject("AdUnits")->AddComponent<IosExtra>();
    data->m_storeIdentifier = GetParam().identifier;
    // The text comes back unchanged even when it fails the check; a bad identifier is reported,
    // not replaced.
    EXPECT_EQ(data->GetStoreIdentifier(), GetParam().identifier);
    if (GetParam().error) {
        // Exactly one error: one read reports a bad identifier once.
        ASSERT_EQ(h.log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(h.log.Contains(GetParam().error));
    } else {
        EXPECT_EQ(h.log.Count(engine::LogLevel::Error), 0);
    }
}

// The rows fit two conditions: the text reads as a 32-bit int and is ten characters long.
// 2147483648 has ten digits but is one above the int maximum, 123456789 is a valid int with only
// nine characters, and "12345abcde" has the length but is no number. The minus sign counts as a
// character, so "-123456789" passes.
INSTANTIATE_TEST_SUITE_P(
    Table, IosStoreIdentifier,
    ::testing::Values(IosCase{"TenDigits", "1234567890", nullptr},
                      IosCase{"Empty", "", "Ios Store Identifier is empty"},
                      IosCase{"AboveInt32", "2147483648", "Ios Store Identifier not correction"},
                      IosCase{"NineDigits", "123456789", "Ios Store Identifier not correction"},
                      IosCase{"Letters", "12345abcde", "Ios Store Identifier not correction"},
                      IosCase{"SignedTen", "-123456789", nullptr}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(IosAdUnits, LinksUseTheAppNumber) {
    Harness h;
    IosExtra* data = h.engine.CreateObject("AdUnits")->AddComponent<IosExtra>();
    data->m_storeIdentifier = "1234567890";
    EXPECT_EQ(data->GetUrlRate(), "itms-apps://itunes.apple.com/app/id1234567890");
    EXPECT_EQ(data->GetUrlSite(), std::string(IosExtra::kSitePrefix) + "1234567890");
    // iOS has no link for more games; the getter gives an empty text.
    EXPECT_EQ(data->GetUrlMoreGames(), "");
}

TEST(OtherAdUnits, AreEmptyAPlaceholderAndLinksThatOnlySayWhere) {
    Harness h;
    OtherExtra* data = h.engine.CreateObject("AdUnits")->AddComponent<OtherExtra>();
    // These three values are set so the test can show that the getters ignore them.
    data->m_admobBannerLow = "set in the scene";
    data->m_admobReward = "set too";
    data->m_storeIdentifier = "com.tidyhouse.game";
    EXPECT_EQ(data->GetStoreIdentifier(), "com.dummy.test");
    // The getter writes the placeholder back into the field as well: no Step ran between the
    // assignment and this check.
    EXPECT_EQ(data->m_storeIdentifier, "com.dummy.test");
    // The lists keep three entries although each is empty, so code that indexes by tier still
    // finds a slot.
    const Texts three{"", "", ""};
    for (const Texts& t : {data->GetAdmobBanner(), data->GetAdmobInterstitial(), data->GetFacebookBanner(),
                           data->GetFacebookInterstitial(), data->GetVungleInterstitial(), data->GetVungleReward()})
        EXPECT_EQ(t, three);
    EXPECT_EQ(data->GetAdmobReward(), Texts{""});
    EXPECT_EQ(data->GetAdmobNative(), Texts{""});
    // The joined text is empty only if each of the three parts is.
    EXPECT_EQ(data->GetVexelAdsStore() + data->GetChartboostIdApp() + data->GetChartboostSignature(), "");

    // Calling the getters also writes the three lines checked below. The order in which the
    // operands run is not fixed, and the checks don't depend on it.
    EXPECT_EQ(data->GetUrlSite() + data->GetUrlRate() + data->GetUrlMoreGames(), "");
    EXPECT_TRUE(h.log.Contains("Go to your site"));
    EXPECT_TRUE(h.log.Contains("Go to your rate"));
    EXPECT_TRUE(h.log.Contains("Go to more games"));
}

struct ColourCase {
    const char* name;
    engine::Color colour;
    const char* text;
};

class BannerColour : public ::testing::TestWithParam<ColourCase> {};

TEST_P(BannerColour, IsHashAndSixUpperCaseDigits) {
    EXPECT_EQ(Extra::GetColorConversion(GetParam().colour), GetParam().text);
}

// Each channel is multiplied by 255 and cut down, not rounded: 0.5 gives 127.5, then 127, which is
// 7F. "Above" is 2 * 255 = 510 = 0x1FE, whose low byte is FE. "Negative" is -255, whose low byte
// is 01. 1e30 is far beyond any int and gives 00, like NaN.
INSTANTIATE_TEST_SUITE_P(
    Table, BannerColour,
    ::testing::Values(ColourCase{"White", {1, 1, 1, 1}, "#FFFFFF"}, ColourCase{"Black", {0, 0, 0, 1}, "#000000"},
                      ColourCase{"Orange", {1, 0.5f, 0, 1}, "#FF7F00"},
                      ColourCase{"Yellow", {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}, "#FFEB04"},
                      ColourCase{"Grey", {0.5f, 0.5f, 0.5f, 1}, "#7F7F7F"},
                      ColourCase{"AlphaIgnored", {0, 0, 1, 0}, "#0000FF"},
                      // Outside 0..1 only the low 8 bits are kept; a value without a number is 0.
                      ColourCase{"Above", {2, 0, 0, 1}, "#FE0000"},
                      ColourCase{"Negative", {-1, 0, 0, 1}, "#010000"},
                      ColourCase{"NaN", {std::numeric_limits<float>::quiet_NaN(), 0, 0, 1}, "#000000"},
                      ColourCase{"Huge", {1e30f, 0, 0, 1}, "#000000"}),
    [](const auto& tp) { return std::string(tp.param.name); });

}  // namespace
