// The built tidyhouse binary, run headless: refused command lines, screenshots of a small
// scene, scene errors, and recorded input played back to the same end.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameCommand.h"

namespace fs = std::filesystem;

namespace {

// A code of -1 means that the shell did not exit normally, and it matches none of the exit codes
// 0, 1 and 2 that the tests expect.
struct Result {
    int code = -1;
    std::string out, err;
};

// Binary mode keeps the bytes as they are, since some tests compare whole dumps. A file that
// cannot be opened reads as an empty string.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives each test a folder of its own for scenes, input scripts, the app's data and its output.
// Write puts files there, Run starts the app as a child process and collects what it printed, and
// the two RunScene helpers add the usual flags before handing over to Run.
class AppRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and the process id keep tests that run side by side apart. A process id
        // can come round again, so whatever is left under that name is removed before the folder
        // is made.
        dir_ = fs::temp_directory_path() / ("tidy_app_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Path(const std::string& name) const { return dir_ / name; }
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before a child process reads it.
    void Write(const std::string& name, const std::string& text) const { std::ofstream(Path(name)) << text; }

    // The arguments go through the shell in single quotes. That keeps spaces intact and passes an
    // empty string on as an argument, which the empty --data-dir case relies on, but an argument
    // must not hold a single quote itself. Each call overwrites stdout.txt and stderr.txt, so they
    // are read into the result before returning.
    Result Run(const std::vector<std::string>& args) const {
        std::string cmd = testing_support::GameCommand();
        for (const std::string& a : args) cmd += " '" + a + "'";
        cmd += " >'" + Path("stdout.txt").string() + "' 2>'" + Path("stderr.txt").string() + "'";
        int status = std::system(cmd.c_str());
        Result r;
        // std::system returns a wait status, not the exit code. The code has to be taken out with
        // WEXITSTATUS, which is meaningful only when WIFEXITED holds.
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = Read(Path("stdout.txt"));
        r.err = Read(Path("stderr.txt"));
        return r;
    }
    // A headless run of a scene file, its data kept in the test folder.
    Result RunSceneAsIs(const std::string& scene, std::vector<std::string> more) const {
        std::vector<std::string> args = {"--headless", "--log-level", "warning"};
        args.insert(args.end(), {"--data-dir", Path("data").string(), "--scene", scene});
        // The caller's flags go last so that they can override the defaults above: a test that
        // passes --log-level info gets the info lines although warning was given first.
        args.insert(args.end(), more.begin(), more.end());
        return Run(args);
    }
    // The same with a fixed step and seed.
    Result RunScene(const std::string& scene, std::vector<std::string> more) const {
        // With a step of 0.02 s, 50 frames make one second. The list is a copy, so the caller's
        // own is not changed.
        more.insert(more.begin(), {"--seed", "3", "--dt", "0.02"});
        return RunSceneAsIs(scene, more);
    }

    // A blue sky, and a red box of 1 x 0.5 units centred at (0.5, 0.25).
    std::string BoxScene() const {
        // 540 x 270 pixels for 1 x 0.5 units means that a sprite has 540 pixels to a unit. The
        // screen shows 360 to a unit at 1280x720, so the picture is scaled down on the way.
        Write("red.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' width='540' height='270'>"
              "<rect width='540' height='270' fill='#ff0000'/></svg>");
        // The picture's full path is spliced into the JSON text as it is, so the temporary
        // folder's path must not need escaping there.
        std::string scene = R"({"objects": [
            {"name": "Main Camera", "position": [0, 0, -10],
             "components": [{"type": "Camera", "fields": {"backgroundColor": [0, 0, 1]}}]},
            {"name": "Box", "position": [0.5, 0.25, 0], "sprite": ")" +
                            Path("red.svg").string() + R"("}]})";
        Write("box.json", scene);
        return Path("box.json").string();
    }

    // A box to carry onto a shelf: where it ends shows what the pointer did, and when.
    std::string CarryScene() const {
        // The slot is a child of the shelf, so its place adds up to (0.5, 0.1, 0.5) in the world.
        // The box starts one unit to the left of it. At 360 pixels a unit on a 1280x720 frame, the
        // box's 0.3 wide collider covers x 406 to 514 and the shelf's 0.4 wide one x 748 to 892,
        // which is where the input scripts press and let go.
        Write("carry.json", R"({"objects": [
            {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
            {"name": "Shelf", "position": [0.5, 0, 1], "collider": {"size": [0.4, 0.4, 0.4]},
             "children": [{"name": "Slot", "position": [0, 0.1, -0.5]}]},
            {"name": "Box", "position": [-0.5, 0, 0], "collider": {"size": [0.3, 0.3, 0.2]},
             "components": [{"type": "DemoDraggable",
                             "fields": {"targetName": "Shelf", "slotName": "Slot", "flySpeed": 1}}]}]})");
        return Path("carry.json").string();
    }

    fs::path dir_;
};

