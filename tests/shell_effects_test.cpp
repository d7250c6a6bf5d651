// The level completion effects on small fixture scenes: the celebrating character's run-in and
// its two kinds of ending, the random choice of its animation, the sparkle burst and the timed
// series of bursts, the hint arrows, the return button, the spin, what happens without the
// objects they expect, and what the shipped effects scene gives the code.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Animator.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Particles.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Random.h"
#include "platform/engine/Render.h"
#include "platform/engine/Time.h"
#include "shell/C_Arrows.h"
#include "shell/C_GameMananger.h"
#include "shell/C_Particle.h"
#include "shell/C_PlayerLevelDone.h"
#include "shell/C_Preloader.h"
#include "shell/C_BorderAuto.h"
#include "shell/C_ReturnButton.h"
#include "shell/C_SaundMananger.h"
#include "shell/Rotate.h"
#include "support/Fakes.h"
#include "support/Harness.h"
#include "support/SdkFakes.h"
#include "support/GameAssets.h"

// Stands in for a level's win sequence: it runs the celebration nested and notes its end.
class CelebrationProbe : public engine::Component {
public:
    // Stays false while the celebration is waiting, so a test can tell the frame in which the
    // level may go on.
    bool ended = false;
    // The co_await holds this sequence until the nested celebration has run to its end, the way a
    // level's own win sequence would be held.
    engine::Sequence IEWin() {
        co_await C_PlayerLevelDone::IEActivAnimation();
        ended = true;
    }
};

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::LogLevel;
using engine::Vec3;
using testing_support::FakeAudio;
using testing_support::Harness;

using testing_support::GeneratedAssets;

// Clip paths as the shell code asks for them. Plays() compares them for equality with what the
// fake audio recorded, so a changed path in the game shows up as a count of 0.
const char* const kSparkleSound = "Saund/OtherSaund/Magic_7";
const char* const kSeriesSound = "Saund/OtherSaund/LevelDone";
const char* const kClickSound = "Saund/Meny/ButtonPlay";
const char* const kLongSound = "Saund/Kitchen/Dishes/Soaping";

// Five emitters of 4 particles a burst, which is why BurstPlaysAllFive expects exactly 4 alive in
// each. The comma goes in front of every entry but the first, since JSON allows no trailing one.
std::string Emitters() {
    std::string s;
    for (int i = 0; i < 5; ++i)
        s += std::string(i ? "," : "") + R"({"name": "Star)" + std::to_string(i) +
             R"(", "components": [{"type": "ParticleEmitter", "fields": {"poolSize": 40, "burstCount": 4, "lifetime": 0.3}}]})";
    return s;
}

// Arrow i starts parked at its own depth -0.1 (i + 1).
std::string ArrowObjects() {
    // The depths run from -0.1 for arrow 0 to -1.0 for arrow 9. As no two are equal, a test can
    // see that an arrow kept its own z when it changed parents.
    std::string s;
    for (int i = 0; i < 10; ++i)
        s += std::string(i ? "," : "") + R"({"name": "Arrow)" + std::to_string(i) + R"(", "position": [0, 0, )" +
             std::to_string(-0.1 * (i + 1)) + "]}";
    return s;
}

// The paths start at the object that holds C_Arrows, so the names and the count here must match
// the children that ArrowObjects() puts under Parking.
std::string ArrowRefs() {
    std::string s;
    for (int i = 0; i < 10; ++i) s += std::string(i ? "," : "") + "\"./Parking/Arrow" + std::to_string(i) + "\"";
    return s;
}

// Eleven targets, one more than there are arrows, so that a list too long can be built. They stand
// in a row 0.2 apart: T0 at x -1.0, T4 at -0.2, T10 at 1.0.
std::string Targets() {
    std::string s;
    for (int i = 0; i < 11; ++i)
        s += std::string(i ? "," : "") + R"({"name": "T)" + std::to_string(i) + R"(", "position": [)" +
             std::to_string(-1.0 + 0.2 * i) + ", 0.3, 0]}";
    return s;
}

// Curves are linear so that positions can be checked by hand: the run-in goes from x 2 to 0,
// the button from x -1.7 to -1.2, an arrow's bob from y 0.4 to 0.8.
std::string EffectsScene() {
    // A curve key is a time, a value and two slopes. A curve is straight when the slopes equal the
    // change in value per unit of time: the run-in falls from 2 to 0 over one unit, so its slopes
    // are -2. Changing an end value without the slopes would bend the curve and break the expected
    // positions. The game manager is disabled, and the rig makes the set-up calls in its place.
    return R"({"objects": [
  {"name": "GameManager", "components": [{"type": "C_GameMananger", "enabled": false}]},
  {"name": "Preloader",
   "components": [{"type": "C_Preloader", "fields": {"mh_preloader": "Preloader/Cover", "mh_preloaderSpriteRenderer": "Preloader/Cover"}}],
   "children": [{"name": "Cover", "active": false, "position": [0, 0, -50],
                 "sprite": {"path": "sprites/effects/fade_cover.svg", "color": [1, 1, 1, 0]}}]},
  )" + std::string(testing_support::kSoundObjectJson) + R"(,
  {"name": "Effects", "children": [
    {"name": "Particles",
     "components": [{"type": "C_Particle", "fields": {"mh_particleStar": ["./Star0", "./Star1", "./Star2", "./Star3", "./Star4"]}}],
     "children": [)" + Emitters() + R"(]},
    {"name": "Arrows",
     "components": [{"type": "C_Arrows", "fields": {"mh_arrow": [)" + ArrowRefs() + R"(], "mh_parentStart": "./Parking",
       "ac_activ": {"keys": [[0, 0.4, 0.4, 0.4], [1, 0.8, 0.4, 0.4]]}}}],
     "children": [{"name": "Parking", "active": false, "children": [)" + ArrowObjects() + R"(]}]},
    {"name": "ReturnButton", "position": [-1.7, 0.8, -6], "collider": {"size": [0.3, 0.3, 0.2]},
     "components": [{"type": "C_ReturnButton", "fields": {"c_gameMananger": "GameManager",
       "ac_moved": {"keys": [[0, -1.7, 0.5, 0.5], [1, -1.2, 0.5, 0.5]]}}}]},
    {"name": "Celebration", "position": [3, -0.5, -4], "collider": {"center": [0, 0.3, 0], "size": [0.6, 0.8, 0.2]},
     "components": [{"type": "C_PlayerLevelDone", "fields": {"ma_animator": "./Fox",
       "ac_movePlayer": {"keys": [[0, 2, -2, -2], [1, 0, -2, -2]]}, "mh_particleTransform": "./Spark"}}],
     "children": [
       {"name": "Fox", "components": [{"type": "Animator", "fields": {
         "states": [{"name": "Default"}, {"name": "Iddle_0"}, {"name": "Iddle_1"}, {"name": "Iddle_2"}, {"name": "Iddle_3"},
                    {"name": "Iddle_4"}, {"name": "Iddle_0_0"}, {"name": "Iddle_0_1"}],
         "transitions": [{"from": "Any", "trigger": "Iddle_0", "to": "Iddle_0"}, {"from": "Any", "trigger": "Iddle_1", "to": "Iddle_1"},
                         {"from": "Any", "trigger": "Iddle_2", "to": "Iddle_2"}, {"from": "Any", "trigger": "Iddle_3", "to": "Iddle_3"},
                         {"from": "Any", "trigger": "Iddle_4", "to": "Iddle_4"}, {"from": "Any", "trigger": "Iddle_0_0", "to": "Iddle_0_0"},
                         {"from": "Any", "trigger": "Iddle_0_1", "to": "Iddle_0_1"}]}}]},
       {"name": "Spark", "position": [0, 0.4, 0]}]}]},
  {"name": "Level", "children": [)" + Targets() + R"(]},
  {"name": "Spinner", "rotation": [0, 30, 15], "components": [{"type": "Rotate"}]}
]})";
}

