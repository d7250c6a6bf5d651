/*
 * Draws the engine's sprites, plain quads and text through an SDL renderer, either on a window or
 * into a surface in memory. Which of the two it is shows in surface_: set means headless, and
 * sizes, frame reading and screenshots all branch on it. A frame runs from BeginFrame, which
 * uploads textures and clears, through the draw calls to EndFrame, which counts the frame and
 * presents or flushes it. A window's picture can be read afterwards only if EndFrame copied it
 * before presenting.
 */
#include "platform/sdl/Renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/sdl/Geometry.h"
#include "platform/sdl/PngFile.h"

namespace sdlback {

namespace {
// Turning finished rasters into textures takes at most this much of a frame.
constexpr double kUploadSeconds = 0.004;
// Texture memory kept, in screens of pixels: what a screen and the next need, with the shell.
constexpr std::size_t kBudgetScreens = 12;
// Turned, mirrored and resized copies of pictures kept, in screens of pixels; the scratch
// texture that pictures are resized through may take up to half this again.
constexpr std::size_t kTurnedScreens = 4;

float Distance(engine::Vec2 a, engine::Vec2 b) { return (a - b).Length(); }

// How large the whole picture is on screen: the quad shows only (u0, v0)-(u1, v1) of it.
engine::Vec2 PictureOnScreen(const engine::ScreenQuad& q, engine::Vec2 uv0, engine::Vec2 uv1) {
    // Absolute values allow for mirrored pictures, and the floor avoids dividing by zero. A quad
    // 100 pixels wide showing u from 0.25 to 0.75 belongs to a picture 200 wide.
    float du = std::max(std::fabs(uv1.x - uv0.x), 1e-3f), dv = std::max(std::fabs(uv1.y - uv0.y), 1e-3f);
    // Opposite edges can differ in length on a skewed quad; the longer one counts, so the picture
    // is not asked for too small.
    float w = std::max(Distance(q.p[0], q.p[1]), Distance(q.p[3], q.p[2]));
    float h = std::max(Distance(q.p[0], q.p[3]), Distance(q.p[1], q.p[2]));
    return {w / du, h / dv};
}

int WrapAlign(engine::TextAlign a) {
    switch (a) {
        case engine::TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case engine::TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        default: return TTF_WRAPPED_ALIGN_CENTER;
    }
}

// An accelerated renderer that cannot draw into textures is given up for the software one. The
// result is null only when that fails too.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window) {
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (r && SDL_RenderTargetSupported(r)) return r;
    if (r) SDL_DestroyRenderer(r);
    engine::Log::Info(std::string("No accelerated renderer (") + SDL_GetError() + "), drawing in software");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}
}  // namespace

