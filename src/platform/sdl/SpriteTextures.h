#pragma once
// Sprite pictures as textures. An SVG is rasterised at the pixels it covers: the window's
// pixels per unit (window height / 2) times its world size, times its scale on screen rounded
// down to a quarter octave, so a texture is never larger than what it covers and an animated
// scale reuses a few rasters; drawn a little smaller than a raster it has, a picture uses that
// one. PNGs are loaded once at their own size.
//
// Rasters are made on the worker pool (a large one in bands, on every core at once; see
// SvgRaster.h): those a scene is about to show ahead of time (Prepare), the rest when first
// drawn. Finished rasters become textures on the renderer's
// thread, a few each frame (Upload). A draw needs its exact raster at once only when waiting
// is asked for (headless runs and screenshots); otherwise, while it is being made, the
// picture is drawn from another raster of it already there.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/Assets.h"
#include "platform/engine/Backend.h"
#include "platform/engine/Math.h"
#include "platform/engine/WorkerPool.h"
#include "platform/sdl/SvgRaster.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace sdlback {

class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer* renderer, engine::WorkerPool& pool = engine::WorkerPool::Shared());
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    void SetWaitForExact(bool wait) { waitForExact_ = wait; }
    // Textures beyond this many bytes are let go, those drawn longest ago first; what was drawn
    // in the last few seconds, or prepared and not shown yet, stays, and so does a picture
    // whose raster at another size is still being made.
    void SetBudget(std::size_t bytes) { budget_ = bytes; }
    void SetPrepares(bool on) { prepares_ = on; }  // off: Prepare does nothing (a run that never draws)
    // Finished rasters are kept in this folder for the next start (empty: none are kept).
    void SetCacheFolder(std::string folder) { cacheFolder_ = std::move(folder); }

    // The texture for the whole picture drawn `onScreen` pixels large; nullptr (and one
    // warning) when the file cannot be read.
    SDL_Texture* Get(const engine::SpriteAsset& sprite, engine::Vec2 onScreen, int screenHeight);

    // Starts rasterising what is not there yet; never waits.
    void Prepare(const std::vector<engine::SpriteWant>& wants, int screenHeight);
    // Makes textures of finished rasters for about `seconds` (at least one, when any is done).
    void Upload(double seconds);
    // Every raster asked for so far made into a texture (start-up, tests).
    void Finish();
    // Once a frame the game runs, drawn or not: how long ago a texture was drawn is counted in
    // these. Now and then lets go of textures not drawn for a while whose picture has been drawn
    // at another size since.
    void Tick();
    void Sweep(std::uint64_t frames);
    // The scene or screen shown has been replaced. What only the one before drew counts as
    // drawn long ago when the budget is full, and goes once the new one has been drawn for a
    // few frames, unless it was made ready while the one before was shown or since: what was
    // made ready for the one before and never drawn goes too.
    void SceneChanged();

    // The raster size of a picture of `worldSize` units drawn `onScreen` pixels large.
    static RasterSize RasterSizeFor(engine::Vec2 worldSize, engine::Vec2 onScreen, int screenHeight);

    std::size_t Count() const;    // textures
    std::size_t Pending() const;  // rasters not yet textures
    std::size_t TextureBytes() const { return bytes_; }
    std::uint64_t ReleasedBytes() const { return released_; }  // of all textures let go so far
    bool Has(const std::string& file, RasterSize size) const;
    void Clear();  // after the renderer's textures are lost

private:
    using Key = std::tuple<std::string, int, int>;  // file, raster width, height (0, 0 for PNG)
    struct Entry {
        std::string path;  // for messages
        SDL_Texture* texture = nullptr;
        RasterJob raster;
        std::uint64_t drawnAt = 0;  // or prepared at
        std::uint64_t scene = 0;    // the scene or screen it was last drawn in
        std::uint64_t preparedIn = 0;  // the scene or screen shown when it was last made ready
        std::size_t bytes = 0;
        bool keep = false;  // prepared for a scene: kept until it has been drawn once
    };
    Entry& Start(const Key& key, const std::string& path);
    SDL_Texture* Finish(const Key& key, Entry& e);
    SDL_Texture* StandIn(const std::string& file) const;  // another raster of the picture
    Entry* Larger(const std::string& file, RasterSize size);
    SDL_Texture* LoadBitmap(const engine::SpriteAsset& sprite);
    void Release(std::map<std::tuple<std::string, int, int>, Entry>::iterator it);
    void KeepWithinBudget();
    void ReleaseLeftBehind();
    std::set<std::string> BeingMade() const;
    void Drawn(Entry& e) {
        e.drawnAt = frame_;
        e.scene = scene_;
    }

    SDL_Renderer* renderer_;
    engine::WorkerPool& pool_;
    std::shared_ptr<std::atomic<bool>> cancelled_ = std::make_shared<std::atomic<bool>>(false);
    std::map<Key, Entry> entries_;
    std::set<std::string> failed_;
    std::uint64_t frame_ = 1;
    std::uint64_t scene_ = 1;
    std::uint64_t releaseAt_ = 0;  // the frame the pictures left behind by a change go; 0: none
    std::size_t bytes_ = 0;
    std::uint64_t released_ = 0;
    std::size_t budget_ = SIZE_MAX;
    bool waitForExact_ = true;
    bool prepares_ = true;
    std::string cacheFolder_;
};

}  // namespace sdlback
