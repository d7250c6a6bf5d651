#pragma once
// The shipped game scene for the tests of one level: stand-in SDKs, a sound backend, the scene
// loaded and started, the level entered and left through the game flow, pointer input at world
// points and the scripted player played through the finger alone.
//
//   class FridgeLevel : public ::testing::Test {
//   protected:
//       testing_support::LevelRig rig_{testing_support::LevelSetup().Seed(7).DecodedAudio()};
//   };

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "shell/E_Level.h"
#include "support/Fakes.h"
#include "support/Harness.h"
#include "support/SdkFakes.h"
#include "support/ScreenShapes.h"

class C_GameMananger;

namespace sdlback {
class SilentAudio;
}  // namespace sdlback

namespace testing_support {

// Press on the mover, carry it over three frames, let go at `to` (`whileHeld` runs just before
// the release); Carry then lets the flight end.
void Drop(Harness& h, const engine::Component& mover, engine::Vec3 to, const std::function<void()>& whileHeld = {});
void Carry(Harness& h, const engine::Component& mover, engine::Vec3 to);

// How a level's tests want the game scene: by default no seed, frames of 0.02 s, and sound
// recorded by a FakeAudio that loads only the clips given a length.
//   LevelSetup().Seed(7).DecodedAudio()       LevelSetup().Clip("Saund/Room/Shoes/Drop", 0.3)
struct LevelSetup {
    std::optional<std::uint64_t> seed;  // engine::Random, before the scene loads
    float dt = 0.02f;                   // game seconds a frame
    bool decodedAudio = false;          // the clips' own lengths, as a headless run has them; nothing kept
    std::map<std::string, double> clipLengths;  // clip path -> seconds, for the recorded sound
    int screenWidth = 0, screenHeight = 0;      // pixels, seen through the game's camera; 0: 1280 x 720

    LevelSetup& Seed(std::uint64_t s) {
        seed = s;
        return *this;
    }
    LevelSetup& FrameTime(float seconds) {
        dt = seconds;
        return *this;
    }
    LevelSetup& DecodedAudio() {
        decodedAudio = true;
        return *this;
    }
    LevelSetup& Clip(const std::string& path, double seconds) {
        clipLengths[path] = seconds;
        return *this;
    }
    LevelSetup& Screen(int width, int height) {
        screenWidth = width;
        screenHeight = height;
        return *this;
    }
    LevelSetup& Clips(const std::map<std::string, double>& lengths) {
        for (const auto& [path, seconds] : lengths) Clip(path, seconds);
        return *this;
    }
};

class LevelRig {
public:
    explicit LevelRig(LevelSetup setup);
    LevelRig() : LevelRig(LevelSetup()) {}
    ~LevelRig();
    LevelRig(const LevelRig&) = delete;
    LevelRig& operator=(const LevelRig&) = delete;

    // The scene loaded, started one frame, and its game manager found.
    bool Loaded() const { return gm_ != nullptr; }
    C_GameMananger* gm() const { return gm_; }
    Harness& h() const { return *h_; }
    engine::Engine& engine() const { return h_->engine; }
    const FakeAudio& audio() const { return audio_; }

    engine::GameObject* Find(const std::string& path) const;  // fails the test when missing
    template <class T>
    T* Get(const std::string& path) const {
        engine::GameObject* o = Find(path);
        T* c = o ? o->GetComponent<T>() : nullptr;
        if (o && !c) ADD_FAILURE() << path << " lacks the component the test needs";
        return c;
    }
    // The manager on the level's group object, e.g. Manager<C_FridgeMananger>("Levels/fridge").
    template <class M>
    M* Manager(const char* groupPath) const {
        return Get<M>(groupPath);
    }

    // Through the game flow into the level and back to the house; false (and a failure) when
    // the switch never ends or lands elsewhere.
    bool Enter(E_Level level);
    bool Leave();
    bool Switching() const;

    void Step(int frames = 1) { h_->Step(frames); }
    void StepSeconds(double seconds) { h_->StepSeconds(seconds); }
    template <class Pred>
    bool StepUntil(Pred pred, double maxSeconds) {
        return h_->StepUntil(pred, maxSeconds);
    }

    // Pointer input at world points; each runs the frame that takes it.
    void Press(engine::Vec3 at);
    void MoveTo(engine::Vec3 at);
    void DragTo(engine::Vec3 from, engine::Vec3 to, int frames = 8);  // evenly, a frame a move
    void Release();                 // where the finger last was
    void Release(engine::Vec3 at);  // exactly there
    void Tap(engine::Vec3 at) { h_->Tap(at); }
    void Drop(const engine::Component& mover, engine::Vec3 to, const std::function<void()>& whileHeld = {}) {
        testing_support::Drop(*h_, mover, to, whileHeld);
    }
    void Carry(const engine::Component& mover, engine::Vec3 to) { testing_support::Carry(*h_, mover, to); }

    // Plays so far of the clips whose path contains `clipPart` (recorded sound only).
    long Plays(const std::string& clipPart) const;

    // The game on `shape`: the screen's size, and the banner's strip while it shows.
    void ShowOn(const ScreenShape& shape);
    // A press and a release at a screen pixel (origin top left), each in a frame of its own.
    void TapPixel(engine::Vec2 pixel);

    // The return button's shape where it stands once slid in, on the screen as laid out now.
    engine::Rect WayHome() const;
    // Nothing of `places` (asked again after each layout) lies under the slid-in return button
    // on any supported screen.
    void ExpectClearOfTheWayHome(const std::function<std::vector<Shown>()>& places);

    // The level's scripted player, fed to the engine through the finger alone, a frame at a
    // time; true once it says it is done within `maxFrames` (or, when `until` is given, as
    // soon as `until` holds after a frame).
    bool RunStrategy(E_Level level, int maxFrames, const std::function<bool()>& until = {});

private:
    void UseTheGameCamera();

    FakeSdks sdks_;  // before the engine, which goes first
    FakeAudio audio_;
    std::unique_ptr<sdlback::SilentAudio> decoded_;
    std::unique_ptr<Harness> h_;
    C_GameMananger* gm_ = nullptr;
};

// A counting level ends when a placement brings its count to exactly 0 and at no other value:
// `level` is its manager, with `_count`, `AddCount()` and the end sequence `endSequence`.
template <class Level>
void ExpectOnlyExactlyZeroEnds(Level& level, const char* endSequence = "IEDone") {
    struct Case {
        int count;
        bool ends;
    };
    for (Case c : {Case{3, false}, Case{2, false}, Case{1, true}, Case{0, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.count);
        level.StopSequence(endSequence);
        level._count = c.count;
        level.AddCount();
        EXPECT_EQ(level._count, c.count - 1);
        EXPECT_EQ(level.IsRunning(endSequence), c.ends);
    }
}

}  // namespace testing_support
