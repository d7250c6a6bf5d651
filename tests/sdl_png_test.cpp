// Screenshots as PNG files: every pixel read back as it was drawn, however the rows were split
// between threads, and a clear error when the file cannot be written.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/engine/WorkerPool.h"
#include "platform/sdl/PngFile.h"
#include "platform/sdl/SdlRuntime.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

class SdlPngTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        runtime_ = new sdlback::SdlRuntime();
        std::string error;
        ASSERT_TRUE(runtime_->Start(false, error)) << error;
    }
    static void TearDownTestSuite() { delete runtime_; }

    static inline sdlback::SdlRuntime* runtime_ = nullptr;
    testing_support::TempDir tmp_{"tidy-sdl-png"};
    fs::path dir_ = tmp_.path;
};

// Every channel of every pixel differs from its neighbours', alpha included, so a swapped
// channel, a lost or doubled row at a band's edge or a shifted column shows.
SDL_Surface* Noise(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    Uint32 state = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            state = state * 1664525u + 1013904223u;
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = state;
        }
    return s;
}

TEST_F(SdlPngTest, FramesReadBackExactly) {
    struct Case {
        int w, h;
        unsigned threads;
    } cases[] = {
        {1, 1, 1},       // the smallest frame
        {7, 3, 3},       // fewer rows than a band: one stream
        {200, 100, 1},   // one worker: two bands
        {333, 701, 3},   // four bands of uneven height, an odd width
        {1280, 720, 8},  // a whole screen on many threads
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " on " + std::to_string(c.threads));
        engine::WorkerPool pool(c.threads);
        SDL_Surface* frame = Noise(c.w, c.h);
        std::string file = (dir_ / "frame.png").string(), error;
        ASSERT_TRUE(sdlback::WritePng(file, frame, pool, error)) << error;
        SDL_Surface* raw = IMG_Load(file.c_str());
        ASSERT_TRUE(raw) << IMG_GetError();
        SDL_Surface* back = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        ASSERT_EQ(back->w, c.w);
        ASSERT_EQ(back->h, c.h);
        int wrong = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                wrong += static_cast<Uint32*>(back->pixels)[y * (back->pitch / 4) + x] !=
                         static_cast<Uint32*>(frame->pixels)[y * (frame->pitch / 4) + x];
        EXPECT_EQ(wrong, 0);
        SDL_FreeSurface(back);
        SDL_FreeSurface(frame);
    }
}

TEST_F(SdlPngTest, UnwritableFilesAndOtherFormatsAreRefused) {
    engine::WorkerPool pool(1);
    SDL_Surface* frame = Noise(10, 10);
    std::string error;
    EXPECT_FALSE(sdlback::WritePng((dir_ / "no" / "such" / "x.png").string(), frame, pool, error));
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_RGB888, 0);
    error.clear();
    EXPECT_FALSE(sdlback::WritePng((dir_ / "rgb.png").string(), rgb, pool, error));
    EXPECT_NE(error.find("ARGB8888"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(dir_ / "rgb.png"));
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(frame);
}

}  // namespace
