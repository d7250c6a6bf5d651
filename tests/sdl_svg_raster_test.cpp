// Rasters made in bands, and kept on disk between starts: a banded raster looks as the whole
// one does for every picture the game ships, and a damaged cache file is never shown.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/WorkerPool.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/engine/Assets.h"
#include "platform/sdl/SpriteTextures.h"
#include "platform/sdl/SvgRaster.h"
#include "support/TempDir.h"

using sdlback::RasterJob;
using sdlback::RasterSize;
namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// The largest difference of two RGBA32 rasters, colours weighed by their alpha (a fully
// transparent pixel's colour never shows). With `slack`, each channel of a pixel of `b` only has
// to lie within what `a` has up to that many pixels to either side on its row: the rasteriser
// steps a slanted edge down the rows in fixed point, rounding down each time, so the longer an
// edge has been stepped the further left it lies. A band starts its edges afresh, a whole raster
// has stepped them from the top: the same edge can lie a fraction of a pixel, or for a long edge
// a pixel or two, apart.
int Difference(SDL_Surface* a, SDL_Surface* b, int slack = 0, double* beyond = nullptr) {
    if (!a || !b || a->w != b->w || a->h != b->h) return 256;
    auto value = [](SDL_Surface* s, int x, int y, int c) {
        const auto* p = static_cast<const unsigned char*>(s->pixels) + y * s->pitch + x * 4;
        return c == 3 ? p[3] : p[c] * p[3] / 255;
    };
    int worst = 0;
    long off = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            int pixel = 0;
            for (int c = 0; c < 4; ++c) {
                int lo = 255, hi = 0;
                for (int dx = std::max(-slack, -x); dx <= slack && x + dx < a->w; ++dx) {
                    int v = value(a, x + dx, y, c);
                    lo = std::min(lo, v);
                    hi = std::max(hi, v);
                }
                int v = value(b, x, y, c);
                pixel = std::max(pixel, v < lo ? lo - v : v > hi ? v - hi : 0);
            }
            worst = std::max(worst, pixel);
            off += pixel > 3;
        }
    if (beyond) *beyond = static_cast<double>(off) / (static_cast<double>(a->w) * a->h);
    return worst;
}

// How far apart an edge of a whole raster and of its bands may lie (see Difference).
int Slack(int rows) { return 1 + rows * 5 / 1024; }

// Rows [y0, y1) of `svg` at `size`, made alone and put where they belong in a raster of `whole`.
bool DrawBands(const std::string& svg, RasterSize size, int bands, SDL_Surface* into) {
    for (int i = 0; i < bands; ++i) {
        int y0 = into->h * i / bands, y1 = into->h * (i + 1) / bands;
        RasterSize whole;
        std::optional<std::string> band = sdlback::SvgBand(svg, size, y0, y1, whole);
        if (!band) return false;
        SDL_Surface* s = sdlback::RasteriseSvg(*band, {whole.w, y1 - y0});
        if (!s || s->w != into->w || s->h != y1 - y0) return false;
        for (int y = 0; y < s->h; ++y)
            std::memcpy(static_cast<unsigned char*>(into->pixels) + (y0 + y) * into->pitch,
                        static_cast<unsigned char*>(s->pixels) + y * s->pitch, static_cast<std::size_t>(s->w) * 4);
        SDL_FreeSurface(s);
    }
    return true;
}

class SdlSvgRasterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        runtime_ = new sdlback::SdlRuntime();
        std::string error;
        ASSERT_TRUE(runtime_->Start(false, error)) << error;
    }
    static void TearDownTestSuite() { delete runtime_; }

    fs::path Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return dir_ / name;
    }
    SDL_Surface* Make(const fs::path& file, RasterSize size, std::vector<std::string>* warnings = nullptr,
                      bool* cacheIt = nullptr) {
        RasterJob job = RasterJob::Start(pool_, file.string(), size, cancelled_, (dir_ / "cache").string());
        SDL_Surface* s = job.Get();
        std::vector<std::string> w = job.TakeWarnings();
        if (warnings) *warnings = w;
        if (cacheIt) *cacheIt = job.ShouldCache();
        if (s && job.ShouldCache()) sdlback::WriteCachedRaster(job.CacheFile(), job.CacheKey(), s, sdlback::kRasterCacheBytes);
        // A raster read from the cache lives as long as its job: a copy goes back.
        SDL_Surface* copy = s ? SDL_DuplicateSurface(s) : nullptr;
        if (s) SDL_FreeSurface(s);
        return copy;
    }
    std::vector<fs::path> CacheFiles() const {
        std::vector<fs::path> out;
        if (fs::exists(dir_ / "cache"))
            for (const auto& e : fs::directory_iterator(dir_ / "cache")) out.push_back(e.path());
        return out;
    }

    static inline sdlback::SdlRuntime* runtime_ = nullptr;
    engine::WorkerPool pool_{3};
    std::shared_ptr<std::atomic<bool>> cancelled_ = std::make_shared<std::atomic<bool>>(false);
    testing_support::TempDir tmp_{"tidy-svg-raster"};
    fs::path dir_ = tmp_.path;
};