// The fixture scene, set up in the game manager's order.
struct EffectsRig {
    testing_support::FakeSdks sdks;  // before the harness: the engine goes first
    FakeAudio audio;                 // outlives the engine, whose shutdown stops the voices
    std::unique_ptr<Harness> h;
    // These pointers lead into the loaded scene, which the engine in h owns, so they are good only
    // as long as h is.
    C_SaundMananger* sound = nullptr;
    C_Particle* particles = nullptr;
    C_ReturnButton* button = nullptr;
    C_Arrows* arrows = nullptr;
    C_PlayerLevelDone* fox = nullptr;
    C_GameMananger* game = nullptr;
    CelebrationProbe* level = nullptr;

    // At the default frame time of 0.02 s, Step(25) is half a second. Tests that compare event
    // times pass 1/64 instead.
    explicit EffectsRig(float dt = 0.02f) {
        // The short clips end within a test. The long one lasts 10 s, longer than any recording
        // here, so when it falls silent during a recording something has stopped it.
        for (const char* p : {kSparkleSound, kSeriesSound, kClickSound}) audio.lengths[p] = 0.3;
        audio.lengths[kLongSound] = 10;
        engine::EngineConfig config = Harness::DefaultConfig();
        config.extraAssetRoots.push_back(GeneratedAssets().string());
        h = std::make_unique<Harness>(config);
        h->dt = dt;
        h->engine.SetAudio(&audio);
        h->LoadText(EffectsScene());
        sound = Get<C_SaundMananger>("Sound");
        particles = Get<C_Particle>("Effects/Particles");
        button = Get<C_ReturnButton>("Effects/ReturnButton");
        arrows = Get<C_Arrows>("Effects/Arrows");
        fox = Get<C_PlayerLevelDone>("Effects/Celebration");
        game = Get<C_GameMananger>("GameManager");
        // The probe sits on Level, not on the fox, so the celebration runs inside another object's
        // sequence as it does in a level.
        level = h->Find("Level")->AddComponent<CelebrationProbe>();
        sound->f_Init();
        particles->f_Init();
        button->f_Init();
        arrows->f_Init();
        fox->f_Intit();
        Get<C_Preloader>("Preloader")->f_Init();
        h->Step();  // the frame time is set from here on, as in the game
    }
    template <class T>
    T* Get(const std::string& path) const {
        // Gives null both when no object is found at the path and when the object has no such
        // component.
        GameObject* o = h->Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    engine::ParticleEmitter* Star(int i) const { return particles->mh_particleStar[static_cast<std::size_t>(i)]; }
    GameObject* Arrow(int i) const { return arrows->mh_arrow[static_cast<std::size_t>(i)]; }
    GameObject* Target(int i) const { return h->Find("Level/T" + std::to_string(i)); }
    GameObject* Parking() const { return arrows->mh_parentStart; }
    // The run-in curve drives this local x from 2 to 0. The fox's parked place is x 3.
    float FoxX() const { return fox->transform().localPosition.x; }
    // The centre of the fox's collider, 0.3 above the object's own position. After the run-in that
    // is (0, -0.2, -4).
    Vec3 TapPoint() const { return fox->transform().Position() + Vec3{0, 0.3f, 0}; }
    int Plays(const std::string& clip) const {
        // Counts from the moment the rig was built, with no reset, so a test that has already
        // caused a sound must compare with an earlier count.
        int n = 0;
        for (const auto& p : audio.plays) n += p.clip == clip ? 1 : 0;
        return n;
    }

    void StartCelebration() { level->StartSequence("IEWin", level->IEWin()); }
    // Runs the celebration up to the frame in which the run-in ends and the series starts.
    void RunIn() {
        // The start of the sparkle series marks the end of the run-in. The limit of 1.2 s leaves a
        // little room over the one-second run, and the EXPECT reports a run-in that never ends.
        StartCelebration();
        EXPECT_TRUE(h->StepUntil([this] { return particles->IsRunning("IENextLevel"); }, 1.2));
    }
};

// Compares by distance because positions come out of float sums. A distance equal to the tolerance
// still counts as near.
bool Near(Vec3 a, Vec3 b, float tolerance = 1e-4f) { return Vec3::Distance(a, b) <= tolerance; }

// ---- the celebrating character ----

TEST(ShellEffectsCelebration, RunsInFromTheRight) {
    EffectsRig rig;
    // f_Intit() has put the instance and its transform into statics, through which the static
    // calls such as f_OffPlayer() reach the fox.
    EXPECT_EQ(C_PlayerLevelDone::mc_thic, rig.fox);
    EXPECT_EQ(C_PlayerLevelDone::mc_transform, &rig.fox->transform());
    ASSERT_TRUE(rig.fox->mb_collider);
    // The shape stays off until the tap invitation, so an earlier press on the fox does not reach
    // it.
    EXPECT_FALSE(rig.fox->mb_collider->enabled());

    // The button has not slid in here, so the flag is raised by hand. Otherwise it would be false
    // already and the check after the start would prove nothing.
    rig.button->_activ = true;
    double start = engine::Time::Now();
    rig.StartCelebration();
    EXPECT_FALSE(rig.button->_activ) << "the return button takes no press from the start of a celebration";
    EXPECT_TRUE(rig.button->IsRunning("IEDiactiv"));
    EXPECT_NEAR(rig.FoxX(), 2 - 2 * rig.h->dt, 1e-4);  // the first step runs at once
    rig.h->Step(25);
    // One step at the start and 25 more make 0.52 s, so x should be 2 * (1 - 0.52) = 0.96.
    EXPECT_NEAR(rig.FoxX(), 2 * (1 - 0.5 - rig.h->dt), 0.01);
    EXPECT_FALSE(rig.particles->IsRunning("IENextLevel"));
    rig.h->StepUntil([&] { return rig.particles->IsRunning("IENextLevel"); }, 0.7);
    // The allowed error is two and a half frames, 0.05 s here, because a sequence can end only on
    // a frame.
    EXPECT_NEAR(engine::Time::Now() - start, 1.0, 2.5 * rig.h->dt) << "the run-in lasts one second";
    // Exact on purpose: the run must finish on the curve's end value, not wherever the last whole
    // frame happened to land.
    EXPECT_EQ(rig.FoxX(), 0.0f);
    // Only x follows the curve. The height and the depth stay as the scene set them.
    EXPECT_EQ(rig.fox->transform().localPosition.y, -0.5f);
    EXPECT_EQ(rig.fox->transform().localPosition.z, -4.0f);
    EXPECT_TRUE(rig.particles->IsRunning("IENextLevel"));
}

// Predicts the animation by making the same draw from the same seed, then checks that forty seeds
// bring up every animation. The celebration's draw must be the first one after seeding, so another
// random call placed ahead of it in the run-in would fail this test.
TEST(ShellEffectsCelebration, UniformDraw) {
    std::set<int> seen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::Seed(seed);
        // The upper bound is left out: Range(0, 5) gives 0 to 4, as the set at the end confirms.
        int expected = engine::Random::Range(0, 5);
        EffectsRig rig;
        // Seeded again after the rig is built, so that numbers drawn during the set-up cannot
        // shift the celebration's draw.
        engine::Random::Seed(seed);
        rig.RunIn();
        EXPECT_EQ(C_PlayerLevelDone::_idAnimation, expected);
        seen.insert(C_PlayerLevelDone::_idAnimation);
    }
    // Equality works both ways: each of the five animations came up, and no other number did.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
}

