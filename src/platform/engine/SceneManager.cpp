/*
 * Maps build numbers to scene files and swaps the engine's objects for those of another file. A
 * request only records a number; ApplyPending later hands it to LoadNow, which does the work.
 * Apart from that, Prepare reads a scene's files on a worker, and PollPreparation passes what was
 * found to the renderer and the audio backend. The two halves meet in jobs_, and a load does not
 * wait for them.
 */
#include "platform/engine/SceneManager.h"

#include <filesystem>
#include <set>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneLoader.h"

namespace engine {

void SceneManager::Register(int buildIndex, std::string path) { scenes_[buildIndex] = std::move(path); }

std::string SceneManager::ActiveSceneName() const {
    auto it = scenes_.find(active_);
    return it == scenes_.end() ? std::string() : std::filesystem::path(it->second).stem().string();
}

void SceneManager::LoadScene(int buildIndex) {
    if (Engine* e = Engine::Current()) e->Scenes().RequestLoad(buildIndex);
}

// The last valid request before ApplyPending wins; an unregistered number is logged and leaves an
// earlier request standing.
void SceneManager::RequestLoad(int buildIndex) {
    if (!Has(buildIndex)) {
        Log::Error("Scene " + std::to_string(buildIndex) + " is not in the build");
        return;
    }
    pending_ = buildIndex;
}

bool SceneManager::ApplyPending() {
    if (pending_ < 0) return false;
    int index = pending_;
    // Cleared before loading, so a scene that fails is not tried again on the next call and a
    // request made during the load is kept.
    pending_ = -1;
    return LoadNow(index);
}

bool SceneManager::LoadNow(int buildIndex) {
    auto it = scenes_.find(buildIndex);
    if (it == scenes_.end()) {
        Log::Error("Scene " + std::to_string(buildIndex) + " is not in the build");
        return false;
    }
    engine_.DestroyAllExceptPersistent();
    SceneLoadResult r = SceneLoader(engine_).LoadFile(it->second);
    if (!r.ok) {
        Log::Error(r.error);
        return false;
    }
    active_ = buildIndex;
    ++loads_;
    if (IRenderer* renderer = engine_.Renderer()) renderer->SceneChanged();
    return true;
}

SceneManager::~SceneManager() {
    // Raised before the wait, so jobs not yet begun return empty. The wait itself is needed
    // because the jobs hold a reference to the engine's assets.
    stopping_->store(true);
    for (auto& j : jobs_) j.Get();
}

void SceneManager::Prepare(int buildIndex) {
    auto it = scenes_.find(buildIndex);
    if (it == scenes_.end()) return;
    jobs_.push_back(WorkerPool::Shared().Run([&assets = engine_.assets(), path = it->second, stopping = stopping_] {
        Found found;
        if (stopping->load()) return found;
        SceneAssets listed = SceneLoader::ListAssets(assets, path);
        std::set<std::pair<std::string, std::pair<float, float>>> seen;
        for (const SceneSprite& s : listed.sprites) {
            // The same picture at the same scale is listed once; at scales 1 and 2 it is listed
            // twice, since its size on screen differs.
            if (!s.shown || !seen.insert({s.path, {s.scale.x, s.scale.y}}).second) continue;
            std::string full = assets.Resolve(s.path), problem;
            Vec2 size;
            if (Assets::ReadSpriteFile(full, size, problem)) found.sprites.push_back({s.path, full, size, s.scale});
        }
        std::set<std::string> clips;
        for (const std::string& c : listed.clips)
            if (std::string file = assets.FindClipFile(c); !file.empty() && clips.insert(file).second)
                found.clipFiles.push_back(file);
        return found;
    }));
}

void SceneManager::PollPreparation() {
    // Results are handed over in the order of the Prepare calls; a finished job waits behind an
    // unfinished earlier one.
    while (!jobs_.empty() && jobs_.front().Ready()) {
        Found found = jobs_.front().Get();
        jobs_.erase(jobs_.begin());
        Camera* cam = engine_.MainCamera();
        // Without a camera, a screen 1080 pixels high gives 540 pixels per unit; a sprite of width
        // 2 at scale 1.5 then gets 2 * 1.5 * 540 = 1620 pixels.
        float ppu = cam ? cam->PixelsPerUnit() : static_cast<float>(engine_.ScreenHeight()) * 0.5f;
        for (SpriteWant& w : found.sprites) w.onScreen = {w.size.x * w.onScreen.x * ppu, w.size.y * w.onScreen.y * ppu};
        if (IRenderer* r = engine_.Renderer()) r->Prepare(found.sprites);
        if (IAudioBackend* a = engine_.Audio()) a->Prepare(found.clipFiles);
    }
}

}  // namespace engine