// Gradients that follow the viewport, lengths in %, a stroke across a band's edge.
const char* kScene =
    "<svg xmlns='http://www.w3.org/2000/svg' width='800' height='600' viewBox='-100 -50 800 600'>"
    "<defs><linearGradient id='sky' x1='0%' y1='0%' x2='0%' y2='100%'><stop offset='0%' stop-color='#6EC6F0'/>"
    "<stop offset='100%' stop-color='#FFF4D6'/></linearGradient>"
    "<radialGradient id='sun' gradientUnits='userSpaceOnUse' cx='300' cy='250' r='200'>"
    "<stop offset='0%' stop-color='#FFF3A6'/><stop offset='100%' stop-color='#FFD23F'/></radialGradient></defs>"
    "<rect x='-100' y='-50' width='800' height='600' fill='url(#sky)'/>"
    "<circle cx='300' cy='250' r='180' fill='url(#sun)' stroke='#4A2C1A' stroke-width='14'/>"
    "<path d='M-90,500 C100,300 500,700 690,100' fill='none' stroke='#E8553D' stroke-width='9'/></svg>";

TEST_F(SdlSvgRasterTest, BandedRastersLookAsWholeOnes) {
    fs::path file = Write("scene.svg", kScene);
    for (RasterSize size : {RasterSize{1200, 900}, RasterSize{1711, 1283}, RasterSize{640, 470}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        ASSERT_GT(sdlback::BandsFor(size), 1);
        SDL_Surface* whole = sdlback::RasteriseSvg(kScene, size);
        SDL_Surface* banded = Make(file, size);
        ASSERT_TRUE(whole && banded);
        double beyond = 0;
        Difference(whole, banded, Slack(whole->h), &beyond);
        EXPECT_LT(beyond, 0.005);
        SDL_FreeSurface(whole);
        SDL_FreeSurface(banded);
    }
}

// Every picture the game ships, at the size it covers on a 1280x720 screen, cut in three. Where
// edges cross, the rounding above leaves a hairline a pixel long now and then, in one raster
// and not the other: a few pixels in ten thousand may differ.
TEST_F(SdlSvgRasterTest, EveryShippedPictureCutInBandsLooksAsWhole) {
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(TIDY_ASSETS "/sprites"))
        if (e.path().extension() == ".svg") files.push_back(e.path());
    ASSERT_GT(files.size(), 100u);
    std::vector<engine::Job<std::string>> jobs;
    for (const fs::path& file : files)
        jobs.push_back(pool_.Run([file]() -> std::string {
            std::string svg = ReadAll(file), problem;
            engine::Vec2 world;
            if (!engine::Assets::ReadSpriteFile(file.string(), world, problem)) return file.string() + ": " + problem;
            // As many pixels as the picture covers drawn at its own size on a screen 720 high.
            RasterSize size = sdlback::SpriteTextures::RasterSizeFor(world, world * 360.0f, 720);
            SDL_Surface* whole = sdlback::RasteriseSvg(svg, size);
            if (!whole) return file.string() + ": cannot be rasterised";
            RasterSize kept;
            if (whole->h >= 3 && sdlback::SvgBand(svg, size, 0, 1, kept)) {
                SDL_Surface* banded = SDL_CreateRGBSurfaceWithFormat(0, whole->w, whole->h, 32, SDL_PIXELFORMAT_RGBA32);
                if (!DrawBands(svg, size, 3, banded)) problem = file.string() + ": a band cannot be drawn";
                else if (double beyond = 0; Difference(whole, banded, Slack(whole->h), &beyond) > 3 && beyond > 0.005)
                    problem = file.string() + ": bands differ from the whole in " + std::to_string(beyond * 100) +
                              "% of the pixels";
                SDL_FreeSurface(banded);
            }
            SDL_FreeSurface(whole);
            return problem;
        }));
    for (auto& j : jobs)
        if (const std::string& problem = j.Get(); !problem.empty()) ADD_FAILURE() << problem;
}

TEST_F(SdlSvgRasterTest, RootsTheNarrowingWouldChangeAreLeftWhole) {
    const struct {
        const char* what;
        const char* svg;
    } cases[] = {
        {"a length in %", "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'>"
                          "<rect width='100%' height='50%' fill='red'/></svg>"},
        {"an aspect ratio setting", "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100' "
                                    "preserveAspectRatio='none'><rect width='10' height='10'/></svg>"},
        {"a viewBox of another shape", "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 50'>"
                                       "<rect width='10' height='10'/></svg>"},
        {"width in another unit", "<svg xmlns='http://www.w3.org/2000/svg' width='10cm' height='10cm' viewBox='0 0 100 100'>"
                                  "<rect width='10' height='10'/></svg>"},
        {"no viewBox", "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'><rect width='10' height='10'/></svg>"},
        {"a gradient in % of the viewport",
         "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='0 0 100 100'><defs>"
         "<linearGradient id='g' gradientUnits='userSpaceOnUse' x1='0%' y1='0%' x2='0%' y2='100%'>"
         "<stop offset='0' stop-color='red'/><stop offset='1' stop-color='blue'/></linearGradient></defs>"
         "<rect width='100' height='100' fill='url(#g)'/></svg>"},
        {"not an SVG", "<html><body/></html>"},
    };
    for (const auto& c : cases) {
        RasterSize whole;
        EXPECT_FALSE(sdlback::SvgBand(c.svg, {600, 600}, 0, 100, whole)) << c.what;
    }
    // Made whole instead, on the one job, and right.
    fs::path file = Write("percent.svg", cases[0].svg);
    SDL_Surface* s = Make(file, {600, 600});
    SDL_Surface* whole = sdlback::RasteriseSvg(cases[0].svg, {600, 600});
    ASSERT_TRUE(s && whole);
    EXPECT_EQ(Difference(s, whole), 0);
    SDL_FreeSurface(s);
    SDL_FreeSurface(whole);
}