// Animations 1 to 4: the trigger fires and the level's sequence goes on in the same frame.
void ExpectEndsAtOnce(EffectsRig& rig) {
    int id = C_PlayerLevelDone::_idAnimation;
    EXPECT_TRUE(rig.level->ended);
    // The trigger is still waiting in this frame. The animator takes it in the next step, and only
    // then does the state change.
    EXPECT_TRUE(rig.fox->ma_animator->IsTriggerSet("Iddle_" + std::to_string(id)));
    rig.h->Step();
    EXPECT_EQ(rig.fox->ma_animator->CurrentState(), "Iddle_" + std::to_string(id));
    EXPECT_FALSE(rig.fox->mb_collider->enabled());
    // A tap on the character does nothing outside animation 0.
    int sparkles = rig.Plays(kSparkleSound);
    rig.h->Tap(rig.TapPoint());
    EXPECT_EQ(rig.Plays(kSparkleSound), sparkles);
    // A tap burst would have put emitter 0 at the spark point with 0.1 taken off its z, here (0,
    // -0.1, -4.1).
    EXPECT_FALSE(Near(rig.Star(0)->transform().Position(), rig.fox->mh_particleTransform->transform.Position() + Vec3{0, 0, -0.1f}));
}

// Animation 0: dance for a second, then the tap invitation until a tap or four seconds.
void ExpectWaitsForTap(EffectsRig& rig, bool tap) {
    engine::Animator* animator = rig.fox->ma_animator;
    EXPECT_FALSE(rig.level->ended);
    EXPECT_FALSE(C_PlayerLevelDone::m_waitAnimation);
    EXPECT_TRUE(animator->IsTriggerSet("Iddle_0"));
    // Half way through the dance, so the trigger has been taken but the invitation has not come
    // yet.
    rig.h->StepSeconds(0.5);
    EXPECT_EQ(animator->CurrentState(), "Iddle_0");
    rig.h->Tap(rig.TapPoint());  // the shape is still off
    EXPECT_EQ(rig.Plays(kSparkleSound), 0);
    EXPECT_TRUE(rig.particles->IsRunning("IENextLevel"));

    // The dance lasts a second and half of it has passed, so 0.6 s more must bring the invitation,
    // which switches the shape on.
    ASSERT_TRUE(rig.h->StepUntil([&] { return rig.fox->mb_collider->enabled(); }, 0.6));
    EXPECT_FALSE(rig.particles->IsRunning("IENextLevel")) << "the invitation stops the series";
    // Seen in the very frame of the invitation: the old trigger is gone and the new one is set but
    // not yet taken.
    EXPECT_FALSE(animator->IsTriggerSet("Iddle_0"));
    EXPECT_TRUE(animator->IsTriggerSet("Iddle_0_0"));
    EXPECT_TRUE(rig.fox->IsRunning("IEWaitFive"));
    // The four seconds count from here, not from the end of the run-in.
    double invited = engine::Time::Now();

    if (tap) {
        // Half of the four seconds, to show that the fox really waits and that the press below,
        // not the time limit, ends it.
        rig.h->StepSeconds(2);
        EXPECT_FALSE(rig.level->ended);
        // Press and release are kept apart so that the checks run while the finger is still down.
        // The press alone must end the wait.
        rig.h->Press(rig.TapPoint());
        rig.h->Step();
        EXPECT_EQ(rig.Plays(kSparkleSound), 1);
        Vec3 burst = rig.fox->mh_particleTransform->transform.Position() + Vec3{0, 0, -0.1f};
        for (int i = 0; i < 5; ++i) {
            EXPECT_TRUE(Near(rig.Star(i)->transform().Position(), burst)) << "emitter " << i;
            EXPECT_GT(rig.Star(i)->AliveCount(), 0) << "emitter " << i;
        }
        // The waiting sequence must be stopped by the tap, or its time limit would later run out
        // on a celebration that is already over.
        EXPECT_FALSE(rig.fox->IsRunning("IEWaitFive"));
        rig.h->Release();
    } else {
        // Checks both sides of the limit: nothing at 3.9 s, then the end within the next 0.2 s.
        rig.h->StepSeconds(3.9);
        EXPECT_FALSE(rig.level->ended);
        rig.h->StepUntil([&] { return rig.level->ended; }, 0.2);
        EXPECT_NEAR(engine::Time::Now() - invited, 4.0, 2.5 * rig.h->dt);
        // Running out of time ends the wait without sparkles. Only a tap earns them.
        EXPECT_EQ(rig.Plays(kSparkleSound), 0);
    }
    EXPECT_TRUE(rig.level->ended);
    EXPECT_TRUE(C_PlayerLevelDone::m_waitAnimation);
    EXPECT_FALSE(rig.fox->mb_collider->enabled());
    EXPECT_TRUE(animator->IsTriggerSet("Iddle_0_1"));
    EXPECT_TRUE(rig.particles->IsRunning("IENextLevel")) << "the series starts again at the end";
}

