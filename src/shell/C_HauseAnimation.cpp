/*
 * Runs three looping sequences over the house: drifting clouds, smoke frames and the butterfly's
 * flight. f_Init sets _activ before starting them, because the cloud and smoke loops test the flag
 * before their first pass and would end there if it were false. Both loops advance by delta time,
 * which keeps their pace independent of the frame rate. The butterfly flies one pass, rests for a
 * random time and then starts its own successor.
 */
#include "shell/C_HauseAnimation.h"

#include <cstddef>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"

namespace {
constexpr float kCloudSpeed = 0.3f;
// Serves both edges: a cloud past 2.3 in local x comes back at -2.3.
constexpr float kCloudWrapX = 2.3f;
constexpr float kSmokeFramesPerSecond = 6;
constexpr float kButterflySpeed = 0.1f;  // a flight takes 10 s
}  // namespace

void C_HauseAnimation::f_Init() {
    _activ = true;
    StartSequence("IEClaudMover", IEClaudMover());
    StartSequence("IEButterflay", IEButterflay());
    StartSequence("IESmoke", IESmoke());
}

void C_HauseAnimation::f_DoneWork() {
    _activ = false;
    StopAllSequences();
}

void C_HauseAnimation::f_Butterflay() { StartSequence("IEButterflay", IEButterflay()); }

engine::Sequence C_HauseAnimation::IEClaudMover() {
    // Unset entries are reported once here, because MoveClouds skips them silently on every frame.
    for (std::size_t i = 0; i < mh_claud.size(); ++i)
        if (!mh_claud[i])
            engine::Log::Error("C_HauseAnimation.IEClaudMover: " + gameObject().Path() + ": mh_claud[" +
                               std::to_string(i) + "] is not set");
    while (_activ) {
        MoveClouds(kCloudSpeed * engine::Time::DeltaTime());
        co_await engine::NextFrame{};
    }
}

engine::Sequence C_HauseAnimation::IESmoke() {
    if (!ms_smokeSpriteRenderer || ms_smokeSprite.empty()) {
        engine::Log::Error("C_HauseAnimation.IESmoke: " + gameObject().Path() +
                           ": needs ms_smokeSpriteRenderer and at least one frame in ms_smokeSprite");
        co_return;
    }
    float counter = 0;
    while (_activ) {
        counter += engine::Time::DeltaTime() * kSmokeFramesPerSecond;
        // The wrap comes before drawing so that the index stays below the frame count. With 4
        // frames, 3.95 + 0.1 = 4.05 becomes 0.
        if (counter >= static_cast<float>(ms_smokeSprite.size())) counter = 0;
        ShowSmokeFrame(counter);
        co_await engine::NextFrame{};
    }
}

// Runs until the component's sequences are stopped; _activ does not end it.
engine::Sequence C_HauseAnimation::IEButterflay() {
    if (!mh_butterfly) {
        engine::Log::Error("C_HauseAnimation.IEButterflay: " + gameObject().Path() + ": mh_butterfly is not set");
        co_return;
    }
    float step = 0;
    while (step < 1) {
        // The step grows before the curves are read, so the last point can lie slightly past 1.
        step += engine::Time::DeltaTime() * kButterflySpeed;
        mh_butterfly->transform.localPosition = {ac_butterflayX.Evaluate(step), ac_butterflayY.Evaluate(step), -2};
        co_await engine::NextFrame{};
    }
    co_await engine::WaitSeconds{static_cast<double>(engine::Random::Range(2, 6))};
    StartSequence("IEButterflay", IEButterflay());
}

// Each cloud drifts along its own x axis; one past the right edge comes back on the left at a
// new height in the same frame.
void C_HauseAnimation::MoveClouds(float distance) {
    // The move is made in world space, while the wrap below tests and sets the position relative
    // to the parent.
    for (engine::GameObject* cloud : mh_claud)
        if (cloud) cloud->transform.SetPosition(cloud->transform.Position() + cloud->transform.Right() * distance);
    for (engine::GameObject* cloud : mh_claud)
        if (cloud && cloud->transform.localPosition.x > kCloudWrapX)
            cloud->transform.localPosition = {-kCloudWrapX, engine::Random::Range(-0.08f, 0.7f), -0.1f};
}

void C_HauseAnimation::ShowSmokeFrame(float counter) {
    // The cast drops the fraction, so 2.9 shows frame 2. IESmoke has already checked the renderer
    // and kept the counter in range.
    ms_smokeSpriteRenderer->sprite = ms_smokeSprite[static_cast<std::size_t>(counter)];
}

TIDY_COMPONENT(C_HauseAnimation);
