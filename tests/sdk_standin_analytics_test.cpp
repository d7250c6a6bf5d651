#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Time.h"
#include "platform/sdk/StandIns.h"
#include "support/Harness.h"
#include "support/TempDir.h"

using namespace engine;
using sdk::AnalyticsParameter;
using sdk::DependencyStatus;
using testing_support::Harness;

namespace {

namespace fs = std::filesystem;

struct TempDir : testing_support::TempDir {
    TempDir() : testing_support::TempDir("tidy-standin-analytics") {}
};

class StandInAnalyticsTest : public ::testing::Test {
protected:
    TempDir dir;
    Harness h;
    std::unique_ptr<sdk::StandIns> sdks;

    sdk::StandInAnalytics& analytics() {
        if (!sdks) sdks = sdk::StandIns::Create(h.engine, dir.path.string(), {.fixedStep = true});
        return sdks->analytics();
    }
    // A missing file gives an empty list. A line that is not whole JSON makes parse throw, so a
    // broken line fails the test even where no check names it.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(dir.path / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
};

TEST_F(StandInAnalyticsTest, EachEventIsOneJsonLine) {
    // Moves the clock off its start, so that the time written to the file can be told from zero.
    h.Step(10);
    analytics().LogEvent("ad_inter_loadfail", {{"errorCode", std::string("NoFill")},
                                               {"count", std::int64_t{3}},
                                               {"timeStart", 12.5},
                                               {"timeStamp", std::int64_t{864000000000}}});
    double loggedAt = Time::RealtimeSinceStartup();
    h.Step(5);
    analytics().LogEvent("login", {});

    std::vector<nlohmann::json> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    // Compared as parsed JSON, so the order of keys does not matter but the order of the
    // parameters does. The value 864000000000 does not fit in 32 bits, which shows that int64
    // values are written in full.
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"name": "ad_inter_loadfail", "parameters": [
        {"name": "errorCode", "type": "string", "value": "NoFill"},
        {"name": "count", "type": "int64", "value": 3},
        {"name": "timeStart", "type": "double", "value": 12.5},
        {"name": "timeStamp", "type": "int64", "value": 864000000000}], "time": )" + nlohmann::json(loggedAt).dump() + "}"));
    EXPECT_EQ(lines[1]["name"], "login");
    // An event without parameters still carries the key, with an empty list.
    EXPECT_TRUE(lines[1]["parameters"].empty());
    EXPECT_GT(lines[1]["time"].get<double>(), loggedAt);
}

// A bad event name costs the whole event, a bad parameter name just that parameter: of two events
// one line is left, and it holds "good" alone.
TEST_F(StandInAnalyticsTest, RefusedNamesAreDropped) {
    analytics().LogEvent("9lives", {{"a", std::int64_t{1}}});
    analytics().LogEvent("ok_event", {{"bad name", std::int64_t{1}}, {"good", std::int64_t{2}}});
    std::vector<nlohmann::json> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["parameters"].size(), 1u);
    EXPECT_EQ(lines[0]["parameters"][0]["name"], "good");
    EXPECT_TRUE(h.log.ContainsPart("the event name \"9lives\" is not valid"));
    EXPECT_TRUE(h.log.ContainsPart("the parameter name \"bad name\" is not valid"));
}

TEST_F(StandInAnalyticsTest, AnUnwritableFileWarnsOnceAndNothingBreaks) {
    fs::create_directories(dir.path / "analytics.jsonl");  // a folder where the file should be
    analytics().LogEvent("first", {});
    analytics().LogEvent("second", {});
    int warnings = 0;
    // Each matching line adds 1, as the comparison yields true or false. Two events failed to be
    // written, yet one warning is wanted.
    for (auto& l : h.log.Lines()) warnings += l.text.find("analytics.jsonl: cannot be written") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

// A run killed in the middle of writing an event left part of a line: the next run drops it
// rather than writing its first event onto it, and keeps every whole event before it.
TEST_F(StandInAnalyticsTest, CutEventDroppedRestKept) {
    std::string whole = R"({"name":"login","parameters":[],"time":1.0})";
    // One cut stops inside a name, the other is a 5000-character tail with no JSON in it, so
    // dropping must depend neither on the content nor on a short length.
    for (const std::string& cut : {std::string(R"({"name":"ad_inter_comp)"), std::string(5000, 'x')}) {
        SCOPED_TRACE(cut.size());
        // Ends the previous run before its file is replaced; the next analytics() call then starts
        // a new one that finds the cut line.
        sdks.reset();
        // The missing newline at the end is what sets the cut event apart from the whole one
        // before it.
        dir.Write("analytics.jsonl", whole + "\n" + cut);
        analytics().LogEvent("after_the_kill", {});
        std::vector<nlohmann::json> lines = Lines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0]["name"], "login");
        EXPECT_EQ(lines[1]["name"], "after_the_kill");
        // The log is not cleared between rounds, but the byte count, 22 and then 5000, keeps the
        // first round's warning from satisfying the second.
        EXPECT_TRUE(h.log.ContainsPart("the last event was cut short when the game was stopped (" +
                                       std::to_string(cut.size()) + " bytes)"));
    }
}

struct DependencyCase {
    const char* name;
    const char* settings;  // analytics.json, or nullptr for none
    DependencyStatus expected;
    // In seconds, and as expected rather than as written: a missing file or a refused value gives
    // the default of 0.3.
    double delay;
    // A part of the expected warning; nullptr demands that no warning at all was logged.
    const char* warning;
};

class StandInDependencyTest : public StandInAnalyticsTest, public ::testing::WithParamInterface<DependencyCase> {};

TEST_P(StandInDependencyTest, AnswersAfterTheDelay) {
    const DependencyCase& c = GetParam();
    if (c.settings) dir.Write("analytics.json", c.settings);
    std::optional<DependencyStatus> answer;
    double askedAt = Time::RealtimeSinceStartup(), answeredAt = -1;
    analytics().CheckAndFixDependencies([&](DependencyStatus s) {
        answer = s;
        answeredAt = Time::RealtimeSinceStartup();
    });
    EXPECT_FALSE(answer.has_value()) << "never within the call";
    // The limit of 100 frames keeps a callback that does not come from hanging the test.
    for (int i = 0; i < 100 && !answer; ++i) h.Step();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, c.expected);
    EXPECT_GE(answeredAt - askedAt, c.delay - 1e-6);
    // The answer is given at a frame, so it may come up to one dt after the delay has run out.
    EXPECT_LE(answeredAt - askedAt, c.delay + h.dt + 1e-6);
    if (c.warning) EXPECT_TRUE(h.log.ContainsPart(c.warning));
    else EXPECT_EQ(h.log.Count(LogLevel::Warning), 0);
}

// A refused setting leaves the others in force: UnknownStatus falls back to Available but keeps
// its delay of 0, and even then the answer waits for a frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, StandInDependencyTest,
    ::testing::Values(DependencyCase{"NoFile", nullptr, DependencyStatus::Available, 0.3, nullptr},
                      DependencyCase{"Unavailable", R"({"dependencyStatus": "UnavailableOther", "delay": 0.1})",
                                     DependencyStatus::UnavailableOther, 0.1, nullptr},
                      DependencyCase{"UnknownStatus", R"({"dependencyStatus": "Broken", "delay": 0})",
                                     DependencyStatus::Available, 0,
                                     "analytics.json: \"dependencyStatus\" is no dependency status: \"Broken\"; the default stays"},
                      DependencyCase{"NegativeDelay", R"({"delay": -1})", DependencyStatus::Available, 0.3,
                                     "analytics.json: \"delay\" must be a number from 0 to 3600, not -1"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