TEST(ShellEffectsCelebration, EachKindOfAnimationEndsItsOwnWay) {
    // Goes through seeds until each of the three endings has been seen, with a fresh rig for each
    // seed. Animation 0 must come up twice, once for the tap and once for the time limit. With
    // five equally likely animations that takes about ten seeds on average, so a hundred is a
    // generous limit.
    bool atOnce = false, tapped = false, timedOut = false;
    for (std::uint64_t seed = 1; seed <= 100 && !(atOnce && tapped && timedOut); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        EffectsRig rig;
        engine::Random::Seed(seed);
        rig.RunIn();
        if (C_PlayerLevelDone::_idAnimation != 0) {
            ExpectEndsAtOnce(rig);
            atOnce = true;
        } else {
            // The first draw of 0 gets the tap and the next one the time limit. The flag changes
            // only after the call, so !tapped still holds the old value here.
            ExpectWaitsForTap(rig, !tapped);
            (tapped ? timedOut : tapped) = true;
        }
    }
    EXPECT_TRUE(atOnce && tapped && timedOut);
}

TEST(ShellEffectsCelebration, OffPlayerStopsIt) {
    EffectsRig rig;
    // Started on the fox itself under this name, because that is where f_OffPlayer() stops it and
    // where IsRunning() looks below. StartCelebration() would have run it inside the probe's
    // sequence.
    rig.fox->StartSequence("IEActivAnimation", C_PlayerLevelDone::IEActivAnimation());
    rig.h->StepSeconds(0.4);
    float y = rig.fox->transform().localPosition.y;
    C_PlayerLevelDone::f_OffPlayer();
    EXPECT_FALSE(rig.fox->IsRunning("IEActivAnimation"));
    // The fox goes back to x 3 at once, without waiting for a frame.
    EXPECT_EQ(rig.FoxX(), 3.0f);
    // The run-in would have finished within this second. A sequence still alive would move the fox
    // again or start the sparkle series.
    rig.h->StepSeconds(1);
    EXPECT_EQ(rig.FoxX(), 3.0f);
    EXPECT_EQ(rig.fox->transform().localPosition.y, y);
    EXPECT_FALSE(rig.particles->IsRunning("IENextLevel"));

    // The id is set by hand because f_DiactivAnimation() builds the name of the trigger it clears
    // from it: 2 gives Iddle_2.
    C_PlayerLevelDone::_idAnimation = 2;
    rig.fox->ma_animator->SetTrigger("Iddle_2");
    C_PlayerLevelDone::f_DiactivAnimation();
    EXPECT_FALSE(rig.fox->ma_animator->IsTriggerSet("Iddle_2"));
}

// ---- sparkles ----

TEST(ShellEffectsSparkles, BurstPlaysAllFive) {
    EffectsRig rig;
    // The second argument is added to the point's z: 1.0 - 0.5 = 0.5. It lets a caller shift the
    // sparkles in depth from the object they belong to.
    C_Particle::f_ActivParticle({0.3f, -0.2f, 1.0f}, -0.5f);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Near(rig.Star(i)->transform().Position(), {0.3f, -0.2f, 0.5f})) << "emitter " << i;
        // No step has run since the call, so the burst comes out at once and none of its particles
        // has aged yet.
        EXPECT_EQ(rig.Star(i)->AliveCount(), 4) << "emitter " << i;
    }
    EXPECT_EQ(rig.Plays(kSparkleSound), 1);
    ASSERT_TRUE(rig.Get<engine::AudioSource>("Sound/LevelClick0")->clip);
    EXPECT_EQ(rig.Get<engine::AudioSource>("Sound/LevelClick0")->clip->path, kSparkleSound);
}

struct SeriesEvent {
    // Seconds since the recording began, as a whole number of frames.
    double time;
    std::string what;  // "A", "B", "sound" or "long stopped"
};

// Every burst, series sound and the stop of the long sound, with the frame time it happened;
// within one frame: bursts, then sounds, then the stop.
std::vector<SeriesEvent> RecordSeries(EffectsRig& rig, double seconds, const std::function<void(double)>& each = {}) {
    std::vector<SeriesEvent> events;
    // A burst is noticed by its emitters moving, since each one puts them at new random points. A
    // burst at exactly the old point would be missed, which random floats make very unlikely.
    auto positions = [&] {
        std::vector<Vec3> p;
        for (int i = 0; i < 5; ++i) p.push_back(rig.Star(i)->transform().Position());
        return p;
    };
    std::vector<Vec3> before = positions();
    // Earlier plays are the starting count, so only sounds made during the recording become
    // events.
    int sounds = rig.Plays(kSeriesSound);
    bool longPlaying = rig.Get<engine::AudioSource>("Sound/LevelLong")->isPlaying();
    // The part of a frame left over is dropped: 3.2 s at 1/64 is 204.8, so 204 frames are
    // recorded.
    int frames = static_cast<int>(seconds / rig.h->dt);
    for (int f = 1; f <= frames; ++f) {
        rig.h->Step();
        double t = f * static_cast<double>(rig.h->dt);
        std::vector<Vec3> now = positions();
        std::string moved;
        // One character for each emitter, x for moved and a dot for still. The series uses
        // emitters 0 and 1 together as A and 2 to 4 together as B.
        for (int i = 0; i < 5; ++i) moved += now[static_cast<std::size_t>(i)] == before[static_cast<std::size_t>(i)] ? '.' : 'x';
        if (moved == "xx...") events.push_back({t, "A"});
        else if (moved == "..xxx") events.push_back({t, "B"});
        else if (moved != ".....") events.push_back({t, "moved " + moved});
        // One event for each new play, even if several fall in the same frame.
        for (int n = rig.Plays(kSeriesSound); sounds < n; ++sounds) events.push_back({t, "sound"});
        bool playing = rig.Get<engine::AudioSource>("Sound/LevelLong")->isPlaying();
        // Only the change from playing to silent counts. A long sound that was silent from the
        // start gives no event.
        if (longPlaying && !playing) events.push_back({t, "long stopped"});
        longPlaying = playing;
        before = now;
        // Called after the frame's events are noted. The default is an empty function, which tests
        // as false and is skipped.
        if (each) each(t);
    }
    return events;
}

