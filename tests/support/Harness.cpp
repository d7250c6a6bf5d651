/*
 * Drives a real engine frame by frame for tests, with a camera made up front so that world points
 * can be turned into pointer positions. Pointer calls only queue events; a following step lets the
 * engine handle them.
 */
#include "support/Harness.h"

#include <gtest/gtest.h>

#include "platform/engine/Time.h"

namespace testing_support {

using namespace engine;

EngineConfig Harness::DefaultConfig() {
    EngineConfig c;
#ifdef TIDY_ASSETS
    c.assetRoot = TIDY_ASSETS;
#endif
    return c;
}

Harness::Harness(EngineConfig config) : engine(std::move(config)) {
    Log::SetStderr(false);
    GameObject* cam = engine.CreateObject("Main Camera");
    cam->transform.localPosition = {0, 0, -10};
    camera = cam->AddComponent<Camera>();
}

SceneLoadResult Harness::LoadText(const std::string& json, const std::string& virtualPath) {
    SceneLoadResult r = SceneLoader(engine).LoadText(json, virtualPath);
    // A failed expectation doesn't end the test, so the result is still returned to the caller.
    EXPECT_TRUE(r.ok) << r.error;
    return r;
}

SceneLoadResult Harness::LoadFile(const std::string& path) {
    SceneLoadResult r = SceneLoader(engine).LoadFile(path);
    EXPECT_TRUE(r.ok) << r.error;
    return r;
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine.Frame(dt);
}

// The small tolerance keeps rounding in the summed frame times from adding an extra frame.
void Harness::StepSeconds(double seconds) {
    double until = Time::Now() + seconds;
    while (Time::Now() + 1e-9 < until) Step();
}

Vec2 Harness::ToScreen(Vec3 world) const {
    Vec2 s = camera->WorldToScreenPoint(world);
    // Flips y to a top-left origin: on a 720-pixel-high screen, 700 becomes 20.
    return {s.x, static_cast<float>(engine.ScreenHeight()) - s.y};
}

void Harness::Press(Vec3 world) {
    last_ = ToScreen(world);
    engine.QueuePointer({PointerEvent::Kind::Down, last_.x, last_.y});
}

void Harness::MoveTo(Vec3 world) {
    last_ = ToScreen(world);
    engine.QueuePointer({PointerEvent::Kind::Move, last_.x, last_.y});
}

// Lifts at the last pressed or moved-to point.
void Harness::Release() { engine.QueuePointer({PointerEvent::Kind::Up, last_.x, last_.y}); }

void Harness::Tap(Vec3 world) {
    Press(world);
    Step();
    Release();
    Step();
}

}  // namespace testing_support
