/*
 * Checks how AdsManager loads, paces, shows and reports ads, with fake SDKs in place of the real
 * ones. A test plays the SDK's side by hand: it calls the manager, lets the fake answer with a
 * load, a display, a close or a failure, then reads the fake's counters, the logged analytics
 * events and the engine log. Two clocks are in use: the device clock, moved by Wait, decides
 * whether an interstitial is due, while load retries run on engine time, moved by stepping the
 * harness. Most rules are tables of cases, one fixture class for each table.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/SettingsStore.h"
#include "services/AdsManager.h"
#include "services/FirebaseLogger.h"
#include "services/GameConfig.h"
#include "support/Harness.h"
#include "support/SdkFakes.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::SettingsStore;
using sdk::AdErrorCode;
using testing_support::FakeSdks;
using testing_support::Harness;

using Value = decltype(sdk::AnalyticsParameter{}.value);

// One name per process: ctest runs the cases side by side.
fs::path TempFile(const std::string& name) {
    return fs::path(::testing::TempDir()) / (std::to_string(::getpid()) + "_" + name);
}

// Compares the level and the whole text, so a line logged at another level does not count. It
// looks through everything kept since the last Clear, so a test that expects a repeated line
// clears the log first.
bool HasLine(const Harness& h, LogLevel level, const std::string& text) {
    for (auto& l : h.log.Lines())
        if (l.level == level && l.text == text) return true;
    return false;
}

class AdsTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, but no manager exists until a test asks
    // for one, so it meets fresh services and an empty store. The file name repeats within a
    // process, hence DeleteAll: values saved by an earlier test would otherwise come back.
    AdsTest() {
        testing_support::ResetServicesForTests();
        SettingsStore::Open(TempFile("services_ads_settings.json").string());
        SettingsStore::DeleteAll();
    }
    ~AdsTest() override { SettingsStore::Close(); }

    // The manager created and started, the SDK initialised; analytics is ready, so events reach
    // the fake at once.
    AdsManager& Start() {
        // The order matters. The manager makes its first SDK calls in the frame stepped here, and
        // only then is there an initialisation to finish. Afterwards one interstitial load has
        // been asked for but not answered, so a test that wants an ad ready must call
        // InterstitialLoads itself.
        ads = AdsManager::Instance();
        FirebaseLogger::Instance();
        h.Step();
        sdks.analytics.AnswerDependencies();
        sdks.ads.FinishInitialization();
        return *ads;
    }

    // Moves the clock that pacing is measured against. Load retries do not follow it; they need
    // h.StepSeconds.
    void Wait(double seconds) { sdks.device.Advance(seconds); }

    // An interstitial between screens shown and closed now, and the next one loaded.
    void ShowAndCloseInterstitial(const std::string& network = "TestNetwork") {
        // An interstitial must be due already, so callers wait well past the duration first. The
        // last line answers the load that the manager asks for on closing, which leaves the next
        // ad ready and the fake's show counter one higher. A failed ASSERT here leaves only this
        // helper, not the calling test.
        sdks.ads.InterstitialLoads();
        ads->ShowInterstial();
        ASSERT_TRUE(ads->isShowAds);
        sdks.ads.InterstitialDisplays();
        sdks.ads.InterstitialCloses(network);
        sdks.ads.InterstitialLoads();
    }

    // Counts from the start of the test, so a check on one action compares with a count taken
    // before it.
    int Sent(const std::string& event) const {
        int n = 0;
        for (auto& e : sdks.analytics.events) n += e.name == event;
        return n;
    }
    // Searches from the newest event back and gives null if there was none, so callers assert
    // before they read it. The result points into the fake's own list and is read before anything
    // further is logged.
    const testing_support::FakeAnalytics::Logged* Last(const std::string& event) const {
        for (auto it = sdks.analytics.events.rbegin(); it != sdks.analytics.events.rend(); ++it)
            if (it->name == event) return &*it;
        return nullptr;
    }

    // Declared before the harness and therefore destroyed after it: components that go down with
    // the engine still find the fakes whose events they subscribed to.
    FakeSdks sdks;
    Harness h;
    AdsManager* ads = nullptr;
};

TEST(AdsSettings, TheShippedFileHasValuesOfTheRightShape) {
    AdsManager::Settings s;
    std::string error;
    ASSERT_TRUE(AdsManager::Settings::Load(std::string(TIDY_ASSETS) + "/config/ads.json", s, error)) << error;
    // The same length that the loader demands, as the short_key case below shows. Only the shape
    // is checked, so the key can be replaced without touching this test.
    EXPECT_EQ(s.sdkKey.size(), 86u);
    EXPECT_FALSE(s.adPlatform.empty());
}

// The name becomes part of the settings file's name and the suffix of the test's name, so it may
// hold only letters, digits and underscores.
struct BadSettings {
    const char* name;
    std::string text;  // empty: no file at all
    std::string expected;
};

class AdsSettingsErrors : public ::testing::TestWithParam<BadSettings> {};

TEST_P(AdsSettingsErrors, NameFileAndEntryNotValue) {
    const BadSettings& c = GetParam();
    fs::path file = TempFile(std::string("ads_") + c.name + ".json");
    // A file left under the same name would turn the case of the missing file into something else.
    fs::remove(file);
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // Load reads it.
    if (!c.text.empty()) std::ofstream(file) << c.text;
    AdsManager::Settings s;
    std::string error;
    EXPECT_FALSE(AdsManager::Settings::Load(file.string(), s, error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    // This is the value that the upper_case_unit case puts in the file. An error may name the file
    // and the entry, but must not quote what was found there.
    EXPECT_EQ(error.find("ABCDEF0123456789"), std::string::npos) << error;
}

// Everything but the key and the interstitial unit is fixed and well formed, so a case fails for
// the one thing it changes. The comma before the platform entry is added along with it, which
// keeps the text valid JSON when the entry is left out.
std::string SettingsText(const std::string& key, const std::string& unit, bool withPlatform = true) {
    std::string text = "{\"sdk_key\": \"" + key + "\", \"interstitial_unit\": \"" + unit +
                       "\", \"banner_unit\": \"0123456789abcdef\", \"app_open_unit\": \"0123456789abcdef\", "
                       "\"mrec_unit\": \"0123456789abcdef\"";
    if (withPlatform) text += ", \"ad_platform\": \"Test\"";
    return text + "}";
}

// The lengths sit just beside the limits: 85 characters where 86 are wanted, and a unit of 15
// where 16 are. The upper-case unit has the right length, so only its letters can be the reason
// for refusing it.
INSTANTIATE_TEST_SUITE_P(
    Files, AdsSettingsErrors,
    ::testing::Values(BadSettings{"missing", "", "cannot be opened"},
                      BadSettings{"not_json", "{ sdk_key: ", "expected a JSON object"},
                      BadSettings{"short_key", SettingsText(std::string(85, 'k'), "0123456789abcdef"),
                                  "\"sdk_key\": expected 86 characters"},
                      BadSettings{"upper_case_unit", SettingsText(std::string(86, 'k'), "ABCDEF0123456789"),
                                  "\"interstitial_unit\": expected 16 lower-case hexadecimal characters"},
                      BadSettings{"short_unit", SettingsText(std::string(86, 'k'), "0123456789abcde"),
                                  "\"interstitial_unit\": expected 16 lower-case"},
                      BadSettings{"no_platform", SettingsText(std::string(86, 'k'), "0123456789abcdef", false),
                                  "\"ad_platform\": expected a text"}),
    [](const ::testing::TestParamInfo<BadSettings>& p) { return std::string(p.param.name); });

// Does without the AdsTest fixture because the asset root must be changed before the engine is
// built. The calls cover an interstitial, the banner and a return to the app, and none of them may
// reach the SDK.
TEST(AdsWithoutSettings, ReportsTheFileAndAsksNothingOfTheSdk) {
    testing_support::ResetServicesForTests();
    FakeSdks sdks;
    engine::EngineConfig config = Harness::DefaultConfig();
    config.assetRoot = TempFile("no_assets_here").string();
    Harness h(config);
    AdsManager* ads = AdsManager::Instance();
    h.Step();
    ads->ShowInterstial();
    ads->ShowBanner();
    h.engine.SetPaused(true);
    h.engine.SetPaused(false);
    EXPECT_FALSE(ads->AdsAvailable());
    EXPECT_TRUE(sdks.ads.calls.empty());
    EXPECT_TRUE(h.log.ContainsPart("config/ads.json: the ad settings file cannot be opened; ads are off"));
}

TEST_F(AdsTest, StartsTheSdkAndSetsUpEveryUnit) {
    ads = AdsManager::Instance();
    EXPECT_TRUE(HasLine(h, LogLevel::Warning, "Start AdsManager..........."));
    // Creating the manager asks nothing of the SDK yet; the first frame does. The exact list after
    // it also shows that the key goes in before Initialize and that nothing else is called until
    // the SDK answers.
    EXPECT_TRUE(sdks.ads.calls.empty());
    h.Step();
    EXPECT_EQ(sdks.ads.calls, (std::vector<std::string>{"SetSdkKey", "Initialize"}));
    EXPECT_EQ(sdks.ads.sdkKey, ads->settings().sdkKey);

    sdks.ads.FinishInitialization();
    EXPECT_EQ(sdks.ads.appOpen.loads, 1);
    EXPECT_EQ(sdks.ads.appOpen.id, ads->settings().appOpenUnit);
    EXPECT_EQ(sdks.ads.interstitial.loads, 1);
    EXPECT_EQ(sdks.ads.interstitial.id, ads->settings().interstitialUnit);
    EXPECT_TRUE(sdks.ads.banner.created);
    EXPECT_EQ(sdks.ads.banner.id, ads->settings().bannerUnit);
    EXPECT_EQ(sdks.ads.banner.position, sdk::AdPosition::BottomCenter);
    ASSERT_TRUE(sdks.ads.bannerBackground.has_value());
    // Opaque black: full alpha, and the three colour channels add up to zero.
    EXPECT_EQ(sdks.ads.bannerBackground->a, 1.0f);
    EXPECT_EQ(sdks.ads.bannerBackground->r + sdks.ads.bannerBackground->g + sdks.ads.bannerBackground->b, 0.0f);
    // Created but kept hidden; it comes up once it has loaded, and then only outside the loading
    // scene, as AdsBanner checks.
    EXPECT_FALSE(sdks.ads.banner.visible);
}

// The MREC unit exists only on a run before the year of birth was ever confirmed.
struct MRecCase {
    const char* name;
    int selectAge;  // < 0: never written
    bool created;
};

class AdsMRec : public AdsTest, public ::testing::WithParamInterface<MRecCase> {};

TEST_P(AdsMRec, OnlyWhileNoYearConfirmed) {
    // Has to be stored before Start, which is where the unit is created or left out. A stored 0
    // counts the same as no entry at all.
    if (GetParam().selectAge >= 0) SettingsStore::SetInt("select_age", GetParam().selectAge);
    Start();
    EXPECT_EQ(sdks.ads.mrec.created, GetParam().created);
    if (!GetParam().created) return;
    EXPECT_EQ(sdks.ads.mrec.id, ads->settings().mrecUnit);
    EXPECT_EQ(sdks.ads.mrec.position, sdk::AdPosition::CenterLeft);
    sdks.ads.MRecLoads();
    // 09:00 UTC in a zone two hours ahead.
    EXPECT_TRUE(HasLine(h, LogLevel::Info, ">>>>>>>>OnMRecAdLoadedEvent..........:11:00:00"));
    ads->ShowMREC();
    EXPECT_TRUE(sdks.ads.mrec.visible);
    ads->HideMREC();
    EXPECT_FALSE(sdks.ads.mrec.visible);
}

INSTANTIATE_TEST_SUITE_P(SelectAge, AdsMRec,
                         ::testing::Values(MRecCase{"absent", -1, true}, MRecCase{"zero", 0, true},
                                           MRecCase{"confirmed", 1, false}),
                         [](const ::testing::TestParamInfo<MRecCase>& p) { return std::string(p.param.name); });

// Between screens: strictly more than InterstitialAdDuration seconds since the manager was
// created, or since the last interstitial was closed.
struct PacingCase {
    const char* name;
    bool sinceClose;
    double wait;
    bool shown;
};

// The waits lie on both sides of 30 seconds and exactly on it. At 30 the ad is still refused, at
// 30.001 it is shown, whichever starting point is used.
class AdsPacing : public AdsTest, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(AdsPacing, OnlyAfterTheDuration) {
    const PacingCase& c = GetParam();
    Start();
    // With sinceClose, the first wait only makes an ad due, and closing that ad sets the point to
    // measure from. Otherwise an ad is loaded without any wait, so that c.wait counts from the
    // manager's creation.
    if (c.sinceClose) {
        Wait(100);
        ShowAndCloseInterstitial();
    } else {
        sdks.ads.InterstitialLoads();
    }
    // Counters are taken here because the sinceClose cases have already shown one ad: there the
    // count goes from 1 to 2 when the ad is shown and stays at 1 when not. The log is cleared for
    // the same reason, as the first show wrote the same lines.
    int shows = sdks.ads.interstitial.shows;
    int showEvents = Sent("ad_inter_show");
    std::size_t events = sdks.analytics.events.size();
    h.log.Clear();

    Wait(c.wait);
    ads->ShowInterstial();

    EXPECT_TRUE(HasLine(h, LogLevel::Info, ">>>>>>>>>ShowInterstial..........."));
    EXPECT_EQ(sdks.ads.interstitial.shows, shows + (c.shown ? 1 : 0));
    EXPECT_EQ(ads->isShowAds, c.shown);
    EXPECT_EQ(HasLine(h, LogLevel::Info, "Begin show interstial......."), c.shown);
    EXPECT_EQ(HasLine(h, LogLevel::Warning, "IsDurationBetweenAdsPassed true"), c.shown);
    EXPECT_EQ(Sent("ad_inter_show"), showEvents + (c.shown ? 1 : 0));
    // The total is compared too, so a refused request may not send an event of any other name
    // either.
    EXPECT_EQ(sdks.analytics.events.size(), events + (c.shown ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Durations, AdsPacing,
                         ::testing::Values(PacingCase{"creation_plus_29_999", false, 29.999, false},
                                           PacingCase{"creation_plus_30", false, 30, false},
                                           PacingCase{"creation_plus_30_001", false, 30.001, true},
                                           PacingCase{"close_plus_exactly_30", true, 30, false},
                                           PacingCase{"close_plus_30_001", true, 30.001, true}),
                         [](const ::testing::TestParamInfo<PacingCase>& p) { return std::string(p.param.name); });

// Both kinds measure from the same last close, each with its own duration.
enum class Kind { BetweenScreens, InGame };

void Ask(AdsManager& ads, Kind kind) {
    if (kind == Kind::BetweenScreens)
        ads.ShowInterstial();
    else
        ads.ShowInterstialInGame();
}

struct SharedCase {
    const char* name;
    Kind first, second;
};

class AdsSharedPacing : public AdsTest, public ::testing::WithParamInterface<SharedCase> {};

// The second kind is refused 20 seconds after the close and allowed at 30.001. The refused request
// must not restart the count, or the last one would come only 10.001 seconds after it.
TEST_P(AdsSharedPacing, OneDelaysTheOther) {
    Start();
    Wait(100);
    sdks.ads.InterstitialLoads();
    Ask(*ads, GetParam().first);
    ASSERT_EQ(sdks.ads.interstitial.shows, 1);
    sdks.ads.InterstitialDisplays();
    sdks.ads.InterstitialCloses();
    sdks.ads.InterstitialLoads();

    Wait(20);
    Ask(*ads, GetParam().second);
    EXPECT_EQ(sdks.ads.interstitial.shows, 1);
    Wait(10.001);
    Ask(*ads, GetParam().second);
    EXPECT_EQ(sdks.ads.interstitial.shows, 2);
}

INSTANTIATE_TEST_SUITE_P(Order, AdsSharedPacing,
                         ::testing::Values(SharedCase{"in_game_first", Kind::InGame, Kind::BetweenScreens},
                                           SharedCase{"between_screens_first", Kind::BetweenScreens, Kind::InGame}),
                         [](const ::testing::TestParamInfo<SharedCase>& p) { return std::string(p.param.name); });

TEST_F(AdsTest, EachKindReadsItsOwnDurationAtTheMomentItIsAsked) {
    Start();
    Wait(100);
    ShowAndCloseInterstitial();
    // Changed after the manager has started, so a duration copied at the start would fail here. At
    // 15 seconds after the close the in-game limit of 10 has passed, while the one between screens
    // has not.
    GameConfig::InterstitialAdDurationInGame = 10;
    Wait(15);
    ads->ShowInterstial();
    EXPECT_EQ(sdks.ads.interstitial.shows, 1);
    ads->ShowInterstialInGame();
    EXPECT_TRUE(HasLine(h, LogLevel::Warning, "ShowInterstialInGame..........."));
    EXPECT_EQ(sdks.ads.interstitial.shows, 2);
    EXPECT_TRUE(ads->isShowAds);
    EXPECT_EQ(Sent("ad_inter_ingame"), 1);
}

TEST_F(AdsTest, ARemoteDurationTakesEffectOnceCopied) {
    Start();
    Wait(100);
    ShowAndCloseInterstitial();
    sdks.remoteConfig.remote["InterstitialAdDuration"] = 90;
    sdks.remoteConfig.CompleteAll();
    ASSERT_EQ(GameConfig::InterstitialAdDuration, 90);

    // The waits add up from the close: 31 seconds would have been enough under the old limit, 90
    // is exactly the new one and still refused, and 90.001 is let through.
    Wait(31);
    ads->ShowInterstial();
    Wait(59);
    ads->ShowInterstial();
    EXPECT_EQ(sdks.ads.interstitial.shows, 1);
    Wait(0.001);
    ads->ShowInterstial();
    EXPECT_EQ(sdks.ads.interstitial.shows, 2);
}

// Due but none loaded: analytics hears why; not due: it hears nothing.
struct MissingCase {
    const char* name;
    Kind kind;
    double wait;
    bool internet;
    const char* event;  // nullptr: none
};

// Start asks for an interstitial and these tests leave the request unanswered, so none is ever
// ready. The outcome depends on whether one is due and whether the device is online.
class AdsNotLoaded : public AdsTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(AdsNotLoaded, ReportedWhenDue) {
    const MissingCase& c = GetParam();
    Start();
    sdks.device.internet = c.internet;
    Wait(c.wait);
    Ask(*ads, c.kind);
    EXPECT_EQ(sdks.ads.interstitial.shows, 0);
    EXPECT_FALSE(ads->isShowAds);
    // The whole list of names is compared: a case with no event also proves that starting the
    // manager sent none.
    EXPECT_EQ(sdks.analytics.Names(), c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdsNotLoaded,
    ::testing::Values(MissingCase{"between_screens_online", Kind::BetweenScreens, 31, true, "ad_inter_unable_to_show"},
                      MissingCase{"between_screens_offline", Kind::BetweenScreens, 31, false, "ad_inter_no_internet"},
                      MissingCase{"in_game_online", Kind::InGame, 31, true, "ad_inter_unable_to_show"},
                      MissingCase{"in_game_offline", Kind::InGame, 31, false, "ad_inter_no_internet"},
                      MissingCase{"between_screens_not_due", Kind::BetweenScreens, 29, true, nullptr},
                      MissingCase{"in_game_not_due", Kind::InGame, 29, true, nullptr}),
    [](const ::testing::TestParamInfo<MissingCase>& p) { return std::string(p.param.name); });

TEST_F(AdsTest, LoadRetriesDoubleUpTo64Seconds) {
    Start();
    // The delay is 2 to the power of the attempt, held at 64 from the sixth on: attempt 3 waits 8
    // seconds, attempts 6 and 7 wait 64 each.
    const double delays[] = {2, 4, 8, 16, 32, 64, 64};
    int attempt = 0;
    for (double delay : delays) {
        ++attempt;
        SCOPED_TRACE("failure " + std::to_string(attempt));
        int loads = sdks.ads.interstitial.loads;
        h.log.Clear();
        sdks.ads.InterstitialFailsToLoad(AdErrorCode::NoFill);
        EXPECT_EQ(ads->interstitialRetryAttempt, attempt);
        EXPECT_TRUE(HasLine(h, LogLevel::Warning, "Interstitial failed to load with error code: NoFill"));
        const auto* event = Last("ad_inter_loadfail");
        ASSERT_NE(event, nullptr);
        ASSERT_EQ(event->parameters.size(), 4u);
        EXPECT_EQ(event->parameters[2].value, (Value{std::string("NoFill")}));
        EXPECT_EQ(event->parameters[3].value, (Value{std::int64_t{attempt}}));
        // The two steps stop a tenth of a second before and after the due time, which leaves room
        // for the length of a frame. The load must fall between them.
        h.StepSeconds(delay - 0.1);
        EXPECT_EQ(sdks.ads.interstitial.loads, loads);
        h.StepSeconds(0.2);
        EXPECT_EQ(sdks.ads.interstitial.loads, loads + 1);
    }
    EXPECT_EQ(Sent("ad_inter_loadfail"), 7);

    // A successful load sets the attempts back to 0, so the next failure waits 2 seconds again,
    // not 64. The steps of 1.9 and 0.2 seconds bracket that.
    sdks.ads.InterstitialLoads();
    EXPECT_EQ(ads->interstitialRetryAttempt, 0);
    EXPECT_TRUE(HasLine(h, LogLevel::Warning, "Interstitial loaded"));
    int loads = sdks.ads.interstitial.loads;
    sdks.ads.InterstitialFailsToLoad(AdErrorCode::NetworkTimeout);
    h.StepSeconds(1.9);
    EXPECT_EQ(sdks.ads.interstitial.loads, loads);
    h.StepSeconds(0.2);
    EXPECT_EQ(sdks.ads.interstitial.loads, loads + 1);
}

TEST_F(AdsTest, ClosedAdMovesPacingAndReloads) {
    Start();
    Wait(100);
    sdks.ads.InterstitialLoads();
    ads->ShowInterstial();
    sdks.ads.InterstitialDisplays();
    EXPECT_TRUE(HasLine(h, LogLevel::Warning, ">>>>OnInterstialOpenEvent.Set isShowAds true"));
    int loads = sdks.ads.interstitial.loads;
    sdks.ads.InterstitialCloses("NetA");
    EXPECT_TRUE(HasLine(h, LogLevel::Warning, "Interstitial dismissed"));
    EXPECT_FALSE(ads->isShowAds);
    // The clock has not moved since the close, so the two times can be compared for equality.
    // Pacing counts from this value.
    EXPECT_EQ(ads->lastAdTime, sdks.device.LocalNow());
    EXPECT_EQ(sdks.ads.interstitial.loads, loads + 1);
    const auto* event = Last("ad_inter_complete");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->parameters.back().name, "network");
    EXPECT_EQ(event->parameters.back().value, (Value{std::string("NetA")}));
}

TEST_F(AdsTest, ADisplayFailureReloadsReportsAndLeavesNoAdMarkedOnScreen) {
    Start();
    Wait(100);
    sdks.ads.InterstitialLoads();
    ads->ShowInterstial();
    int loads = sdks.ads.interstitial.loads;
    sdks.ads.InterstitialFailsToDisplay(AdErrorCode::AdDisplayFailed);
    EXPECT_TRUE(HasLine(h, LogLevel::Warning, "Interstitial failed to display with error code: AdDisplayFailed"));
    EXPECT_EQ(sdks.ads.interstitial.loads, loads + 1);
    const auto* event = Last("ad_inter_showfail");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->parameters.back().value, (Value{std::string("AdDisplayFailed")}));

    // Nothing is on screen, so coming back to the app may show an app-open ad again.
    EXPECT_FALSE(ads->isShowAds);
    // With an app-open ad ready, isShowAds is what could hold it back: left true by the failed
    // display, it would keep the ad from coming up on return.
    sdks.ads.AppOpenLoads();
    h.engine.SetPaused(true);
    h.engine.SetPaused(false);
    EXPECT_EQ(sdks.ads.appOpen.shows, 1);
}

// Coming back to the foreground.
struct ResumeCase {
    // The three flags set up the state before the app goes to the background, and the three counts
    // are what the return adds. openAdsEvent marks the case where an interstitial stands in for an
    // app-open ad that is not ready.
    const char* name;
    bool interstitialOnScreen;
    bool appOpenReady;
    bool interstitialReady;
    int appOpenShows, interstitialShows, appOpenLoads;
    bool openAdsEvent;
};

// On return an ad already on screen blocks everything. Otherwise a loaded app-open ad comes first,
// then a loaded interstitial. If no app-open ad was ready, a new one is requested in either case,
// whether or not the interstitial could step in.
class AdsResume : public AdsTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(AdsResume, ShowsAnAd) {
    const ResumeCase& c = GetParam();
    Start();
    if (c.interstitialOnScreen) {
        Wait(100);
        sdks.ads.InterstitialLoads();
        ads->ShowInterstial();
        sdks.ads.InterstitialDisplays();
    }
    if (c.appOpenReady) sdks.ads.AppOpenLoads();
    if (c.interstitialReady) sdks.ads.InterstitialLoads();
    int appOpenLoads = sdks.ads.appOpen.loads;
    int interstitialShows = sdks.ads.interstitial.shows;
    h.log.Clear();

    // No frame is stepped afterwards, so the ad has to come up within the return itself.
    h.engine.SetPaused(true);
    h.engine.SetPaused(false);

    EXPECT_EQ(sdks.ads.appOpen.shows, c.appOpenShows);
    EXPECT_EQ(sdks.ads.interstitial.shows - interstitialShows, c.interstitialShows);
    EXPECT_EQ(sdks.ads.appOpen.loads - appOpenLoads, c.appOpenLoads);
    EXPECT_EQ(HasLine(h, LogLevel::Info, "ShowOpenAdIfReady........"), c.appOpenShows == 1);
    EXPECT_EQ(HasLine(h, LogLevel::Warning, "isShowAds:False"), c.openAdsEvent);
    EXPECT_EQ(HasLine(h, LogLevel::Warning, ">>>>>>>>>>>>Calling show open ads........"), c.openAdsEvent);
    EXPECT_EQ(Sent("ad_inter_show_open_ads"), c.openAdsEvent ? 1 : 0);
    EXPECT_EQ(ads->isShowAds, c.interstitialOnScreen || c.appOpenShows + c.interstitialShows > 0);
}

INSTANTIATE_TEST_SUITE_P(
    States, AdsResume,
    ::testing::Values(ResumeCase{"while_an_interstitial_is_on_screen", true, true, true, 0, 0, 0, false},
                      ResumeCase{"app_open_loaded", false, true, true, 1, 0, 0, false},
                      ResumeCase{"only_an_interstitial_loaded", false, false, true, 0, 1, 1, true},
                      ResumeCase{"nothing_loaded", false, false, false, 0, 0, 1, false}),
    [](const ::testing::TestParamInfo<ResumeCase>& p) { return std::string(p.param.name); });

TEST_F(AdsTest, AClosedAppOpenAdLetsTheNextResumeShowOneAndLoadsTheNext) {
    Start();
    sdks.ads.AppOpenLoads();
    ASSERT_TRUE(ads->IsOpenAdsReady());
    ads->ShowOpenAdsFirstOpen();
    EXPECT_EQ(sdks.ads.appOpen.shows, 1);
    EXPECT_TRUE(ads->isShowAds);
    int loads = sdks.ads.appOpen.loads;
    sdks.ads.AppOpenCloses();
    EXPECT_FALSE(ads->isShowAds);
    EXPECT_EQ(sdks.ads.appOpen.loads, loads + 1);
    // A failed app-open load is not repeated at once, so the counter stays where the close left
    // it. With nothing loaded, the request below shows nothing, and the one show counted is still
    // the first.
    sdks.ads.AppOpenFailsToLoad();
    EXPECT_TRUE(HasLine(h, LogLevel::Info, "OnAppOpenLoadFailEvent........"));
    EXPECT_EQ(sdks.ads.appOpen.loads, loads + 1);
    ads->ShowOpenAdsFirstOpen();
    EXPECT_EQ(sdks.ads.appOpen.shows, 1);
}

struct BannerCase {
    const char* name;
    int scene;
    bool shown;
};

// Only the showing that follows a load depends on the scene. A direct call to ShowBanner works in
// both, which the second half of the test checks.
class AdsBanner : public AdsTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(AdsBanner, ShowsItselfOutsideTheLoading) {
    for (int i : {0, 1}) {
        fs::path scene = TempFile("ads_banner_scene" + std::to_string(i) + ".json");
        // LoadNow reads the scene from a file, so each index gets a minimal one. The stream closes
        // with the statement, before the path is registered.
        std::ofstream(scene) << R"({"objects": [{"name": "Marker"}]})";
        h.engine.Scenes().Register(i, scene.string());
    }
    ASSERT_TRUE(h.engine.Scenes().LoadNow(GetParam().scene));
    Start();
    sdks.ads.BannerLoads();
    EXPECT_EQ(sdks.ads.banner.visible, GetParam().shown);
    EXPECT_EQ(HasLine(h, LogLevel::Info, "Calling show banner..........."), GetParam().shown);
    ads->ShowBanner();
    EXPECT_TRUE(sdks.ads.banner.visible);
    ads->HideBanner();
    EXPECT_FALSE(sdks.ads.banner.visible);
    EXPECT_TRUE(HasLine(h, LogLevel::Info, ">>>>>>>>Hide banner..........."));
}

INSTANTIATE_TEST_SUITE_P(Scenes, AdsBanner,
                         ::testing::Values(BannerCase{"loading_scene", 0, false}, BannerCase{"game_scene", 1, true}),
                         [](const ::testing::TestParamInfo<BannerCase>& p) { return std::string(p.param.name); });

// Nothing of the scene lies under the banner: while it is on screen the view keeps clear of
// its strip, following a change of its height at the next frame's start.
TEST_F(AdsTest, TheViewKeepsClearOfTheBannerWhileItIsOnScreen) {
    Start();
    sdks.ads.bannerHeight = 72;
    // A height alone reserves nothing; the strip counts only while the banner is shown. Showing
    // and hiding take effect within the call, whereas the new height of 90 needs a frame.
    EXPECT_FLOAT_EQ(h.engine.SafeArea().bottom, 0);
    ads->ShowBanner();
    EXPECT_FLOAT_EQ(h.engine.SafeArea().bottom, 72);
    EXPECT_NEAR(h.camera->ScreenToWorldPoint({0, 72}).y, -1, 1e-4) << "the view's edge is the strip's";
    sdks.ads.bannerHeight = 90;  // the window grew, say
    h.Step();
    EXPECT_FLOAT_EQ(h.engine.SafeArea().bottom, 90);
    ads->HideBanner();
    EXPECT_FLOAT_EQ(h.engine.SafeArea().bottom, 0);
    ads->ShowBanner();
    // The banner is up with a height of 90 when the manager goes. The later change to 40 must find
    // nobody following it, so the bottom stays at 90.
    h.engine.Destroy(&ads->gameObject());
    h.Step();
    sdks.ads.bannerHeight = 40;
    h.Step();
    EXPECT_FLOAT_EQ(h.engine.SafeArea().bottom, 90) << "a manager that is gone still lays the view out";
}

TEST_F(AdsTest, RevenueOfEveryAdKindIsReported) {
    Start();
    sdk::AdInfo info = sdks.ads.AdInfoOf(sdks.ads.banner, "BANNER", "NetR", 0.01);
    // The events are raised directly, without showing an ad, and all carry the same banner
    // information. Each must add exactly one ad_impression, so both a missing subscription and a
    // double one fail.
    std::vector<sdk::Event<const std::string&, const sdk::AdInfo&>*> revenue = {
        &sdks.ads.onInterstitialRevenuePaid, &sdks.ads.onRewardedRevenuePaid, &sdks.ads.onBannerRevenuePaid,
        &sdks.ads.onMRecRevenuePaid, &sdks.ads.onAppOpenRevenuePaid};
    int expected = 0;
    for (auto* event : revenue) {
        event->Invoke(info.adUnitIdentifier, info);
        EXPECT_EQ(Sent("ad_impression"), ++expected);
    }
}

TEST_F(AdsTest, LeavesNoHandlerBehindWhenDestroyed) {
    Start();
    h.engine.Destroy(&ads->gameObject());
    h.Step();
    auto& a = sdks.ads;
    EXPECT_TRUE(a.onSdkInitialized.Empty());
    // The number in a failure message is the position in the list below, counted from 0:
    // notification 6 is onInterstitialLoadFailed. A new subscription in the manager needs its
    // entry here as well.
    int i = 0;
    for (bool empty : {a.onAppOpenLoaded.Empty(), a.onAppOpenLoadFailed.Empty(), a.onAppOpenDisplayFailed.Empty(),
                       a.onAppOpenHidden.Empty(), a.onAppOpenRevenuePaid.Empty(), a.onInterstitialLoaded.Empty(),
                       a.onInterstitialLoadFailed.Empty(), a.onInterstitialDisplayed.Empty(),
                       a.onInterstitialDisplayFailed.Empty(), a.onInterstitialHidden.Empty(),
                       a.onInterstitialRevenuePaid.Empty(), a.onBannerLoaded.Empty(), a.onBannerRevenuePaid.Empty(),
                       a.onMRecLoaded.Empty(), a.onMRecLoadFailed.Empty(), a.onMRecClicked.Empty(),
                       a.onMRecRevenuePaid.Empty(), a.onMRecExpanded.Empty(), a.onMRecCollapsed.Empty(),
                       a.onRewardedRevenuePaid.Empty()})
        EXPECT_TRUE(empty) << "notification " << i++;
    // Once the manager is destroyed, Instance gives null and does not build a second one.
    EXPECT_EQ(AdsManager::Instance(), nullptr);
}

}  // namespace
