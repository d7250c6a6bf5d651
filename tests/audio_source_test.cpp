/*
 * Checks when a sound source counts as playing and what it asks of the audio backend. The harness
 * steps an engine by fixed frames, and a fake backend records the voices started, the voices
 * stopped and the volumes set, so the tests compare those lists with the source's own answer. A
 * source reckons its end from the game clock and the clip's length, not from the backend, which is
 * why clips here need only a path and a length. The fake has to be created before the harness and
 * outlive it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Audio.h"
#include "support/Fakes.h"
#include "support/Harness.h"

using namespace engine;
using testing_support::FakeAudio;
using testing_support::Harness;

namespace {

// No sound data is loaded: the path identifies the clip in the fake's list of plays, and the
// length decides when it ends.
ClipRef Clip(const std::string& path, double seconds) {
    auto c = std::make_shared<AudioClip>();
    c->path = path;
    c->length = seconds;
    return c;
}

class AudioSourceTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order of declaration, so this has to stay above the
    // harness.
    FakeAudio audio;  // outlives the engine, whose shutdown stops the voices
    Harness h;        // frames of 0.02 s
    AudioSource* source = nullptr;

    AudioSourceTest() {
        h.engine.SetAudio(&audio);
        source = h.engine.CreateObject("Speaker")->AddComponent<AudioSource>();
        source->clip = Clip("sounds/Fx/pop", 1.0);
    }
};

TEST_F(AudioSourceTest, PlayingFollowsTheGameClockAndTheClipLength) {
    EXPECT_FALSE(source->isPlaying());
    // Starting at 0.06 s instead of 0 shows that the length is counted from Play and not from the
    // start of the clock.
    h.Step(3);
    source->Play();
    ASSERT_EQ(audio.plays.size(), 1u);
    EXPECT_EQ(audio.plays[0].clip, "sounds/Fx/pop");
    EXPECT_FALSE(audio.plays[0].loop);
    EXPECT_TRUE(source->isPlaying());
    h.Step(49);  // 0.98 s
    EXPECT_TRUE(source->isPlaying());
    // The 50th frame after Play brings the time to exactly the clip's 1.0 s, and that already
    // counts as finished.
    h.Step();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PausedTimeDoesNotCount) {
    h.engine.SetPaused(true);
    // 100 frames are 2 s, twice the clip's length. If paused time counted, the pause further down
    // would end the sound, and the 49 frames before it would not.
    h.Step(100);  // the real clock runs on, the game clock does not
    h.engine.SetPaused(false);
    source->Play();
    h.Step(49);
    EXPECT_TRUE(source->isPlaying());
    h.engine.SetPaused(true);
    h.Step(100);
    EXPECT_TRUE(source->isPlaying());
    h.engine.SetPaused(false);
    h.Step();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ALoopPlaysUntilStopped) {
    source->loop = true;
    source->Play();
    EXPECT_TRUE(audio.plays.at(0).loop);
    // 500 frames are 10 s, ten times the clip's length.
    h.Step(500);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // Comparing the whole list also shows that the voice was stopped once and not twice.
    EXPECT_EQ(audio.stops, (std::vector<int>{audio.plays[0].voice}));
}

TEST_F(AudioSourceTest, PlayAgainStopsTheVoiceItPlayedBefore) {
    source->Play();
    h.Step(10);
    source->Play();
    ASSERT_EQ(audio.plays.size(), 2u);
    EXPECT_EQ(audio.stops, (std::vector<int>{audio.plays[0].voice}));
    EXPECT_EQ(audio.SoundingCount(), 1);
    // This is 59 frames, or 1.18 s, after the first start but only 0.98 s after the second.
    h.Step(49);
    EXPECT_TRUE(source->isPlaying()) << "the length counts from the second start";
}

TEST_F(AudioSourceTest, AFinishedVoiceIsNotStoppedAgain) {
    source->Play();
    // 60 frames are 1.2 s, so the one-second clip has run out before Stop and the second Play are
    // called.
    h.Step(60);
    source->Stop();
    source->Play();
    EXPECT_TRUE(audio.stops.empty()) << "the backend may have given that voice to another sound";
}

TEST_F(AudioSourceTest, VolumeIsClampedAndReachesThePlayingVoice) {
    struct Case {
        float asked, kept;
    };
    // Values outside 0 to 1 go to the nearer end, and the ends themselves are kept as they are.
    const Case cases[] = {{0.4f, 0.4f}, {1.5f, 1}, {-0.2f, 0}, {1, 1}, {0, 0}};
    source->loop = true;
    source->Play();
    int voice = audio.plays[0].voice;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        source->SetVolume(c.asked);
        EXPECT_FLOAT_EQ(source->Volume(), c.kept);
        EXPECT_FLOAT_EQ(audio.volumes.at(voice), c.kept);
    }
    // Writing the field goes round SetVolume and its limits, so Play has to clamp the value again
    // before it reaches the backend.
    source->volume = 3;  // set directly, as a scene might
    source->Play();
    EXPECT_FLOAT_EQ(audio.plays.back().volume, 1);
}

TEST_F(AudioSourceTest, NoClipPlaysNothing) {
    source->clip = nullptr;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(audio.plays.empty());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsTheVoice) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; they get
        // the harness and the source as arguments.
        void (*end)(Harness&, AudioSource&);
    };
    const Case cases[] = {
        {"object switched off", [](Harness&, AudioSource& s) { s.gameObject().SetActive(false); }},
        {"source disabled", [](Harness&, AudioSource& s) { s.SetEnabled(false); }},
        {"object destroyed", [](Harness& hh, AudioSource& s) {
             // The frame after Destroy lets the engine carry out the removal before the stops are
             // checked.
             hh.engine.Destroy(&s.gameObject());
             hh.Step();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh backend and engine, since the ending before it has switched off
        // or destroyed its source. The backend again comes first so that it is destroyed last.
        FakeAudio fa;
        Harness hh;
        hh.engine.SetAudio(&fa);
        auto* s = hh.engine.CreateObject("Speaker")->AddComponent<AudioSource>();
        s->clip = Clip("music", 10);
        s->Play();
        c.end(hh, *s);
        EXPECT_EQ(fa.stops, (std::vector<int>{fa.plays.at(0).voice}));
    }
}

TEST(AudioSourceShutdown, TheEngineGoingStopsTheVoice) {
    FakeAudio audio;
    {
        // The inner block ends the engine while the fake is still alive, so what shutdown did can
        // be read afterwards.
        Harness h;
        h.engine.SetAudio(&audio);
        auto* s = h.engine.CreateObject("Music")->AddComponent<AudioSource>();
        s->clip = Clip("sounds/Music/menu", 30);
        s->Play();
    }
    EXPECT_EQ(audio.SoundingCount(), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenTheSourceWakes) {
    // Between BeginBuild and EndBuild the new object does not wake yet, which leaves time to set
    // the clip and the flags. Waking happens in EndBuild, and the sound must start there and not
    // before.
    h.engine.BeginBuild();
    GameObject* o = h.engine.CreateObject("Music");
    auto* s = o->AddComponent<AudioSource>();
    s->clip = Clip("sounds/Music/menu", 30);
    s->playOnAwake = true;
    s->loop = true;
    EXPECT_TRUE(audio.plays.empty());
    h.engine.EndBuild({o});
    ASSERT_EQ(audio.plays.size(), 1u);
    EXPECT_EQ(audio.plays[0].clip, "sounds/Music/menu");
    EXPECT_TRUE(s->isPlaying());
}

TEST(AudioSourceWithoutDevice, PlayingStillFollowsTheClock) {
    // SetAudio is not called, so there is no backend to start a voice. 20 frames are 0.4 s of the
    // 0.5 s clip, and 5 more reach its end.
    Harness h;
    auto* s = h.engine.CreateObject("Speaker")->AddComponent<AudioSource>();
    s->clip = Clip("sounds/Fx/pop", 0.5);
    s->Play();
    h.Step(20);
    EXPECT_TRUE(s->isPlaying());
    h.Step(5);
    EXPECT_FALSE(s->isPlaying());
}

}  // namespace
