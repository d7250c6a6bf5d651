/*
 * Checks the engine's seeded random draws and its log: filtering by level, capturing lines in
 * memory and appending them to a file. Both are reached through static calls, so their state
 * outlives a single test. Each random test therefore seeds first, and the log fixture resets the
 * level before and after and closes the file. A line must pass the level filter before a capture
 * or the file gets it. File tests work in a temporary folder made anew for each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::LogCapture;
using engine::LogLevel;
using engine::Random;

// ---- Random ----

TEST(Random, SameSeedGivesTheSameSequence) {
    // Alternates whole and fractional draws, so the test also covers how the two overloads follow
    // one another in the sequence.
    auto draw = [](std::uint64_t seed) {
        Random::Seed(seed);
        std::vector<float> out;
        for (int i = 0; i < 64; ++i) {
            out.push_back(static_cast<float>(Random::Range(0, 1000)));
            out.push_back(Random::Range(-1.0f, 1.0f));
        }
        return out;
    };
    EXPECT_EQ(draw(42), draw(42));
    // Two lists of 128 draws are compared as a whole, so a few chance matches between the seeds do
    // no harm.
    EXPECT_NE(draw(42), draw(43));
}

struct IntRangeCase {
    int lo, hi;
};

void PrintTo(const IntRangeCase& c, std::ostream* os) { *os << "[" << c.lo << ", " << c.hi << ")"; }

class RandomIntRange : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRange, IncludesLowExcludesHigh) {
    auto [lo, hi] = GetParam();
    Random::Seed(7);
    std::set<int> seen;
    // The widest range has 40 values, so each is expected about 100 times in 4000 draws. A missing
    // one points to the range and not to luck, and the fixed seed makes the outcome repeatable.
    for (int i = 0; i < 4000; ++i) {
        int v = Random::Range(lo, hi);
        ASSERT_GE(v, lo);
        ASSERT_LT(v, hi);
        seen.insert(v);
    }
    // The upper end is excluded, so hi - lo is the number of values: [-5, -1) holds -5, -4, -3 and
    // -2, four in all.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(hi - lo)) << "every value in [lo, hi) comes out";
    EXPECT_TRUE(seen.count(lo));
    EXPECT_TRUE(seen.count(hi - 1));
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntRange,
                         ::testing::Values(IntRangeCase{0, 2}, IntRangeCase{3, 7}, IntRangeCase{-5, -1},
                                           IntRangeCase{-3, 3}, IntRangeCase{0, 40}));

TEST(Random, EmptyIntRangeGivesTheLowerBound) {
    Random::Seed(1);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // Reversed bounds count as empty too: the first argument comes back, not the smaller one.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(-1, -9), -1);
}

TEST(Random, FullIntRangeDoesNotOverflow) {
    Random::Seed(3);
    std::set<int> seen;
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        // The width, INT_MAX - INT_MIN, is 4294967295 and does not fit in an int, so the draw has
        // to compute it in a wider or unsigned type.
        int v = Random::Range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
        seen.insert(v);
    }
    EXPECT_TRUE(negative && positive);
    // Among some four billion values, 200 draws hardly ever repeat; many repeats would mean that
    // the range had been cut down.
    EXPECT_GT(seen.size(), 190u);
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
    Random::Seed(11);
    double sum = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        float v = Random::Range(-1.5f, 2.5f);
        ASSERT_GE(v, -1.5f);
        // Unlike whole numbers, a float range may return its upper end.
        ASSERT_LE(v, 2.5f);
        sum += v;
    }
    // The mean of an even spread over [-1.5, 2.5] is 0.5. For 20000 draws its standard error is
    // about 0.008, so 0.05 leaves ample room while still catching a skewed range.
    EXPECT_NEAR(sum / n, 0.5, 0.05) << "draws spread over the whole range";
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
    for (int i = 0; i < 100; ++i) {
        float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

// ---- Log ----

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStderr(false);
        Log::SetLevel(LogLevel::Info);
        std::string templ = (fs::temp_directory_path() / "log-test-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable string, and the folder's name
        // is known only after the call.
        ASSERT_NE(::mkdtemp(templ.data()), nullptr);
        dir_ = templ;
    }
    void TearDown() override {
        Log::CloseFile();
        Log::SetLevel(LogLevel::Info);
        std::error_code ec;
        // The error_code overload does not throw, so a failed cleanup cannot fail the test. The
        // file is closed first, before its folder goes.
        fs::remove_all(dir_, ec);
    }
    // A file that cannot be read gives an empty string, which then shows up as a mismatch in the
    // comparison.
    static std::string Read(const fs::path& p) {
        std::ifstream in(p);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void WriteOneOfEach() {
        Log::Info("i");
        Log::Warning("w");
        Log::Error("e");
    }

    fs::path dir_;
};

struct LevelCase {
    LogLevel level;
    int info, warnings, errors;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << "level " << static_cast<int>(c.level); }

class LogLevelFilter : public LogTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LogLevelFilter, DropsLinesBelowTheLevel) {
    const LevelCase& c = GetParam();
    LogCapture log;
    Log::SetLevel(c.level);
    EXPECT_EQ(Log::Level(), c.level);
    WriteOneOfEach();
    // Off is a threshold, not a kind of line. A plain "at or above the level" test would let it
    // through when the level is Off, so it has to be dropped separately.
    Log::Write(LogLevel::Off, "never");
    EXPECT_EQ(log.Count(LogLevel::Info), c.info);
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings);
    EXPECT_EQ(log.Count(LogLevel::Error), c.errors);
    EXPECT_FALSE(log.Contains("never"));
}

INSTANTIATE_TEST_SUITE_P(Levels, LogLevelFilter,
                         ::testing::Values(LevelCase{LogLevel::Info, 1, 1, 1}, LevelCase{LogLevel::Warning, 0, 1, 1},
                                           LevelCase{LogLevel::Error, 0, 0, 1}, LevelCase{LogLevel::Off, 0, 0, 0}));

TEST(LogParseLevel, NamesAndRejects) {
    struct Row {
        const char* name;
        bool ok;
        LogLevel level;
    };
    for (const Row& r : {Row{"info", true, LogLevel::Info}, Row{"warning", true, LogLevel::Warning},
                         Row{"error", true, LogLevel::Error}, Row{"off", true, LogLevel::Off},
                         Row{"Warning", false, LogLevel::Error}, Row{"", false, LogLevel::Error},
                         Row{"verbose", false, LogLevel::Error}}) {
        // Set beforehand, because a rejected name is expected to leave the output at Error. Names
        // match by exact case: "Warning" is refused.
        LogLevel out = LogLevel::Error;
        EXPECT_EQ(Log::ParseLevel(r.name, out), r.ok) << r.name;
        EXPECT_EQ(out, r.level) << r.name;
    }
}

TEST_F(LogTest, NestedCapturesBothSeeLinesWhileTheyLive) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Warning("both see this");
        EXPECT_TRUE(inner.Contains("both see this"));
        EXPECT_TRUE(outer.Contains("both see this"));
    }
    Log::Info("only outer");
    EXPECT_TRUE(outer.Contains("only outer"));
    // Two lines: the one shared with the inner capture and the one logged after it ended.
    EXPECT_EQ(outer.Lines().size(), 2u);
    EXPECT_EQ(outer.Lines()[0].level, LogLevel::Warning);
}

TEST_F(LogTest, CaptureEndedOutOfOrderIsUnlinked) {
    auto outer = std::make_unique<LogCapture>();
    auto inner = std::make_unique<LogCapture>();
    // The older capture goes first, against the usual nesting order, so ending a capture must
    // unlink that one and not simply the latest. The line logged next would otherwise reach a
    // destroyed object.
    outer.reset();
    Log::Info("after the outer went");
    EXPECT_TRUE(inner->Contains("after the outer went"));
    inner.reset();
    LogCapture fresh;
    Log::Info("again");
    EXPECT_EQ(fresh.Lines().size(), 1u);
}

TEST_F(LogTest, ContainsMatchesWholeLinesAndPartsSeparately) {
    LogCapture log;
    Log::Warning("Settings not saved to x.json");
    EXPECT_TRUE(log.Contains("Settings not saved to x.json"));
    // Contains compares the full text of a line; ContainsPart accepts a fragment.
    EXPECT_FALSE(log.Contains("Settings not saved"));
    EXPECT_TRUE(log.ContainsPart("not saved"));
    EXPECT_FALSE(log.ContainsPart("saved to y"));
    log.Clear();
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LogTest, FileGetsPrefixedLinesAppended) {
    fs::path file = dir_ / "log.txt";
    ASSERT_TRUE(Log::OpenFile(file.string()));
    WriteOneOfEach();
    Log::CloseFile();
    Log::Info("not in the file");
    // Opening the same path again must append, so the three earlier lines stay. The expected text
    // also shows that info lines carry no prefix and that the filter applies to the file.
    ASSERT_TRUE(Log::OpenFile(file.string()));
    Log::SetLevel(LogLevel::Warning);
    Log::Info("filtered");
    Log::Warning("two words");
    Log::CloseFile();
    EXPECT_EQ(Read(file), "i\nwarning: w\nerror: e\nwarning: two words\n");
}

TEST_F(LogTest, FileThatCannotBeOpenedIsReported) {
    // The missing folder is not created, so opening fails, and logging has to go on working
    // without a file.
    EXPECT_FALSE(Log::OpenFile((dir_ / "no-such-folder" / "log.txt").string()));
    LogCapture log;
    Log::Warning("still captured");
    EXPECT_TRUE(log.Contains("still captured"));
}

}  // namespace

namespace {

// A run killed in the middle of a line left it without its end: the next run keeps the part
// and starts on a line of its own; a whole file is simply added to.
TEST_F(LogTest, ARunAfterALineCutShortStartsOnANewLine) {
    struct Case {
        std::string before, after;
    };
    for (const Case& c : {Case{"Seed 3\nInterst", "Seed 3\nInterst\nnext\n"}, Case{"Seed 3\n", "Seed 3\nnext\n"},
                          Case{"", "next\n"}}) {
        fs::path file = dir_ / "log.txt";
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // OpenFile looks at them. It also truncates, which clears the previous round's file;
        // binary mode keeps the line ends as written.
        std::ofstream(file, std::ios::binary) << c.before;
        ASSERT_TRUE(Log::OpenFile(file.string()));
        Log::Info("next");
        Log::CloseFile();
        EXPECT_EQ(Read(file), c.after) << c.before;
    }
}

}  // namespace