struct Rgb {
    int r, g, b;
};

// Reads one pixel of a surface in whatever format the image was loaded. The caller must keep x and
// y inside the surface, as nothing checks them here.
Rgb PixelAt(SDL_Surface* s, int x, int y) {
    Uint8 r = 0, g = 0, b = 0;
    // Rows are pitch bytes apart, which can be more than the width times the pixel size because
    // rows may be padded.
    const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    Uint32 p = 0;
    // Copies only as many bytes as a pixel has, so a 3-byte pixel does not pull in a byte of its
    // neighbour. The rest of p stays 0, and on a little-endian machine the copied bytes are the
    // low ones SDL_GetRGB expects.
    std::memcpy(&p, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    SDL_GetRGB(p, s->format, &r, &g, &b);
    return {r, g, b};
}

TEST_F(AppRunTest, RefusedCommandLinesExitWithCode2AndSayWhy) {
    Write("bad-word.txt", "size 1280 720\n5 jump 1 2\n");
    Write("backwards.txt", "5 down 1 2\n3 up 1 2\n");
    Write("bad-step.txt", "dt -1\n");
    Write("bad-settings.txt", "settings {\"rate\": \"yes\"}\n");
    Write("bad-close.txt", "autoclose -2\n");
    Write("bad-end.txt", "end soon\n");
    std::string data = Path("data").string();
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // Each message is looked for as a part of stderr, so a case can leave out the path in front of
    // a script's name or the end of a longer sentence.
    const Case cases[] = {
        {{"--frobnicate"}, "unknown flag --frobnicate"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--seed"}, "--seed: needs a value"},
        {{"--seed", "-3"}, "--seed: expected a whole number"},
        {{"--seed", "12abc"}, "--seed: expected a whole number"},
        {{"--dt", "0"}, "--dt: must be greater than 0"},
        {{"--dt", "0.5"}, "--dt: must be at most 0.1"},
        {{"--dt", "fast"}, "--dt: expected a number of seconds, got 'fast'"},
        {{"--frames", "0"}, "--frames: expected a whole number above 0"},
        {{"--frames", "10", "--seconds", "1"}, "give --frames or --seconds, not both"},
        {{"--seconds", "nan"}, "--seconds: expected a number of seconds"},
        {{"--log-level", "loud"}, "--log-level: expected info, warning, error or off, got 'loud'"},
        {{"--screenshot", "/no/such/folder/x.png"}, "--screenshot: the folder /no/such/folder does not exist"},
        {{"--screenshot-every", "1"}, "--screenshot-every: needs --screenshot-dir"},
        {{"--screenshot-dir", data}, "--screenshot-dir: needs --screenshot-every"},
        {{"--size", "12x12"}, "--size: expected WIDTHxHEIGHT"},
        {{"--headless=yes"}, "--headless: takes no value"},
        {{"--data-dir", ""}, "--data-dir: expected a path"},
        {{"--replay", "/no/such/input.txt"}, "--replay: no such file: /no/such/input.txt"},
        {{"--headless", "--data-dir", data, "--replay", Path("bad-word.txt").string()},
         "bad-word.txt:2: expected 'FRAME down|move|up X Y'"},
        {{"--headless", "--data-dir", data, "--replay", Path("bad-step.txt").string()},
         "bad-step.txt:1: expected 'dt SECONDS' with SECONDS above 0"},
        {{"--headless", "--data-dir", data, "--replay", Path("backwards.txt").string()},
         "backwards.txt:2: frame 3 comes after frame 5"},
        {{"--headless", "--data-dir", data, "--replay", Path("bad-settings.txt").string()},
         "bad-settings.txt:1: expected 'settings {JSON object of whole numbers}'"},
        {{"--headless", "--data-dir", data, "--replay", Path("bad-close.txt").string()},
         "bad-close.txt:1: expected 'autoclose SECONDS' with SECONDS 0 or above"},
        {{"--headless", "--data-dir", data, "--replay", Path("bad-end.txt").string()},
         "bad-end.txt:1: expected 'end FRAME' with FRAME a whole number"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        // All cases share the checks below, so the trace is what tells which command line failed.
        SCOPED_TRACE(line);
        Result r = Run(c.args);
        // 2 is kept for command lines and input scripts that are refused. A scene that does not
        // load ends with 1 instead, as a later test checks.
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

TEST_F(AppRunTest, HelpListsTheFlagsAndExits0) {
    // The help text is looked for in stdout, while refusals are looked for in stderr.
    Result r = Run({"--help"});
    EXPECT_EQ(r.code, 0);
    for (const char* flag : {"--headless", "--seed", "--dt", "--frames", "--seconds", "--screenshot-every",
                             "--data-dir", "--log-level", "--record", "--replay", "--offline", "--dump-state"})
        EXPECT_NE(r.out.find(flag), std::string::npos) << flag;
}

TEST_F(AppRunTest, HeadlessScreenshotsShowTheScene) {
    // One second at 0.02 s a step is 50 frames. Shots 0.25 s apart divide it into four, so there
    // must be exactly four files, numbered from 0001: a shot at both the start and the end of the
    // run would make a fifth.
    Result r = RunScene(BoxScene(), {"--seconds", "1", "--screenshot", Path("last.png").string(), "--screenshot-every",
                                     "0.25", "--screenshot-dir", Path("shots").string()});
    ASSERT_EQ(r.code, 0) << r.err;
    for (const char* shot : {"shot-0001.png", "shot-0002.png", "shot-0003.png", "shot-0004.png"})
        EXPECT_TRUE(fs::exists(Path("shots") / shot)) << shot;
    EXPECT_FALSE(fs::exists(Path("shots") / "shot-0005.png"));

    SDL_Surface* s = IMG_Load(Path("last.png").string().c_str());
    // ASSERT stops the test here, since a null surface would be read through in the lines that
    // follow.
    ASSERT_TRUE(s) << IMG_GetError();
    EXPECT_EQ(s->w, 1280);
    EXPECT_EQ(s->h, 720);
    // 360 pixels a unit from the centre: the box spans x 640..1000 and y 180..360.
    struct Probe {
        int x, y;
        Rgb want;
    };
    // The box's centre (0.5, 0.25) lands on pixel (640 + 180, 360 - 90) = (820, 270), as y grows
    // downwards on the screen. Two red probes lie 10 pixels inside the top left and bottom right
    // corners, and two blue ones lie 10 pixels past the left and bottom edges, so a picture
    // shifted or flipped by more than that fails.
    for (Probe p : {Probe{820, 270, {255, 0, 0}}, Probe{650, 190, {255, 0, 0}}, Probe{990, 350, {255, 0, 0}},
                    Probe{100, 600, {0, 0, 255}}, Probe{630, 270, {0, 0, 255}}, Probe{820, 370, {0, 0, 255}}}) {
        Rgb got = PixelAt(s, p.x, p.y);
        EXPECT_EQ(got.r, p.want.r) << p.x << "," << p.y;
        EXPECT_EQ(got.g, p.want.g) << p.x << "," << p.y;
        EXPECT_EQ(got.b, p.want.b) << p.x << "," << p.y;
    }
    SDL_FreeSurface(s);
}

TEST_F(AppRunTest, TheDataFolderIsMadeAndKeepsTheLog) {
    // SetUp does not make the data folder, so finding a log in it shows that the app made it. The
    // info level given here overrides the default of warning, and the seed of 3 comes from
    // RunScene.
    Result r = RunScene(BoxScene(), {"--frames", "1", "--log-level", "info"});
    ASSERT_EQ(r.code, 0) << r.err;
    std::string log = Read(Path("data") / "log.txt");
    EXPECT_NE(log.find("Seed 3"), std::string::npos) << log;
    EXPECT_NE(r.err.find("Seed 3"), std::string::npos) << "the log goes to stderr too";
}

TEST_F(AppRunTest, ABadSceneEndsTheRunWithAClearMessage) {
    // The JSON itself is well formed and only the component type is unknown. The other case,
    // missing.json, is never written, so both a file that is not there and one that cannot be
    // built are covered.
    Write("broken.json", R"({"objects": [{"name": "A", "components": [{"type": "NoSuchComponent"}]}]})");
    struct Case {
        std::string scene, mentions;
    };
    for (const Case& c :
         {Case{Path("missing.json").string(), "missing.json"}, Case{Path("broken.json").string(), "NoSuchComponent"}}) {
        SCOPED_TRACE(c.scene);
        Result r = RunScene(c.scene, {"--frames", "1"});
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find("could not be loaded"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
    }
}

// Each object's line of a state dump, by path.
std::map<std::string, nlohmann::json> States(const std::string& dump) {
    std::map<std::string, nlohmann::json> out;
    std::istringstream in(dump);
    for (std::string line; std::getline(in, line);) {
        // A dump holds one JSON object per line. A line that is not JSON, or an object without a
        // path, throws and so fails the test that asked.
        nlohmann::json j = nlohmann::json::parse(line);
        // If two lines have the same path, the later one replaces the earlier.
        out[j.at("path").get<std::string>()] = j;
    }
    return out;
}

TEST_F(AppRunTest, ARecordedRunPlaysBackToTheSameEnd) {
    // The box sits at (-0.5, 0): pixel (460, 360). Carry it onto the shelf at (820, 360), let go
    // at frame 15 and stop at frame 40, while it is still flying into the slot (a one-second
    // flight), so a replay a frame off would end elsewhere.
    std::string script = "size 1280 720\n3 down 460 360\n";
    // Makes one move a frame, 36 pixels at a time: i = 1 gives frame 4 at x 496, and i = 10 gives
    // frame 13 at x 820, right over the shelf. Frame 14 has no event and the release comes at
    // frame 15.
    for (int i = 1; i <= 10; ++i) script += std::to_string(3 + i) + " move " + std::to_string(460 + 36 * i) + " 360\n";
    script += "15 up 820 360\n";
    Write("script.txt", script);
    std::string scene = CarryScene();
    std::vector<std::string> length = {"--frames", "40"};
    // Adds the same run length to each of the three runs, since dumps taken after different
    // numbers of frames could not be compared.
    auto with = [&](std::vector<std::string> extra) {
        extra.insert(extra.end(), length.begin(), length.end());
        return extra;
    };
    // The first run plays the hand-written script and records it at the same time. The second
    // plays that recording, so a loss on the way through the recorder shows up as a different
    // dump.
    Result recorded =
        RunScene(scene, with({"--replay", Path("script.txt").string(), "--record", Path("rec.txt").string(),
                              "--dump-state", Path("recorded.jsonl").string()}));
    ASSERT_EQ(recorded.code, 0) << recorded.err;
    Result replayed =
        RunScene(scene, with({"--replay", Path("rec.txt").string(), "--dump-state", Path("replayed.jsonl").string()}));
    ASSERT_EQ(replayed.code, 0) << replayed.err;
    // A third run without input serves as the control: it shows that the two equal dumps are not
    // equal merely because nothing was moved.
    Result still = RunScene(scene, with({"--dump-state", Path("still.jsonl").string()}));
    ASSERT_EQ(still.code, 0) << still.err;

    std::string a = Read(Path("recorded.jsonl")), b = Read(Path("replayed.jsonl")), c = Read(Path("still.jsonl"));
    // The dumps are compared as text, so even a small difference in a printed number counts.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    auto carried = States(a), untouched = States(c);
    // Checked first because operator[] on a map adds an empty entry for a missing name instead of
    // failing.
    ASSERT_TRUE(carried.count("Box") && untouched.count("Box")) << a;
    // At frame 40 only 25 frames, or 0.5 s, have passed since the release, so the flight is half
    // done. x can be checked all the same: the box was let go at pixel 820, which is x 0.5, the
    // slot's own x.
    EXPECT_NEAR(carried["Box"]["position"][0].get<double>(), 0.5, 1e-3) << "the box reached the shelf";
    EXPECT_NEAR(untouched["Box"]["position"][0].get<double>(), -0.5, 1e-6);
    EXPECT_TRUE(carried["Box"]["active"].get<bool>());

    // The recording holds every event of the script, at its frame.
    std::string rec = Read(Path("rec.txt"));
    EXPECT_NE(rec.find("3 down 460 360\n"), std::string::npos) << rec;
    EXPECT_NE(rec.find("13 move 820 360\n"), std::string::npos) << rec;
    EXPECT_NE(rec.find("15 up 820 360\n"), std::string::npos) << rec;
}

TEST_F(AppRunTest, ARealTimeRecordingKeepsItsSeedAndFrameTimes) {
    // No --dt and no --seed: the clock and a fresh seed decide, and the recording keeps both.
    Write("script.txt", "size 1280 720\n3 down 460 360\n8 move 820 360\n12 up 820 360\n");
    std::string scene = CarryScene();
    // The frame count is fixed, but the frame times differ from run to run and so does how far the
    // box gets. For that reason only the two dumps are compared and no position is expected.
    Result recorded =
        RunSceneAsIs(scene, {"--frames", "30", "--log-level", "info", "--replay", Path("script.txt").string(),
                             "--record", Path("rec.txt").string(), "--dump-state", Path("recorded.jsonl").string()});
    ASSERT_EQ(recorded.code, 0) << recorded.err;
    Result replayed = RunSceneAsIs(scene, {"--frames", "30", "--log-level", "info", "--replay",
                                           Path("rec.txt").string(), "--dump-state", Path("replayed.jsonl").string()});
    ASSERT_EQ(replayed.code, 0) << replayed.err;
    EXPECT_EQ(Read(Path("recorded.jsonl")), Read(Path("replayed.jsonl")));
    // Cuts out the text from "Seed " to the end of its line, for example "Seed 12". A log without
    // one gives "none".
    auto seedOf = [](const std::string& log) {
        auto at = log.find("Seed ");
        return at == std::string::npos ? std::string("none") : log.substr(at, log.find('\n', at) - at);
    };
    EXPECT_EQ(seedOf(recorded.err), seedOf(replayed.err));
    std::string rec = Read(Path("rec.txt"));
    // The log writes "Seed 12" and the recording "seed 12", hence the replaced first word. The
    // line breaks on both sides ask for a whole line, so 12 is not found inside 123. Two logs
    // without a seed would pass the comparison above as "none", but would fail here.
    EXPECT_NE(rec.find("\n" + seedOf(recorded.err).replace(0, 4, "seed") + "\n"), std::string::npos) << rec;
    // Frame 30 is the last of the run, so a time for it shows that the recording goes on to the
    // end.
    EXPECT_NE(rec.find("\n30 dt "), std::string::npos) << rec;
}

// Recorded at half the default size and stopped at frame 40: played back with no --size and
// no run length, the replay takes that size, presses the same world points and stops there.
TEST_F(AppRunTest, AReplayTakesItsRecordingsFrameSizeAndLastFrame) {
    // On a frame 360 pixels high a unit is 180 pixels, so the box at x -0.5 is at 320 - 90 = 230
    // and the shelf at 320 + 90 = 410, both at the middle height of 180.
    Write("script.txt", "size 640 360\n3 down 230 180\n4 move 320 180\n5 move 410 180\n6 up 410 180\n");
    std::string scene = CarryScene();
    Result recorded = RunScene(scene, {"--size", "640x360", "--frames", "40", "--replay", Path("script.txt").string(),
                                       "--record", Path("rec.txt").string(), "--dump-state", Path("a.jsonl").string()});
    ASSERT_EQ(recorded.code, 0) << recorded.err;
    std::string rec = Read(Path("rec.txt"));
    EXPECT_NE(rec.find("\nend 40\n"), std::string::npos) << rec;
    // RunSceneAsIs adds no seed and no step either, so these too have to come from the recording
    // for the dumps to match. The info level is needed for the frame size to be logged.
    Result replayed = RunSceneAsIs(scene, {"--replay", Path("rec.txt").string(), "--log-level", "info",
                                           "--dump-state", Path("b.jsonl").string()});
    ASSERT_EQ(replayed.code, 0) << replayed.err;
    EXPECT_NE(replayed.err.find("640x360 pixels"), std::string::npos) << replayed.err;
    EXPECT_EQ(Read(Path("a.jsonl")), Read(Path("b.jsonl")));
}

TEST_F(AppRunTest, ReplayIsScaledToAnotherFrameSize) {
    // The same carry recorded at 1280x720, played on a frame half the size.
    std::string script = "size 1280 720\n3 down 460 360\n4 move 640 360\n5 move 820 360\n6 up 820 360\n";
    // The press at (460, 360) has to become (230, 180) on the smaller frame. Taken unscaled, x 460
    // would be (460 - 320) / 180 = 0.78 units, far from the box, which would then stay at -0.5.
    Write("script.txt", script);
    // The box is let go at frame 6, which leaves 54 frames or 1.08 s, enough for the one-second
    // flight to end.
    Result r = RunScene(CarryScene(), {"--size", "640x360", "--frames", "60", "--replay", Path("script.txt").string(),
                                       "--dump-state", Path("half.jsonl").string()});
    ASSERT_EQ(r.code, 0) << r.err;
    auto states = States(Read(Path("half.jsonl")));
    EXPECT_NEAR(states["Box"]["position"][0].get<double>(), 0.5, 1e-3);
}

}  // namespace
