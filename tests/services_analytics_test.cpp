/*
 * Checks how analytics events travel from a FirebaseLogger call to the SDK, using fake SDKs, a
 * fake device clock and a harness that steps the engine. An event raised before the dependency
 * check succeeds waits in offlineLogs and leaves on a later timed queue pass, given internet; once
 * the logger is ready, an event goes straight through. Tests therefore follow an order: create the
 * logger, step the harness, answer the check, then raise events or wait. A table-driven suite
 * reuses the fixture to compare event names, parameter order and value types.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "services/AdsManager.h"
#include "services/FirebaseLogger.h"
#include "services/RemoteConfig.h"
#include "support/Harness.h"
#include "support/SdkFakes.h"

namespace {

namespace fs = std::filesystem;
namespace names = sdk::analytics_names;
using engine::LogLevel;
using testing_support::FakeDevice;
using testing_support::FakeSdks;
using testing_support::Harness;
using Value = decltype(sdk::AnalyticsParameter{}.value);

class AnalyticsTest : public ::testing::Test {
protected:
    AnalyticsTest() { testing_support::ResetServicesForTests(); }

    // The logger created and started (its dependency check asked, not yet answered).
    FirebaseLogger& Start() {
        logger = FirebaseLogger::Instance();
        h.Step();
        return *logger;
    }
    // Takes the first parameter named timeStamp. std::get throws if it holds another type, so a
    // wrong value type fails the test too. With no such parameter the test is marked failed and 0
    // is returned.
    std::int64_t TimeStampOf(const testing_support::FakeAnalytics::Logged& e) const {
        for (auto& p : e.parameters)
            if (p.name == "timeStamp") return std::get<std::int64_t>(p.value);
        ADD_FAILURE() << e.name << " has no timeStamp";
        return 0;
    }

    // Declared before the harness, so the fakes are built first and destroyed last, after the
    // engine that runs against them.
    FakeSdks sdks;
    Harness h;
    FirebaseLogger* logger = nullptr;
};

TEST(AnalyticsTimeStamp, CountsHundredNanosecondTicksSince1970) {
    EXPECT_EQ(FirebaseLogger::TicksSinceEpoch(FakeDevice::Utc(1970, 1, 1, 0, 0, 0)), 0);
    // One day is 86,400 seconds times 10,000,000 ticks, which gives 864,000,000,000.
    EXPECT_EQ(FirebaseLogger::TicksSinceEpoch(FakeDevice::Utc(1970, 1, 2, 0, 0, 0)), 864000000000);
    // 2024-06-01 09:00 UTC is second 1,717,232,400, and 3 microseconds add 30 ticks, so parts of a
    // second must be kept.
    EXPECT_EQ(FirebaseLogger::TicksSinceEpoch(FakeDevice::Utc(2024, 6, 1, 9, 0, 0) + std::chrono::microseconds(3)),
              17172324000000000 + 30);
}

TEST_F(AnalyticsTest, EarlyEventsGoOutAfterTheCheck) {
    logger = FirebaseLogger::Instance();
    logger->ShowInter();
    sdks.device.Advance(1);
    logger->InterNoInternet();
    h.Step();
    EXPECT_EQ(sdks.analytics.dependencyChecks, 1);
    sdks.device.Advance(1);
    logger->PlayGame();
    // The clock has advanced twice by one second since ShowInter, so its stamp is the present time
    // minus two seconds. The match further down shows that the stamp is taken when the event is
    // raised, not when it is sent.
    std::int64_t firstStamp = FirebaseLogger::TicksSinceEpoch(sdks.device.utc - std::chrono::seconds(2));

    h.StepSeconds(1);
    sdks.analytics.AnswerDependencies(sdk::DependencyStatus::Available);
    EXPECT_TRUE(logger->isInitDone);
    EXPECT_EQ(logger->dependencyStatus, sdk::DependencyStatus::Available);
    EXPECT_TRUE(sdks.analytics.events.empty());
    EXPECT_EQ(logger->offlineLogs.size(), 3u);

    // One second passed before the answer, so this reaches 2.9 seconds after the logger's start,
    // and the next call reaches 3.1. The first queue pass falls between them; being ready does not
    // empty the queue by itself.
    h.StepSeconds(1.9);
    EXPECT_TRUE(sdks.analytics.events.empty());
    h.StepSeconds(0.2);
    ASSERT_EQ(sdks.analytics.Names(), (std::vector<std::string>{"ad_inter_show", "ad_inter_no_internet", "play_game"}));
    EXPECT_TRUE(logger->offlineLogs.empty());
    EXPECT_EQ(TimeStampOf(sdks.analytics.events[0]), firstStamp);

    // Once ready, an event goes at once, and an empty queue sends nothing more.
    logger->ShowInterInGame();
    EXPECT_EQ(sdks.analytics.events.size(), 4u);
    h.StepSeconds(20);
    EXPECT_EQ(sdks.analytics.events.size(), 4u);
}

// Queue passes come at about 3, 13 and 23 seconds after the start. The device is offline for the
// first two and online for the third, so the queue must survive missed passes.
TEST_F(AnalyticsTest, OfflineTheQueueWaits) {
    Start();
    logger->ShowInter();
    logger->ShowInterInGame();
    sdks.analytics.AnswerDependencies();
    sdks.device.internet = false;
    h.StepSeconds(13.1);
    EXPECT_TRUE(sdks.analytics.events.empty());
    // Raised while ready and offline: handed to the SDK, which keeps it.
    logger->InterNoInternet();
    // The new event overtakes the two still queued, so delivery order can differ from the order
    // raised.
    EXPECT_EQ(sdks.analytics.Names(), std::vector<std::string>{"ad_inter_no_internet"});
    sdks.device.internet = true;
    // This ends at 22.9 seconds: regaining the connection does not trigger a send. The following
    // 0.2 seconds cross the pass at 23.
    h.StepSeconds(9.8);
    EXPECT_EQ(sdks.analytics.events.size(), 1u);
    h.StepSeconds(0.2);
    EXPECT_EQ(sdks.analytics.Names(),
              (std::vector<std::string>{"ad_inter_no_internet", "ad_inter_show", "ad_inter_ingame"}));
}

TEST_F(AnalyticsTest, AFailedCheckLogsOneErrorAndNothingIsEverSent) {
    Start();
    logger->ShowInter();
    sdks.analytics.AnswerDependencies(sdk::DependencyStatus::UnavailableMissing);
    logger->ShowInterInGame();
    // 35 seconds span the times of four queue passes, about 3, 13, 23 and 33. None may send, and
    // the check must not be repeated.
    h.StepSeconds(35);
    EXPECT_TRUE(sdks.analytics.events.empty());
    EXPECT_EQ(logger->offlineLogs.size(), 2u);
    EXPECT_FALSE(logger->isInitDone);
    EXPECT_EQ(logger->dependencyStatus, sdk::DependencyStatus::UnavailableMissing);
    EXPECT_EQ(h.log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(h.log.Contains("Could not resolve all analytics dependencies: UnavailableMissing"));
    EXPECT_EQ(sdks.analytics.dependencyChecks, 1);
    EXPECT_EQ(h.engine.FindObjectOfType<RemoteConfig>(), nullptr);
}

TEST_F(AnalyticsTest, ASuccessfulCheckStartsTheRemoteConfiguration) {
    Start();
    EXPECT_FALSE(sdks.remoteConfig.Pending());
    sdks.analytics.AnswerDependencies();
    // The logger creates RemoteConfig itself when the check succeeds, and the first task is
    // already pending without another engine step.
    EXPECT_NE(h.engine.FindObjectOfType<RemoteConfig>(), nullptr);
    EXPECT_TRUE(sdks.remoteConfig.Pending());
}

TEST_F(AnalyticsTest, TimeStampOfTheSecondDayOf1970) {
    sdks.device.utc = FakeDevice::Utc(1970, 1, 2, 0, 0, 0);
    Start();
    sdks.analytics.AnswerDependencies();
    logger->ShowInter();
    ASSERT_EQ(sdks.analytics.events.size(), 1u);
    EXPECT_EQ(TimeStampOf(sdks.analytics.events[0]), 864000000000);
}

// Every reporting operation: its event name and parameters in order, with their value types.
struct EventCase {
    // Becomes the gtest case name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::function<void(FirebaseLogger&)> raise;
    std::string event;
    std::vector<sdk::AnalyticsParameter> parameters;  // "<id>", "<time>", "<game>" stand for the shared ones
};

// Markers, because the table is built before a fixture exists, when the device id and clock are
// not available. ParamsInOrder swaps in the real values. The time marker has the same std::int64_t
// type as a real stamp.
const sdk::AnalyticsParameter kId{"deviceUniqueIdentifier", std::string("<id>")};
const sdk::AnalyticsParameter kTime{"timeStamp", std::int64_t{-1}};
const sdk::AnalyticsParameter kGame{"game", std::string("<game>")};

// Pairs a name with a typed value. Text comes through S so that the value holds a std::string,
// because the test compares the type held as well as the content.
sdk::AnalyticsParameter P(std::string name, Value v) { return {std::move(name), std::move(v)}; }
std::string S(std::string_view v) { return std::string(v); }

class AnalyticsEvents : public AnalyticsTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(AnalyticsEvents, ParamsInOrder) {
    const EventCase& c = GetParam();
    // One file per process: ctest runs the cases side by side.
    fs::path dir = fs::path(::testing::TempDir()) / ("analytics_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path scene = dir / "analytics_game_scene.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // scene is loaded.
    std::ofstream(scene) << R"({"objects": []})";
    h.engine.Scenes().Register(1, scene.string());
    ASSERT_TRUE(h.engine.Scenes().LoadNow(1));
    // The value that ad_inter_unable_to_show must report as timeStart.
    sdks.device.realtime = 12.5;
    Start();
    sdks.analytics.AnswerDependencies();

    c.raise(*logger);

    ASSERT_EQ(sdks.analytics.events.size(), 1u);
    const auto& sent = sdks.analytics.events[0];
    EXPECT_EQ(sent.name, c.event);
    std::vector<sdk::AnalyticsParameter> expected = c.parameters;
    for (auto& p : expected) {
        if (p.name == kId.name && p.value == kId.value) p.value = sdks.device.id;
        if (p.name == kTime.name && p.value == kTime.value) p.value = FirebaseLogger::TicksSinceEpoch(sdks.device.utc);
        // Matched by value alone, because the select-content event carries the scene name under
        // its content type parameter and not under game. The expected text is the scene file's
        // name without .json.
        if (p.value == kGame.value) p.value = std::string("analytics_game_scene");
    }
    // Stops on a length mismatch, so the loop below cannot index past the end of the sent list.
    ASSERT_EQ(sent.parameters.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("parameter " + std::to_string(i));
        EXPECT_EQ(sent.parameters[i].name, expected[i].name);
        EXPECT_EQ(sent.parameters[i].value.index(), expected[i].value.index());
        EXPECT_EQ(sent.parameters[i].value, expected[i].value);
    }
}

std::string AdPlatform() {
    AdsManager::Settings s;
    std::string error;
    AdsManager::Settings::Load(std::string(TIDY_ASSETS) + "/config/ads.json", s, error);
    return s.adPlatform;
}

// Format and placement hold different texts, which lets the table show which one reaches
// ad_format: it expects bottom, the placement.
sdk::AdInfo Impression() {
    sdk::AdInfo info;
    info.adUnitIdentifier = "0123456789abcdef";
    info.format = "BANNER";
    info.networkName = "NetX";
    info.placement = "bottom";
    info.revenue = 0.0025;
    return info;
}

// An empty and an omitted save error both report Success. The rating 4 is sent as text, while the
// load-failure count 3 stays an integer. ad_inter_unable_to_show has a time stamp but no device
// id, and the impression, select and view events carry neither. The last argument turns the row
// name into the test name.
INSTANTIATE_TEST_SUITE_P(
    Operations, AnalyticsEvents,
    ::testing::Values(
        EventCase{"OnAdRevenuePaidEvent",
                  [](FirebaseLogger& l) { l.OnAdRevenuePaidEvent("0123456789abcdef", Impression()); },
                  "ad_impression",
                  {P("ad_platform", AdPlatform()), P("ad_source", S("NetX")), P("ad_unit_name", S("0123456789abcdef")),
                   P("ad_format", S("bottom")), P("value", 0.0025), P("currency", S("USD"))}},
        EventCase{"ShowInterstialOpenAds", [](FirebaseLogger& l) { l.ShowInterstialOpenAds(); },
                  "ad_inter_show_open_ads", {kId, kTime, kGame}},
        EventCase{"LoadInterFail", [](FirebaseLogger& l) { l.LoadInterFail("NoFill", 3); }, "ad_inter_loadfail",
                  {kId, kTime, P("errorCode", S("NoFill")), P("count", std::int64_t{3})}},
        EventCase{"InterstialShowFail", [](FirebaseLogger& l) { l.InterstialShowFail("AdDisplayFailed"); },
                  "ad_inter_showfail", {kId, kTime, P("errorCode", S("AdDisplayFailed"))}},
        EventCase{"ShowInterComplete", [](FirebaseLogger& l) { l.ShowInterComplete("NetA"); }, "ad_inter_complete",
                  {kId, kTime, P("network", S("NetA"))}},
        EventCase{"ShowInter", [](FirebaseLogger& l) { l.ShowInter(); }, "ad_inter_show", {kId, kTime}},
        EventCase{"InterstialNotAvailable", [](FirebaseLogger& l) { l.InterstialNotAvailable(); },
                  "ad_inter_unable_to_show", {kTime, P("timeStart", 12.5)}},
        EventCase{"InterNoInternet", [](FirebaseLogger& l) { l.InterNoInternet(); }, "ad_inter_no_internet",
                  {kId, kTime}},
        EventCase{"ShowInterstialSomeTime", [](FirebaseLogger& l) { l.ShowInterstialSomeTime(); }, "ad_inter_sometime",
                  {kId, kTime, kGame}},
        EventCase{"ShowInterInGame", [](FirebaseLogger& l) { l.ShowInterInGame(); }, "ad_inter_ingame", {kId, kTime}},
        EventCase{"OpenItemAds", [](FirebaseLogger& l) { l.OpenItemAds("broom"); }, "open_item_ads",
                  {kId, kTime, P("item_name", S("broom"))}},
        EventCase{"SaveScreenShootEmpty", [](FirebaseLogger& l) { l.SaveScreenShoot(""); }, "save_screen_shoot",
                  {kId, kTime, P("error_save", S("Success")), kGame}},
        EventCase{"SaveScreenShootAbsent", [](FirebaseLogger& l) { l.SaveScreenShoot(); }, "save_screen_shoot",
                  {kId, kTime, P("error_save", S("Success")), kGame}},
        EventCase{"SaveScreenShootError", [](FirebaseLogger& l) { l.SaveScreenShoot("disk full"); },
                  "save_screen_shoot", {kId, kTime, P("error_save", S("disk full")), kGame}},
        EventCase{"PlayGame", [](FirebaseLogger& l) { l.PlayGame(); }, "play_game", {kId, kTime, kGame}},
        EventCase{"RateGame", [](FirebaseLogger& l) { l.RateGame(4); }, "rate_store",
                  {kId, kTime, kGame, P("rate", S("4"))}},
        EventCase{"SelectContent", [](FirebaseLogger& l) { l.SelectContent("tile_3"); }, S(names::kEventSelectContent),
                  {P(S(names::kParameterItemId), S("tile_3")), P(S(names::kParameterContentType), S("<game>"))}},
        EventCase{"SelectListItem", [](FirebaseLogger& l) { l.SelectListItem("rooms"); }, S(names::kEventViewItemList),
                  {P(S(names::kParameterItemListId), S("rooms"))}},
        EventCase{"SelectItem", [](FirebaseLogger& l) { l.SelectItem("sofa"); }, S(names::kEventViewItem),
                  {P(S(names::kParameterItemId), S("sofa"))}},
        EventCase{"ShowInterstialOpenGame", [](FirebaseLogger& l) { l.ShowInterstialOpenGame(); },
                  "ad_inter_show_open_game", {kId, kTime, kGame}},
        EventCase{"LoadRewardFail", [](FirebaseLogger& l) { l.LoadRewardFail(); }, "ad_reward_load_fail", {kId, kTime}},
        EventCase{"ShowRewardFail", [](FirebaseLogger& l) { l.ShowRewardFail(); }, "ad_reward_show_fail", {kId, kTime}},
        EventCase{"ShowReward", [](FirebaseLogger& l) { l.ShowReward("NetB"); }, "ad_reward_show",
                  {kId, kTime, P("network", S("NetB"))}},
        EventCase{"ShowRewardComplete", [](FirebaseLogger& l) { l.ShowRewardComplete("NetB"); }, "ad_reward_complete",
                  {kId, kTime, P("network", S("NetB"))}},
        EventCase{"RewardNotReady", [](FirebaseLogger& l) { l.RewardNotReady(); }, "ad_reward_unable_to_show",
                  {kId, kTime}},
        EventCase{"ShowOpenFail", [](FirebaseLogger& l) { l.ShowOpenFail(); }, "ad_openads_fail", {kId, kTime}},
        EventCase{"ShowOpenAds", [](FirebaseLogger& l) { l.ShowOpenAds("wifi"); }, "ad_openads",
                  {kId, kTime, P("networkType", S("wifi"))}}),
    [](const ::testing::TestParamInfo<EventCase>& p) { return std::string(p.param.name); });

}  // namespace
