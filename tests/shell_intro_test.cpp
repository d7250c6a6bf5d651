// The house intro and finale and the house's ambient animation, as shipped, over the shipped
// house: the rise with birdsong that hands over to the playable house, the sinking under
// sparkles that ends in the first scene, and the clouds, smoke and butterfly.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Audio.h"
#include "platform/engine/Random.h"
#include "platform/engine/Render.h"
#include "platform/engine/Time.h"
#include "shell/C_ButtonHause.h"
#include "shell/C_GameMananger.h"
#include "shell/C_HauseAnimation.h"
#include "shell/C_Particle.h"
#include "shell/C_Player.h"
#include "shell/C_Preloader.h"
#include "shell/C_SaundMananger.h"
#include "shell/C_StartAndEndHause.h"
#include "support/Fakes.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Vec3;
using testing_support::FakeAudio;
using testing_support::Harness;

constexpr const char* kBirdsong = "Saund/OtherSaund/Bird";
// About 6.67 seconds, the time in which a progress growing by 0.15 a second goes from 0 to 1. The
// tests expect this length of both the rise and the sinking.
constexpr double kMoveSeconds = 1 / 0.15;

// The shipped navigation and house are included by absolute path, and only the sparkles are built
// here. The "./P0" to "./P4" references point at the five child emitters of the same object, so
// those names must stay in step with the children below.
const std::string kScene = std::string(R"({"include": [")") + TIDY_ASSETS + R"(/scenes/game/navigation.json", ")" +
                           TIDY_ASSETS + R"(/scenes/game/house.json"], "objects": [{
  "name": "Effects", "children": [{
    "name": "Particles",
    "components": [{"type": "C_Particle", "fields": {"mh_particleStar": ["./P0", "./P1", "./P2", "./P3", "./P4"]}}],
    "children": [
      {"name": "P0", "components": [{"type": "ParticleEmitter"}]},
      {"name": "P1", "components": [{"type": "ParticleEmitter"}]},
      {"name": "P2", "components": [{"type": "ParticleEmitter"}]},
      {"name": "P3", "components": [{"type": "ParticleEmitter"}]},
      {"name": "P4", "components": [{"type": "ParticleEmitter"}]}
    ]
  }]
}]})";

engine::EngineConfig ConfigWithSounds() {
    engine::EngineConfig c = Harness::DefaultConfig();
    // The folder is found from the binary's own location, not the working directory, so the tests
    // can be started from anywhere.
    c.extraAssetRoots.push_back((fs::path(TIDY_BINARY).parent_path() / "generated-assets").string());
    return c;
}

// The shipped house with its navigation, ambient objects and intro, the sound manager, the
// cover and the sparkles, and a game manager that only receives the switch: its own start
// (the whole shell's set-up) never runs.
class IntroTest : public ::testing::Test {
protected:
    // The order matters. The fake audio is in place before anything can play, the game manager is
    // disabled before the first frame, and mc_this is set by hand because its own start never
    // runs. The services are loaded before the house, and the objects are looked up only after
    // both loads.
    IntroTest() : h(ConfigWithSounds()) {
        // At 30 seconds the song far outlasts the rise of about 6.67, so when it falls silent
        // during a test it was stopped and did not simply run out.
        audio.lengths = {{kBirdsong, 30.0}};
        h.engine.SetAudio(&audio);
        game = h.engine.CreateObject("GameManager")->AddComponent<C_GameMananger>();
        game->SetEnabled(false);
        // A level other than hauseStart, so that the hand-over shows as a change.
        game->e_level = E_Level::start;
        C_GameMananger::mc_this = game;
        h.LoadFile(TIDY_TEST_DATA "/scenes/shell/B/services.json");
        h.LoadText(kScene, "intro_fixture.json");
        // The finale ends by opening scene 0, so that number needs a scene file behind it.
        h.engine.Scenes().Register(0, TIDY_TEST_DATA "/scenes/shell/B/loading_standin.json");
        h.Find("Sound")->GetComponent<C_SaundMananger>()->f_Init();
        h.Find("Preloader")->GetComponent<C_Preloader>()->f_Init();
        h.Find("Effects/Particles")->GetComponent<C_Particle>()->f_Init();
        intro = h.Find("House/Ambient/IntroFinale")->GetComponent<C_StartAndEndHause>();
        anim = h.Find("House/Ambient/Animation")->GetComponent<C_HauseAnimation>();
        view = h.Find("House/View");
        longSource = h.Find("Sound/LevelLong")->GetComponent<engine::AudioSource>();
        h.Step();  // the game calls these from inside a frame, with its frame time
        // Forgets whatever the set-up played, so that plays[0] in a test is the first sound the
        // test itself caused.
        audio.plays.clear();
    }

