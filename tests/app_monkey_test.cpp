// Random input through the built binary, headless: --monkey presses all over every screen the
// game reaches (ads and their close buttons too) at several screen shapes, the scripted player
// takes over from wherever it left the game and still wins levels, and the recording of a
// monkey run plays back to the same end.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "support/GameCommand.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct RunResult {
    int code = -1;
    std::string out, err, log;
};

// A headless run with a fixed step into `dir`/data, where full-screen ads stay up until a
// press on their close button.
RunResult Tidy(const fs::path& dir, const std::vector<std::string>& args) {
    fs::create_directories(dir / "data");
    if (!fs::exists(dir / "data" / "ads.json")) std::ofstream(dir / "data" / "ads.json") << R"({"autoClose": 0})";
    std::string cmd =
        testing_support::GameCommand() + " --headless --dt 0.02 --data-dir '" + (dir / "data").string() + "'";
    for (const std::string& a : args) cmd += " '" + a + "'";
    cmd += " >'" + (dir / "out.txt").string() + "' 2>'" + (dir / "err.txt").string() + "'";
    int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(dir / "out.txt"), Read(dir / "err.txt"),
            Read(dir / "data" / "log.txt")};
}

const std::regex kMonkeyLine(R"(monkey: (\d+) events \(taps \d+, fast taps \d+, drags \d+, long presses \d+, bursts \d+, idle gaps \d+\) over (\d+) frames, on (\d+) screens \(([^)]*)\))");

struct Shape {
    const char* size;
    const char* seed;
};

class MonkeyRun : public ::testing::TestWithParam<Shape> {};

// Whatever the monkey did, the player gets back to the house, opens levels and wins some.
TEST_P(MonkeyRun, ThenThePlayerStillWinsLevels) {
    testing_support::TempDir dir("tidy-monkey");
    RunResult r = Tidy(dir.path, {"--monkey", "3000", "--autoplay", "--seed", GetParam().seed, "--size", GetParam().size,
                            "--seconds", "3000"});
    ASSERT_EQ(r.code, 0) << r.err.substr(0, 4000);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.out, m, kMonkeyLine)) << r.out;
    EXPECT_EQ(m[1], "3000");
    EXPECT_GE(std::stoi(m[3]), 5) << "the monkey stayed on few screens: " << m[4];
    std::smatch won;
    ASSERT_TRUE(std::regex_search(r.out, won, std::regex(R"(autoplay: (\d+) levels won, finale)"))) << r.out;
    EXPECT_GE(std::stoi(won[1]), 1) << r.log.substr(r.log.rfind("monkey:") == std::string::npos ? 0 : r.log.rfind("monkey:"));
    EXPECT_EQ(r.log.find("autoplay: gave up"), std::string::npos);
    // Nothing the monkey did reached a screen before the game had built it.
    EXPECT_EQ(r.log.find("has not run"), std::string::npos);
    EXPECT_EQ(r.log.find("is not set"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Shapes, MonkeyRun,
                         // Seeds 3 and 8 leave the parents' gate open over the menu.
                         ::testing::Values(Shape{"1280x720", "1"}, Shape{"1024x768", "2"}, Shape{"2400x1080", "3"},
                                           Shape{"1280x800", "8"}),
                         [](const ::testing::TestParamInfo<Shape>& p) {
                             return "Size" + std::string(p.param.size) + "Seed" + p.param.seed;
                         });

// A small frame: a headless replay draws every frame, and drawing is most of its time.
TEST(MonkeyReplay, ARecordedMonkeyRunPlaysBackToTheSameEnd) {
    testing_support::TempDir dir("tidy-monkey-replay");
    fs::path rec = dir.path / "rec.txt";
    RunResult monkey = Tidy(dir.path / "a", {"--monkey", "1500", "--seed", "5", "--size", "320x180", "--record",
                                             rec.string(), "--dump-state", (dir.path / "a.jsonl").string()});
    ASSERT_EQ(monkey.code, 0) << monkey.err.substr(0, 4000);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(monkey.out, m, kMonkeyLine)) << monkey.out;
    std::string frames = m[2];
    std::istringstream lines(Read(rec));
    int events = 0;
    for (std::string l; std::getline(lines, l);)
        events += std::regex_match(l, std::regex(R"(\d+ (down|move|up) [-0-9.e]+ [-0-9.e]+)"));
    EXPECT_EQ(events, 1500);

    RunResult replay = Tidy(dir.path / "b", {"--replay", rec.string(), "--size", "320x180", "--frames", frames,
                                             "--dump-state", (dir.path / "b.jsonl").string()});
    ASSERT_EQ(replay.code, 0) << replay.err.substr(0, 4000);
    std::string a = Read(dir.path / "a.jsonl"), b = Read(dir.path / "b.jsonl");
    EXPECT_FALSE(a.empty());
    EXPECT_TRUE(a == b) << "the replay ended elsewhere";
}

TEST(MonkeyOptions, TheFlagTakesACountAndNoReplay) {
    testing_support::TempDir dir("tidy-monkey-options");
    dir.Write("in.txt", "dt 0.02\n");
    struct Case {
        std::vector<std::string> args;
        std::string error;  // empty: accepted
    };
    const std::vector<Case> cases = {
        {{"--monkey", "10"}, ""},
        {{"--monkey", "10", "--autoplay"}, ""},
        {{"--monkey", "0"}, "--monkey: expected a number of events above 0, got '0'"},
        {{"--monkey", "many"}, "--monkey: expected a number of events above 0, got 'many'"},
        {{"--monkey"}, "--monkey: needs a value"},
        {{"--monkey", "10", "--replay", (dir.path / "in.txt").string()},
         "--monkey: the replay drives the pointer; give one of them"},
    };
    for (const Case& c : cases) {
        app::ParseResult p = app::ParseOptions(c.args);
        EXPECT_EQ(p.ok, c.error.empty()) << c.args[1];
        EXPECT_EQ(p.error, c.error);
        if (p.ok) {
            EXPECT_EQ(p.options.monkey, 10);
        }
    }
}

}  // namespace
