// Command lines the app accepts, and what they set. Refused ones are run against the built
// binary in app_run_test.cpp, where the exit code and the message can be seen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

using app::Options;
using app::ParseOptions;

namespace {

// Uses EXPECT, not ASSERT, because an ASSERT macro can only return from a void function. A refused
// command line is therefore recorded with the parser's message, and the calling test goes on with
// the options as they were left.
Options Parsed(const std::vector<std::string>& args) {
    app::ParseResult r = ParseOptions(args);
    EXPECT_TRUE(r.ok) << r.error;
    return r.options;
}

TEST(AppOptions, NoFlagsMeansAWindowedRunWithoutEnd) {
    Options o = Parsed({});
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.seed);
    // The step and the seconds are read through * in the tests below, so what is checked here is
    // that they are empty, not that they are 0.
    EXPECT_FALSE(o.dt);
    EXPECT_FALSE(o.frames);
    EXPECT_FALSE(o.seconds);
    EXPECT_EQ(o.width, 1280);
    EXPECT_EQ(o.height, 720);
    EXPECT_EQ(o.logLevel, engine::LogLevel::Info);
}

TEST(AppOptions, EveryFlagSetsItsValue) {
    // The seed is 2^64 - 1, the largest unsigned 64-bit number: parsing it through a signed or
    // floating type would refuse or change it. --frames is given without --seconds because the two
    // exclude each other, while the two --screenshot- flags for repeated shots are given together
    // because each needs the other.
    Options o = Parsed({"--headless",
                        "--seed",
                        "18446744073709551615",
                        "--dt",
                        "0.02",
                        "--frames",
                        "30",
                        "--screenshot",
                        "shot.png",
                        "--screenshot-every",
                        "0.5",
                        "--screenshot-dir",
                        "shots",
                        "--data-dir",
                        "data",
                        "--log-level",
                        "warning",
                        "--record",
                        "in.txt",
                        "--offline",
                        "--dump-state",
                        "state.jsonl",
                        "--scene",
                        "scenes/x.json",
                        "--size",
                        "640x360"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_FLOAT_EQ(*o.dt, 0.02f);
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(o.screenshot, "shot.png");
    EXPECT_DOUBLE_EQ(o.screenshotEvery, 0.5);
    EXPECT_EQ(o.screenshotDir, "shots");
    EXPECT_EQ(o.dataDir, "data");
    EXPECT_EQ(o.logLevel, engine::LogLevel::Warning);
    EXPECT_EQ(o.record, "in.txt");
    EXPECT_TRUE(o.offline);
    EXPECT_EQ(o.dumpState, "state.jsonl");
    EXPECT_EQ(o.scene, "scenes/x.json");
    EXPECT_EQ(o.width, 640);
    EXPECT_EQ(o.height, 360);
}

TEST(AppOptions, ValuesMayFollowAnEqualsSign) {
    Options o = Parsed({"--seconds=2.5", "--seed=7", "--log-level=off"});
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.logLevel, engine::LogLevel::Off);
}

TEST(AppOptions, HelpEndsParsingWhereItStands) {
    // Arguments are taken from left to right. Here the unknown flag stops the parser before it
    // gets to --help; in the second call --help stops it before the unknown flag, so the same two
    // words give the opposite answer.
    app::ParseResult r = ParseOptions({"--frobnicate", "--help"});
    EXPECT_FALSE(r.help) << "the unknown flag comes first and is reported";
    r = ParseOptions({"--seed", "1", "--help", "--frobnicate"});
    EXPECT_TRUE(r.help);
    EXPECT_NE(app::Usage().find("--screenshot-every"), std::string::npos);
}

}  // namespace
