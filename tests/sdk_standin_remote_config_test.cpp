#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "platform/engine/Time.h"
#include "platform/sdk/StandIns.h"
#include "support/Harness.h"
#include "support/TempDir.h"

using namespace engine;
using sdk::FetchFailureReason;
using sdk::LastFetchStatus;
using sdk::TaskOutcome;
using testing_support::Harness;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::system_clock;

struct TempDir : testing_support::TempDir {
    TempDir() : testing_support::TempDir("tidy-standin-config") {}
};

// Both defaults are 30 and the files offer 90 or something unusable, so reading 30 shows that the
// default is still in force.
const std::map<std::string, std::int64_t> kDefaults = {{"InterstitialAdDuration", 30}, {"InterstitialAdDurationInGame", 30}};

class StandInRemoteConfigTest : public ::testing::Test {
protected:
    TempDir dir;
    Harness h;
    // Declared last and so destroyed first, while the engine and the directory it was created on
    // still exist.
    std::unique_ptr<sdk::StandIns> sdks;

    sdk::StandInRemoteConfig& config() { return sdks->remoteConfig(); }
    void Make(const char* remoteJson, bool offline = false) {
        if (remoteJson) dir.Write("remote_config.json", remoteJson);
        sdks = sdk::StandIns::Create(h.engine, dir.path.string(), {.offline = offline, .fixedStep = true});
        bool set = false;
        config().SetDefaultsAsync(kDefaults, [&] { set = true; });
        h.Step();
        ASSERT_TRUE(set);
    }
    template <class T>
    T Await(std::optional<T>& slot) {
        // The callback fills the slot during a step. The limit of 200 steps turns an answer that
        // never comes into a failed expectation instead of a hang, and the caller then gets a
        // default value rather than reading an empty optional.
        for (int i = 0; i < 200 && !slot; ++i) h.Step();
        EXPECT_TRUE(slot.has_value());
        return slot.value_or(T{});
    }
    // The outcome only tells how the task ended; the status and the failure reason are read from
    // Info() afterwards.
    TaskOutcome Fetch() {
        std::optional<TaskOutcome> outcome;
        config().FetchAsync(std::chrono::seconds(0), [&](TaskOutcome o) { outcome = o; });
        return Await(outcome);
    }
    // True means that the activation brought in newly fetched values; with nothing new fetched it
    // is false.
    bool Activate() {
        std::optional<bool> changed;
        config().ActivateAsync([&](bool c) { changed = c; });
        return Await(changed);
    }
};

TEST_F(StandInRemoteConfigTest, FetchedValuesCountOnlyOnceActivated) {
    // "Extra" has no default and holds its number as a string, which must still be read as -7 and
    // without a warning.
    Make(R"({"values": {"InterstitialAdDuration": 90, "Extra": "-7"}, "latency": 0.2})");
    EXPECT_EQ(config().GetLong("InterstitialAdDuration"), 30);
    // A key with neither a default nor a fetched value reads as 0.
    EXPECT_EQ(config().GetLong("Unknown"), 0);

    double askedAt = Time::RealtimeSinceStartup();
    EXPECT_EQ(Fetch(), TaskOutcome::Completed);
    // The 0.2 seconds of latency pass in simulated time; the small slack allows for rounding in
    // the summed steps.
    EXPECT_GE(Time::RealtimeSinceStartup() - askedAt, 0.2 - 1e-6);
    EXPECT_EQ(config().Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_LE(Clock::now() - config().Info().fetchTime, std::chrono::seconds(5));
    EXPECT_EQ(config().GetLong("InterstitialAdDuration"), 30) << "not yet activated";

    EXPECT_TRUE(Activate());
    EXPECT_EQ(config().GetLong("InterstitialAdDuration"), 90);
    // Activation does not drop defaults: a key the file leaves out still reads 30.
    EXPECT_EQ(config().GetLong("InterstitialAdDurationInGame"), 30);
    EXPECT_EQ(config().GetLong("Extra"), -7);
    EXPECT_FALSE(Activate()) << "nothing new to activate";
    EXPECT_EQ(h.log.Count(LogLevel::Warning), 0);
}

// A missing file is no error: the fetch completes with status Success, and simply brings no
// values.
TEST_F(StandInRemoteConfigTest, NoFileKeepsDefaults) {
    Make(nullptr);
    EXPECT_EQ(Fetch(), TaskOutcome::Completed);
    EXPECT_EQ(config().Info().lastFetchStatus, LastFetchStatus::Success);
    Activate();
    EXPECT_EQ(config().GetLong("InterstitialAdDuration"), 30);
}

// Five values are refused: a fraction, a number and a string of about 1e20 (the limit is near
// 9.22e18), plain text and a boolean. "D" is exactly the largest 64-bit integer and must come
// through without loss.
TEST_F(StandInRemoteConfigTest, NonInt64Warns) {
    Make(R"({"values": {"InterstitialAdDuration": 12.5, "InterstitialAdDurationInGame": 99999999999999999999,
                        "A": "abc", "B": "99999999999999999999", "C": true, "D": 9223372036854775807}, "latency": 0})");
    Fetch();
    Activate();
    EXPECT_EQ(config().GetLong("InterstitialAdDuration"), 30);
    EXPECT_EQ(config().GetLong("InterstitialAdDurationInGame"), 30);
    EXPECT_EQ(config().GetLong("D"), INT64_MAX);
    // Each warning starts with the full path of the file, followed by the key with its "values."
    // section.
    std::string file = (dir.path / "remote_config.json").string();
    for (const char* line : {"\"values.InterstitialAdDuration\" is not an integer (12.5); the default stays",
                             "\"values.InterstitialAdDurationInGame\" does not fit in a 64-bit integer",
                             "\"values.A\" is not an integer (\"abc\")", "\"values.B\" does not fit in a 64-bit integer",
                             "\"values.C\" is not an integer (true)"})
        EXPECT_TRUE(h.log.ContainsPart(file + ": " + line)) << line;
    // One warning for each refused value and none for "D"; fetching and then activating must not
    // report the same value twice.
    EXPECT_EQ(h.log.Count(LogLevel::Warning), 5);
}