TEST_F(SdlSvgRasterTest, AMissingOrBrokenPictureGivesNoRaster) {
    EXPECT_EQ(Make(dir_ / "missing.svg", {600, 600}), nullptr);
    EXPECT_EQ(Make(Write("broken.svg", "this is not a picture"), {600, 600}), nullptr);
    EXPECT_TRUE(CacheFiles().empty());
}

TEST_F(SdlSvgRasterTest, ASecondStartReadsTheRasterFromTheCache) {
    fs::path file = Write("scene.svg", kScene);
    RasterSize size{1200, 900};
    bool cacheIt = false;
    SDL_Surface* first = Make(file, size, nullptr, &cacheIt);
    ASSERT_TRUE(first);
    EXPECT_TRUE(cacheIt);
    ASSERT_EQ(CacheFiles().size(), 1u);
    SDL_Surface* second = Make(file, size, nullptr, &cacheIt);
    ASSERT_TRUE(second);
    EXPECT_FALSE(cacheIt) << "read from the cache, so not written again";
    EXPECT_EQ(Difference(first, second), 0);
    // Another size, or the file changed, is another entry.
    SDL_FreeSurface(Make(file, {600, 450}, nullptr, &cacheIt));
    EXPECT_TRUE(cacheIt);
    std::string changed = kScene;
    changed.replace(changed.find("#E8553D"), 7, "#0000FF");
    Write("scene.svg", changed);
    SDL_Surface* third = Make(file, size, nullptr, &cacheIt);
    EXPECT_TRUE(cacheIt);
    EXPECT_GT(Difference(first, third), 100);
    EXPECT_EQ(CacheFiles().size(), 3u);
    for (SDL_Surface* s : {first, second, third}) SDL_FreeSurface(s);
}

TEST_F(SdlSvgRasterTest, ADamagedCacheFileIsIgnoredWithAWarningAndMadeAgain) {
    fs::path file = Write("scene.svg", kScene);
    RasterSize size{1200, 900};
    SDL_Surface* right = Make(file, size);
    ASSERT_TRUE(right);
    const struct {
        const char* what;
        const char* warned;
        void (*damage)(const fs::path&);
    } cases[] = {
        {"cut short", "truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
        {"emptied", "not a raster cache file", [](const fs::path& f) { fs::resize_file(f, 0); }},
        {"a pixel changed", "damaged",
         [](const fs::path& f) {
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             io.seekp(static_cast<std::streamoff>(fs::file_size(f) / 2));
             io.put('\x5a');
         }},
        {"its header overwritten", "not a raster cache file",
         [](const fs::path& f) {
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             io.write("garbage!", 8);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(CacheFiles().size(), 1u);
        c.damage(CacheFiles()[0]);
        std::vector<std::string> warnings;
        bool cacheIt = false;
        SDL_Surface* again = Make(file, size, &warnings, &cacheIt);
        ASSERT_TRUE(again);
        EXPECT_EQ(Difference(right, again), 0);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(c.warned), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find("scene.svg"), std::string::npos) << warnings[0];
        EXPECT_TRUE(cacheIt) << "made again, so written again";
        SDL_FreeSurface(again);
    }
    SDL_FreeSurface(right);
}

TEST_F(SdlSvgRasterTest, TheCacheFolderKeepsTheRecentlyUsedWithinItsSize) {
    fs::path file = Write("scene.svg", kScene);
    SDL_Surface* s = sdlback::RasteriseSvg(kScene, {400, 300});
    ASSERT_TRUE(s);
    std::uint64_t entry = 400ull * 300 * 4 + 64;
    fs::path cache = dir_ / "cache";
    for (int i = 0; i < 4; ++i) {
        std::string name = std::string(16, static_cast<char>('a' + i)) + ".raster";
        ASSERT_TRUE(sdlback::WriteCachedRaster((cache / name).string(), 1, s, entry * 3));
        // Older than the next one, as files written a second apart are.
        fs::last_write_time(cache / name, fs::file_time_type::clock::now() - std::chrono::seconds(10 - i));
    }
    std::vector<fs::path> kept = CacheFiles();
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_FALSE(fs::exists(cache / (std::string(16, 'a') + ".raster"))) << "the oldest goes first";
    SDL_FreeSurface(s);
}

}  // namespace