TEST(ShellEffectsSparkles, SeriesBurstsOnTime) {
    EffectsRig rig(1.0f / 64);  // sums of the steps are exact at this frame time
    rig.h->Step();
    // The series stops the long sound with its last burst, so one has to be playing for that to be
    // seen.
    C_SaundMananger::f_SaundLevelLong(0, 0.5f);
    std::vector<Vec3> bursts;
    C_Particle::f_NextLevel();
    // The last burst is due at 2.733 s. The rest of the 3.2 s shows that nothing comes after it.
    std::vector<SeriesEvent> events = RecordSeries(rig, 3.2, [&](double) {
        for (int i = 0; i < 5; ++i) bursts.push_back(rig.Star(i)->transform().Position());
    });

    // Eight bursts, A and B in turn. The series sound comes with the first, the fourth and the
    // seventh, and the long sound stops with the eighth. Events with the same time are listed in
    // the order in which RecordSeries() notes them.
    const std::vector<SeriesEvent> expected = {
        {0.2, "A"},   {0.2, "sound"}, {0.4, "B"},   {0.9, "A"},     {1.4, "B"},   {1.4, "sound"},
        {1.567, "A"}, {1.733, "B"},   {2.233, "A"}, {2.233, "sound"}, {2.733, "B"}, {2.733, "long stopped"},
    };
    // Must be an ASSERT: the loop below reads events by the index of the expected ones.
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("event " + std::to_string(i));
        EXPECT_EQ(events[i].what, expected[i].what);
        // Just under two frames of 1/64 s. The expected times are not whole frames, so an event
        // falls on a frame close by.
        EXPECT_NEAR(events[i].time, expected[i].time, 0.03);
    }
    EXPECT_FALSE(rig.particles->IsRunning("IENextLevel"));

    std::set<float> xs;
    for (Vec3 p : bursts) {
        if (p == Vec3{}) continue;  // an emitter that has not burst yet
        EXPECT_GE(p.x, -0.8f);
        EXPECT_LE(p.x, 0.8f);
        EXPECT_GE(p.y, -0.5f);
        EXPECT_LE(p.y, 0.5f);
        // The depth is fixed. Only x and y are random.
        EXPECT_EQ(p.z, -5.0f);
        xs.insert(p.x);
    }
    // Four A bursts of two emitters and four B bursts of three give at most 20 different x values.
    // One point shared by a whole burst could give no more than 8, so 10 shows that emitters are
    // placed separately.
    EXPECT_GE(xs.size(), 10u) << "each burst picks its own random points";
}

TEST(ShellEffectsSparkles, DoneWorkStopsTheSeriesAtOnce) {
    EffectsRig rig(1.0f / 64);
    rig.h->Step();
    C_SaundMananger::f_SaundLevelLong(0, 0.5f);
    C_Particle::f_NextLevel();
    // Recording ends between burst B at 0.4 s and the next A at 0.9 s, so the series is stopped
    // while it waits.
    std::vector<SeriesEvent> first = RecordSeries(rig, 0.45);
    ASSERT_EQ(first.size(), 3u);  // burst A with its sound, then burst B
    C_Particle::f_DoneWork();
    EXPECT_FALSE(rig.particles->IsRunning("IENextLevel"));
    // Three more seconds would have held the rest of the series, so a single leftover burst or
    // sound would be caught.
    EXPECT_TRUE(RecordSeries(rig, 3).empty()) << "no burst, no sound, the long sound plays on";
    EXPECT_TRUE(rig.Get<engine::AudioSource>("Sound/LevelLong")->isPlaying());
}

// ---- hint arrows ----

TEST(ShellEffectsArrows, OneTargetTakesArrowZeroAndRestartsTheBob) {
    EffectsRig rig;
    C_Arrows::f_ActivArrow(rig.Target(0));
    rig.h->Step(25);
    ASSERT_EQ(rig.Arrow(0)->Parent(), rig.Target(0));
    // The first step runs at the call itself, so 25 frames later the step is 26 * 0.02 = 0.52.
    EXPECT_NEAR(rig.arrows->_step, 0.5 + rig.h->dt, 1e-3);

    C_Arrows::f_ActivArrow(rig.Target(1));
    // The form for a single target leaves the count at 0. Only the list form counts the arrows it
    // hands out.
    EXPECT_EQ(C_Arrows::_count, 0);
    EXPECT_EQ(rig.Arrow(0)->Parent(), rig.Target(1));
    EXPECT_FLOAT_EQ(rig.arrows->_step, rig.h->dt) << "the bob starts again from step 0";
    // The earlier bob must have been stopped. Two at once would both move the step on, and the
    // arrows would bob twice as fast.
    EXPECT_EQ(rig.h->engine.Sequences().CountRunning(rig.arrows, "IEActivArrow"), 1);
    Vec3 local = rig.Arrow(0)->transform.localPosition;
    EXPECT_EQ(local.x, 0.0f);
    // One step of 0.02 up the curve: 0.4 + 0.4 * 0.02 = 0.408.
    EXPECT_NEAR(local.y, 0.4 + 0.4 * rig.h->dt, 1e-4);
    EXPECT_FLOAT_EQ(local.z, -0.1f) << "the arrow keeps its own depth";
    for (int i = 1; i < 10; ++i) EXPECT_EQ(rig.Arrow(i)->Parent(), rig.Parking()) << "arrow " << i;

    // The bob repeats: past one second the step has wrapped and every arrow follows the curve,
    // parked ones included.
    rig.h->StepSeconds(1.3);
    EXPECT_TRUE(rig.arrows->IsRunning("IEActivArrow"));
    // The call's first step and 1.3 s more make 1.32, which wraps to about 0.32. The height is
    // then close to 0.53.
    EXPECT_LT(rig.arrows->_step, 0.5f);
    for (int i = 0; i < 10; ++i) {
        EXPECT_NEAR(rig.Arrow(i)->transform.localPosition.y, 0.4f + 0.4f * rig.arrows->_step, 1e-4) << "arrow " << i;
        EXPECT_FLOAT_EQ(rig.Arrow(i)->transform.localPosition.z, -0.1f * static_cast<float>(i + 1)) << "arrow " << i;
    }
}

TEST(ShellEffectsArrows, TheListFormPutsOneArrowOnEachTarget) {
    EffectsRig rig;
    C_Arrows::f_ActivArrow(std::vector<GameObject*>{rig.Target(2), rig.Target(4), rig.Target(6)});
    EXPECT_EQ(C_Arrows::_count, 3);
    EXPECT_EQ(rig.Arrow(0)->Parent(), rig.Target(2));
    EXPECT_EQ(rig.Arrow(1)->Parent(), rig.Target(4));
    EXPECT_EQ(rig.Arrow(2)->Parent(), rig.Target(6));
    for (int i = 3; i < 10; ++i) EXPECT_EQ(rig.Arrow(i)->Parent(), rig.Parking()) << "arrow " << i;
    // Parking is inactive and hides what hangs under it. An arrow is shown only by moving it to a
    // target that is itself active.
    EXPECT_TRUE(rig.Arrow(1)->ActiveInHierarchy()) << "a shown arrow leaves the hidden parking";
    EXPECT_FALSE(rig.Arrow(5)->ActiveInHierarchy());
    // World position: the target's plus the bob height.
    EXPECT_TRUE(Near(rig.Arrow(1)->transform.Position(), rig.Target(4)->transform.Position() +
                                                             Vec3{0, 0.4f + 0.4f * rig.h->dt, -0.2f}));
}