// The file text and the offline flag are the input; the last three fields are what the fetch must
// then report.
struct StatusCase {
    const char* name;
    const char* remoteJson;
    bool offline;
    TaskOutcome outcome;
    LastFetchStatus status;
    FetchFailureReason reason;
};

// Deriving from the fixture as well as the parameter interface gives each row a fresh directory
// and engine along with Make, Fetch and Activate.
class StandInFetchStatusTest : public StandInRemoteConfigTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StandInFetchStatusTest, ForcedStatus) {
    const StatusCase& c = GetParam();
    Make(c.remoteJson, c.offline);
    EXPECT_EQ(Fetch(), c.outcome);
    sdk::ConfigInfo info = config().Info();
    EXPECT_EQ(info.lastFetchStatus, c.status);
    EXPECT_EQ(info.lastFetchFailureReason, c.reason);
    // Most rows offer the value 90, yet without a successful fetch there is nothing to activate
    // and the default stays.
    EXPECT_FALSE(Activate());
    EXPECT_EQ(config().GetLong("InterstitialAdDuration"), 30);
}

// A pending status still completes the task, with the reason Invalid. In the canceled row
// "outcome" replaces the Faulted that a failure otherwise gives. The offline row fails although
// its file is good. The last argument names each test after its row, so the names must be unique
// and made of characters that gtest accepts.
INSTANTIATE_TEST_SUITE_P(
    Cases, StandInFetchStatusTest,
    ::testing::Values(
        StatusCase{"Failure", R"({"status": "failure", "values": {"InterstitialAdDuration": 90}, "latency": 0})", false,
                   TaskOutcome::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error},
        StatusCase{"Throttled", R"({"status": "throttled", "values": {"InterstitialAdDuration": 90}, "latency": 0})", false,
                   TaskOutcome::Faulted, LastFetchStatus::Failure, FetchFailureReason::Throttled},
        StatusCase{"Pending", R"({"status": "pending", "values": {"InterstitialAdDuration": 90}, "latency": 0})", false,
                   TaskOutcome::Completed, LastFetchStatus::Pending, FetchFailureReason::Invalid},
        StatusCase{"Canceled", R"({"status": "failure", "outcome": "canceled", "latency": 0})", false, TaskOutcome::Canceled,
                   LastFetchStatus::Failure, FetchFailureReason::Error},
        StatusCase{"Offline", R"({"values": {"InterstitialAdDuration": 90}, "latency": 0})", true, TaskOutcome::Faulted,
                   LastFetchStatus::Failure, FetchFailureReason::Error}),
    [](const auto& p) { return std::string(p.param.name); });

// The end of throttling can be given as an ISO time or as a number of seconds counted from the
// fetch.
TEST_F(StandInRemoteConfigTest, ThrottledUntil) {
    Make(R"({"status": "throttled", "throttledUntil": "2030-01-02T03:04:05Z", "latency": 0})");
    Fetch();
    EXPECT_EQ(config().Info().throttledEndTime, std::chrono::sys_days{std::chrono::year{2030} / 1 / 2} + std::chrono::hours{3} +
                                                    std::chrono::minutes{4} + std::chrono::seconds{5});

    dir.Write("remote_config.json", R"({"status": "throttled", "throttledUntil": 120, "latency": 0})");
    // Taken from the device's clock, not the system's, because under a fixed step the two drift
    // apart. The deadline must be 120 seconds after this moment to within a millisecond.
    Clock::time_point before = sdks->device().UtcNow();
    Fetch();
    EXPECT_NEAR(std::chrono::duration<double>(config().Info().throttledEndTime - before).count(), 120, 1e-3);

    dir.Write("remote_config.json", R"({"status": "throttled", "throttledUntil": "next tuesday", "latency": 0})");
    Fetch();
    EXPECT_TRUE(h.log.ContainsPart("remote_config.json: \"throttledUntil\" must be an ISO time"));
}

// A time without a zone is read as UTC, so the first case is 24 hours after the epoch. An offset
// is subtracted: 02:30:00.5 at +02:30 is 00:00:00.5 UTC. Refused are an empty text, month 13, 30
// February, a space in place of the T and an unknown zone letter.
TEST(StandInIsoTime, ParsesZonesAndRefusesNonsense) {
    Clock::time_point t;
    ASSERT_TRUE(sdk::StandInRemoteConfig::ParseIsoTime("1970-01-02T00:00:00", t));
    EXPECT_EQ(t.time_since_epoch(), std::chrono::hours(24));
    ASSERT_TRUE(sdk::StandInRemoteConfig::ParseIsoTime("1970-01-02T02:30:00.5+02:30", t));
    EXPECT_EQ(t.time_since_epoch(), std::chrono::hours(24) + std::chrono::milliseconds(500));
    for (const char* bad : {"", "2030-13-01T00:00:00Z", "2030-02-30T00:00:00Z", "2030-01-01 00:00:00", "2030-01-01T00:00:00Q"})
        EXPECT_FALSE(sdk::StandInRemoteConfig::ParseIsoTime(bad, t)) << bad;
}

}  // namespace
