#pragma once
// A small engine for tests: a camera at the origin, a fixed frame time, pointer input at world
// points and the log lines of the run.

#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Time.h"

namespace testing_support {

class Harness {
public:
    explicit Harness(engine::EngineConfig config = DefaultConfig());
    static engine::EngineConfig DefaultConfig();

    engine::Engine engine;
    engine::LogCapture log;
    engine::Camera* camera = nullptr;
    float dt = 0.02f;

    // Builds a scene from JSON text (or a file under the asset root); fails the test on error.
    engine::SceneLoadResult LoadText(const std::string& json, const std::string& virtualPath = "test.json");
    engine::SceneLoadResult LoadFile(const std::string& path);
    engine::GameObject* Find(const std::string& path) const { return engine.Find(path); }

    void Step(int frames = 1);
    void StepSeconds(double seconds);  // whole frames until that much game time has passed
    template <class Pred>
    bool StepUntil(Pred pred, double maxSeconds) {
        double until = engine::Time::Now() + maxSeconds;
        while (!pred()) {
            if (engine::Time::Now() >= until) return false;
            Step();
        }
        return true;
    }

    // Pointer input at world points; each queues events for the next frame (Step runs it).
    engine::Vec2 ToScreen(engine::Vec3 world) const;  // backend pixels, origin top left
    void Press(engine::Vec3 world);
    void MoveTo(engine::Vec3 world);
    void Release();
    void Tap(engine::Vec3 world);  // press, one frame, release, one frame

    bool Logged(const std::string& line) const { return log.Contains(line); }

private:
    engine::Vec2 last_{};
};

}  // namespace testing_support
