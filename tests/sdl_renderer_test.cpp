// The headless SDL renderer: what lands in its pixels, and the sprite and text caches.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <tuple>

#include "platform/engine/Log.h"
#include "platform/engine/WorkerPool.h"
#include "platform/sdl/Geometry.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SdlRuntime.h"

using namespace engine;
using sdlback::RasterSize;
using sdlback::RectQuad;
using sdlback::Renderer;
using sdlback::SpriteTextures;
namespace fs = std::filesystem;

namespace {

struct Rgba {
    int r, g, b, a;
};

// `s` is ARGB8888, as Frame() gives it.
Rgba PixelOf(SDL_Surface* s, int x, int y) {
    Uint32 p = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255),
            static_cast<int>(p >> 24)};
}

// Pictures 540 user units square (1 world unit): the left half green, the right half red.
const char* kHalves =
    "<svg xmlns='http://www.w3.org/2000/svg' width='540' height='540' viewBox='0 0 540 540'>"
    "<rect x='0' y='0' width='270' height='540' fill='#00ff00'/>"
    "<rect x='270' y='0' width='270' height='540' fill='#ff0000'/></svg>";

class SdlRendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        runtime_ = new sdlback::SdlRuntime();
        std::string error;
        ASSERT_TRUE(runtime_->Start(false, error)) << error;
    }
    static void TearDownTestSuite() { delete runtime_; }

    void SetUp() override {
        Log::SetStderr(false);
        dir_ = fs::temp_directory_path() / ("tidy_sdl_renderer_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        std::string error;
        renderer_ = Renderer::Headless(200, 100, TIDY_ASSETS "/fonts/DejaVuSans-Bold.ttf", error);
        ASSERT_TRUE(renderer_) << error;
        halves_ = Sprite("halves.svg", kHalves, {1, 1});
    }
    void TearDown() override {
        renderer_.reset();
        fs::remove_all(dir_);
        Log::SetStderr(true);
    }

    SpriteAsset Sprite(const std::string& name, const std::string& svg, Vec2 size) {
        std::ofstream(dir_ / name) << svg;
        SpriteAsset s;
        s.path = name;
        s.fullPath = (dir_ / name).string();
        s.size = size;
        return s;
    }

    // Draws one frame on the clear colour and returns it as read back from the PNG, in ARGB8888.
    template <class Draw>
    SDL_Surface* Frame(Color clear, Draw draw) {
        renderer_->BeginFrame(clear);
        draw(*renderer_);
        renderer_->EndFrame();
        std::string png = (dir_ / "frame.png").string();
        EXPECT_TRUE(renderer_->SaveScreenshot(png));
        SDL_Surface* raw = IMG_Load(png.c_str());
        if (!raw) return nullptr;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        return argb;
    }

    static inline sdlback::SdlRuntime* runtime_ = nullptr;
    fs::path dir_;
    std::unique_ptr<Renderer> renderer_;
    SpriteAsset halves_;
    LogCapture log_;
};

void ExpectPixel(SDL_Surface* s, int x, int y, Rgba want, int tolerance = 2) {
    Rgba got = PixelOf(s, x, y);
    EXPECT_NEAR(got.r, want.r, tolerance) << "red at " << x << "," << y;
    EXPECT_NEAR(got.g, want.g, tolerance) << "green at " << x << "," << y;
    EXPECT_NEAR(got.b, want.b, tolerance) << "blue at " << x << "," << y;
}

TEST_F(SdlRendererTest, HeadlessFrameHasTheAskedSizeAndRefusesNone) {
    EXPECT_EQ(renderer_->Width(), 200);
    EXPECT_EQ(renderer_->Height(), 100);
    std::string error;
    EXPECT_FALSE(Renderer::Headless(0, 100, "", error));
    EXPECT_NE(error.find("0x100"), std::string::npos) << error;
}

TEST_F(SdlRendererTest, ScreenshotNeedsADrawnFrame) {
    EXPECT_FALSE(renderer_->SaveScreenshot((dir_ / "none.png").string()));
    EXPECT_TRUE(log_.ContainsPart("no frame has been drawn"));
    EXPECT_FALSE(fs::exists(dir_ / "none.png"));
}

