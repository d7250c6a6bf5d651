// The scripted player: the built binary, headless, plays from the loading screen through the
// menu and the intro to every tile of the house and out of each level again; in the process,
// a level strategy plays through the finger and its win counts; the finger presses where the
// scene would take them.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/AutoplayCarry.h"
#include "app/AutoplayFinger.h"
#include "app/AutoplayStrategy.h"
#include "app/Options.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Random.h"
#include "platform/engine/Registry.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"
#include "platform/sdl/SilentAudio.h"
#include "shell/C_GameMananger.h"
#include "shell/C_HauseMananger.h"
#include "shell/C_LevelManagerBase.h"
#include "shell/C_PlayerLevelDone.h"
#include "support/GameCommand.h"
#include "support/Harness.h"
#include "support/SdkFakes.h"

namespace {

namespace fs = std::filesystem;
using app::LevelName;
using engine::Vec2;
using engine::Vec3;

const char* const kRooms[] = {"kitchen", "living room", "cabinet", "bedroom", "loft"};

fs::path TempDir(const std::string& name) {
    fs::path p = fs::temp_directory_path() / ("tidy_autoplay_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// Where the first line that equals `line` (or starts with it, for `prefix`) is; -1 for none.
long IndexOf(const std::vector<std::string>& lines, const std::string& line, bool prefix = false) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (prefix ? lines[i].starts_with(line) : lines[i] == line) return static_cast<long>(i);
    return -1;
}

long CountOf(const std::vector<std::string>& lines, const std::string& part) {
    long n = 0;
    for (const std::string& l : lines) n += l.find(part) != std::string::npos;
    return n;
}

// ---- the built binary ----

struct RunResult {
    int code = -1;
    std::string out, err;
    std::vector<std::string> log;  // the data folder's log.txt, by line
    std::string input;             // what --record wrote
    std::string settings;          // the data folder's settings.json as the run left it
};

// Ads never close by themselves in these runs: only the player's press on the close button
// ends one.
const char* const kAdsFile = R"({"autoClose": 0})";

// The built binary, headless, with `args`, into the data folder `dir`/data (with the stand-in
// ads file); --record, where asked for, writes `dir`/input.txt. The log starts afresh.
RunResult RunIn(const fs::path& dir, std::vector<std::string> args, bool record) {
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "ads.json") << kAdsFile;
    fs::remove(dir / "data" / "log.txt");
    args.insert(args.begin(), {"--headless", "--data-dir", (dir / "data").string()});
    if (record) args.insert(args.end(), {"--record", (dir / "input.txt").string()});
    // A run that never ends on its own fails here rather than holding the suite up.
    std::string cmd = "timeout 200 " + testing_support::GameCommand();
    for (const std::string& a : args) cmd += " '" + a + "'";
    cmd += " >'" + (dir / "out.txt").string() + "' 2>'" + (dir / "err.txt").string() + "'";
    int status = std::system(cmd.c_str());
    RunResult r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = Read(dir / "out.txt");
    r.err = Read(dir / "err.txt");
    r.log = LinesOf(Read(dir / "data" / "log.txt"));
    r.input = Read(dir / "input.txt");
    r.settings = Read(dir / "data" / "settings.json");
    return r;
}

std::vector<std::string> AutoplayArgs(std::vector<std::string> more, const std::string& seed = "1") {
    std::vector<std::string> args = {"--autoplay", "--seed", seed, "--dt", "0.02"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// An autoplay run with a fixed seed and step, recorded, in a folder of its own.
RunResult Play(const std::string& name, std::vector<std::string> more, const std::string& seed = "1") {
    fs::path dir = TempDir(name);
    RunResult r = RunIn(dir, AutoplayArgs(std::move(more), seed), true);
    fs::remove_all(dir);
    return r;
}

// The whole game as far as the player can take it, played once for the cases below.
const RunResult& AutoplayRunFull() {
    static const RunResult run = Play("full", {"--seconds", "1500"});
    return run;
}

class AutoplayRun : public ::testing::Test {
protected:
    static const RunResult& Full() { return AutoplayRunFull(); }
};

TEST_F(AutoplayRun, PlaysThroughEveryTile) {
    const RunResult& r = Full();
    ASSERT_EQ(r.code, 0) << r.err;
    std::smatch m;
    ASSERT_TRUE(std::regex_match(r.out, m, std::regex(R"(autoplay: (\d+) levels won, finale (reached|not reached)\n)")))
        << r.out;
    int won = std::stoi(m[1]);
    EXPECT_EQ(won, CountOf(r.log, "autoplay: won "));
    EXPECT_EQ(m[2] == "reached", won == 20);
    EXPECT_EQ(CountOf(r.log, "autoplay: waited"), 0) << "a wait ran out";
    EXPECT_EQ(CountOf(r.log, "autoplay: gave up"), 0);

    // The loading screen's picker, the menu, the intro and the house, in that order; the
    // house navigation logs its name when it starts.
    std::vector<long> order = {IndexOf(r.log, "autoplay: choosing the year after ", true),
                               IndexOf(r.log, "autoplay: confirming the year ", true),
                               IndexOf(r.log, "autoplay: pressing play"), IndexOf(r.log, "HouseNavigation"),
                               IndexOf(r.log, "autoplay: the intro is over; the house takes taps")};
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_GE(order[i], 0) << "step " << i << " is missing";
        if (i > 0) {
            EXPECT_LT(order[i - 1], order[i]) << "step " << i << " comes too early";
        }
    }
}

TEST_F(AutoplayRun, OpensEveryTileRoomByRoom) {
    const RunResult& r = Full();
    for (int level = 1; level <= 20; ++level) {
        auto e = static_cast<E_Level>(level);
        int room = (level - 1) / 4;
        std::string opening = "autoplay: opening tile " + std::to_string(level - 1) + " (" + LevelName(e) + ") in room " +
                              std::to_string(room);
        long opened = IndexOf(r.log, opening);
        ASSERT_GE(opened, 0) << opening;
        EXPECT_EQ(CountOf(r.log, opening), 1) << opening;
        // A room comes into view before its first tile opens: through its arrow, or through the
        // scroll to the nearest room with work after the room below it was completed.
        if (room > 0 && level % 4 == 1) {
            long shown = IndexOf(r.log, std::string("autoplay: pressing the up arrow: from the ") + kRooms[room - 1] +
                                            " to the " + kRooms[room]);
            if (shown < 0) shown = IndexOf(r.log, std::to_string(room - 1) + " StartCorotine");
            EXPECT_GE(shown, 0) << kRooms[room];
            EXPECT_LT(shown, opened) << kRooms[room];
        }
        if (app::LevelStrategies::Has(e)) continue;
        long left = IndexOf(r.log, "autoplay: left " + LevelName(e) + " through the return button");
        EXPECT_GT(left, opened) << LevelName(e) << " was not left through the return button";
    }
    // Every switch into a level and back to the house asks for an interstitial.
    EXPECT_EQ(CountOf(r.log, ">>>>>>>>>ShowInterstial..........."), 40);
    // The player ends the run when nothing is left: the house done, or every tile tried.
    bool finale = r.out.find("finale reached") != std::string::npos;
    EXPECT_GE(IndexOf(r.log, finale ? "autoplay: the finale has played and the game starts over"
                                    : "autoplay: every tile has been opened (kitchen 4, living room 4, cabinet 4, bedroom 4, loft 4)"),
              0);
}

TEST_F(AutoplayRun, ClosesEveryFullScreenAdWithItsCloseButton) {
    const RunResult& r = Full();
    long closings = CountOf(r.log, "autoplay: closing the interstitial with its close button");
    EXPECT_GT(closings, 0);
    EXPECT_EQ(closings, CountOf(r.log, "Interstitial dismissed"));
    EXPECT_GE(IndexOf(r.log, "autoplay: closing the app-open ad with its close button"), 0);
    EXPECT_GE(IndexOf(r.log, ">>>>>>>>>>>>>OnAppOpenHiddenEvent..........."), 0);
}

TEST_F(AutoplayRun, ASeededFixedStepRunPressesTheSameWayEveryTime) {
    RunResult again = Play("again", {"--seconds", "1500"});
    EXPECT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(again.out, Full().out);
    EXPECT_GT(CountOf(LinesOf(again.input), " down "), 40);
    EXPECT_EQ(again.input, Full().input);
}

// What the game logged, without the player's own lines, the wall-clock times and the start-up
// time: the rest is the same in any run that plays the same way.
std::vector<std::string> GameLines(const std::vector<std::string>& log) {
    static const std::regex clock("[0-9]{4}-[0-9]{2}-[0-9]{2}|[0-9]{2}:[0-9]{2}:[0-9]{2}");
    std::vector<std::string> lines;
    for (const std::string& l : log)
        if (l.find("autoplay: ") == std::string::npos && !l.starts_with("First frame "))
            lines.push_back(std::regex_replace(l, clock, "T"));
    return lines;
}

// The recording alone brings the seed, the frame size and time, the settings it began with
// and where it ended: played back headless with --replay alone, in the folder where the
// recorded run left its settings, it ends the same way, with the same log and settings. The
// recorded run is not at the default frame size.
TEST(AutoplayReplay, AWholeGameRecordingReplaysToTheSameLogAndSettings) {
    fs::path dir = TempDir("replay");
    RunResult played = RunIn(dir, AutoplayArgs({"--size", "1024x768"}, "2"), true);
    ASSERT_EQ(played.code, 0) << played.err;
    ASSERT_FALSE(played.settings.empty());
    RunResult replayed = RunIn(dir, {"--replay", (dir / "input.txt").string()}, false);
    ASSERT_EQ(replayed.code, 0) << replayed.err;
    std::vector<std::string> a = GameLines(played.log), b = GameLines(replayed.log);
    EXPECT_GT(CountOf(played.log, "autoplay: won "), 5);
    EXPECT_GT(CountOf(a, "Interstitial dismissed"), 3) << "the run saw too little to compare";
    b.erase(std::remove_if(b.begin(), b.end(), [](const std::string& l) { return l.starts_with("warning: --replay: "); }),
            b.end());
    EXPECT_EQ(a, b);
    EXPECT_EQ(played.settings, replayed.settings);
    EXPECT_EQ(Read(dir / "data" / "settings.json.before-replay"), played.settings) << "what the folder held is kept";
    fs::remove_all(dir);
}

void ExpectEveryLevelWithAStrategyWon(const RunResult& r) {
    ASSERT_EQ(r.code, 0) << r.err;
    int withStrategy = 0;
    for (int level = 1; level <= 20; ++level) {
        auto e = static_cast<E_Level>(level);
        if (!app::LevelStrategies::Has(e)) continue;
        ++withStrategy;
        EXPECT_EQ(CountOf(r.log, "autoplay: won " + LevelName(e) + " ("), 1) << LevelName(e) << " was not won";
    }
    EXPECT_EQ(r.out.rfind("autoplay: " + std::to_string(withStrategy) + " levels won, ", 0), 0u) << r.out;
    EXPECT_EQ(CountOf(r.log, "autoplay: waited"), 0) << "a wait ran out";
}

// Every level that has a strategy is won, whatever the deal of its shuffles: each seed deals
// start places, slots and targets another way.
class AutoplaySeeds : public ::testing::TestWithParam<const char*> {};

TEST_P(AutoplaySeeds, EveryLevelWithAStrategyIsWon) {
    const std::string seed = GetParam();
    ExpectEveryLevelWithAStrategyWon(seed == "1" ? AutoplayRunFull()
                                                 : Play("seed" + seed, {"--seconds", "1500"}, seed));
}

// On a 4:3 tablet the scenes made for wide screens keep their sides in view, on a wide phone
// the view is wider, and the return button comes in from the screen's edge: every level can
// still be played and left.
class AutoplayScreens : public ::testing::TestWithParam<const char*> {};

TEST_P(AutoplayScreens, EveryLevelWithAStrategyIsWon) {
    ExpectEveryLevelWithAStrategyWon(Play(std::string("size") + GetParam(), {"--seconds", "1500", "--size", GetParam()}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, AutoplayScreens, ::testing::Values("1024x768", "2400x1080"),
                         [](const auto& size) { return std::string(size.param); });

INSTANTIATE_TEST_SUITE_P(Seeds, AutoplaySeeds, ::testing::Values("1", "2", "3"));

// The whole house, as a child plays it: room after room, each room's celebration once its
// four levels are won (the twentieth win plays the finale instead), and after the finale the
// loading screen again, for a new game.
TEST_F(AutoplayRun, TheWholeHouseEndsInTheFinale) {
    const RunResult& r = Full();
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "autoplay: 20 levels won, finale reached\n");
    long last = -1;
    for (int room = 0; room < 5; ++room) {
        SCOPED_TRACE(kRooms[room]);
        for (int tile = 0; tile < 4; ++tile) {
            auto level = static_cast<E_Level>(room * 4 + tile + 1);
            long won = IndexOf(r.log, "autoplay: won " + LevelName(level) + " (", true);
            ASSERT_GE(won, 0) << LevelName(level);
            EXPECT_GT(won, last) << LevelName(level) << " was won before the room before it was done";
            last = std::max(last, won);
        }
        long celebration = IndexOf(r.log, std::to_string(room) + " StartCorotine");
        if (room < 4) {
            EXPECT_GT(celebration, last) << "the room's celebration follows its last win";
            last = std::max(last, celebration);
        } else {
            EXPECT_LT(celebration, 0) << "the twentieth win plays the finale, not the room's celebration";
        }
    }
    long finale = IndexOf(r.log, "autoplay: the finale has played and the game starts over");
    EXPECT_GT(finale, last);
    long loading = -1;
    for (std::size_t i = finale < 0 ? r.log.size() : static_cast<std::size_t>(finale); i < r.log.size(); ++i)
        if (r.log[i].starts_with("Change state:Loading")) loading = static_cast<long>(i);
    EXPECT_GT(loading, finale) << "the finale brings back the loading screen";
}

TEST_F(AutoplayRun, TimeRunningOutEndsTheRunWithTheSummarySoFar) {
    RunResult r = Play("short", {"--seconds", "45"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "autoplay: " + std::to_string(CountOf(r.log, "autoplay: won ")) + " levels won, finale not reached\n");
    EXPECT_GE(IndexOf(r.log, "autoplay: opening tile 0 (dishes) in room 0"), 0);
    EXPECT_LT(IndexOf(r.log, "autoplay: every tile has been opened", true), 0);
}

// Offline the picker never times out: only the player's confirm press opens the game.
TEST_F(AutoplayRun, OfflineThePlayerConfirmsTheYearItself) {
    RunResult r = Play("offline", {"--offline", "--seconds", "40"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_GE(IndexOf(r.log, "autoplay: confirming the year ", true), 0);
    EXPECT_LT(IndexOf(r.log, ">>>>>>>>>Time Selection timeout:", true), 0);
    EXPECT_GE(IndexOf(r.log, "autoplay: the intro is over; the house takes taps"), 0);
}

TEST(AutoplayOptions, TheFlagTakesNoValueAndNoReplay) {
    fs::path dir = TempDir("options");
    std::ofstream(dir / "in.txt") << "dt 0.02\n";
    struct Case {
        std::vector<std::string> args;
        std::string error;  // empty: accepted
    };
    const std::vector<Case> cases = {
        {{"--autoplay"}, ""},
        {{"--autoplay=yes"}, "--autoplay: takes no value"},
        {{"--autoplay", "--replay", (dir / "in.txt").string()},
         "--autoplay: the replay drives the pointer; give one of them"},
    };
    for (const Case& c : cases) {
        app::ParseResult p = app::ParseOptions(c.args);
        EXPECT_EQ(p.ok, c.error.empty()) << c.args.back();
        EXPECT_EQ(p.error, c.error);
        if (p.ok) {
            EXPECT_TRUE(p.options.autoplay);
        }
    }
    fs::remove_all(dir);
}

// ---- a strategy in the game scene ----

struct LevelLog {
    int starts = 0, presses = 0;
};

// A stand-in for the dishes level: a press on its shape plays the shared celebration and
// reports the win, as a real level does when its work is done. Its counts outlive it: the
// finale reloads the scenes.
class FakeDishes : public LevelManager {
public:
    C_Level* tile = nullptr;
    LevelLog* log = nullptr;
    void StartGame() override { ++log->starts; }
    void OnPointerDown() override {
        if (log->presses++ == 0) StartSequence("Win", Win());
    }

private:
    engine::Sequence Win() {
        co_await C_PlayerLevelDone::IEActivAnimation();
        C_GameMananger::f_ReturnWinLevel(0, tile, 0);
    }
};

struct StrategyLog {
    int steps = 0;
    int stepsOffTheLevel = 0;
    bool firstStepReady = false;  // the level shown, uncovered, its return button in
    double lastSeconds = -1;
};

// Presses the level's win spot once, then says it is done; or is done at once.
class WinSpotPress : public app::LevelStrategy {
public:
    WinSpotPress(StrategyLog& log, bool press) : log_(log), press_(press) {}
    bool Step(app::AutoplayContext& ctx) override {
        const auto* gm = ctx.Find("GameManager")->GetComponent<C_GameMananger>();
        const auto* back = ctx.Find("Effects/ReturnEdge/ReturnButton")->GetComponent<C_ReturnButton>();
        if (log_.steps++ == 0)
            log_.firstStepReady = gm->e_level == E_Level::dishes && back->_activ && !ctx.Find("Preloader/Cover")->ActiveSelf();
        if (ctx.level() != E_Level::dishes || gm->e_level != E_Level::dishes) ++log_.stepsOffTheLevel;
        log_.lastSeconds = ctx.Seconds();
        if (!press_ || ctx.finger().Busy()) return pressed_ || !press_;
        pressed_ = ctx.finger().Tap(ctx.Find("Levels/dishes/AutoplayWin")->transform.Position());
        return false;
    }

private:
    StrategyLog& log_;
    bool press_;
    bool pressed_ = false;
};

struct StrategyCase {
    const char* name;
    bool press;             // the strategy presses the level's win spot
    int winsBefore;         // the game's count of wins, set before the dishes tile opens
    const char* untilLine;  // the run goes until the player logs this
    const char* summary;
    std::vector<std::string> lines;  // the player logs these too
    // Where other hands leave the game before the player starts: a screen chosen after the
    // house (or the intro itself), and the frames run after that (few: the switch is still
    // under way).
    E_Level takeOverOn = E_Level::start;
    int framesBefore = -1;  // -1: the player starts with the game scene
};

class AutoplayStrategyFlow : public ::testing::TestWithParam<StrategyCase> {
protected:
    void SetUp() override {
        testing_support::ResetServicesForTests();
        engine::Log::SetStderr(false);
        engine::SettingsStore::Open((dir_ / "settings.json").string());
        engine::Random::Seed(1);
        engine::EngineConfig config;
        config.assetRoot = TIDY_ASSETS;
        config.extraAssetRoots.push_back((fs::path(TIDY_BINARY).parent_path() / "generated-assets").string());
        engine_ = std::make_unique<engine::Engine>(config);
        engine_->SetAudio(&audio_);
        // After the finale the first scene comes back: a bare loading screen is enough here.
        std::ofstream(dir_ / "loading.json") << R"({"objects": [{"name": "L", "components": [{"type": "LoadingScreen"}]}]})";
        engine_->Scenes().Register(0, (dir_ / "loading.json").string());
        engine_->Scenes().Register(1, "scenes/game.json");
        ASSERT_TRUE(engine_->Scenes().LoadNow(1));
        auto* gm = engine_->Find("GameManager")->GetComponent<C_GameMananger>();
        engine::GameObject* group = engine_->Find("Levels/dishes");
        ASSERT_TRUE(gm && group);
        // In front of whatever the level itself shows.
        engine::GameObject* spot = engine_->CreateObject("AutoplayWin", group);
        spot->transform.localPosition = {0, 0, -9};
        spot->AddComponent<engine::BoxCollider>()->size = {0.6f, 0.6f, 0.2f};
        auto* dishes = spot->AddComponent<FakeDishes>();
        dishes->tile = engine_->Find("House")->GetComponent<C_HauseMananger>()->c_levels.at(0);
        dishes->log = &level_;
        gm->c_dishesMananger = dishes;
        previous_ = app::LevelStrategies::Replace(E_Level::dishes, [this] {
            return std::make_unique<WinSpotPress>(log_, GetParam().press);
        });
    }
    void TearDown() override {
        app::LevelStrategies::Replace(E_Level::dishes, std::move(previous_));
        engine_.reset();
        engine::SettingsStore::Close();
        engine::Log::SetStderr(true);
        fs::remove_all(dir_);
    }

    // Frames as the app runs them: the player's presses first, until it logs `line`.
    bool RunUntil(app::Autoplay& player, const std::string& line, double seconds, int winsBefore) {
        for (int frame = 0; frame < static_cast<int>(seconds / 0.02); ++frame) {
            std::vector<engine::PointerEvent> presses;
            player.BeforeFrame(presses);
            for (const engine::PointerEvent& e : presses) engine_->QueuePointer(e);
            engine_->Frame(0.02f);
            if (frame == 0) engine_->Find("GameManager")->GetComponent<C_GameMananger>()->_countWinLevel = winsBefore;
            if (capture_.Contains(line) || player.Finished()) return capture_.Contains(line);
        }
        return false;
    }

    fs::path dir_ = TempDir("strategy");
    testing_support::FakeSdks sdks_;
    sdlback::SilentAudio audio_;
    std::unique_ptr<engine::Engine> engine_;
    engine::LogCapture capture_;
    LevelLog level_;
    StrategyLog log_;
    app::LevelStrategies::Factory previous_;
};

TEST_P(AutoplayStrategyFlow, Plays) {
    const StrategyCase& c = GetParam();
    app::Autoplay player(*engine_, nullptr);
    ASSERT_TRUE(RunUntil(player, c.untilLine, 200, c.winsBefore)) << "never logged: " << c.untilLine;
    EXPECT_EQ(level_.starts, 1);
    EXPECT_EQ(level_.presses, c.press ? 1 : 0);
    EXPECT_GT(log_.steps, 0);
    EXPECT_TRUE(log_.firstStepReady);
    EXPECT_EQ(log_.stepsOffTheLevel, 0);
    EXPECT_GE(log_.lastSeconds, 0);
    EXPECT_LT(log_.lastSeconds, 2) << "the strategy was asked on after it was done";
    for (const std::string& line : c.lines) EXPECT_TRUE(capture_.Contains(line)) << line;
    // The celebration that waits for a tap on the character gets one.
    if (c.press && C_PlayerLevelDone::_idAnimation == 0) {
        EXPECT_TRUE(capture_.Contains("autoplay: tapping the celebrating character"));
    }
    EXPECT_EQ(player.Summary(), c.summary);
    EXPECT_FALSE(player.GaveUp());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoplayStrategyFlow,
    ::testing::Values(
        StrategyCase{"TheTwentiethWinReachesTheFinale", true, 19,
                     "autoplay: the finale has played and the game starts over",
                     "autoplay: 1 levels won, finale reached",
                     {"autoplay: playing dishes", "autoplay: dishes played; waiting for its win",
                      "autoplay: won dishes (1 won)"}},
        StrategyCase{"ANoWinIsLeft", false, 0, "autoplay: opening tile 1 (fridge) in room 0",
                     "autoplay: 0 levels won, finale not reached",
                     {"autoplay: waited 60 s for dishes to report its win; leaving it through the return button",
                      "autoplay: left dishes through the return button"}}),
    [](const ::testing::TestParamInfo<StrategyCase>& p) { return std::string(p.param.name); });

// The player starts on whatever screen it finds, even halfway through a switch, and gets
// back to the house and wins the dishes level from there.
class AutoplayTakeover : public AutoplayStrategyFlow {};

TEST_P(AutoplayTakeover, WinsALevel) {
    const StrategyCase& c = GetParam();
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) engine_->Frame(0.02f);
    };
    frames(1);  // the game scene starts on the menu
    if (c.takeOverOn != E_Level::start) {
        C_GameMananger::f_ChoiseLevel(E_Level::hauseStart);
        frames(250);
    }
    if (c.takeOverOn != E_Level::hauseStart) C_GameMananger::f_ChoiseLevel(c.takeOverOn);
    frames(c.framesBefore);
    app::Autoplay player(*engine_, nullptr);
    bool reached = RunUntil(player, c.untilLine, 200, c.winsBefore);
    std::string said;
    for (const auto& l : capture_.Lines()) said += l.text.starts_with("autoplay") ? l.text + "\n" : "";
    ASSERT_TRUE(reached) << "never logged: " << c.untilLine << "\n" << said;
    for (const std::string& line : c.lines) EXPECT_TRUE(capture_.Contains(line)) << line << "\n" << said;
    EXPECT_EQ(said.find("autoplay: waited"), std::string::npos) << said;
    EXPECT_EQ(level_.presses, 1);
    EXPECT_EQ(player.Summary(), c.summary);
    EXPECT_FALSE(player.GaveUp());
}

const char* const kWonDishes = "autoplay: won dishes (1 won)";
const char* const kOneWon = "autoplay: 1 levels won, finale not reached";

INSTANTIATE_TEST_SUITE_P(
    Screens, AutoplayTakeover,
    ::testing::Values(
        StrategyCase{"IntroUnderWay", true, 0, kWonDishes, kOneWon,
                     {"autoplay: the intro is over; the house takes taps"}, E_Level::start, 120},
        StrategyCase{"HouseShown", true, 0, kWonDishes, kOneWon, {"autoplay: opening tile 0 (dishes) in room 0"},
                     E_Level::hauseStart, 0},
        StrategyCase{"HouseSwitching", true, 0, kWonDishes, kOneWon, {"autoplay: opening tile 0 (dishes) in room 0"},
                     E_Level::returnHause, 10},
        StrategyCase{"LevelShown", true, 0, kWonDishes, kOneWon,
                     {"autoplay: taking over in fridge; leaving it through the return button",
                      "autoplay: left fridge through the return button"},
                     E_Level::fridge, 300},
        StrategyCase{"LevelSwitching", true, 0, kWonDishes, kOneWon,
                     {"autoplay: taking over in fridge; leaving it through the return button",
                      "autoplay: left fridge through the return button"},
                     E_Level::fridge, 5}),
    [](const ::testing::TestParamInfo<StrategyCase>& p) { return std::string(p.param.name); });

// ---- the finger ----

class AutoplayFingerTest : public ::testing::Test {
protected:
    // One frame as the app runs it: the finger's time, what the test asks of it, its events.
    std::vector<engine::PointerEvent> Frame(const std::function<void()>& ask = {}) {
        finger.Advance(engine::Time::RealtimeSinceStartup());
        if (ask) ask();
        std::vector<engine::PointerEvent> out;
        finger.Flush(out);
        for (const engine::PointerEvent& e : out) h.engine.QueuePointer(e);
        h.Step();
        return out;
    }

    testing_support::Harness h;
    app::AutoplayFinger finger{h.engine};
};

TEST_F(AutoplayFingerTest, WorldPointsBecomePixelsFromTheTopLeft) {
    struct Case {
        Vec3 world;
        std::optional<Vec2> pixel;
    };
    const std::vector<Case> cases = {
        {{0, 0, 5}, Vec2{640, 360}},
        {{1, 0.5f, 0}, Vec2{1000, 180}},
        {{-1.7f, -0.9f, 0}, Vec2{28, 684}},
        {{1.8f, 0, 0}, std::nullopt},   // beyond the right edge
        {{0, -1.01f, 0}, std::nullopt},  // below the bottom
    };
    for (const Case& c : cases) {
        std::optional<Vec2> px = finger.ToPixel(c.world);
        ASSERT_EQ(px.has_value(), c.pixel.has_value()) << c.world.x << ", " << c.world.y;
        if (px) {
            EXPECT_NEAR(px->x, c.pixel->x, 0.01) << c.world.x << ", " << c.world.y;
            EXPECT_NEAR(px->y, c.pixel->y, 0.01) << c.world.x << ", " << c.world.y;
        }
    }
}

// Records the frames of the presses and releases that reach its shape.
class PressLog : public engine::Component {
public:
    std::vector<std::uint64_t> downs, ups;
    void OnPointerDown() override { downs.push_back(engine::Time::FrameCount()); }
    void OnPointerUp() override { ups.push_back(engine::Time::FrameCount()); }
};

TEST_F(AutoplayFingerTest, TapHoldsThenLetsGo) {
    engine::GameObject* box = h.engine.CreateObject("Box");
    box->transform.localPosition = {0.5f, 0, 0};
    box->AddComponent<engine::BoxCollider>()->size = {0.4f, 0.4f, 0.2f};
    auto* log = box->AddComponent<PressLog>();
    engine::GameObject* front = h.engine.CreateObject("Front");
    front->transform.localPosition = {0.6f, 0, -1};
    front->AddComponent<engine::BoxCollider>()->size = {0.1f, 0.1f, 0.2f};

    EXPECT_EQ(finger.ObjectAt({0.45f, 0, 0}), box);
    EXPECT_EQ(finger.ObjectAt({0.6f, 0, 0}), front);  // the nearer shape takes the press
    EXPECT_EQ(finger.ObjectAt({-0.5f, 0, 0}), nullptr);
    finger.SetOverlayTest([](Vec2 px) { return px.y > 300; });
    EXPECT_EQ(finger.ObjectAt({0.45f, 0, 0}), nullptr) << "an overlay over it takes the press";
    finger.SetOverlayTest({});

    Frame([&] { EXPECT_TRUE(finger.Tap({0.45f, 0, 0})); });
    ASSERT_EQ(log->downs.size(), 1u);
    EXPECT_TRUE(finger.Busy());
    // Asked for a new tap every frame: refused while held, and in the frame of the release
    // too, which goes out alone.
    std::vector<engine::PointerEvent> out;
    for (int i = 0; i < 100 && log->ups.empty(); ++i) {
        out = Frame([&] { finger.Tap({0.45f, 0, 0}); });
        if (log->ups.empty()) {
            EXPECT_TRUE(out.empty()) << "frame " << i;
        }
    }
    ASSERT_EQ(log->ups.size(), 1u);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, engine::PointerEvent::Kind::Up);
    double holdSeconds = static_cast<double>(log->ups[0] - log->downs[0]) * h.dt;
    EXPECT_NEAR(holdSeconds, app::AutoplayFinger::kTapHold, h.dt + 1e-6);
    EXPECT_FALSE(finger.Busy());
    Frame([&] { EXPECT_TRUE(finger.Tap({0.45f, 0, 0})); });
    EXPECT_EQ(log->downs.size(), 2u);
}

TEST_F(AutoplayFingerTest, ADragPressesMovesAndReleasesWhereItWasMovedTo) {
    finger.Release();  // nothing held: nothing happens
    EXPECT_FALSE(finger.MoveTo({0, 0, 0}));
    std::vector<engine::PointerEvent> down = Frame([&] { EXPECT_TRUE(finger.Press({-0.5f, 0, 0})); });
    std::vector<engine::PointerEvent> move = Frame([&] { EXPECT_TRUE(finger.MoveTo({0.5f, 0.25f, 0})); });
    EXPECT_TRUE(engine::Pointer::Held());
    EXPECT_TRUE(finger.Busy()) << "held until released";
    std::vector<engine::PointerEvent> up = Frame([&] { finger.Release(); });
    ASSERT_EQ(down.size() + move.size() + up.size(), 3u);
    EXPECT_EQ(down[0].kind, engine::PointerEvent::Kind::Down);
    EXPECT_EQ(move[0].kind, engine::PointerEvent::Kind::Move);
    EXPECT_EQ(up[0].kind, engine::PointerEvent::Kind::Up);
    EXPECT_NEAR(up[0].x, 820, 0.01);
    EXPECT_NEAR(up[0].y, 270, 0.01);
    EXPECT_FALSE(engine::Pointer::Held());
}

// A carry presses only on the thing it is asked to carry, moves in even steps one a frame and
// lets go at the drop point on the frame after its last move.
TEST_F(AutoplayFingerTest, ACarryGoesInEvenStepsAndLetsGoAtItsDropPoint) {
    engine::GameObject* thing = h.engine.CreateObject("Thing");
    thing->transform.localPosition = {-0.5f, 0, 0};
    thing->AddComponent<engine::BoxCollider>()->size = {0.3f, 0.3f, 0.2f};
    engine::GameObject* cover = h.engine.CreateObject("Cover");
    cover->transform.localPosition = {-0.62f, 0, -1};  // in front of the thing's left edge
    cover->AddComponent<engine::BoxCollider>()->size = {0.1f, 0.1f, 0.2f};

    app::AutoplayCarry carry(4);
    EXPECT_FALSE(carry.Start(finger, *thing, {-0.62f, 0, 0}, {0, 0, 0})) << "the cover takes a press there";
    EXPECT_FALSE(carry.Start(finger, *thing, {1.2f, 0, 0}, {0, 0, 0})) << "nothing of the thing there";
    EXPECT_FALSE(carry.Active());
    EXPECT_FALSE(finger.Busy()) << "a refused carry presses nothing";

    std::vector<engine::PointerEvent> events =
        Frame([&] { EXPECT_TRUE(carry.Start(finger, *thing, {-0.5f, 0, 0}, {0.5f, 0.5f, 0})); });
    EXPECT_FALSE(carry.Start(finger, *thing, {-0.5f, 0, 0}, {0, 0, 0})) << "one carry at a time";
    for (int i = 0; i < 10 && carry.Active(); ++i) {
        std::vector<engine::PointerEvent> frame = Frame([&] { carry.Step(finger); });
        events.insert(events.end(), frame.begin(), frame.end());
    }
    EXPECT_FALSE(carry.Active());
    ASSERT_EQ(events.size(), 6u);  // down, four moves, up
    EXPECT_EQ(events.front().kind, engine::PointerEvent::Kind::Down);
    for (std::size_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(events[i].kind, engine::PointerEvent::Kind::Move);
        EXPECT_NEAR(events[i].x, 640 + 360 * (-0.5f + 0.25f * static_cast<float>(i)), 0.01) << i;
    }
    EXPECT_EQ(events.back().kind, engine::PointerEvent::Kind::Up);
    EXPECT_NEAR(events.back().x, 820, 0.01);
    EXPECT_NEAR(events.back().y, 180, 0.01);
}

struct Tagged : app::LevelStrategy {
    explicit Tagged(int t) : tag(t) {}
    bool Step(app::AutoplayContext&) override { return true; }
    int tag;
};

TEST(AutoplayStrategies, TheFirstRegisteredStaysAndOnlyLevelsTakeOne) {
    auto tagged = [](int tag) { return [tag] { return std::make_unique<Tagged>(tag); }; };
    EXPECT_FALSE(app::LevelStrategies::Register(E_Level::hause, tagged(1)));
    EXPECT_FALSE(app::LevelStrategies::Has(E_Level::hause));
    app::LevelStrategies::Factory before = app::LevelStrategies::Replace(E_Level::tableLoft, {});
    EXPECT_EQ(app::LevelStrategies::Create(E_Level::tableLoft), nullptr);
    EXPECT_TRUE(app::LevelStrategies::Register(E_Level::tableLoft, tagged(1)));
    EXPECT_FALSE(app::LevelStrategies::Register(E_Level::tableLoft, tagged(2)));
    std::unique_ptr<app::LevelStrategy> made = app::LevelStrategies::Create(E_Level::tableLoft);
    ASSERT_NE(dynamic_cast<Tagged*>(made.get()), nullptr);
    EXPECT_EQ(dynamic_cast<Tagged*>(made.get())->tag, 1);
    app::LevelStrategies::Replace(E_Level::tableLoft, std::move(before));
}

}  // namespace