TEST(ShellEffectsArrows, MoreThanTenTargetsAreRefusedWithAnError) {
    EffectsRig rig;
    // One arrow is shown first, so that the checks can tell a refused call from one that has
    // already moved something.
    C_Arrows::f_ActivArrow(rig.Target(0));
    std::vector<GameObject*> eleven;
    for (int i = 0; i < 11; ++i) eleven.push_back(rig.Target(i));
    // Cleared so that the count below holds only what the refused call logs.
    rig.h->log.Clear();
    C_Arrows::f_ActivArrow(eleven);
    EXPECT_EQ(rig.h->log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(rig.h->log.ContainsPart("11 targets"));
    // The list is refused before anything changes: the count, arrow 0 and arrow 1 are all as the
    // earlier call left them.
    EXPECT_EQ(C_Arrows::_count, 0);
    EXPECT_EQ(rig.Arrow(0)->Parent(), rig.Target(0));
    EXPECT_EQ(rig.Arrow(1)->Parent(), rig.Parking());
}

TEST(ShellEffectsArrows, HidingParksAllTenAtTheOriginAndStopsTheBob) {
    EffectsRig rig;
    // Nothing shown yet: harmless, the arrows are parked again.
    C_Arrows::f_DiectivArrow();
    EXPECT_EQ(rig.h->log.Count(LogLevel::Error), 0);
    // The arrows began at depths of -0.1 to -1.0, so a position of exactly zero shows that parking
    // resets them even when none was shown.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(rig.Arrow(i)->transform.localPosition, Vec3{}) << "arrow " << i;

    C_Arrows::f_ActivArrow(std::vector<GameObject*>{rig.Target(0), rig.Target(1)});
    rig.h->StepSeconds(0.3);
    C_Arrows::f_DiectivArrow();
    EXPECT_FALSE(rig.arrows->IsRunning("IEActivArrow"));
    // The bob moves parked arrows too, so one still running would have lifted them off zero in
    // this time.
    rig.h->StepSeconds(0.3);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(rig.Arrow(i)->Parent(), rig.Parking()) << "arrow " << i;
        EXPECT_EQ(rig.Arrow(i)->transform.localPosition, Vec3{}) << "arrow " << i;
    }
}

// ---- return button ----

TEST(ShellEffectsReturnButton, SlidesInThenAPressGoesBackToTheHouse) {
    EffectsRig rig;
    // The fox already stands at x 3 in the scene. Moving it away makes the return to 3 after the
    // press visible.
    rig.fox->transform().localPosition.x = 0.5f;
    // Half way between -1.7 and -1.2, so a press in the middle of the slide really lands on the
    // button and is refused by its flag, not missed.
    Vec3 pressAt{-1.45f, 0.8f, 0};
    double start = engine::Time::Now();
    C_ReturnButton::f_ActivButton();
    // The slide lasts half a second, so each frame covers twice its own time along the curve. The
    // first one gives -1.7 + 0.5 * 0.04 = -1.68.
    EXPECT_NEAR(rig.button->transform().localPosition.x, -1.7 + 0.5 * 2 * rig.h->dt, 1e-4);
    rig.h->StepSeconds(0.24);
    EXPECT_NEAR(rig.button->transform().localPosition.x, -1.45, 0.03);
    rig.h->Tap(pressAt);  // during the slide in
    EXPECT_EQ(rig.Plays(kClickSound), 0);
    EXPECT_EQ(rig.game->e_level, E_Level::start);
    // The flag goes up only when the slide has ended, and until then a press does nothing.
    ASSERT_TRUE(rig.h->StepUntil([&] { return rig.button->_activ; }, 0.35));
    EXPECT_NEAR(engine::Time::Now() - start, 0.5, 2.5 * rig.h->dt);
    EXPECT_FLOAT_EQ(rig.button->transform().localPosition.x, -1.2f);

    // A single press has several effects, checked below: the click sound, the fox sent away, the
    // return to the house begun and the button made deaf again.
    rig.h->Tap({-1.2f, 0.8f, 0});
    EXPECT_EQ(rig.Plays(kClickSound), 1);
    EXPECT_EQ(rig.FoxX(), 3.0f);
    EXPECT_EQ(rig.game->e_level, E_Level::returnHause);
    EXPECT_TRUE(rig.game->IsRunning("IELoadLevel"));
    EXPECT_FALSE(rig.button->_activ);
    // The button is 0.3 wide and has hardly left -1.2, so this press still lands on it. The
    // lowered flag, not a miss, keeps the count at 1.
    rig.h->Tap({-1.25f, 0.8f, 0});  // while it slides out
    EXPECT_EQ(rig.Plays(kClickSound), 1);
    rig.h->StepSeconds(0.5);
    EXPECT_FLOAT_EQ(rig.button->transform().localPosition.x, -1.7f);
}

TEST(ShellEffectsReturnButton, SlideOutMidSlideIn) {
    EffectsRig rig;
    C_ReturnButton::f_ActivButton();
    // Stops the slide in with 0.2 s still to go.
    rig.h->StepSeconds(0.3);
    C_ReturnButton::f_DiactivButton();
    EXPECT_FALSE(rig.button->_activ);
    // If the slide in went on beside the slide out, both would set x, and at its end it would
    // raise the flag again on a button that is leaving.
    EXPECT_FALSE(rig.button->IsRunning("IEActiv"));
    rig.h->StepSeconds(0.6);
    EXPECT_FALSE(rig.button->_activ);
    EXPECT_FLOAT_EQ(rig.button->transform().localPosition.x, -1.7f);
}

// ---- spin ----

TEST(ShellEffectsRotate, SpinsAHundredDegreesASecondAboutY) {
    EffectsRig rig;
    auto* spin = rig.Get<Rotate>("Spinner");
    // It has spun since the rig's first frame, which also took its start angles.
    EXPECT_NEAR(spin->angle.y, 30 + 100 * rig.h->dt, 1e-3);
    EXPECT_NEAR(spin->angle.z, 15, 1e-3);
    rig.h->StepSeconds(0.5);
    // Measured from the start of the engine's clock, because the spin began with the first frame.
    // At 0.52 s it is 30 + 52 = 82.
    EXPECT_NEAR(spin->angle.y, 30 + 100 * engine::Time::Now(), 0.01);
    // The angle field and the transform must agree. The total stays well below 360, so no wrap
    // comes between them here.
    Vec3 now = spin->transform().EulerAngles();
    EXPECT_NEAR(now.y, spin->angle.y, 0.01);
    EXPECT_NEAR(now.z, 15, 0.01);
}