// The window stays the caller's: the destructor destroys the renderer but not the window, which
// must outlive it.
std::unique_ptr<Renderer> Renderer::ForWindow(SDL_Window* window, const std::string& fontPath, std::string& error) {
    SDL_Renderer* r = CreateWindowRenderer(window);
    if (!r) {
        error = std::string("no renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Renderer> out(new Renderer());
    out->window_ = window;
    out->Init(r, fontPath);
    return out;
}

std::unique_ptr<Renderer> Renderer::Headless(int width, int height, const std::string& fontPath, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "headless frame size must be positive, got " + std::to_string(width) + "x" + std::to_string(height);
        return nullptr;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    if (!r) {
        // The message is taken before the surface is freed, while SDL's error is still that of the
        // failed call. From here on the surface has no other owner.
        error = std::string("no off-screen renderer: ") + SDL_GetError();
        if (s) SDL_FreeSurface(s);
        return nullptr;
    }
    std::unique_ptr<Renderer> out(new Renderer());
    // Set before Init, which reads surface_ for the size and for the choice of exact pictures.
    out->surface_ = s;
    out->Init(r, fontPath);
    return out;
}

void Renderer::Init(SDL_Renderer* renderer, const std::string& fontPath) {
    renderer_ = renderer;
    SDL_RendererInfo info;
    name_ = SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "unknown";
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    sprites_ = std::make_unique<SpriteTextures>(renderer_);
    // Headless frames are what screenshots and tests compare: every picture at its exact size.
    sprites_->SetWaitForExact(surface_ != nullptr);
    int w = Width(), h = Height();
    // Four bytes a pixel: at 1280x720 a screen is 3,686,400 bytes, so twelve come to 44,236,800.
    // The size is held to at least 1, so the budget is not zero when the output size cannot be
    // read. It is worked out here once, from the size at start-up.
    sprites_->SetBudget(static_cast<std::size_t>(std::max(w, 1)) * static_cast<std::size_t>(std::max(h, 1)) * 4 * kBudgetScreens);
    // Headless frames come under this as well, since they are drawn by SDL's software renderer.
    // With any other renderer turned_ stays null, and its users must allow for that.
    wholePixels_ = name_ == "software";
    if (wholePixels_)
        turned_ = std::make_unique<TurnedCopies>(
            renderer_, static_cast<std::size_t>(std::max(w, 1)) * static_cast<std::size_t>(std::max(h, 1)) * 4 * kTurnedScreens);
    texts_ = std::make_unique<TextTextures>(renderer_, fontPath);
}

// The order matters: textures belong to the renderer and are dropped before it, and a software
// renderer draws into surface_, which is therefore freed last.
Renderer::~Renderer() {
    turned_.reset();
    sprites_.reset();
    texts_.reset();
    if (captured_) SDL_FreeSurface(captured_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// The size in output pixels, which on a high-DPI window differs from the window's own coordinates.
// It is 0 if SDL cannot tell.
int Renderer::Width() const {
    if (surface_) return surface_->w;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Renderer::Height() const {
    if (surface_) return surface_->h;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void Renderer::BeginFrame(engine::Color clear) {
    // Uploads come before drawing, within a time limit, so pictures that became ready since the
    // last frame can be used in this one.
    sprites_->Upload(kUploadSeconds);
    if (turned_) turned_->Tick();
    SDL_Color c = ToSdlColor(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void Renderer::DrawSprite(const engine::SpriteAsset& sprite, const engine::ScreenQuad& quad, engine::Color tint,
                          engine::Vec2 uv0, engine::Vec2 uv1) {
    // The size on screen is passed along so that a fitting version of the picture can be chosen.
    // With no texture to give, the sprite is simply left out of this frame.
    SDL_Texture* t = sprites_->Get(sprite, PictureOnScreen(quad, uv0, uv1), Height());
    if (t) DrawQuadGeometry(renderer_, t, quad, ToSdlColor(tint), uv0, uv1, wholePixels_, turned_.get(), sprite.path);
}

void Renderer::DrawQuad(const engine::ScreenQuad& quad, engine::Color color) {
    DrawQuadGeometry(renderer_, nullptr, quad, ToSdlColor(color), {0, 0}, {1, 1}, wholePixels_);
}

void Renderer::DrawText(const std::string& text, float pixelHeight, engine::Vec2 anchor, engine::Color color,
                        engine::TextAlign align) {
    const TextTextures::Text* t = texts_->Get(text, pixelHeight, WrapAlign(align));
    if (!t) return;
    // The texture's line height can differ from the one asked for, so the whole block is scaled: a
    // line height of 24 drawn at 30 turns a width of 200 into 250. A line height of 0 leaves the
    // size as it is.
    float scale = t->lineHeight > 0 ? pixelHeight / t->lineHeight : 1.0f;
    float w = static_cast<float>(t->w) * scale, h = static_cast<float>(t->h) * scale;
    // The anchor is the left edge, right edge or middle of the block, according to the alignment,
    // and always its middle in height. A centred block 250 wide starts 125 left of the anchor.
    float x = align == engine::TextAlign::Left    ? anchor.x
              : align == engine::TextAlign::Right ? anchor.x - w
                                                  : anchor.x - w * 0.5f;
    // No name: a text's texture is not kept resized.
    DrawQuadGeometry(renderer_, t->texture, RectQuad(x, anchor.y - h * 0.5f, w, h), ToSdlColor(color), {0, 0}, {1, 1},
                     wholePixels_, turned_.get());
}

void Renderer::EndFrame() {
    // Counted before the capture below, so capturedAt_ equals framesDrawn_ until the next frame
    // ends.
    ++framesDrawn_;
    texts_->EndFrame();
    if (surface_) {
        // SDL batches draw calls; the flush makes the surface hold the finished frame. There is
        // nothing to present.
        SDL_RenderFlush(renderer_);
        return;
    }
    if (capture_) {
        // A request is good for one frame and is cleared even if the reading fails.
        capture_ = false;
        capturedAt_ = framesDrawn_;
        if (captured_) SDL_FreeSurface(captured_);
        // This has to come before presenting, after which the back buffer's contents are
        // undefined.
        captured_ = ReadBackBuffer();
        if (!captured_) engine::Log::Warning(std::string("The frame could not be read: ") + SDL_GetError());
    }
    SDL_RenderPresent(renderer_);
}

// The caller owns the surface returned. It is null when the output has no size, the surface cannot
// be made or the pixels cannot be read.
SDL_Surface* Renderer::ReadBackBuffer() {
    int w = Width(), h = Height();
    SDL_Surface* s = w > 0 && h > 0 ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    if (s && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

// Gives a copy that the caller must free. For a window it is null unless the latest frame was
// captured, so an older picture is not passed off as the current one.
SDL_Surface* Renderer::ReadFrame() {
    if (surface_) {
        SDL_RenderFlush(renderer_);
        return SDL_DuplicateSurface(surface_);
    }
    return captured_ && capturedAt_ == framesDrawn_ ? SDL_DuplicateSurface(captured_) : nullptr;
}

bool Renderer::SaveScreenshot(const std::string& pngPath) {
    if (framesDrawn_ == 0) {
        engine::Log::Warning("Screenshot " + pngPath + " not written: no frame has been drawn");
        return false;
    }
    // Headless, the frame is there to read as it is; a window's is the copy read back.
    if (surface_) SDL_RenderFlush(renderer_);
    // Only a window's frame is copied, so copy doubles as the mark of what has to be freed at the
    // end; surface_ itself must not be.
    SDL_Surface* copy = surface_ ? nullptr : ReadFrame();
    const SDL_Surface* frame = surface_ ? surface_ : copy;
    if (!frame) {
        engine::Log::Warning("Screenshot " + pngPath + " not written: the frame could not be read (" + SDL_GetError() +
                             ")");
        return false;
    }
    std::string error;
    // Waits until the file is written, so the frame cannot change while the pool's threads read
    // it.
    bool ok = WritePng(pngPath, frame, engine::WorkerPool::Shared(), error);
    if (copy) SDL_FreeSurface(copy);
    if (!ok) engine::Log::Warning("Screenshot " + pngPath + " could not be written: " + error);
    return ok;
}

}  // namespace sdlback