    float ViewY() const { return view->transform.localPosition.y; }
    // True when at least one character is in the given state, and false for an empty list. Hence
    // EXPECT_FALSE(AnyPlayer(true)) means that all are hidden, while AnyPlayer(false) would be
    // satisfied by a single hidden one.
    bool AnyPlayer(bool active) const {
        for (GameObject* p : intro->mh_players)
            if (p->ActiveSelf() == active) return true;
        return false;
    }
    bool Sparkling() const { return C_Particle::mc_thic->IsRunning("IENextLevel"); }
    bool CoverOn() const { return h.Find("Preloader/Cover")->ActiveSelf(); }

    // Declared before the harness, so it is built first and destroyed last: the engine holds a
    // pointer to it for as long as the harness lives.
    FakeAudio audio;
    Harness h;
    C_GameMananger* game = nullptr;
    C_StartAndEndHause* intro = nullptr;
    C_HauseAnimation* anim = nullptr;
    GameObject* view = nullptr;
    engine::AudioSource* longSource = nullptr;
};

TEST_F(IntroTest, ShippedIntroRisesToKitchen) {
    EXPECT_EQ(intro->mh_hause, view);
    // Where the rise begins and the sinking ends, nothing of the house is on the screen: the
    // top of the roof is below the bottom edge.
    GameObject* roof = h.Find("House/View/Roof");
    ASSERT_NE(roof, nullptr);
    auto* roofSprite = roof->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(roofSprite && roofSprite->sprite);
    // The sprite's scaled height is halved because the position is taken as its centre. A roof at
    // y 1 with height 2 and scale 1.5 would have its top at 1 + 1.5 = 2.5.
    float roofTop = roof->transform.localPosition.y + roofSprite->sprite->size.y * roof->transform.localScale.y / 2;
    EXPECT_LT(intro->ac_MuveHause.Evaluate(0) + roofTop, -1.0f);
    EXPECT_FLOAT_EQ(intro->ac_MuveHause.Evaluate(1), 0);
    // Samples the curve in steps of 0.01. Equal neighbours pass, so the house may pause on its way
    // up but may not drop between two samples.
    for (int i = 1; i <= 100; ++i)
        EXPECT_GE(intro->ac_MuveHause.Evaluate(static_cast<float>(i) / 100),
                  intro->ac_MuveHause.Evaluate(static_cast<float>(i - 1) / 100))
            << "the house only rises";
    auto* nav = h.Find("HouseNavigation")->GetComponent<C_ButtonHause>();
    EXPECT_EQ(nav->mh_room, intro->mh_hause) << "the intro leaves the view where the navigation starts";
    EXPECT_FLOAT_EQ(intro->ac_MuveHause.Evaluate(1), nav->m_posRoom[1]);
    const std::vector<std::string> rooms = {"Kitchen", "LivingRoom", "Cabinet", "Bedroom", "Loft"};
    ASSERT_EQ(intro->mh_players.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NE(intro->mh_players[i]->GetComponent<C_Player>(), nullptr);
        EXPECT_EQ(intro->mh_players[i]->Parent()->name, rooms[i]);
    }
}

