/*
 * Follows the remote configuration from registered defaults through fetch and activation to the
 * durations in GameConfig. The fake SDK holds each stage as a pending task until the test
 * completes it, so a test can look between stages. RemoteConfig is not started directly: the
 * analytics logger launches it once its dependency check succeeds. Further tables vary how the
 * fetch ends and how wide the remote value is.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "services/FirebaseLogger.h"
#include "services/GameConfig.h"
#include "services/RemoteConfig.h"
#include "support/Harness.h"
#include "support/SdkFakes.h"

namespace {

using engine::LogLevel;
using testing_support::FakeDevice;
using testing_support::FakeSdks;
using testing_support::Harness;

class RemoteConfigTest : public ::testing::Test {
protected:
    RemoteConfigTest() { testing_support::ResetServicesForTests(); }
    // The durations are static, so without this reset one test's remote values would carry over
    // into the next.
    ~RemoteConfigTest() override { GameConfig::ResetForTests(); }

    // Started the way the app starts it: by the analytics logger once its SDK is usable.
    void Start() {
        FirebaseLogger::Instance();
        h.Step();
        sdks.analytics.AnswerDependencies();
    }
    // Collects the info texts in the order logged. Other levels are skipped, so they do not
    // disturb the exact comparisons.
    std::vector<std::string> InfoLines() const {
        std::vector<std::string> out;
        for (auto& l : h.log.Lines())
            if (l.level == LogLevel::Info) out.push_back(l.text);
        return out;
    }

    FakeSdks sdks;
    Harness h;
};

TEST_F(RemoteConfigTest, WithNoRemoteValuesTheDefaultsStay) {
    sdks.remoteConfig.fetchInfo.fetchTime = FakeDevice::Utc(2024, 6, 1, 9, 0, 5);
    Start();
    sdks.remoteConfig.CompleteAll();

    EXPECT_EQ(sdks.remoteConfig.defaults,
              (std::map<std::string, std::int64_t>{{"InterstitialAdDuration", 30},
                                                   {"InterstitialAdDurationSomeTime", 60},
                                                   {"InterstitialAdDurationStep1", 15},
                                                   {"InterstitialAdDurationStep2", 20},
                                                   {"InterstitialAdDurationStep3", 30},
                                                   {"InterstitialAdDurationInGame", 30}}));
    // With an expiration of zero, cached values count as stale and the fetch goes to the service.
    // Exactly one fetch is expected.
    EXPECT_EQ(sdks.remoteConfig.fetchCacheExpirations, std::vector<std::chrono::seconds>{std::chrono::seconds(0)});
    EXPECT_EQ(sdks.remoteConfig.activations, 1);
    EXPECT_EQ(InfoLines(), (std::vector<std::string>{
                               "Fetching data...", "Fetch completed successfully!",
                               "Remote data loaded and ready (last fetch time 2024-06-01 09:00:05 UTC)."}));
    EXPECT_EQ(GameConfig::InterstitialAdDuration, 30);
    EXPECT_EQ(GameConfig::InterstitialAdDurationInGame, 30);
}

// Completes the three tasks one by one. The 90 is already fetched after the second, yet GameConfig
// must show 30 until the third, activation, is done.
TEST_F(RemoteConfigTest, RemoteValuesAreCopiedOnlyAfterActivation) {
    sdks.remoteConfig.remote = {{"InterstitialAdDuration", 90}, {"InterstitialAdDurationStep2", 25}};
    Start();
    sdks.remoteConfig.CompleteNext();  // defaults
    sdks.remoteConfig.CompleteNext();  // fetch
    EXPECT_EQ(GameConfig::InterstitialAdDuration, 30);
    sdks.remoteConfig.CompleteNext();  // activation
    EXPECT_FALSE(sdks.remoteConfig.Pending());
    EXPECT_EQ(GameConfig::InterstitialAdDuration, 90);
    EXPECT_EQ(GameConfig::InterstitialAdDurationStep2, 25);
    // Keys absent from the remote set keep their registered defaults, 30 and 60 here.
    EXPECT_EQ(GameConfig::InterstitialAdDurationInGame, 30);
    EXPECT_EQ(GameConfig::InterstitialAdDurationSomeTime, 60);
}

// A fetch that does not succeed writes its lines and leaves the defaults in force.
struct FetchCase {
    const char* name;
    sdk::TaskOutcome outcome;
    // Separate from the task's outcome: the pending row has a completed task whose status is still
    // Pending.
    sdk::LastFetchStatus status;
    // Tells the throttled and error rows apart, which share their outcome and status.
    sdk::FetchFailureReason reason;
    std::vector<std::string> lines;  // after "Fetching data..."
};

class RemoteConfigFetch : public RemoteConfigTest, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(RemoteConfigFetch, KeepsDefaults) {
    const FetchCase& c = GetParam();
    sdks.remoteConfig.remote = {{"InterstitialAdDuration", 90}};
    sdks.remoteConfig.fetchOutcome = c.outcome;
    // The time given here is the one the throttled line must print.
    sdks.remoteConfig.fetchInfo = {c.status, c.reason, FakeDevice::Utc(2024, 6, 1, 10, 30, 0), {}};
    Start();
    sdks.remoteConfig.CompleteAll();

    std::vector<std::string> expected{"Fetching data..."};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    EXPECT_EQ(InfoLines(), expected);
    EXPECT_EQ(sdks.remoteConfig.activations, 0);
    EXPECT_EQ(GameConfig::InterstitialAdDuration, 30);
}

// The canceled row also carries a Failure status yet expects a single line, so for a canceled task
// the status adds nothing to the log. The pending row shows that a completed task is not enough to
// bring about activation.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RemoteConfigFetch,
    ::testing::Values(
        FetchCase{"throttled", sdk::TaskOutcome::Faulted, sdk::LastFetchStatus::Failure,
                  sdk::FetchFailureReason::Throttled,
                  {"Fetch encountered an error.", "Fetch throttled until 2024-06-01 10:30:00 UTC"}},
        FetchCase{"error", sdk::TaskOutcome::Faulted, sdk::LastFetchStatus::Failure, sdk::FetchFailureReason::Error,
                  {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
        FetchCase{"pending", sdk::TaskOutcome::Completed, sdk::LastFetchStatus::Pending,
                  sdk::FetchFailureReason::Invalid, {"Fetch completed successfully!", "Latest Fetch call still pending."}},
        FetchCase{"canceled", sdk::TaskOutcome::Canceled, sdk::LastFetchStatus::Failure,
                  sdk::FetchFailureReason::Invalid, {"Fetch canceled."}}),
    [](const ::testing::TestParamInfo<FetchCase>& p) { return std::string(p.param.name); });

// The service's values are 64-bit; the durations keep their low 32 bits.
struct WideCase {
    const char* name;
    std::int64_t remote;
    int kept;
};

class RemoteConfigWide : public RemoteConfigTest, public ::testing::WithParamInterface<WideCase> {};

TEST_P(RemoteConfigWide, AValueBeyond32BitsIsCut) {
    sdks.remoteConfig.remote = {{"InterstitialAdDurationInGame", GetParam().remote}};
    Start();
    sdks.remoteConfig.CompleteAll();
    EXPECT_EQ(GameConfig::InterstitialAdDurationInGame, GetParam().kept);
}

// 2^32 + 45 loses the 2^32 and leaves 45. 0x80000000 sets just the sign bit of a 32-bit int and
// becomes INT_MIN. -2^32 + 7 has low bits equal to 7, so a negative input ends up positive.
INSTANTIATE_TEST_SUITE_P(Values, RemoteConfigWide,
                         ::testing::Values(WideCase{"above_2_to_32", (std::int64_t{1} << 32) + 45, 45},
                                           WideCase{"sign_bit", std::int64_t{0x80000000}, INT_MIN},
                                           WideCase{"negative_wide", -(std::int64_t{1} << 32) + 7, 7}),
                         [](const ::testing::TestParamInfo<WideCase>& p) { return std::string(p.param.name); });

}  // namespace
