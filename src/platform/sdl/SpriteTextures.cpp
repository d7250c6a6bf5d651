#include "platform/sdl/SpriteTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>

#include "platform/engine/Log.h"

namespace sdlback {

namespace {
constexpr float kMinLevel = 1.0f / 16.0f;
constexpr float kMaxLevel = 4.0f;
constexpr float kStepsPerOctave = 4.0f;
constexpr int kMaxSide = 4096;
constexpr std::uint64_t kSweepFrames = 120;
constexpr std::uint64_t kKeepFrames = 3600;
constexpr std::uint64_t kRecentFrames = 180;
// After a change of scene or screen, the frames the new one is drawn before what it did not
// draw goes.
constexpr std::uint64_t kSettleFrames = 30;

// The quarter octave at or below `scale`, within the levels kept.
float Level(float scale) {
    if (!(scale > 0)) return 1.0f;
    float level = std::exp2(std::floor(std::log2(scale) * kStepsPerOctave + 1e-3f) / kStepsPerOctave);
    return std::clamp(level, kMinLevel, kMaxLevel);
}

bool IsBitmap(const std::string& file) {
    std::string lower = file;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.ends_with(".png");
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

int Side(const std::tuple<std::string, int, int>& key) { return std::get<1>(key) * std::get<2>(key); }
}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, engine::WorkerPool& pool) : renderer_(renderer), pool_(pool) {}

SpriteTextures::~SpriteTextures() {
    cancelled_->store(true);
    Clear();
}

void SpriteTextures::Clear() {
    for (auto& [key, e] : entries_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
        if (e.raster.Valid())
            if (SDL_Surface* s = e.raster.Get()) SDL_FreeSurface(s);
    }
    entries_.clear();
    bytes_ = 0;
}

void SpriteTextures::Release(std::map<Key, Entry>::iterator it) {
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    bytes_ -= it->second.bytes;
    released_ += it->second.bytes;
    entries_.erase(it);
}

// Pictures with a raster on its way: another raster of one is what it is drawn from meanwhile.
std::set<std::string> SpriteTextures::BeingMade() const {
    std::set<std::string> files;
    for (const auto& [key, e] : entries_)
        if (!e.texture && e.raster.Valid()) files.insert(std::get<0>(key));
    return files;
}

void SpriteTextures::KeepWithinBudget() {
    if (bytes_ <= budget_) return;
    std::set<std::string> beingMade = BeingMade();
    std::vector<std::map<Key, Entry>::iterator> old;
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        const Entry& e = it->second;
        if (beingMade.count(std::get<0>(it->first))) continue;
        // What was made ready for a screen not shown yet stays until it has been shown, or for
        // a minute at most.
        bool waiting = e.keep && frame_ - e.drawnAt < kKeepFrames;
        // Nor does anything the scene shown drew in the last seconds: a picture that comes and
        // goes (an animation's frames) must not be made again and again.
        bool recent = frame_ - e.drawnAt <= kRecentFrames && e.scene == scene_;
        if (e.texture && !waiting && !recent) old.push_back(it);
    }
    std::sort(old.begin(), old.end(), [](auto a, auto b) { return a->second.drawnAt < b->second.drawnAt; });
    for (auto it : old) {
        if (bytes_ <= budget_) break;
        Release(it);
    }
}

void SpriteTextures::SceneChanged() {
    ++scene_;
    releaseAt_ = frame_ + kSettleFrames;
}

