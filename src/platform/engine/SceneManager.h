#pragma once
// Scenes by build number (0 the loading scene, 1 the game scene). A load asked for during a
// frame takes effect at the end of it: every object not marked to survive is removed, then the
// scene file is built.

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Backend.h"
#include "platform/engine/WorkerPool.h"

namespace engine {

class Engine;

class SceneManager {
public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}
    ~SceneManager();  // waits for a preparation under way
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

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
    int LoadCount() const { return loads_; }

    // Reads a scene's files on a worker thread and, once read, has the renderer and the audio
    // backend make ready in the background the pictures it shows as it opens and every sound
    // it names, so that loading it later only binds what is ready. Screens that start switched
    // off are left for Engine::PrepareToShow. Changes nothing the game sees.
    void Prepare(int buildIndex);
    // Hands a finished read to the backends; the frame loop calls it.
    void PollPreparation();
    bool Preparing() const { return !jobs_.empty(); }

private:
    Engine& engine_;
    std::map<int, std::string> scenes_;
    struct Found {
        std::vector<SpriteWant> sprites;  // onScreen holds the world scale until the camera is known
        std::vector<std::string> clipFiles;
    };
    std::vector<Job<Found>> jobs_;
    // Set as the manager goes: a read not started by then is not made.
    std::shared_ptr<std::atomic<bool>> stopping_ = std::make_shared<std::atomic<bool>>(false);
    int active_ = -1;
    int pending_ = -1;
    int loads_ = 0;
};

}  // namespace engine