// ---- errors ----

TEST(ShellEffectsErrors, NoInstanceOneError) {
    struct Case {
        const char* name;
        // The probe is handed over for the calls that need a real object as a target or a
        // component to run a sequence on.
        std::function<void(CelebrationProbe&)> call;
    };
    // Each static entry point with no instance behind it. The name in a case is also the text that
    // the error must contain, so whoever reads the log knows which call failed.
    const std::vector<Case> cases = {
        {"C_Particle.f_ActivParticle", [](auto&) { C_Particle::f_ActivParticle({}, -0.1f); }},
        {"C_Particle.f_NextLevel", [](auto&) { C_Particle::f_NextLevel(); }},
        {"C_Particle.f_DoneWork", [](auto&) { C_Particle::f_DoneWork(); }},
        {"C_ReturnButton.f_ActivButton", [](auto&) { C_ReturnButton::f_ActivButton(); }},
        {"C_ReturnButton.f_DiactivButton", [](auto&) { C_ReturnButton::f_DiactivButton(); }},
        {"C_Arrows.f_ActivArrow", [](auto& p) { C_Arrows::f_ActivArrow(&p.gameObject()); }},
        {"C_Arrows.f_ActivArrow", [](auto& p) { C_Arrows::f_ActivArrow(std::vector<GameObject*>{&p.gameObject()}); }},
        {"C_Arrows.f_DiectivArrow", [](auto&) { C_Arrows::f_DiectivArrow(); }},
        {"C_PlayerLevelDone.f_OffPlayer", [](auto&) { C_PlayerLevelDone::f_OffPlayer(); }},
        {"C_PlayerLevelDone.f_DiactivAnimation", [](auto&) { C_PlayerLevelDone::f_DiactivAnimation(); }},
        {"C_PlayerLevelDone.IEActivAnimation", [](auto& p) { p.StartSequence("IEWin", p.IEWin()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A bare engine without any of the effect components. The static instance pointers left by
        // earlier tests must have been cleared by now, or the calls would find an instance and log
        // no error of this kind.
        Harness h;
        auto* probe = h.engine.CreateObject("Level")->AddComponent<CelebrationProbe>();
        h.Step();
        c.call(*probe);
        // A step after the call catches an error that would be logged late or repeated on the next
        // frame.
        h.Step();
        ASSERT_EQ(h.log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(h.log.ContainsPart(c.name));
    }
}

TEST(ShellEffectsErrors, MissingSceneValuesAreNamed) {
    struct Case {
        const char* name;
        std::function<void(EffectsRig&)> call;
        // The text names the object's path and the missing field, so the mistake can be found in
        // the scene.
        const char* expected;  // part of the one error line
    };
    const std::vector<Case> cases = {
        {"an emitter entry not set",
         [](EffectsRig& r) {
             // A gap in the middle of the list, so the error has to give the index and not only
             // the list's name.
             r.particles->mh_particleStar[2] = nullptr;
             C_Particle::f_ActivParticle({}, 0);
         },
         "mh_particleStar[2] is not set"},
        {"a null arrow target", [](EffectsRig&) { C_Arrows::f_ActivArrow(static_cast<GameObject*>(nullptr)); },
         "the target for Effects/Arrows is not set"},
        {"a null target in the list",
         [](EffectsRig& r) { C_Arrows::f_ActivArrow(std::vector<GameObject*>{r.Target(0), nullptr}); },
         "target 1 for Effects/Arrows is not set"},
        {"no parking object",
         [](EffectsRig& r) {
             r.arrows->mh_parentStart = nullptr;
             C_Arrows::f_DiectivArrow();
         },
         "Effects/Arrows has no mh_parentStart"},
        {"a button press without the game manager",
         [](EffectsRig& r) {
             r.button->c_gameMananger = nullptr;
             // The flag is raised by hand because a button that has not slid in ignores the press
             // and would never get as far as the missing manager.
             r.button->_activ = true;
             r.button->OnPointerDown();
         },
         "Effects/ReturnButton has no c_gameMananger"},
        {"a tap without the sparkle point",
         [](EffectsRig& r) {
             r.fox->mh_particleTransform = nullptr;
             // Puts the fox in the state of the invitation, in which a tap counts. The handler is
             // called directly, so no ray is cast.
             r.fox->mb_collider->SetEnabled(true);
             r.fox->OnPointerDown();
         },
         "Effects/Celebration has no mh_particleTransform"},
        {"a character without its shape",
         [](EffectsRig& r) {
             // The rig's fox is taken out of the static first, so that the second
             // C_PlayerLevelDone, on an object without a collider, is set up as if it were the
             // only one.
             C_PlayerLevelDone::mc_thic = nullptr;
             auto* bare = r.h->Find("Level")->AddComponent<C_PlayerLevelDone>();
             bare->f_Intit();
         },
         "Level has no BoxCollider"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EffectsRig rig;
        // Drops what the set-up logged, so that the single error counted below comes from the case
        // itself.
        rig.h->log.Clear();
        c.call(rig);
        rig.h->Step();
        EXPECT_EQ(rig.h->log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(rig.h->log.ContainsPart(c.expected));
    }
}

// ---- the shipped scene ----

// Wide phones, the 16:9 window and 4:3 tablets: the button comes in from the left edge of
// the screen the game runs on and can be pressed there.
TEST(ShellEffectsScene, ReturnButtonOnScreen) {
    struct Size {
        int w, h;
    };
    for (Size size : {Size{1280, 720}, Size{1024, 768}, Size{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        engine::EngineConfig config = Harness::DefaultConfig();
        config.screenWidth = size.w;
        config.screenHeight = size.h;
        Harness h(config);
        // Loads the shipped effects file alone, with just the game manager that the button refers
        // to, so the check does not need the whole game.
        h.LoadText(R"({"objects": [{"name": "GameManager", "components": [{"type": "C_GameMananger", "enabled": false}]}],
                       "include": ["game/effects.json"]})",
                   "scenes/effects_check.json");
        auto* button = h.Find("Effects/ReturnEdge/ReturnButton")->GetComponent<C_ReturnButton>();
        button->f_Init();
        C_ReturnButton::f_ActivButton();
        // Twice the length of the slide, so the button is at rest when it is measured.
        h.StepSeconds(1);
        ASSERT_TRUE(button->_activ);
        // The view is 1 high on each side of the middle, so half its width is the aspect ratio:
        // 1.78 at 1280x720, 1.33 at 1024x768 and 2.22 at 2400x1080.
        const float halfWidth = static_cast<float>(size.w) / static_cast<float>(size.h);
        const float x = button->transform().Position().x;
        const float half = button->gameObject().GetComponent<engine::BoxCollider>()->size.x / 2;
        // At 1280x720 the left edge is at -1.78, so the button's left side must lie to the right
        // of that and its right side to the left of -1.18.
        EXPECT_GT(x - half, -halfWidth) << "cut by the left edge";
        EXPECT_LT(x + half, -halfWidth + 0.6f) << "too far from the edge";

        C_ReturnButton::f_DiactivButton();
        h.StepSeconds(1);
        EXPECT_LT(button->transform().Position().x + half, -halfWidth) << "still on the screen after sliding out";
    }
}

TEST(ShellEffectsScene, TheEffectsFileGivesTheCodeWhatItExpects) {
    Harness h;
    h.LoadText(R"({"objects": [{"name": "GameManager", "components": [{"type": "C_GameMananger", "enabled": false}]}],
                   "include": ["game/effects.json"]})",
               "scenes/effects_check.json");
    auto* particles = h.Find("Effects/Particles")->GetComponent<C_Particle>();
    ASSERT_EQ(particles->mh_particleStar.size(), 5u);
    for (auto* e : particles->mh_particleStar) {
        ASSERT_TRUE(e);
        EXPECT_TRUE(e->sprite) << e->gameObject().Path();
        // A burst of zero particles would play without an error and show nothing.
        EXPECT_GT(e->burstCount, 0) << e->gameObject().Path();
    }

    auto* arrows = h.Find("Effects/Arrows")->GetComponent<C_Arrows>();
    ASSERT_EQ(arrows->mh_arrow.size(), 10u);
    ASSERT_TRUE(arrows->mh_parentStart);
    EXPECT_FALSE(arrows->mh_parentStart->ActiveInHierarchy()) << "parked arrows are hidden";
    // A set drops repeats, so ten entries mean that no arrow is listed twice. A repeated arrow
    // would end up on the later of two targets and leave the other bare.
    std::set<GameObject*> distinct(arrows->mh_arrow.begin(), arrows->mh_arrow.end());
    EXPECT_EQ(distinct.size(), 10u);
    for (GameObject* a : arrows->mh_arrow) {
        ASSERT_TRUE(a);
        EXPECT_EQ(a->Parent(), arrows->mh_parentStart);
        // The search must include inactive objects, since the arrows are parked under a hidden
        // one.
        EXPECT_TRUE(a->GetComponentInChildren<engine::SpriteRenderer>(true)) << a->Path();
    }
    // A curve with a single key would hold the arrows still.
    EXPECT_GT(arrows->ac_activ.Length(), 1);

    auto* button = h.Find("Effects/ReturnEdge/ReturnButton")->GetComponent<C_ReturnButton>();
    EXPECT_EQ(button->c_gameMananger, h.Find("GameManager")->GetComponent<C_GameMananger>());
    EXPECT_TRUE(button->gameObject().GetComponent<engine::BoxCollider>());
    auto* edge = h.Find("Effects/ReturnEdge")->GetComponent<C_BorderAuto>();
    ASSERT_TRUE(edge) << "the slide is measured from the left edge";
    EXPECT_EQ(edge->me_position, ScreenAnchor::middleLeft);
    // The resting place equals the start of the curve, so the button does not jump in the first
    // frame of its slide.
    EXPECT_EQ(button->transform().localPosition.x, button->ac_moved.Evaluate(0)) << "it starts slid out";
    // These x values count from the left edge of the screen: below 0 is off it, above 0 is on it.
    EXPECT_LT(button->ac_moved.Evaluate(0) + 0.25f, 0) << "off the screen";
    EXPECT_GT(button->ac_moved.Evaluate(1), 0.2f) << "wholly on the screen";
    EXPECT_FALSE(button->_activ);

    auto* fox = h.Find("Effects/Celebration")->GetComponent<C_PlayerLevelDone>();
    EXPECT_EQ(fox->transform().localPosition.x, 3.0f) << "it waits off the screen";
    EXPECT_GT(fox->ac_movePlayer.Evaluate(0), 2.0f);
    EXPECT_NEAR(fox->ac_movePlayer.Evaluate(1), 0, 0.01);
    ASSERT_TRUE(fox->mh_particleTransform);
    // No rig here, so the set-up call is made by the test. It is what finds the collider and
    // switches it off.
    fox->f_Intit();
    ASSERT_TRUE(fox->mb_collider);
    EXPECT_FALSE(fox->mb_collider->enabled());
    // Switched on only for the check of the point, then off again as the set-up left it.
    fox->mb_collider->SetEnabled(true);
    EXPECT_TRUE(fox->mb_collider->Contains(fox->mh_particleTransform->transform.Position())) << "the tap point is on the fox";
    fox->mb_collider->SetEnabled(false);

    engine::Animator* animator = fox->ma_animator;
    ASSERT_TRUE(animator);
    // Points into the animator's own list, so nothing may be added to or removed from that list
    // while the map is in use.
    std::map<std::string, const engine::AnimationState*> states;
    for (const auto& s : animator->states) states[s.name] = &s;
    ASSERT_TRUE(states.count("Default"));
    EXPECT_TRUE(states["Default"]->loop);
    for (const char* trigger : {"Iddle_0", "Iddle_1", "Iddle_2", "Iddle_3", "Iddle_4", "Iddle_0_0", "Iddle_0_1"}) {
        SCOPED_TRACE(trigger);
        bool taken = false;
        // Each trigger must lead from any state to the state of the same name. The code sets a
        // trigger without looking at the current state, so a transition tied to one state could
        // leave it waiting.
        for (const auto& t : animator->transitions) taken = taken || (t.trigger == trigger && t.from == "Any" && t.to == trigger);
        EXPECT_TRUE(taken);
        ASSERT_TRUE(states.count(trigger));
        const engine::AnimationState& s = *states[trigger];
        EXPECT_FALSE(s.frames.empty());
        // An empty frame in the middle would make the fox vanish for a moment.
        for (const auto& frame : s.frames) EXPECT_TRUE(frame);
        // A celebration plays on while the cover fades in (about 1.8 s), then the fox runs again.
        if (!s.loop) {
            EXPECT_EQ(s.next, "Default");
            EXPECT_GE(s.Length(), 2.0f);
        }
    }
    EXPECT_TRUE(states["Iddle_0_0"]->loop) << "the invitation lasts until the tap";
}

}  // namespace