TEST_F(IntroTest, HouseRisesWithBirdsong) {
    // The characters are switched on first, otherwise finding them hidden after f_Init would prove
    // nothing.
    intro->f_OnOffPlayers(true);
    double started = engine::Time::Now();
    intro->f_Init();
    EXPECT_EQ(C_StartAndEndHause::mc_this, intro);
    // Checked before any step: f_Init itself must put the house at the bottom, or one frame would
    // show it in its old place.
    EXPECT_NEAR(ViewY(), intro->ac_MuveHause.Evaluate(0), 1e-3f);
    EXPECT_FLOAT_EQ(view->transform.localPosition.x, 0);
    EXPECT_FALSE(AnyPlayer(true));
    ASSERT_EQ(audio.plays.size(), 1u);
    EXPECT_EQ(audio.plays[0].clip, kBirdsong);
    EXPECT_FLOAT_EQ(audio.plays[0].volume, 0.4f);

    // The song stops in the first frame that finds the house above -8, and not before.
    bool stopped = false;
    while (!stopped && engine::Time::Now() - started < kMoveSeconds) {
        // The height is read before the step because the frame judges the house by where the last
        // one left it. The frame that lifts it past -8 therefore still has the song, and the next
        // one ends it.
        float before = ViewY();
        h.Step();
        stopped = !longSource->isPlaying();
        if (stopped) EXPECT_GT(before, -8);
        else ASSERT_LE(before, -8) << "the song outlived the house's passing -8";
    }
    ASSERT_TRUE(stopped);

    // The extra 0.1 second leaves room for the last frames. If the level never changes, the loop
    // still ends and the assertion after it fails.
    while (game->e_level != E_Level::hauseStart && engine::Time::Now() - started < kMoveSeconds + 0.1) {
        EXPECT_FALSE(game->IsRunning("IELoadLevel")) << "handed over before the rise ended";
        h.Step();
    }
    ASSERT_EQ(game->e_level, E_Level::hauseStart);
    EXPECT_NEAR(engine::Time::Now() - started, kMoveSeconds, 2 * h.dt);
    EXPECT_TRUE(game->IsRunning("IELoadLevel"));
    EXPECT_FLOAT_EQ(ViewY(), 0);
    EXPECT_FALSE(intro->IsRunning("IEStartGame"));
    EXPECT_FALSE(longSource->isPlaying());
    EXPECT_FALSE(AnyPlayer(true)) << "the characters come back only with the playable house";
}

TEST_F(IntroTest, FinaleSinksThenOpensScene0) {
    // Starting away from 0 shows that f_DoneGame first brings the view back to the height where
    // the sinking starts.
    view->transform.localPosition.y = -4;  // the view showed the cabinet
    intro->f_OnOffPlayers(true);
    double started = engine::Time::Now();
    intro->f_DoneGame();
    EXPECT_NEAR(ViewY(), 0, 1e-3f);
    EXPECT_FALSE(AnyPlayer(true));
    EXPECT_TRUE(Sparkling());

    const float bottom = intro->ac_MuveHause.Evaluate(0);
    // Exact equality is meant here: the last frame of the sinking has to land on the curve's value
    // at 0, not merely near it.
    ASSERT_TRUE(h.StepUntil([&] { return ViewY() == bottom; }, kMoveSeconds + 0.1));
    EXPECT_NEAR(engine::Time::Now() - started, kMoveSeconds, 2 * h.dt);
    EXPECT_FALSE(Sparkling()) << "the first series is long over";
    EXPECT_FALSE(CoverOn());
    // The second sparkles and the cover come one frame after the house reaches the bottom, so the
    // checks on either side of this step pin down the order.
    h.Step();
    EXPECT_TRUE(Sparkling()) << "the second series starts when the house is down";
    EXPECT_TRUE(CoverOn());

    double covering = engine::Time::Now();
    auto* cover = h.Find("Preloader/Cover")->GetComponent<engine::SpriteRenderer>();
    float alpha = 0;
    while (h.engine.Scenes().ActiveScene() != 0 && engine::Time::Now() - covering < 2.5) {
        // Read before each step, so after the loop it holds the cover's opacity from just before
        // the switch. The cover is not touched again once scene 0 is active.
        alpha = cover->color.a;
        h.Step();
    }
    ASSERT_EQ(h.engine.Scenes().ActiveScene(), 0);
    // An opacity growing by 0.55 a second is full after about 1.82 seconds, well inside the loop's
    // limit of 2.5.
    EXPECT_NEAR(engine::Time::Now() - covering, 1 / 0.55, 2 * h.dt);
    EXPECT_GE(alpha, 1.0f) << "the first scene opens only once the cover is fully in";
    EXPECT_NE(h.Find("LoadingStandIn"), nullptr);
}

TEST_F(IntroTest, WithoutTheHouseTheIntroSaysSoOnceAndStillHandsOver) {
    intro->mh_hause = nullptr;
    intro->f_Init();
    h.StepSeconds(kMoveSeconds + 0.1);
    EXPECT_EQ(game->e_level, E_Level::hauseStart);
    int errors = 0;
    // Each matching line adds 1, so a message repeated in every frame of the rise would push the
    // count far above the expected single one.
    for (auto& l : h.log.Lines()) errors += l.text == "C_StartAndEndHause: House/Ambient/IntroFinale: mh_hause is not set";
    EXPECT_EQ(errors, 1);
}

