#pragma once
// Sprite pictures as textures. An SVG is rasterised lazily, the first time it is drawn at a
// size, at the window's pixels per unit (window height / 2) times the sprite's world size,
// times a power of two that covers how large it is drawn now, so scaled-up art stays crisp and
// an animated scale reuses a few rasters. PNGs are loaded once at their own size. A scene's
// pictures can be prepared up front, rasterised in parallel, so its first frame comes quickly.

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/Assets.h"
#include "platform/engine/Math.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace sdlback {

struct RasterSize {
    int w = 0, h = 0;
    bool operator==(const RasterSize&) const = default;
};

class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The texture for the whole picture drawn `onScreen` pixels large; nullptr (and one
    // warning) when the file cannot be read.
    SDL_Texture* Get(const engine::SpriteAsset& sprite, engine::Vec2 onScreen, int screenHeight);

    struct Want {
        const engine::SpriteAsset* sprite;
        engine::Vec2 onScreen;
    };
    // Rasterises what is not cached yet on several threads; the uploads happen on this one.
    void Prepare(const std::vector<Want>& wants, int screenHeight);

    // The raster size of a picture of `worldSize` units drawn `onScreen` pixels large.
    static RasterSize RasterSizeFor(engine::Vec2 worldSize, engine::Vec2 onScreen, int screenHeight);

    std::size_t Count() const { return textures_.size(); }
    bool Has(const std::string& file, RasterSize size) const { return textures_.count({file, size.w, size.h}) != 0; }
    void Clear();  // after the renderer's textures are lost

private:
    SDL_Texture* LoadBitmap(const std::string& file);
    void Keep(const engine::SpriteAsset& sprite, RasterSize size, SDL_Surface* surface);

    using Key = std::tuple<std::string, int, int>;  // file, raster width, height (0, 0 for PNG)
    SDL_Renderer* renderer_;
    std::map<Key, SDL_Texture*> textures_;
    std::set<std::string> failed_;
};

}  // namespace sdlback
