// The built game under ad faults for a simulated hour each, the monkey pressing all over it:
// every interstitial load failing (retried after 2, 4, 8 ... 64 seconds and then every 64),
// every display failing, and an app-open ad whose close the SDK never reports. The game goes
// on through all of it and never leaves a child behind an ad or a full loading bar.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameCommand.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr double kHour = 3600;
constexpr double kStep = 0.05;

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct HourRun {
    int code = -1;
    std::string out, log;
    std::vector<nlohmann::json> events;
    long Count(const std::string& part) const {
        long n = 0;
        for (std::size_t at = log.find(part); at != std::string::npos; at = log.find(part, at + 1)) ++n;
        return n;
    }
    std::vector<const nlohmann::json*> Named(const std::string& name) const {
        std::vector<const nlohmann::json*> found;
        for (const auto& e : events)
            if (e.value("name", "") == name) found.push_back(&e);
        return found;
    }
};

// An hour of the monkey's input with the ad stand-in steered by `ads`.
HourRun PlayAnHour(const testing_support::TempDir& dir, const std::string& ads) {
    fs::path data = dir.path / "data";
    fs::create_directories(data);
    std::ofstream(data / "ads.json") << ads;
    std::string cmd = testing_support::GameCommand() + " --headless --monkey 100000000 --seed 9 --dt " +
                      std::to_string(kStep) + " --seconds " + std::to_string(kHour) + " --data-dir '" +
                      data.string() + "' >'" + (dir.path / "out.txt").string() + "' 2>/dev/null";
    int status = std::system(cmd.c_str());
    HourRun r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = Read(dir.path / "out.txt");
    r.log = Read(data / "log.txt");
    std::istringstream lines(Read(data / "analytics.jsonl"));
    for (std::string l; std::getline(lines, l);) r.events.push_back(nlohmann::json::parse(l, nullptr, false));
    return r;
}

std::int64_t IntParameter(const nlohmann::json& event, const std::string& name) {
    for (const auto& p : event["parameters"])
        if (p["name"] == name) return p["value"].get<std::int64_t>();
    return -1;
}

TEST(AdFaults, EveryLoadFailingIsRetriedOnTheBackOffScheduleAllHour) {
    testing_support::TempDir dir("tidy-adfaults-load");
    // No app-open ads: they would stop game time, and the retries wait in game time.
    HourRun r = PlayAnHour(dir, R"({"interstitial": {"error": "NoFill", "latency": 1}, "appOpen": {"fill": 0}})");
    ASSERT_EQ(r.code, 0) << r.out;
    // Events raised before analytics was ready are sent later, at a flush: their order and
    // sending time say nothing, the attempt count and the time stamp of raising do.
    std::vector<const nlohmann::json*> fails = r.Named("ad_inter_loadfail");
    std::sort(fails.begin(), fails.end(),
              [](auto* a, auto* b) { return IntParameter(*a, "count") < IntParameter(*b, "count"); });
    // 2 + 4 + ... + 64 seconds, then every 64, each with a second of load latency.
    ASSERT_GE(fails.size(), 55u);
    for (std::size_t i = 0; i < fails.size(); ++i) {
        EXPECT_EQ(IntParameter(*fails[i], "count"), static_cast<std::int64_t>(i + 1)) << "failure " << i;
        if (i == 0) continue;
        double gap = static_cast<double>(IntParameter(*fails[i], "timeStamp") - IntParameter(*fails[i - 1], "timeStamp")) / 1e7;
        double expected = std::pow(2.0, std::min<double>(6, static_cast<double>(i))) + 1;
        EXPECT_NEAR(gap, expected, 2 * kStep) << "between failures " << i << " and " << i + 1;
    }
    EXPECT_GT(fails.back()->at("time").get<double>(), kHour - 70) << "the retries went on to the end";
    EXPECT_LT(fails.back()->at("time").get<double>(), kHour);
    EXPECT_TRUE(r.Named("ad_inter_show").empty());
    EXPECT_EQ(r.Count("Interstitial loaded"), 0);
}

TEST(AdFaults, DisplayFailuresLeaveNoAdUp) {
    testing_support::TempDir dir("tidy-adfaults-display");
    HourRun r = PlayAnHour(dir, R"({"displayFail": true, "autoClose": 0})");
    ASSERT_EQ(r.code, 0) << r.out;
    std::vector<const nlohmann::json*> shows = r.Named("ad_inter_show"), fails = r.Named("ad_inter_showfail");
    EXPECT_GE(fails.size(), 10u);
    EXPECT_EQ(shows.size() + r.Named("ad_inter_ingame").size(), fails.size()) << "every show failed, and only once";
    ASSERT_FALSE(fails.empty());
    EXPECT_GT(fails.back()->at("time").get<double>(), kHour * 0.75) << "the game kept asking to the end";
    EXPECT_EQ(r.Count(">>>>OnInterstialOpenEvent"), 0) << "an ad came up";
    EXPECT_TRUE(r.Named("ad_inter_complete").empty());
    // Every visit of the loading screen went on to the game (the last may still be under way).
    long visits = r.Count("Change state:Loading"), games = r.Count("Calling show banner...........");
    EXPECT_GE(games, visits - 1);
}

TEST(AdFaults, AnAppOpenAdWhoseCloseIsLostNeverHoldsTheLoadingScreen) {
    testing_support::TempDir dir("tidy-adfaults-appopen");
    HourRun r = PlayAnHour(dir, R"({"appOpen": {"closeLost": true}, "autoClose": 0})");
    ASSERT_EQ(r.code, 0) << r.out;
    EXPECT_GE(r.Count("LoadingScreen: the app is back from the app-open ad, which never reported that it closed; going on"), 1);
    EXPECT_EQ(r.Count(">>>>>>>>>>>>>OnAppOpenHiddenEvent..........."), 0);
    long visits = r.Count("Change state:Loading"), games = r.Count("Calling show banner...........");
    EXPECT_GE(visits, 1);
    EXPECT_GE(games, visits - 1) << "a loading screen never opened the game";
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.out, m, std::regex(R"(on (\d+) screens)"))) << r.out;
    EXPECT_GE(std::stoi(m[1]), 6) << r.out;
}

}  // namespace