// ---- the ambient animation ----

TEST_F(IntroTest, CloudsDriftAlongTheirOwnXAxis) {
    ASSERT_EQ(anim->mh_claud.size(), 4u);
    GameObject* tilted = anim->mh_claud[2];
    // Turned by 90 degrees, this cloud's own x axis points up in the world, so it has to climb
    // while the other three move right.
    tilted->transform.SetLocalEulerAngles({0, 0, 90});
    std::vector<Vec3> before;
    for (GameObject* c : anim->mh_claud) before.push_back(c->transform.Position());
    anim->f_Init();
    EXPECT_TRUE(anim->_activ);
    h.Step(9);
    // Ten moves for nine steps, because f_Init already makes the first one. At 0.3 units a second
    // and a dt of 1/60 that would be 0.05 units.
    float moved = 0.3f * h.dt * 10;
    for (std::size_t i = 0; i < 4; ++i) {
        Vec3 d = anim->mh_claud[i]->transform.Position() - before[i];
        Vec3 expected = i == 2 ? Vec3{0, moved, 0} : Vec3{moved, 0, 0};
        EXPECT_NEAR(d.x, expected.x, 1e-4f) << i;
        EXPECT_NEAR(d.y, expected.y, 1e-4f) << i;
        EXPECT_NEAR(d.z, 0, 1e-5f) << i;
    }
}

TEST_F(IntroTest, ACloudPastTheRightEdgeComesBackOnTheLeftInTheSameFrame) {
    engine::Random::Seed(7);
    anim->f_Init();
    std::set<float> heights;
    for (int round = 0; round < 20; ++round) {
        GameObject* cloud = anim->mh_claud[static_cast<std::size_t>(round % 4)];
        // Just short of the edge at 2.3, so a single frame's drift carries the cloud over it.
        // Landing on exactly -2.3 then shows that it is put back in that same frame and not moved
        // again.
        cloud->transform.localPosition = {2.299f, 0.3f, -0.1f};
        h.Step();
        Vec3 at = cloud->transform.localPosition;
        EXPECT_FLOAT_EQ(at.x, -2.3f);
        EXPECT_GE(at.y, -0.08f);
        EXPECT_LE(at.y, 0.7f);
        EXPECT_FLOAT_EQ(at.z, -0.1f);
        heights.insert(at.y);
    }
    EXPECT_GT(heights.size(), 10u) << "each comeback takes a new height";
}

TEST_F(IntroTest, SmokeShowsSixFramesASecondAndStartsOverAfterTheLast) {
    auto* smoke = anim->ms_smokeSpriteRenderer;
    ASSERT_NE(smoke, nullptr);
    ASSERT_EQ(anim->ms_smokeSprite.size(), 4u);
    std::vector<std::string> shown;
    anim->f_Init();
    for (int i = 0; i < 60; ++i) {
        // Taken before the step, so the first entry is the frame f_Init showed at once. The
        // expected list matches this by advancing its counter before each entry.
        shown.push_back(smoke->sprite->path);
        h.Step();
    }
    std::vector<std::string> expected;
    float counter = 0;
    for (int i = 0; i < 60; ++i) {
        counter += h.dt * 6;
        // The counter goes back to 0 and drops any excess, so 4.05 becomes 0 and not 0.05. The
        // cast below cuts off the fraction: 2.9 still shows frame 2.
        if (counter >= 4) counter = 0;
        expected.push_back(anim->ms_smokeSprite[static_cast<std::size_t>(counter)]->path);
    }
    EXPECT_EQ(shown, expected);
    EXPECT_NE(std::find(shown.begin(), shown.end(), anim->ms_smokeSprite[3]->path), shown.end());
}

