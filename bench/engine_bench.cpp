// Engine costs without a backend: one frame of a busy scene, ray casts, sequence overhead.
#include <benchmark/benchmark.h>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/MotionCurve.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

using namespace engine;

namespace {

// A component with a per-frame step, like the game's controllers.
class Bobber : public Component {
public:
    // Running sum of frame times. The height is set from it outright rather than added to, so y
    // grows by 0.01 per unit of time and doesn't swing back.
    float phase = 0;
    void Update() override {
        phase += Time::DeltaTime();
        transform().localPosition.y = 0.01f * phase;
    }
};

// A step-form movement along a curve that never ends, like a looping ambient animation.
class Mover : public Component {
public:
    MotionCurve curve = MotionCurve::EaseInOut(0, -1, 1, 1);
    Sequence IEMove() {
        for (;;) {
            // Half the frame time is added per pass, so with 0.016 frames a step is 0.008 and a
            // sweep takes about 125 frames before starting again at 0. The wait inside the loop
            // hands control back; without it the endless outer loop would never return.
            for (float step = 0; step < 1; step += Time::DeltaTime() * 0.5f) {
                transform().localPosition.x = curve.Evaluate(step);
                co_await NextFrame{};
            }
        }
    }
};

class Quick : public Component {
public:
    // The co_return is what makes this a coroutine, though it has nothing to wait for.
    Sequence IEDone() { co_return; }
    Sequence IEOneFrame() { co_await NextFrame{}; }
};

void BM_FrameUpdate500Objects50Sequences(benchmark::State& state) {
    Log::SetStderr(false);
    Engine e;
    e.CreateObject("Main Camera")->AddComponent<Camera>();
    for (int i = 0; i < 500; ++i) {
        GameObject* o = e.CreateObject("Object" + std::to_string(i));
        o->AddComponent<Bobber>();
        // Only the first 50 objects also get a sequence, so those move in x and y and the other
        // 450 in y alone.
        if (i < 50) {
            auto* m = o->AddComponent<Mover>();
            m->StartSequence("IEMove", m->IEMove());
        }
    }
    // One frame runs untimed, keeping first-frame work out of the figure.
    e.Frame(0.016f);
    for (auto _ : state) e.Frame(0.016f);
}
BENCHMARK(BM_FrameUpdate500Objects50Sequences)->Unit(benchmark::kMicrosecond);

void BM_Raycast200Shapes(benchmark::State& state) {
    Log::SetStderr(false);
    Engine e;
    // A fixed seed lays out the same boxes on each run, so figures can be compared.
    Random::Seed(7);
    for (int i = 0; i < 200; ++i) {
        GameObject* o = e.CreateObject("Box" + std::to_string(i));
        o->transform.localPosition = {Random::Range(-1.7f, 1.7f), Random::Range(-1.0f, 1.0f), Random::Range(-5.0f, 5.0f)};
        o->transform.SetLocalEulerAngles({0, 0, Random::Range(0.0f, 360.0f)});
        o->AddComponent<BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
    }
    RaycastHit hit;
    int hits = 0;
    float x = -1.7f;
    for (auto _ : state) {
        // The ray's x shifts before each cast, sweeping the boxes in roughly 262 casts before
        // wrapping to -1.7, so the figure averages hits and misses.
        x = x > 1.7f ? -1.7f : x + 0.013f;
        hits += Physics::Raycast({x, 0.1f, -10}, {0, 0, 1}, hit, 100) ? 1 : 0;
    }
    // Using the count keeps the compiler from discarding the casts' results.
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_Raycast200Shapes);

void BM_SequenceStartAndFinish(benchmark::State& state) {
    Log::SetStderr(false);
    Engine e;
    auto* q = e.CreateObject("Q")->AddComponent<Quick>();
    // No frame runs in this loop, so only creating and starting the sequence is timed.
    for (auto _ : state) q->StartSequence("IEDone", q->IEDone());
}
BENCHMARK(BM_SequenceStartAndFinish);

void BM_SequenceOneFrameWait(benchmark::State& state) {
    Log::SetStderr(false);
    Engine e;
    auto* q = e.CreateObject("Q")->AddComponent<Quick>();
    for (auto _ : state) {
        q->StartSequence("IEOneFrame", q->IEOneFrame());
        // The frame is timed together with the start, as the sequence waits for it.
        e.Frame(0.016f);
    }
}
BENCHMARK(BM_SequenceOneFrameWait);

}  // namespace