TEST_F(SdlRendererTest, QuadsFillTheirCornersAndBlendByAlpha) {
    SDL_Surface* s = Frame({0, 0, 1, 1}, [](Renderer& r) {
        r.DrawQuad(RectQuad(10, 10, 40, 30), {1, 1, 0, 1});
        r.DrawQuad(RectQuad(100, 10, 40, 30), {1, 0, 0, 0.5f});
        // A diamond: the corners of a quad turned 45 degrees.
        r.DrawQuad({{{170, 50}, {190, 70}, {170, 90}, {150, 70}}}, {1, 1, 1, 1});
        // Pixels are filled whose centres are inside: columns 10 to 29, rows 61 to 70.
        r.DrawQuad(RectQuad(10.4f, 60.6f, 20, 10), {1, 1, 1, 1});
    });
    ASSERT_TRUE(s);
    ExpectPixel(s, 30, 25, {255, 255, 0, 255});
    ExpectPixel(s, 5, 5, {0, 0, 255, 255});
    ExpectPixel(s, 120, 25, {128, 0, 127, 255}, 3);
    ExpectPixel(s, 170, 70, {255, 255, 255, 255});
    ExpectPixel(s, 153, 53, {0, 0, 255, 255});  // inside the diamond's box, outside the diamond
    for (auto [x, y, inside] : {std::tuple{10, 65, true}, {29, 65, true}, {9, 65, false}, {30, 65, false},
                                {20, 61, true}, {20, 70, true}, {20, 60, false}, {20, 71, false}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        ExpectPixel(s, x, y, inside ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 255, 255});
    }
    SDL_FreeSurface(s);
}