TEST_F(IntroTest, ClearingTheFlagStopsCloudsAndSmokeButNotTheButterfly) {
    anim->f_Init();
    h.Step(5);
    anim->_activ = false;
    // One more frame lets the cloud and smoke routines notice the cleared flag and end. Only after
    // it are the positions taken that must no longer change.
    h.Step();
    Vec3 cloud = anim->mh_claud[0]->transform.Position();
    const std::string frame = anim->ms_smokeSpriteRenderer->sprite->path;
    float butterflyX = anim->mh_butterfly->transform.localPosition.x;
    h.Step(10);
    EXPECT_EQ(anim->mh_claud[0]->transform.Position(), cloud);
    EXPECT_EQ(anim->ms_smokeSpriteRenderer->sprite->path, frame);
    EXPECT_FALSE(anim->IsRunning("IEClaudMover"));
    EXPECT_FALSE(anim->IsRunning("IESmoke"));
    EXPECT_TRUE(anim->IsRunning("IEButterflay"));
    EXPECT_GT(anim->mh_butterfly->transform.localPosition.x, butterflyX);
    EXPECT_FLOAT_EQ(anim->mh_butterfly->transform.localPosition.z, -2);

    anim->f_DoneWork();
    EXPECT_FALSE(anim->_activ);
    butterflyX = anim->mh_butterfly->transform.localPosition.x;
    h.Step(10);
    EXPECT_FALSE(anim->IsRunning("IEButterflay"));
    EXPECT_FLOAT_EQ(anim->mh_butterfly->transform.localPosition.x, butterflyX);
}

// A flight ends on the path's last point; the next begins back at its first point after a rest
// of a whole number of seconds.
TEST_F(IntroTest, TheButterflyFliesTenSecondsThenRestsTwoToFiveSeconds) {
    engine::Random::Seed(11);
    anim->f_Init();
    anim->_activ = false;  // only the butterfly
    const Vec3 end{anim->ac_butterflayX.Evaluate(1), anim->ac_butterflayY.Evaluate(1), -2};
    // A reference, not a copy, so the conditions below see the butterfly's current position after
    // every step.
    Vec3 const& at = anim->mh_butterfly->transform.localPosition;
    std::set<int> rests;
    double flightStart = engine::Time::Now();
    // Flies until all four rest lengths have turned up, with 40 flights as the limit so that a
    // missing length fails the test instead of hanging it.
    for (int flight = 0; flight < 40 && rests.size() < 4; ++flight) {
        ASSERT_TRUE(h.StepUntil([&] { return at == end; }, 10.1)) << "flight " << flight;
        EXPECT_NEAR(engine::Time::Now() - flightStart, 10, 3 * h.dt);
        double landed = engine::Time::Now();
        ASSERT_TRUE(h.StepUntil([&] { return !(at == end); }, 6.1)) << "rest " << flight;
        flightStart = engine::Time::Now();
        // The butterfly is seen off the end point only in the frame after the rest is over, so one
        // frame is taken off. With a dt of 0.02, a measured 3.02 seconds is a rest of 3.
        double rest = flightStart - landed - h.dt;
        int whole = static_cast<int>(std::lround(rest));
        EXPECT_NEAR(rest, whole, 1e-3);
        EXPECT_GE(whole, 2);
        EXPECT_LE(whole, 5);
        rests.insert(whole);
        // The curve at 0.01 is the place reached after a tenth of a second of a ten-second flight,
        // so the butterfly must have jumped back and not flown back.
        EXPECT_LT(at.x, anim->ac_butterflayX.Evaluate(0.01f)) << "a new flight starts at the path's beginning";
    }
    EXPECT_EQ(rests, (std::set<int>{2, 3, 4, 5}));
}

TEST_F(IntroTest, MissingAmbientPiecesAreNamed) {
    // Three pieces are taken away in one run to show that each routine reports its own gap and
    // that none keeps the others from starting.
    anim->ms_smokeSprite.clear();
    anim->mh_claud[1] = nullptr;
    anim->mh_butterfly = nullptr;
    anim->f_Init();
    h.Step(3);
    EXPECT_TRUE(h.log.Contains("C_HauseAnimation.IESmoke: House/Ambient/Animation: needs ms_smokeSpriteRenderer and "
                               "at least one frame in ms_smokeSprite"));
    EXPECT_TRUE(h.log.Contains("C_HauseAnimation.IEClaudMover: House/Ambient/Animation: mh_claud[1] is not set"));
    EXPECT_TRUE(h.log.Contains("C_HauseAnimation.IEButterflay: House/Ambient/Animation: mh_butterfly is not set"));
    EXPECT_TRUE(anim->IsRunning("IEClaudMover")) << "the other clouds still drift";
}

}  // namespace
