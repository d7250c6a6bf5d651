// The package the build assembles (the stripped game with its assets in shipping form beside
// it): it holds every asset and nothing else, each reads as its source does (JSON as the same
// value, SVG as the same picture, everything else byte for byte), and the packaged game,
// started from its folder, plays and draws as the built game does without a missing asset.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Assets.h"
#include "support/GameAssets.h"
#include "support/GameCommand.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

const fs::path kPackage = TIDY_PACKAGE;
const fs::path kPackagedAssets = kPackage / "assets";

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every file under `root`, by its path relative to `root`.
std::set<std::string> FilesUnder(const fs::path& root) {
    std::set<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) out.insert(fs::relative(e.path(), root).generic_string());
    return out;
}

// Where each shipped asset comes from: the source tree's assets, then the generated sounds.
std::map<std::string, fs::path> Sources() {
    std::map<std::string, fs::path> out;
    for (const fs::path& root : {fs::path(TIDY_ASSETS), testing_support::GeneratedAssets()})
        for (const std::string& rel : FilesUnder(root)) out.emplace(rel, root / rel);
    return out;
}

TEST(PackageFolder, HoldsTheGameAndEveryAssetAndNothingElse) {
    ASSERT_TRUE(fs::is_regular_file(kPackage / "tidyhouse"));
    EXPECT_NE(fs::status(kPackage / "tidyhouse").permissions() & fs::perms::owner_exec, fs::perms::none);
    std::set<std::string> top;
    for (const auto& e : fs::directory_iterator(kPackage)) top.insert(e.path().filename().string());
    EXPECT_EQ(top, (std::set<std::string>{"assets", "tidyhouse"}));

    std::set<std::string> expected;
    for (const auto& [rel, from] : Sources()) expected.insert(rel);
    std::set<std::string> shipped = FilesUnder(kPackagedAssets);
    std::vector<std::string> missing, extra;
    std::set_difference(expected.begin(), expected.end(), shipped.begin(), shipped.end(), std::back_inserter(missing));
    std::set_difference(shipped.begin(), shipped.end(), expected.begin(), expected.end(), std::back_inserter(extra));
    EXPECT_TRUE(missing.empty()) << missing.size() << " assets are not in the package, the first " << missing.front();
    EXPECT_TRUE(extra.empty()) << extra.size() << " files in the package are no asset, the first " << extra.front();
}

TEST(PackageFolder, JsonReadsAsTheSameValueAndOtherFilesAreCopies) {
    int json = 0, copies = 0;
    for (const auto& [rel, from] : Sources()) {
        fs::path to = kPackagedAssets / rel;
        if (!fs::exists(to)) continue;  // reported by the case above
        if (rel.ends_with(".svg")) continue;
        std::string source = Read(from), shipped = Read(to);
        if (rel.ends_with(".json")) {
            ++json;
            EXPECT_EQ(nlohmann::json::parse(shipped), nlohmann::json::parse(source)) << rel;
            EXPECT_EQ(shipped.find('\n'), std::string::npos) << rel << " is not written compact";
            EXPECT_LE(shipped.size(), source.size()) << rel;
        } else {
            ++copies;
            EXPECT_TRUE(shipped == source) << rel << " differs from " << from;
        }
    }
    EXPECT_GT(json, 0);
    EXPECT_GT(copies, 0);
}

// ---- pictures ----

// Every folder of sprites that holds pictures itself (one case each, so they run side by side).
std::vector<std::string> SpriteFolders() {
    std::set<std::string> out;
    fs::path sprites = fs::path(TIDY_ASSETS) / "sprites";
    for (const std::string& rel : FilesUnder(sprites))
        if (rel.ends_with(".svg")) out.insert(fs::path(rel).parent_path().generic_string());
    return {out.begin(), out.end()};
}

struct Difference {
    long pixels = 0;  // pixels where a channel differs by more than kVisible
    long total = 0;
};
constexpr int kVisible = 16;

