#pragma once
// Scenes by build number (0 the loading scene, 1 the game scene). A load asked for during a
// frame takes effect at the end of it: every object not marked to survive is removed, then the
// scene file is built.

#include <map>
#include <string>

namespace engine {

class Engine;

class SceneManager {
public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}

    void Register(int buildIndex, std::string path);
    bool Has(int buildIndex) const { return scenes_.count(buildIndex) != 0; }

    static void LoadScene(int buildIndex);  // on the current engine, at the end of the frame
    void RequestLoad(int buildIndex);
    int ActiveScene() const { return active_; }
    // The active scene file's name without folder and extension ("" before the first load).
    std::string ActiveSceneName() const;
    bool LoadPending() const { return pending_ >= 0; }

    // Performs a pending load; true when a scene was loaded. Called by the frame loop.
    bool ApplyPending();
    // Loads at once (start-up and tests); false and an error in the log if the scene is bad.
    bool LoadNow(int buildIndex);

private:
    Engine& engine_;
    std::map<int, std::string> scenes_;
    int active_ = -1;
    int pending_ = -1;
};

}  // namespace engine