TEST_F(SdlRendererTest, SpritesMapTheirPictureOntoTheQuad) {
    struct Case {
        const char* name;
        ScreenQuad quad;
        Vec2 uv0, uv1;
        Color tint;
        Rgba left, right;  // at a quarter and three quarters across the quad, middle height
    };
    const ScreenQuad box = RectQuad(40, 20, 120, 60);
    const Case cases[] = {
        {"as drawn", box, {0, 0}, {1, 1}, Color::White(), {0, 255, 0, 255}, {255, 0, 0, 255}},
        {"flipped on x", box, {1, 0}, {0, 1}, Color::White(), {255, 0, 0, 255}, {0, 255, 0, 255}},
        {"left half only", box, {0, 0}, {0.5f, 1}, Color::White(), {0, 255, 0, 255}, {0, 255, 0, 255}},
        {"tinted half transparent", box, {0, 0}, {1, 1}, {1, 1, 1, 0.5f}, {128, 255, 128, 255}, {255, 128, 128, 255}},
        {"tinted blue", box, {0, 0}, {1, 1}, {0, 0, 1, 1}, {0, 0, 0, 255}, {0, 0, 0, 255}},
        // Turned half a turn: the right half of the picture is on the left of the screen.
        {"turned 180 degrees",
         {{{160, 80}, {40, 80}, {40, 20}, {160, 20}}},
         {0, 0},
         {1, 1},
         Color::White(),
         {255, 0, 0, 255},
         {0, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* s =
            Frame(Color::White(), [&](Renderer& r) { r.DrawSprite(halves_, c.quad, c.tint, c.uv0, c.uv1); });
        ASSERT_TRUE(s);
        ExpectPixel(s, 70, 50, c.left, 3);
        ExpectPixel(s, 130, 50, c.right, 3);
        ExpectPixel(s, 20, 50, {255, 255, 255, 255});
        SDL_FreeSurface(s);
    }
}

TEST_F(SdlRendererTest, QuarterTurnedSprite) {
    // Turned 90 degrees clockwise on screen: the picture's left edge is now the top.
    SDL_Surface* s = Frame(Color::White(), [&](Renderer& r) {
        r.DrawSprite(halves_, {{{160, 10}, {160, 90}, {80, 90}, {80, 10}}}, Color::White());
    });
    ASSERT_TRUE(s);
    ExpectPixel(s, 120, 30, {0, 255, 0, 255}, 3);
    ExpectPixel(s, 120, 70, {255, 0, 0, 255}, 3);
    SDL_FreeSurface(s);
}

// A picture turned the same way frame after frame is copied from a turned copy from its second
// frame on; the copy must look like the picture turned as it is drawn.
TEST_F(SdlRendererTest, TurnedCopiesLookLikeTurnedDraws) {
    struct Case {
        const char* name;
        float degrees, w, h;
        bool mirrored;
        Color tint;
    };
    const Case cases[] = {
        {"a little", 17, 50, 40, false, Color::White()},
        {"back, tinted", -33, 60, 30, false, {1, 1, 1, 0.5f}},
        {"mirrored", 70, 40, 40, true, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float cs = std::cos(c.degrees * kDeg2Rad), sn = std::sin(c.degrees * kDeg2Rad);
        auto at = [&](float x, float y) { return Vec2{100.3f + x * cs - y * sn, 50.6f + x * sn + y * cs}; };
        float hw = c.w * 0.5f, hh = c.h * 0.5f;
        ScreenQuad quad{{at(-hw, -hh), at(hw, -hh), at(hw, hh), at(-hw, hh)}};
        if (c.mirrored) std::swap(quad.p[0], quad.p[1]), std::swap(quad.p[2], quad.p[3]);
        auto draw = [&](Renderer& r) { r.DrawSprite(halves_, quad, c.tint); };
        renderer_->Turned()->Clear();
        SDL_Surface* direct = Frame(Color::White(), draw);
        SDL_Surface* copy = Frame(Color::White(), draw);
        ASSERT_TRUE(direct && copy);
        EXPECT_EQ(renderer_->Turned()->Count(), 1u);
        int differing = 0, inked = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) {
                Rgba a = PixelOf(direct, x, y), b = PixelOf(copy, x, y);
                inked += a.r + a.g + a.b < 3 * 250;
                differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
            }
        EXPECT_GT(inked, static_cast<int>(c.w * c.h * 0.8f));
        // The copy's angle is rounded to a step that moves a corner by half a pixel at most.
        EXPECT_LE(differing, static_cast<int>((c.w + c.h) * 0.5f)) << "of " << inked;
        SDL_FreeSurface(direct);
        SDL_FreeSurface(copy);
    }
}

// Copies in use are never let go to make room: past the budget pictures are turned as drawn.
TEST_F(SdlRendererTest, TurnedCopiesStayWithinTheirBudget) {
    constexpr std::size_t kBudget = 140 * 1024;
    sdlback::TurnedCopies copies(renderer_->Handle(), kBudget);
    SDL_Texture* t = renderer_->Sprites().Get(halves_, {40, 40}, renderer_->Height());
    ASSERT_TRUE(t);
    int tw = 0, th = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    SDL_Rect src{0, 0, tw, th};
    auto frame = [&](int firstAngle, int angles) {
        copies.Tick();
        for (int i = 0; i < angles; ++i)
            EXPECT_TRUE(copies.Draw("halves.svg", t, src, {80, 30, 40, 40}, 10.0 * (firstAngle + i), 0, {255, 255, 255, 255}));
    };
    frame(1, 16);  // seen once: none made
    EXPECT_EQ(copies.Count(), 0u);
    frame(1, 16);  // 12 to 17 KB each: not all fit
    std::size_t kept = copies.Count();
    EXPECT_GT(kept, 4u);
    EXPECT_LT(kept, 16u);
    EXPECT_LE(copies.Bytes(), kBudget);
    frame(1, 16);  // all in use: none let go, none more made
    EXPECT_EQ(copies.Count(), kept);
    for (int i = 0; i < 3; ++i) frame(20, 4);  // new angles: the old copies, unused, make room
    EXPECT_LE(copies.Bytes(), kBudget);
    EXPECT_GE(copies.Count(), 4u);
}

// Pictures drawn larger or smaller than their texture, on screen or reaching past its edges,
// tinted or not: resized through the scratch texture on the first frame and from a kept copy
// after, they must look as SDL draws them itself.
TEST_F(SdlRendererTest, ResizedPicturesLookLikeSdlResizingThem) {
    // 8 x 8 squares of colour, so every resampled edge shows.
    std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='540' height='540' viewBox='0 0 8 8'>";
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            svg += "<rect x='" + std::to_string(x) + "' y='" + std::to_string(y) + "' width='1' height='1' fill='rgb(" +
                   std::to_string(x * 32) + "," + std::to_string(y * 32) + "," + std::to_string((x + y) % 2 * 255) + ")'/>";
    svg += "</svg>";
    SpriteAsset squares = Sprite("squares.svg", svg, {1, 1});
    // One colour, as a cover or a curtain is: kept as that colour, not as a copy.
    SpriteAsset cover = Sprite("cover.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='54' height='54'><rect width='54' height='54' fill='#ffa040'/></svg>", {0.1f, 0.1f});
    struct Case {
        const char* name;
        const SpriteAsset* picture;
        SDL_FRect dst;
        Color tint;
        std::size_t kept;  // copies kept after two frames
    };
    const Case cases[] = {
        {"larger, on screen", &squares, {30.3f, 10.7f, 90.2f, 70.6f}, Color::White(), 1},
        {"smaller", &squares, {120.5f, 20.2f, 21.7f, 19.3f}, Color::White(), 1},
        {"tinted half transparent", &squares, {40.0f, 15.0f, 77.0f, 61.0f}, {1, 0.5f, 1, 0.5f}, 1},
        {"past the left and top edges", &squares, {-50.6f, -30.2f, 160.4f, 120.8f}, Color::White(), 1},
        // Its part on screen, with texels to spare, is more than a copy kept on this small screen.
        {"far past every edge", &squares, {-700.5f, -900.25f, 1500.5f, 1800.5f}, Color::White(), 0},
        {"wholly off screen", &squares, {210.0f, 10.0f, 60.0f, 60.0f}, Color::White(), 0},
        {"one colour, past the edges, fading", &cover, {-90.5f, -60.5f, 380.5f, 220.5f}, {1, 1, 1, 0.3f}, 0},
        {"one colour, tinted", &cover, {20.5f, 10.5f, 100.5f, 50.5f}, {0.5f, 1, 0.2f, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Texture* t = renderer_->Sprites().Get(*c.picture, {32, 32}, renderer_->Height());
        ASSERT_TRUE(t);
        int tw = 0, th = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
        SDL_Color tint = sdlback::ToSdlColor(c.tint);
        SDL_Rect src{0, 0, tw, th};
        SDL_Surface* bySdl = Frame(Color::White(), [&](Renderer& r) {
            SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(t, tint.a);
            SDL_RenderCopyF(r.Handle(), t, &src, &c.dst);
        });
        auto ours = [&](Renderer& r) {
            sdlback::DrawQuadGeometry(r.Handle(), t, RectQuad(c.dst.x, c.dst.y, c.dst.w, c.dst.h), tint, {0, 0}, {1, 1},
                                      true, r.Turned(), c.picture->path);
        };
        renderer_->Turned()->Clear();
        SDL_Surface* scratch = Frame(Color::White(), ours);
        SDL_Surface* kept = Frame(Color::White(), ours);
        ASSERT_TRUE(bySdl && scratch && kept);
        EXPECT_EQ(renderer_->Turned()->Count(), c.kept);
        int differing[2] = {0, 0}, inked = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) {
                Rgba want = PixelOf(bySdl, x, y);
                inked += want.r + want.g + want.b < 3 * 250;
                SDL_Surface* got[2] = {scratch, kept};
                for (int i = 0; i < 2; ++i) {
                    Rgba g = PixelOf(got[i], x, y);
                    differing[i] += std::abs(want.r - g.r) + std::abs(want.g - g.g) + std::abs(want.b - g.b) > 24;
                }
            }
        // Where only part is resized, its edge texels fall a pixel off at most along the
        // visible picture's border.
        EXPECT_LE(differing[0], (c.dst.w + c.dst.h) * 0.05f + 4) << "first frame, of " << inked;
        EXPECT_LE(differing[1], (c.dst.w + c.dst.h) * 0.05f + 4) << "kept copy, of " << inked;
        if (c.dst.x < 200 && c.dst.x + c.dst.w > 0) EXPECT_GT(inked, 300);
        SDL_FreeSurface(bySdl);
        SDL_FreeSurface(scratch);
        SDL_FreeSurface(kept);
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    }
}

TEST_F(SdlRendererTest, PngSpritesDrawAtTheirOwnSize) {
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(src, nullptr, SDL_MapRGBA(src->format, 10, 200, 30, 255));
    std::string file = (dir_ / "green.png").string();
    ASSERT_EQ(IMG_SavePNG(src, file.c_str()), 0);
    SDL_FreeSurface(src);
    SpriteAsset png{"green.png", file, {4.0f / 540, 4.0f / 540}};
    SDL_Surface* s =
        Frame(Color::Black(), [&](Renderer& r) { r.DrawSprite(png, RectQuad(0, 0, 50, 50), Color::White()); });
    ASSERT_TRUE(s);
    ExpectPixel(s, 25, 25, {10, 200, 30, 255});
    SDL_FreeSurface(s);
}

TEST(SdlSpriteRasterSize, FollowsPixelsPerUnitAndRoundsDownToQuarterOctaves) {
    struct Case {
        const char* name;
        Vec2 world, onScreen;
        int screenHeight;
        RasterSize want;
    };
    // Screen height 720: 360 pixels per unit.
    const Case cases[] = {
        {"at its natural size", {1, 0.5f}, {360, 180}, 720, {360, 180}},
        {"a little larger keeps its size", {1, 1}, {400, 400}, 720, {360, 360}},
        {"twice as large", {1, 1}, {720, 720}, 720, {720, 720}},
        {"nearly twice as large: a quarter octave below", {1, 1}, {700, 700}, 720, {606, 606}},
        {"squashed by a turn about y keeps the full raster", {1, 1}, {20, 360}, 720, {360, 360}},
        {"a third of the size: the quarter octave below it", {1, 1}, {120, 120}, 720, {108, 108}},
        {"a taller window rasterises finer", {1, 1}, {540, 540}, 1080, {540, 540}},
        {"huge pictures stop at 4096 pixels", {20, 10}, {7200, 3600}, 720, {4096, 2048}},
        {"nothing is smaller than a pixel", {0.001f, 0.001f}, {0, 0}, 720, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SpriteTextures::RasterSizeFor(c.world, c.onScreen, c.screenHeight), c.want);
    }
}

TEST_F(SdlRendererTest, SvgRastersAreCachedByFileAndSize) {
    auto draw = [&](float side) {
        renderer_->BeginFrame(Color::White());
        renderer_->DrawSprite(halves_, RectQuad(0, 0, side, side), Color::White());
        renderer_->EndFrame();
    };
    draw(50);  // 50 pixels per unit here: level 1
    draw(48);  // a little smaller: drawn from the raster there is
    EXPECT_EQ(renderer_->Sprites().Count(), 1u);
    EXPECT_TRUE(renderer_->Sprites().Has(halves_.fullPath, {50, 50}));
    draw(90);
    EXPECT_EQ(renderer_->Sprites().Count(), 2u);
    EXPECT_TRUE(renderer_->Sprites().Has(halves_.fullPath, {85, 85}));
    draw(20);  // much smaller: a raster of its own
    EXPECT_EQ(renderer_->Sprites().Count(), 3u);
    EXPECT_TRUE(renderer_->Sprites().Has(halves_.fullPath, {18, 18}));
}

TEST_F(SdlRendererTest, UnreadablePictureWarnsOnceAndDrawsNothing) {
    SpriteAsset broken = Sprite("broken.svg", "this is not a picture", {1, 1});
    SDL_Surface* s = Frame(Color::White(), [&](Renderer& r) {
        r.DrawSprite(broken, RectQuad(0, 0, 100, 100), Color::White());
        r.DrawSprite(broken, RectQuad(0, 0, 100, 100), Color::White());
    });
    ASSERT_TRUE(s);
    ExpectPixel(s, 50, 50, {255, 255, 255, 255});
    EXPECT_EQ(log_.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log_.ContainsPart("broken.svg"));
    SDL_FreeSurface(s);
}

// The columns and rows where the frame is not the clear colour (black).
struct Ink {
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
};
Ink InkOf(SDL_Surface* s) {
    Ink ink;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Rgba p = PixelOf(s, x, y);
            if (p.r + p.g + p.b < 100) continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

TEST_F(SdlRendererTest, TextSitsOnItsAnchorAsAligned) {
    struct Case {
        TextAlign align;
        const char* name;
    };
    for (Case c : {Case{TextAlign::Left, "left"}, Case{TextAlign::Center, "center"}, Case{TextAlign::Right, "right"}}) {
        SCOPED_TRACE(c.name);
        SDL_Surface* s = Frame(Color::Black(), [&](Renderer& r) {
            r.DrawText("Hello", 30, {100, 50}, Color::White(), c.align);
        });
        ASSERT_TRUE(s);
        Ink ink = InkOf(s);
        ASSERT_GE(ink.right, 0) << "no text drawn";
        if (c.align == TextAlign::Left) {
            EXPECT_GE(ink.left, 99);
        } else if (c.align == TextAlign::Right) {
            EXPECT_LE(ink.right, 101);
        } else {
            EXPECT_NEAR((ink.left + ink.right) / 2.0, 100, 3);
        }
        // Letters fill most of a 30-pixel line around the anchor's height.
        EXPECT_GT(ink.bottom - ink.top, 15);
        EXPECT_LE(ink.bottom - ink.top, 30);
        EXPECT_GE(ink.top, 35);
        EXPECT_LE(ink.bottom, 65);
        SDL_FreeSurface(s);
    }
    EXPECT_EQ(renderer_->Texts().Count(), 3u);  // one per alignment
}

TEST_F(SdlRendererTest, TextTakesItsColourFromTheTint) {
    SDL_Surface* s = Frame(Color::Black(), [&](Renderer& r) {
        r.DrawText("IIII", 60, {100, 50}, {1, 0, 0, 1}, TextAlign::Center);
        r.DrawText("IIII", 60, {100, 50}, {0, 0, 1, 0.5f}, TextAlign::Center);
    });
    ASSERT_TRUE(s);
    Ink ink = InkOf(s);
    ASSERT_GE(ink.right, 0);
    bool blended = false;
    for (int x = ink.left; x <= ink.right && !blended; ++x) {
        Rgba p = PixelOf(s, x, 50);
        blended = p.r > 100 && p.b > 100 && p.g < 20;
    }
    EXPECT_TRUE(blended) << "red text under half-transparent blue text";
    EXPECT_EQ(renderer_->Texts().Count(), 1u) << "one white texture serves every colour";
    SDL_FreeSurface(s);
}

TEST_F(SdlRendererTest, MissingFontWarnsOnceAndDrawsNoText) {
    std::string error;
    auto r = Renderer::Headless(64, 32, (dir_ / "no-such-font.ttf").string(), error);
    ASSERT_TRUE(r) << error;
    for (int i = 0; i < 2; ++i) {
        r->BeginFrame(Color::Black());
        r->DrawText("Hi", 20, {32, 16}, Color::White(), TextAlign::Center);
        r->EndFrame();
    }
    EXPECT_EQ(log_.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log_.ContainsPart("no-such-font.ttf"));
}

}  // namespace

// A big picture turned a little and reaching past every edge, like a swaying backdrop: the
// software renderer must draw it without reading or writing outside its buffers.
TEST(SdlRendererLarge, TurnedLargePicture) {
    Log::SetStderr(false);
    sdlback::SdlRuntime runtime;
    std::string error;
    ASSERT_TRUE(runtime.Start(false, error)) << error;
    auto renderer = Renderer::Headless(1280, 720, TIDY_ASSETS "/fonts/DejaVuSans-Bold.ttf", error);
    ASSERT_TRUE(renderer) << error;
    fs::path dir = fs::temp_directory_path() / ("tidy_sdl_large_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "halves.svg") << kHalves;
    SpriteAsset big;
    big.path = "halves.svg";
    big.fullPath = (dir / "halves.svg").string();
    big.size = {4.3f, 2.4f};
    // Corners of a 1548 x 864 rectangle turned 12 degrees about the frame's centre.
    const float c = std::cos(12.0f * kDeg2Rad), s = std::sin(12.0f * kDeg2Rad);
    auto at = [&](float x, float y) { return Vec2{640 + x * c - y * s, 360 + x * s + y * c}; };
    ScreenQuad quad{{at(-774, -432), at(774, -432), at(774, 432), at(-774, 432)}};
    for (int frame = 0; frame < 3; ++frame) {
        renderer->BeginFrame(Color::White());
        renderer->DrawSprite(big, quad, Color::White());
        renderer->EndFrame();
    }
    std::string png = (dir / "large.png").string();
    ASSERT_TRUE(renderer->SaveScreenshot(png));
    SDL_Surface* raw = IMG_Load(png.c_str());
    ASSERT_TRUE(raw);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    ExpectPixel(argb, 440, 360, {0, 255, 0, 255}, 3);   // left half green
    ExpectPixel(argb, 840, 360, {255, 0, 0, 255}, 3);   // right half red
    SDL_FreeSurface(argb);
    fs::remove_all(dir);
}

namespace {

// Rasters asked for ahead come ready without a draw; within the budget the least recently
// drawn go first, and a window's draw never waits for a raster another size can stand in for.
TEST_F(SdlRendererTest, PreparedRastersBecomeTexturesWithoutADraw) {
    SpriteTextures& sprites = renderer_->Sprites();
    sprites.Prepare({{halves_.path, halves_.fullPath, halves_.size, {50, 50}},
                     {halves_.path, halves_.fullPath, halves_.size, {25, 25}}},
                    renderer_->Height());
    sprites.Finish();
    EXPECT_EQ(sprites.Pending(), 0u);
    EXPECT_TRUE(sprites.Has(halves_.fullPath, {50, 50}));
    EXPECT_TRUE(sprites.Has(halves_.fullPath, {25, 25}));
    EXPECT_EQ(sprites.TextureBytes(), (50u * 50 + 25 * 25) * 4);
}

TEST_F(SdlRendererTest, TexturesBeyondTheBudgetGoLeastRecentlyDrawnFirst) {
    SpriteAsset other = Sprite("other.svg", kHalves, {1, 1});
    SpriteTextures& sprites = renderer_->Sprites();
    auto draw = [&](const SpriteAsset& s) {
        renderer_->BeginFrame(Color::White());
        renderer_->DrawSprite(s, RectQuad(0, 0, 50, 50), Color::White());
        renderer_->EndFrame();
        renderer_->Tick();
    };
    draw(halves_);
    draw(other);
    sprites.SetBudget(50 * 50 * 4);
    sprites.Upload(0);
    EXPECT_TRUE(sprites.Has(halves_.fullPath, {50, 50})) << "a picture drawn a moment ago went";
    for (int i = 0; i < 300; ++i) draw(other);  // some seconds of frames without the first
    sprites.Upload(0);
    EXPECT_FALSE(sprites.Has(halves_.fullPath, {50, 50})) << "the picture drawn longest ago stayed";
    EXPECT_TRUE(sprites.Has(other.fullPath, {50, 50}));
    draw(halves_);  // made again when it is drawn again
    EXPECT_TRUE(sprites.Has(halves_.fullPath, {50, 50}));
    // Drawn a moment ago but by a scene now gone: it goes at once.
    renderer_->SceneChanged();
    draw(other);
    sprites.Upload(0);
    EXPECT_FALSE(sprites.Has(halves_.fullPath, {50, 50})) << "the gone scene's picture stayed";
    EXPECT_TRUE(sprites.Has(other.fullPath, {50, 50}));
}

// A scene or screen left behind: its pictures go a few frames after the change, counted from
// the frame that last drew them, whatever the order of drawing and ticking. The new one's
// pictures stay, and so do those made ready for it or for a screen still to come; what was
// made ready for a screen that has been shown and left, and never drawn, goes at the change
// after.
TEST_F(SdlRendererTest, PicturesLeftBehindByAChangeGoOnceTheNewOneIsDrawn) {
    SpriteAsset left = Sprite("left.svg", kHalves, {1, 1});
    SpriteAsset shown = Sprite("shown.svg", kHalves, {1, 1});
    SpriteAsset early = Sprite("early.svg", kHalves, {1, 1});
    SpriteAsset coming = Sprite("coming.svg", kHalves, {1, 1});
    SpriteTextures& sprites = renderer_->Sprites();
    auto draw = [&](std::initializer_list<const SpriteAsset*> pictures) {
        renderer_->BeginFrame(Color::White());
        for (const SpriteAsset* s : pictures) renderer_->DrawSprite(*s, RectQuad(0, 0, 50, 50), Color::White());
        renderer_->EndFrame();
    };
    auto prepare = [&](const SpriteAsset& s) {
        sprites.Prepare({{s.path, s.fullPath, s.size, {50, 50}}}, renderer_->Height());
        sprites.Finish();
    };
    constexpr std::size_t kOne = 50 * 50 * 4;
    for (bool tickFirst : {false, true}) {
        SCOPED_TRACE(tickFirst ? "the frame ticks before it draws" : "the frame draws before it ticks");
        sprites.Clear();
        auto frame = [&](std::initializer_list<const SpriteAsset*> pictures) {
            if (tickFirst) renderer_->Tick();
            draw(pictures);
            if (!tickFirst) renderer_->Tick();
        };
        frame({&left, &shown});
        prepare(early);  // for the screen about to be shown, which never draws it
        renderer_->SceneChanged();
        prepare(coming);  // for a screen after that
        frame({&shown});
        EXPECT_TRUE(sprites.Has(left.fullPath, {50, 50})) << "went on the first frame of the new screen";
        std::uint64_t released = sprites.ReleasedBytes();
        for (int i = 0; i < 40; ++i) frame({&shown});
        EXPECT_FALSE(sprites.Has(left.fullPath, {50, 50})) << "the picture only the screen left behind drew stayed";
        EXPECT_EQ(sprites.ReleasedBytes() - released, kOne) << "what was let go is not counted as released";
        EXPECT_TRUE(sprites.Has(shown.fullPath, {50, 50}));
        EXPECT_TRUE(sprites.Has(early.fullPath, {50, 50})) << "a picture made ready for the screen shown went";
        EXPECT_TRUE(sprites.Has(coming.fullPath, {50, 50})) << "a picture made ready and not shown yet went";
        EXPECT_EQ(sprites.TextureBytes(), 3 * kOne);

        renderer_->SceneChanged();
        for (int i = 0; i < 40; ++i) frame({&shown});
        EXPECT_FALSE(sprites.Has(early.fullPath, {50, 50})) << "made ready for a screen shown and left, it stayed";
        EXPECT_TRUE(sprites.Has(coming.fullPath, {50, 50})) << "made ready while the screen just left was up, it went";
        EXPECT_TRUE(sprites.Has(shown.fullPath, {50, 50}));
    }
}

// Neither a full budget nor a change lets go of the raster a picture is drawn from while its
// raster at the new size is still being made: a window would wait for that one instead.
TEST_F(SdlRendererTest, APictureBeingMadeAtAnotherSizeKeepsTheRasterItIsDrawnFrom) {
    engine::WorkerPool pool(1);
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    sdlback::SpriteTextures sprites(renderer_->Handle(), pool);
    sprites.SetWaitForExact(false);
    sprites.SetBudget(0);
    ASSERT_NE(sprites.Get(halves_, {50, 50}, 100), nullptr);
    pool.Run([gate] { gate.wait(); return 0; });  // the only worker is busy until the test lets it go
    sprites.SceneChanged();
    sprites.Prepare({{halves_.path, halves_.fullPath, halves_.size, {100, 100}}}, 100);
    for (int i = 0; i < 40; ++i) {
        sprites.Tick();
        sprites.Upload(0);
    }
    EXPECT_TRUE(sprites.Has(halves_.fullPath, {50, 50})) << "the only raster to draw the picture from went";
    release.set_value();
    sprites.Finish();
    sprites.Tick();
    sprites.Upload(0);
    EXPECT_FALSE(sprites.Has(halves_.fullPath, {50, 50})) << "the gone screen's raster stayed beyond the budget";
    EXPECT_TRUE(sprites.Has(halves_.fullPath, {100, 100}));
}

TEST_F(SdlRendererTest, NotWaitingDrawsAnotherRasterWhileTheRightOneIsMade) {
    engine::WorkerPool pool(1);
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    pool.Run([gate] { gate.wait(); return 0; });  // the only worker is busy until the test lets it go
    sdlback::SpriteTextures sprites(renderer_->Handle(), pool);
    sprites.SetWaitForExact(false);
    EXPECT_NE(sprites.Get(halves_, {50, 50}, 100), nullptr) << "with nothing to stand in, the draw makes its raster";
    SDL_Texture* small = sprites.Get(halves_, {50, 50}, 100);
    sprites.Prepare({{halves_.path, halves_.fullPath, halves_.size, {100, 100}}}, 100);
    EXPECT_EQ(sprites.Get(halves_, {100, 100}, 100), small) << "the draw waited for the larger raster";
    release.set_value();
    sprites.Finish();
    EXPECT_NE(sprites.Get(halves_, {100, 100}, 100), small);
}

}  // namespace