// Pictures the scene or screen shown now has not drawn, and that wait for no screen to come.
// Those made ready before the screen just left was shown were for that one.
void SpriteTextures::ReleaseLeftBehind() {
    std::set<std::string> beingMade = BeingMade();
    for (auto it = entries_.begin(); it != entries_.end();) {
        const Entry& e = it->second;
        bool waiting = e.keep && frame_ - e.drawnAt < kKeepFrames && e.preparedIn + 1 >= scene_;
        auto next = std::next(it);
        if (e.texture && !waiting && e.scene != scene_ && !beingMade.count(std::get<0>(it->first))) Release(it);
        it = next;
    }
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

SpriteTextures::Entry& SpriteTextures::Start(const Key& key, const std::string& path) {
    Entry& e = entries_[key];
    e.path = path;
    RasterSize size{std::get<1>(key), std::get<2>(key)};
    e.raster = RasterJob::Start(pool_, std::get<0>(key), size, cancelled_, cacheFolder_);
    return e;
}

SDL_Texture* SpriteTextures::Finish(const Key& key, Entry& e) {
    if (e.texture || !e.raster.Valid()) return e.texture;
    SDL_Surface* surface = e.raster.Get();
    for (const std::string& warning : e.raster.TakeWarnings()) engine::Log::Warning(warning);
    e.texture = surface ? MakeTexture(renderer_, surface) : nullptr;
    if (e.texture) {
        e.bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
        bytes_ += e.bytes;
    }
    if (surface && e.texture && e.raster.ShouldCache()) {
        // Kept for the next start, written behind the frames; the writer lets go of the pixels.
        pool_.Run([surface, file = e.raster.CacheFile(), key = e.raster.CacheKey()] {
            WriteCachedRaster(file, key, surface, kRasterCacheBytes);
            SDL_FreeSurface(surface);
            return 0;
        });
    } else if (surface) {
        SDL_FreeSurface(surface);
    }
    e.raster = {};
    if (!e.texture) {
        const std::string& file = std::get<0>(key);
        engine::Log::Warning("Sprite " + e.path + " could not be drawn (" + file + "): " +
                             (surface ? SDL_GetError() : "the picture could not be rasterised"));
        failed_.insert(file);
        entries_.erase(key);
        return nullptr;
    }
    return e.texture;
}

SDL_Texture* SpriteTextures::StandIn(const std::string& file) const {
    SDL_Texture* best = nullptr;
    int bestSide = -1;
    for (auto it = entries_.lower_bound({file, 0, 0}); it != entries_.end() && std::get<0>(it->first) == file; ++it)
        if (it->second.texture && Side(it->first) > bestSide) best = it->second.texture, bestSide = Side(it->first);
    return best;
}

// A picture drawn a little smaller than a raster it has (a press, a shrinking pulse) is drawn
// from that raster rather than rasterised again.
SpriteTextures::Entry* SpriteTextures::Larger(const std::string& file, RasterSize size) {
    for (auto it = entries_.lower_bound({file, 0, 0}); it != entries_.end() && std::get<0>(it->first) == file; ++it) {
        int w = std::get<1>(it->first), h = std::get<2>(it->first);
        if (it->second.texture && w >= size.w && h >= size.h && w * 2 <= size.w * 3 && h * 2 <= size.h * 3)
            return &it->second;
    }
    return nullptr;
}

SDL_Texture* SpriteTextures::LoadBitmap(const engine::SpriteAsset& sprite) {
    Key key{sprite.fullPath, 0, 0};
    auto it = entries_.find(key);
    if (it != entries_.end()) return it->second.texture;
    SDL_Surface* s = IMG_Load(sprite.fullPath.c_str());
    SDL_Texture* t = s ? MakeTexture(renderer_, s) : nullptr;
    if (s) SDL_FreeSurface(s);
    if (!t) {
        engine::Log::Warning("Sprite " + sprite.path + " could not be drawn (" + sprite.fullPath + "): " + SDL_GetError());
        failed_.insert(sprite.fullPath);
        return nullptr;
    }
    Entry& e = entries_[key];
    e.path = sprite.path;
    e.texture = t;
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    e.bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    bytes_ += e.bytes;
    return t;
}

SDL_Texture* SpriteTextures::Get(const engine::SpriteAsset& sprite, engine::Vec2 onScreen, int screenHeight) {
    const std::string& file = sprite.fullPath;
    if (failed_.count(file)) return nullptr;
    if (IsBitmap(file)) {
        SDL_Texture* t = LoadBitmap(sprite);
        if (t) Drawn(entries_[{file, 0, 0}]);
        return t;
    }
    RasterSize size = RasterSizeFor(sprite.size, onScreen, screenHeight);
    Key key{file, size.w, size.h};
    auto it = entries_.find(key);
    if (it == entries_.end())
        if (Entry* larger = Larger(file, size)) {
            Drawn(*larger);
            return larger->texture;
        }
    Entry& e = it != entries_.end() ? it->second : Start(key, sprite.path);
    Drawn(e);
    e.keep = false;
    if (e.texture) return e.texture;
    if (!waitForExact_ && !e.raster.Ready())
        if (SDL_Texture* other = StandIn(file)) return other;
    if (waitForExact_) return Finish(key, e);
    // A window should never get here for a scene or screen that was prepared.
    auto start = std::chrono::steady_clock::now();
    SDL_Texture* t = Finish(key, e);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    engine::Log::Info("Sprite " + sprite.path + " was drawn before it was ready: waited " + std::to_string(std::lround(ms)) +
                      " ms for its " + std::to_string(size.w) + "x" + std::to_string(size.h) + " raster");
    return t;
}

void SpriteTextures::Prepare(const std::vector<engine::SpriteWant>& wants, int screenHeight) {
    if (!prepares_) return;
    for (const engine::SpriteWant& w : wants) {
        if (IsBitmap(w.fullPath) || failed_.count(w.fullPath)) continue;
        RasterSize size = RasterSizeFor(w.size, w.onScreen, screenHeight);
        Key key{w.fullPath, size.w, size.h};
        auto it = entries_.find(key);
        if (it == entries_.end()) {
            Entry& e = Start(key, w.path);
            e.keep = true;
            e.drawnAt = frame_;
            e.preparedIn = scene_;
        } else {
            it->second.drawnAt = std::max(it->second.drawnAt, frame_);  // about to be shown: keep it
            it->second.keep = true;
            it->second.preparedIn = scene_;
        }
    }
}

void SpriteTextures::Upload(double seconds) {
    auto start = std::chrono::steady_clock::now();
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto next = std::next(it);
        if (!it->second.texture && it->second.raster.Ready()) {
            Finish(it->first, it->second);
            if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= seconds) break;
        }
        it = next;
    }
    KeepWithinBudget();
}