// `a` and `b` are the same size, 32 bits a pixel.
Difference Compare(SDL_Surface* a, SDL_Surface* b) {
    Difference d;
    d.total = static_cast<long>(a->w) * a->h;
    for (int y = 0; y < a->h; ++y) {
        auto* pa = static_cast<const unsigned char*>(a->pixels) + y * a->pitch;
        auto* pb = static_cast<const unsigned char*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w * 4; x += 4) {
            int most = 0;
            for (int c = 0; c < 4; ++c) most = std::max(most, std::abs(pa[x + c] - pb[x + c]));
            d.pixels += most > kVisible;
        }
    }
    return d;
}

SDL_Surface* Rasterise(const std::string& svg, int w, int h) {
    SDL_Surface* s = IMG_LoadSizedSVG_RW(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), w, h);
    if (!s) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return rgba;
}

class PackagedPictures : public ::testing::TestWithParam<std::string> {};

// Each picture drawn at twice its size (the long side at most 2400 pixels, the widest screen's
// width): the rasteriser leaves a stray pixel now and then, so a few in ten thousand may differ.
TEST_P(PackagedPictures, DrawAsTheirSources) {
    fs::path folder = fs::path(TIDY_ASSETS) / "sprites" / GetParam();
    int pictures = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string rel = entry.path().filename().string();
        if (!entry.is_regular_file() || !rel.ends_with(".svg")) continue;
        ++pictures;
        std::string name = "sprites/" + GetParam() + "/" + rel;
        std::string source = Read(folder / rel), shipped = Read(kPackagedAssets / name);
        ASSERT_FALSE(shipped.empty()) << name << " is not in the package";
        EXPECT_LT(shipped.size(), source.size()) << name << " is no smaller";
        engine::Vec2 size, shippedSize;
        ASSERT_TRUE(engine::Assets::ReadSvgSize(source, size)) << name;
        ASSERT_TRUE(engine::Assets::ReadSvgSize(shipped, shippedSize)) << name << " has lost its size";
        EXPECT_EQ(shippedSize.x, size.x) << name;
        EXPECT_EQ(shippedSize.y, size.y) << name;
        float scale = std::min(2.0f, 2400.0f / std::max(size.x, size.y));
        int w = std::max(1, static_cast<int>(size.x * scale)), h = std::max(1, static_cast<int>(size.y * scale));
        SDL_Surface* a = Rasterise(source, w, h);
        SDL_Surface* b = Rasterise(shipped, w, h);
        ASSERT_TRUE(a && b) << name << ": " << IMG_GetError();
        ASSERT_EQ(a->w, b->w);
        ASSERT_EQ(a->h, b->h);
        Difference d = Compare(a, b);
        EXPECT_LE(d.pixels * 10000, d.total * 3)
            << name << ": " << d.pixels << " of " << d.total << " pixels look otherwise at " << w << "x" << h;
        SDL_FreeSurface(a);
        SDL_FreeSurface(b);
    }
    EXPECT_GT(pictures, 0) << folder;
}

