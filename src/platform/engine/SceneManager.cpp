#include "platform/engine/SceneManager.h"

#include <filesystem>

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
    return true;
}

}  // namespace engine