void SpriteTextures::Finish() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto next = std::next(it);
        Finish(it->first, it->second);
        it = next;
    }
}

void SpriteTextures::Tick() {
    ++frame_;
    if (releaseAt_ != 0 && frame_ >= releaseAt_) {
        releaseAt_ = 0;
        ReleaseLeftBehind();
    }
    if (frame_ % kSweepFrames == 0) Sweep(kSweepFrames);
}

void SpriteTextures::Sweep(std::uint64_t frames) {
    // A picture drawn at another size since keeps only that raster; its last one always stays,
    // so showing it again never waits for a raster.
    std::map<std::string, std::uint64_t> newest;
    for (auto& [key, e] : entries_)
        if (e.texture) newest[std::get<0>(key)] = std::max(newest[std::get<0>(key)], e.drawnAt);
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = it->second;
        bool superseded = e.texture && !e.keep && frame_ - e.drawnAt > frames && newest[std::get<0>(it->first)] > e.drawnAt;
        if (superseded) {
            auto gone = it++;
            Release(gone);
        } else {
            ++it;
        }
    }
}

std::size_t SpriteTextures::Count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](auto& kv) { return kv.second.texture; }));
}

std::size_t SpriteTextures::Pending() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](auto& kv) { return !kv.second.texture; }));
}

bool SpriteTextures::Has(const std::string& file, RasterSize size) const {
    auto it = entries_.find({file, size.w, size.h});
    return it != entries_.end() && it->second.texture;
}

}  // namespace sdlback