INSTANTIATE_TEST_SUITE_P(Sprites, PackagedPictures, ::testing::ValuesIn(SpriteFolders()),
                         [](const testing::TestParamInfo<std::string>& p) {
                             std::string name = p.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// ---- the packaged game ----

struct GameRun {
    int code = -1;
    std::string out, log, state;
};

// `game` headless in a data folder of its own under `dir`/`name`, with `args`.
GameRun Start(const fs::path& dir, const std::string& name, const std::string& game, std::vector<std::string> args) {
    fs::path data = dir / name;
    fs::create_directories(data);
    std::ofstream(data / "ads.json") << R"({"autoClose": 0})";
    args.insert(args.begin(), {"--headless", "--data-dir", data.string(), "--dump-state", (data / "state.txt").string()});
    std::string cmd = "timeout 200 " + std::string(TIDY_EMULATOR) + "'" + game + "'";
    for (const std::string& a : args) cmd += " '" + a + "'";
    cmd += " >'" + (data / "out.txt").string() + "' 2>'" + (data / "err.txt").string() + "'";
    int status = std::system(cmd.c_str());
    GameRun r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = Read(data / "out.txt");
    r.log = Read(data / "log.txt");
    r.state = Read(data / "state.txt");
    return r;
}

std::multiset<std::string> Warnings(const std::string& log) {
    std::multiset<std::string> out;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("warning: ") || line.starts_with("error: ")) out.insert(line);
    return out;
}

TEST(PackagedGame, PlaysThroughAsTheBuiltGameWithEveryAsset) {
    testing_support::TempDir dir("tidy-package");
    std::vector<std::string> args = {"--autoplay", "--seed", "1", "--dt", "0.02", "--seconds", "1500"};
    GameRun built = Start(dir.path, "built", TIDY_BINARY, args);
    GameRun packaged = Start(dir.path, "packaged", (kPackage / "tidyhouse").string(), args);
    ASSERT_EQ(built.code, 0) << built.log;
    ASSERT_EQ(packaged.code, 0) << packaged.log;
    EXPECT_NE(packaged.log.find("assets from " + kPackagedAssets.string() + "\n"), std::string::npos)
        << "the packaged game did not read its own assets:\n" << packaged.log.substr(0, 400);
    EXPECT_EQ(packaged.out, built.out);
    EXPECT_NE(packaged.out.find("levels won"), std::string::npos) << packaged.out;
    EXPECT_EQ(packaged.state, built.state) << "the runs ended otherwise";
    // A missing or unreadable asset is a warning the built game does not give.
    std::multiset<std::string> got = Warnings(packaged.log), want = Warnings(built.log);
    std::vector<std::string> only;
    std::set_symmetric_difference(got.begin(), got.end(), want.begin(), want.end(), std::back_inserter(only));
    EXPECT_TRUE(only.empty()) << only.size() << " warnings only one of the runs gave, the first:\n" << only.front();
}

// The loading screen (its progress text and pictures) and the year picker, on three shapes
// of screen; the same screens as the built game's but for a few stray pixels.
TEST(PackagedGame, DrawsTheScreensAsTheBuiltGame) {
    testing_support::TempDir dir("tidy-package");
    for (const char* size : {"1024x768", "1280x720", "2400x1080"}) {
        for (const char* seconds : {"0.5", "3"}) {
            std::string at = std::string(size) + " after " + seconds + " s";
            fs::path a = dir.path / "built.png", b = dir.path / "packaged.png";
            std::vector<std::string> args = {"--seed", "1", "--dt", "0.02", "--seconds", seconds, "--size", size};
            std::vector<std::string> argsA = args, argsB = args;
            argsA.insert(argsA.end(), {"--screenshot", a.string()});
            argsB.insert(argsB.end(), {"--screenshot", b.string()});
            ASSERT_EQ(Start(dir.path, "built", TIDY_BINARY, argsA).code, 0) << at;
            ASSERT_EQ(Start(dir.path, "packaged", (kPackage / "tidyhouse").string(), argsB).code, 0) << at;
            SDL_Surface* sa = IMG_Load(a.c_str());
            SDL_Surface* sb = IMG_Load(b.c_str());
            ASSERT_TRUE(sa && sb) << at << ": " << IMG_GetError();
            SDL_Surface* ca = SDL_ConvertSurfaceFormat(sa, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_Surface* cb = SDL_ConvertSurfaceFormat(sb, SDL_PIXELFORMAT_RGBA32, 0);
            ASSERT_EQ(ca->w, cb->w);
            ASSERT_EQ(ca->h, cb->h);
            Difference d = Compare(ca, cb);
            EXPECT_LE(d.pixels * 10000, d.total * 3) << at << ": " << d.pixels << " of " << d.total << " pixels differ";
            for (SDL_Surface* s : {sa, sb, ca, cb}) SDL_FreeSurface(s);
        }
    }
}

}  // namespace
