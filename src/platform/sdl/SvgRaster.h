#pragma once
// Making one SVG raster on the worker pool. A large raster is made in horizontal bands, each
// band a job of its own, so every core works on the one picture a screen is waiting for: a
// band is the same SVG with its root narrowed to that band's rows (its viewBox, width and
// height), rasterised at the full width and the band's height, and written into the rows of
// the one surface. How a raster is split depends on its size only, never on the cores there
// are, so the same size gives the same pixels on every machine.
//
// With a cache folder, a finished raster is kept on disk under a key made of the file's
// content and the raster size, and the next start reads it back instead of rasterising. A
// cache file that is truncated or damaged is ignored with a warning, and made again.

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/WorkerPool.h"

struct SDL_Surface;

namespace sdlback {

struct RasterSize {
    int w = 0, h = 0;
    bool operator==(const RasterSize&) const = default;
};

// The SVG text of rows [y0, y1) of the raster `svg` gives at `size` (as IMG_LoadSizedSVG_RW
// makes it: scaled to fit, never stretched), to be rasterised at (width, y1 - y0) of `whole`;
// nullopt when the root is not one the narrowing is sure to keep the same (units other than
// pixels, a viewBox of another shape than the picture, an aspect ratio setting, lengths in %
// outside gradients). `whole` is the raster's own size.
std::optional<std::string> SvgBand(const std::string& svg, RasterSize size, int y0, int y1, RasterSize& whole);

// Rasterises SVG text in memory at `size`, scaled to fit; nullptr (SDL's error set) if it fails.
SDL_Surface* RasteriseSvg(const std::string& svg, RasterSize size);

// How many bands a raster of this size is made in.
int BandsFor(RasterSize size);

// A raster being made. Jobs start when it is made; Get waits for them, running here any
// band that no worker has taken yet.
class RasterJob {
public:
    RasterJob() = default;
    static RasterJob Start(engine::WorkerPool& pool, const std::string& file, RasterSize size,
                           std::shared_ptr<std::atomic<bool>> cancelled, const std::string& cacheFolder);
    bool Valid() const { return state_ != nullptr; }
    bool Ready() const;
    // The raster (the caller frees it), or nullptr when the file could not be read or drawn.
    // Call once. One read from the cache shows the cache file's pixels as mapped by this job:
    // it is to be used and freed before the job goes.
    SDL_Surface* Get();
    // Warnings made on the workers (a damaged cache file), for the main thread to log.
    std::vector<std::string> TakeWarnings();
    // Whether the raster just taken should be written to the cache, and where.
    bool ShouldCache() const;
    std::string CacheFile() const;
    std::uint64_t CacheKey() const;

private:
    struct State;
    std::shared_ptr<State> state_;
    std::vector<engine::Job<bool>> bands_;
};

// The cache folder holds at most this much; the entries used longest ago go first.
constexpr std::uint64_t kRasterCacheBytes = 256ull << 20;

// Writes `surface` (RGBA32) to `file` as the cache entry of the raster `key`, through a
// temporary file, then drops the oldest entries of its folder beyond `folderBytes`. False if
// it could not be written (a cache is only a help: nothing else depends on it).
bool WriteCachedRaster(const std::string& file, std::uint64_t key, const SDL_Surface* surface,
                       std::uint64_t folderBytes);

// The cache key of a picture's content at a raster size.
std::uint64_t RasterKey(const std::string& content, RasterSize size);

}  // namespace sdlback
