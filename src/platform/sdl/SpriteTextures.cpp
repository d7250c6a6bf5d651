#include "platform/sdl/SpriteTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <thread>

#include "platform/engine/Log.h"

namespace sdlback {

namespace {
constexpr float kMinLevel = 1.0f / 16.0f;
constexpr float kMaxLevel = 4.0f;
constexpr int kMaxSide = 4096;

// The smallest power of two at or above `scale`, within the levels kept.
float Level(float scale) {
    if (!(scale > 0)) return 1.0f;
    float level = std::exp2(std::ceil(std::log2(scale) - 1e-3f));
    return std::clamp(level, kMinLevel, kMaxLevel);
}

bool IsBitmap(const std::string& file) {
    std::string lower = file;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.ends_with(".png");
}

// Pure CPU work on a surface of its own, so it may run on any thread.
SDL_Surface* Rasterise(const std::string& file, RasterSize size) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, size.w, size.h);
    SDL_RWclose(rw);
    return s;
}

SDL_Texture* Upload(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}
}  // namespace

SpriteTextures::~SpriteTextures() { Clear(); }

void SpriteTextures::Clear() {
    for (auto& [key, tex] : textures_)
        if (tex) SDL_DestroyTexture(tex);
    textures_.clear();
}

RasterSize SpriteTextures::RasterSizeFor(engine::Vec2 worldSize, engine::Vec2 onScreen, int screenHeight) {
    float ppu = static_cast<float>(std::max(screenHeight, 1)) * 0.5f;
    float bw = std::max(worldSize.x * ppu, 1e-3f), bh = std::max(worldSize.y * ppu, 1e-3f);
    // The larger axis decides, so a squash (a turn about y) keeps the raster it had.
    float level = Level(std::max(onScreen.x / bw, onScreen.y / bh));
    float w = bw * level, h = bh * level;
    float fit = std::min(1.0f, static_cast<float>(kMaxSide) / std::max(w, h));
    return {std::max(1, static_cast<int>(std::ceil(w * fit - 1e-3f))),
            std::max(1, static_cast<int>(std::ceil(h * fit - 1e-3f)))};
}

SDL_Texture* SpriteTextures::Get(const engine::SpriteAsset& sprite, engine::Vec2 onScreen, int screenHeight) {
    const std::string& file = sprite.fullPath;
    if (failed_.count(file)) return nullptr;
    bool bitmap = IsBitmap(file);
    RasterSize size = bitmap ? RasterSize{} : RasterSizeFor(sprite.size, onScreen, screenHeight);
    Key key{file, size.w, size.h};
    auto it = textures_.find(key);
    if (it != textures_.end()) return it->second;
    Keep(sprite, size, bitmap ? IMG_Load(file.c_str()) : Rasterise(file, size));
    it = textures_.find(key);
    return it != textures_.end() ? it->second : nullptr;
}

void SpriteTextures::Keep(const engine::SpriteAsset& sprite, RasterSize size, SDL_Surface* surface) {
    SDL_Texture* t = surface ? Upload(renderer_, surface) : nullptr;
    if (!t) {
        engine::Log::Warning("Sprite " + sprite.path + " could not be drawn (" + sprite.fullPath +
                             "): " + SDL_GetError());
        failed_.insert(sprite.fullPath);
        return;
    }
    textures_[{sprite.fullPath, size.w, size.h}] = t;
}

void SpriteTextures::Prepare(const std::vector<Want>& wants, int screenHeight) {
    struct Job {
        const engine::SpriteAsset* sprite;
        RasterSize size;
        SDL_Surface* surface = nullptr;
    };
    std::vector<Job> jobs;
    std::set<Key> queued;
    for (const Want& w : wants) {
        const std::string& file = w.sprite->fullPath;
        if (IsBitmap(file) || failed_.count(file)) continue;
        RasterSize size = RasterSizeFor(w.sprite->size, w.onScreen, screenHeight);
        Key key{file, size.w, size.h};
        if (!textures_.count(key) && queued.insert(key).second) jobs.push_back({w.sprite, size});
    }
    std::atomic<std::size_t> next{0};
    auto work = [&jobs, &next] {
        for (std::size_t j; (j = next++) < jobs.size();)
            jobs[j].surface = Rasterise(jobs[j].sprite->fullPath, jobs[j].size);
    };
    std::size_t threads = std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), jobs.size());
    std::vector<std::thread> pool;
    for (std::size_t i = 1; i < threads; ++i) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    // Textures belong to the renderer's thread.
    for (Job& j : jobs) Keep(*j.sprite, j.size, j.surface);
}

}  // namespace sdlback
