// The loft cleaning level. On the shipped scene inside the game scene: what the level relies
// on, the tools and the dirt playable on every screen shape, the two phases (the mud grows in
// only after the fifth cobweb), the tools leaving armed, a play-through by pointer to the win
// call, the mud hidden again on a second play, and the scripted player. On small scenes: bad
// scene data reported by name.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "levels/wiping/C_CleaningMananger.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Time.h"
#include "shell/C_BorderAuto.h"
#include "shell/C_GameMananger.h"
#include "shell/C_Level.h"
#include "support/Harness.h"
#include "support/LevelRig.h"
#include "support/SdkFakes.h"
#include "support/WipingRig.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using testing_support::FingerFor;
using testing_support::Harness;
using testing_support::LevelRig;
using testing_support::LevelSetup;
using testing_support::RubAway;

// Drives the loft level through a rig that steps the game frame by frame, and checks the level's
// own fields, its running sequences and the sounds played. LoftRig holds the shared path: Attach
// finds the parts, Enter brings the sponge in, and ToTheMud skips the cobwebs to bring the broom
// in, in that order. The manager's _count ties the phases together: it starts at 11, starts the
// mud when it falls to 6 and the ending when it falls to 0. The last test leaves the rig aside and
// loads scenes written as text, with one reference or list damaged in each.
constexpr float kBannerTop = -0.78f;  // the banner ad covers the screen below this
constexpr std::size_t kCobwebs = 5;
constexpr std::size_t kSpots = 6;
const char* const kCobwebSound = "Saund/Loft/Cleaning/ClearDusd";
const char* const kSweepSound = "Saund/Loft/Cleaning/ClearFlor";
const char* const kSparkleSound = "Saund/OtherSaund/Magic_7";
const char* const kTakeSound = "Saund/OtherSaund/TakeItems";

using testing_support::ScreenSize;

// The game scene with the loft level's parts found, on a screen of the given size.
class LoftRig {
protected:
    // The scene's parts are not looked up here but in Attach, because googletest's ASSERT macros
    // return from the function and cannot be used in a constructor.
    explicit LoftRig(ScreenSize size = {1280, 720})
        : rig_(LevelSetup()
                   .Seed(4)
                   .Screen(size.w, size.h)
                   .Clip(kCobwebSound, 1.5)
                   .Clip(kSweepSound, 1.5)
                   .Clip(kSparkleSound, 0.2)
                   .Clip(kTakeSound, 0.2)) {}

    // Must run from SetUp: a fatal failure there makes googletest skip the test's body, so the
    // tests can use these pointers, and index the lists up to kCobwebs and kSpots, without
    // checking again.
    void Attach() {
        ASSERT_TRUE(rig_.Loaded());
        gm_ = rig_.gm();
        level_ = rig_.Manager<C_CleaningMananger>("Levels/cleaning");
        ASSERT_TRUE(level_ && level_->c_spongeCleaning && level_->c_broom);
        sponge_ = level_->c_spongeCleaning;
        broom_ = level_->c_broom;
        ASSERT_TRUE(sponge_->mh_ray && broom_->mh_ray);
        ASSERT_EQ(sponge_->c_spiderweb.size(), kCobwebs);
        ASSERT_EQ(level_->mh_mud.size(), kSpots);
        ASSERT_EQ(broom_->c_mudCleaning.size(), kSpots);
    }
    // Into the level, until the sponge has arrived.
    void Enter() {
        ASSERT_TRUE(rig_.Enter(E_Level::cleaning));
        // Being armed is not enough: the slide-in must also have ended, or the tool would be
        // measured and pressed while still moving.
        ASSERT_TRUE(rig_.StepUntil([&] { return sponge_->_activ && !sponge_->IsRunning("IEStartGame"); }, 3));
    }
    // Every cobweb wiped without the pointer; the broom is then waited for.
    void ToTheMud() {
        // Finishing the last cobweb takes the count from 7 to 6, which starts the mud. The limit
        // of 5 leaves room for the mud to grow, about 1.25 s, and for the broom's slide after it.
        for (C_Spiderweb* web : sponge_->c_spiderweb) Finish(*web);
        ASSERT_TRUE(rig_.StepUntil([&] { return broom_->_activ && !broom_->IsRunning("IEStartGame"); }, 5));
    }
    // Works for cobwebs and mud spots alike, as both have Clear and gameObject.
    template <class Piece>
    static void Finish(Piece& piece) {
        // Stops at the call that switches the piece off, so a finished piece gets no further
        // Clear. The limit of 200 ends the loop for a piece that never goes; the caller's checks
        // then fail instead of the test hanging.
        for (int i = 0; i < 200 && piece.gameObject().ActiveSelf(); ++i) piece.Clear();
    }
    // Reads the first spot for all of them; the growth test checks that the others have the same
    // scale.
    float SpotScale() const { return level_->mh_mud[0]->transform.localScale.x; }
    bool Dust() const { return broom_->mh_dust->sprite != nullptr; }
    // The depth of the collider's near face, or the object's own depth without a box. An object at
    // z 1 with a centred box 0.1 deep gives 1 + 0 - 0.05 = 0.95. A tool's tip must have a smaller
    // z than this to meet the piece. The object's scale and turn are not taken into account.
    static float ZOf(const GameObject& o) {
        const auto* box = o.GetComponent<engine::BoxCollider>();
        return o.transform.Position().z + (box ? box->center.z - box->size.z / 2 : 0);
    }

    // Owns the scene that the pointers below lead into, so they are good only as long as it lives.
    // They stay null until Attach.
    LevelRig rig_;
    C_GameMananger* gm_ = nullptr;
    C_CleaningMananger* level_ = nullptr;
    C_SpongeCleaning* sponge_ = nullptr;
    C_Broom* broom_ = nullptr;
};

// Plays on the default screen of 1280x720. LoftRig is a protected base, which the test bodies can
// reach because googletest derives each of them from the fixture.
class LoftLevel : public ::testing::Test, protected LoftRig {
protected:
    void SetUp() override { Attach(); }
};

// Checks how the scene is wired, without entering the level or stepping a frame, so a wrong
// reference is named here rather than showing up as a stuck play-through.
TEST_F(LoftLevel, TheSceneHoldsWhatTheLevelNeeds) {
    EXPECT_EQ(gm_->c_cleaningMananger, level_);
    EXPECT_EQ(gm_->mh_cleaningLevel, &level_->gameObject());
    ASSERT_TRUE(level_->c_remuveHauseLevel);
    EXPECT_EQ(level_->c_remuveHauseLevel->e_level, E_Level::cleaning);
    ASSERT_TRUE(level_->c_borderAuto);
    EXPECT_EQ(level_->c_borderAuto->me_position, ScreenAnchor::middleRight);
    EXPECT_EQ(sponge_->gameObject().Parent(), &level_->c_borderAuto->gameObject()) << "the sponge must move with the edge";
    EXPECT_EQ(broom_->gameObject().Parent(), &level_->c_borderAuto->gameObject()) << "the broom must move with the edge";
    // On the manager this curve drives the mud's growth, in spite of its name; the sponge has
    // another of the same name for the cobwebs' pulse.
    EXPECT_NEAR(level_->ac_scaleSpiderweb.Evaluate(0), 0, 1e-4) << "the mud must grow in from nothing";
    EXPECT_NEAR(level_->ac_scaleSpiderweb.Evaluate(1), 1, 1e-4);
    EXPECT_NEAR(sponge_->ac_scaleSpiderweb.Evaluate(1), 1, 1e-4) << "the cobweb pulse must end at their size";
    EXPECT_NEAR(broom_->ac_mudScale.Evaluate(1), 1, 1e-4) << "the mud pulse must end at their size";
    for (const engine::MotionCurve* c : {&level_->ac_scaleSpiderweb, &sponge_->ac_scaleSpiderweb, &broom_->ac_mudScale})
        EXPECT_LE(testing_support::Highest(*c), 1.0001f);
    // Both tools are taken as their common base, so one loop holds them to the same rules.
    for (const FloorTool* tool : {static_cast<const FloorTool*>(sponge_), static_cast<const FloorTool*>(broom_)}) {
        SCOPED_TRACE(tool->gameObject().name);
        // Compared exactly: a released tool flies back along the return curve and must end where
        // the slide-in left it, or its resting place would shift after the first use.
        EXPECT_EQ(tool->ac_returnX.Evaluate(1), tool->ac_startGame.Evaluate(1)) << "it flies home elsewhere";
        const auto* box = tool->gameObject().GetComponent<engine::BoxCollider>();
        EXPECT_TRUE(box && box->enabled());
    }
    EXPECT_EQ(broom_->ac_returnY.Evaluate(1), 0.6f) << "the broom's home is above where it is parked";

    // A set drops equal values, so five entries at the end prove five different sizes.
    std::set<float> sizes;
    const float spongeTip = sponge_->mh_ray->transform.Position().z;
    for (std::size_t i = 0; i < kCobwebs; ++i) {
        const C_Spiderweb* web = sponge_->c_spiderweb[i];
        ASSERT_TRUE(web) << i;
        SCOPED_TRACE(web->gameObject().Path());
        // The sponge pulses the objects it shows; the cobweb wears its own picture down.
        EXPECT_EQ(sponge_->mh_spiderweb.at(i), &web->gameObject());
        EXPECT_EQ(web->gameObject().tag, "Spiderweb");
        EXPECT_EQ(web->c_cleaningMananger, static_cast<PieceReport*>(level_));
        ASSERT_TRUE(web->mh_spiderweb);
        // The pulse scales the cobweb's object and the wear scales the picture below it. On two
        // objects the scales multiply; on one, each would overwrite the other.
        EXPECT_EQ(web->mh_spiderweb->Parent(), &web->gameObject()) << "the pulse would undo the wear";
        const auto* picture = web->mh_spiderweb->GetComponent<engine::SpriteRenderer>();
        EXPECT_TRUE(picture && picture->sprite != nullptr) << "a cobweb without a picture";
        // The play-through takes a cobweb as worn when its picture is more than 0.1 below this
        // scale, so the start has to lie well above that.
        EXPECT_GT(web->_startScale, 0.2f);
        sizes.insert(web->_startScale);
        const auto* box = web->gameObject().GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(box && box->enabled());
        EXPECT_GT(ZOf(web->gameObject()), spongeTip) << "the sponge's probe cannot meet it";
    }
    EXPECT_EQ(sizes.size(), kCobwebs) << "the cobwebs are not of different sizes";

    const float broomTip = broom_->mh_ray->transform.Position().z;
    for (std::size_t i = 0; i < kSpots; ++i) {
        const C_MudCleaning* spot = broom_->c_mudCleaning[i];
        ASSERT_TRUE(spot) << i;
        SCOPED_TRACE(spot->gameObject().Path());
        // The manager's list and the broom's two lists must name the same spots in the same order,
        // since the tests use one index for all of them.
        EXPECT_EQ(level_->mh_mud[i], &spot->gameObject()) << "the manager grows other objects than the broom sweeps";
        EXPECT_EQ(broom_->mh_mud.at(i), &spot->gameObject());
        EXPECT_EQ(spot->gameObject().tag, "Mud");
        EXPECT_EQ(spot->c_cleaningMananger, static_cast<PieceReport*>(level_));
        ASSERT_TRUE(spot->mh_spriteRenderer);
        EXPECT_EQ(spot->mh_spriteRenderer->gameObject().Parent(), &spot->gameObject()) << "the picture is not its child";
        EXPECT_TRUE(spot->mh_spriteRenderer->sprite != nullptr) << "a mud spot without a picture";
        const auto* box = spot->gameObject().GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(box && box->enabled());
        EXPECT_GT(ZOf(spot->gameObject()), broomTip) << "the broom's probe cannot meet it";
    }
    // With fewer places than spots the manager logs an error and some spots are not moved, as the
    // small scenes show.
    EXPECT_GE(level_->_mudPos.size(), kSpots);
    // Each place becomes a vector of three floats, which has the ordering a set needs. Two equal
    // places would let two spots lie on top of each other.
    std::set<std::vector<float>> places;
    for (Vec3 p : level_->_mudPos) places.insert({p.x, p.y, p.z});
    EXPECT_EQ(places.size(), level_->_mudPos.size()) << "two candidate places are the same";

    ASSERT_TRUE(broom_->mh_dust);
    // The play-through looks for at least two different dust pictures, which a single frame could
    // not give.
    ASSERT_GE(broom_->ms_dustSprite.size(), 2u) << "the dust cloud needs frames";
    for (const auto& frame : broom_->ms_dustSprite) EXPECT_TRUE(frame != nullptr) << "a dust frame without a picture";
}

// On a 16:9 window, a 4:3 tablet and a wide phone: each tool rests wholly on the screen above
// the banner and can be pressed there; each cobweb and each place a mud spot can be dealt lies
// on the screen above the banner, clear of the return button and of the resting tool, and the
// tool's tip reaches it with the finger on the screen.
class LoftOnScreen : public ::testing::TestWithParam<ScreenSize>, protected LoftRig {
protected:
    // googletest sets the parameter before it constructs the fixture, so the rig can be built with
    // the right screen size from the start.
    LoftOnScreen() : LoftRig(GetParam()) {}
    void SetUp() override { Attach(); }

    // Needs a tool that has finished its slide-in. It is moved to the curve's start for one check
    // and then put back.
    void ExpectRestingToolPlayable(FloorTool& tool) const {
        SCOPED_TRACE(tool.gameObject().name);
        const auto screen = testing_support::ScreenRect();
        // A reference into the transform, so writing to it moves the tool itself.
        engine::Vec3& at = tool.transform().localPosition;
        const engine::Vec3 resting = at;
        at.x = tool.ac_startGame.Evaluate(0);
        EXPECT_GT(testing_support::ShapeRect(tool.gameObject()).left, screen.right) << "it does not come in from out of sight";
        // Must come before the next measurements, which are of the tool at rest.
        at = resting;
        const auto rest = testing_support::ShapeRect(tool.gameObject());
        EXPECT_GT(rest.left, screen.left);
        EXPECT_LT(rest.right, screen.right) << "cut by the screen edge";
        EXPECT_GT(rest.bottom, kBannerTop) << "under the banner";
        EXPECT_LT(rest.top, screen.top + 0.05f) << "cut by the top of the screen";
        // Presses at the tool's middle: another collider lying in front of it would be returned
        // instead.
        EXPECT_EQ(testing_support::PressedAt(tool.transform().Position()), &tool.gameObject());
    }
    // Compares the rectangles of the piece, the screen, the resting tool and the return button,
    // then works out the finger's point for the piece.
    void ExpectReachable(const FloorTool& tool, const GameObject& piece) const {
        SCOPED_TRACE(piece.name);
        const auto screen = testing_support::ScreenRect();
        const auto r = testing_support::ShapeRect(piece);
        const auto rest = testing_support::ShapeRect(tool.gameObject());
        const auto button = testing_support::ShapeRect(*rig_.Find("Effects/ReturnEdge/ReturnButton"));
        EXPECT_GT(r.bottom, kBannerTop) << "under the banner";
        EXPECT_GT(r.left, screen.left);
        EXPECT_LT(r.right, screen.right);
        // Clear of the tool means wholly to its left, above it or below it; a place to its right
        // does not count.
        EXPECT_TRUE(r.right < rest.left || r.bottom > rest.top || r.top < rest.bottom) << "under the resting tool";
        // Clear of the button means wholly to its right or wholly below it.
        EXPECT_TRUE(r.left > button.right || r.top < button.bottom) << "under the return button";
        // The finger is not on the piece but off it by the tip's offset, so a piece on the screen
        // can still need a finger beyond the top or bottom edge.
        const Vec3 finger = FingerFor(tool, piece.transform.Position());
        EXPECT_LT(finger.y, screen.top) << "the tip cannot reach it";
        EXPECT_GT(finger.y, screen.bottom) << "the tip cannot reach it";
    }
};

// The tools are measured after Enter and ToTheMud because they lie off the screen until they have
// slid in.
TEST_P(LoftOnScreen, TheToolsAndTheDirtArePlayable) {
    Enter();
    ExpectRestingToolPlayable(*sponge_);
    for (const C_Spiderweb* web : sponge_->c_spiderweb) ExpectReachable(*sponge_, web->gameObject());

    ToTheMud();
    ExpectRestingToolPlayable(*broom_);
    for (GameObject* spot : level_->mh_mud) {
        // The deal puts a spot at one of the places, so every spot is tried at every place: with 8
        // places, for example, 6 spots make 48 checks. The dealt position is put back afterwards.
        const Vec3 dealt = spot->transform.localPosition;
        for (Vec3 place : level_->_mudPos) {
            spot->transform.localPosition = place;
            ExpectReachable(*broom_, *spot);
        }
        spot->transform.localPosition = dealt;
    }
}

// Makes one test per screen, with the size as the end of its name, such as 1280x720.
INSTANTIATE_TEST_SUITE_P(Screens, LoftOnScreen, ::testing::ValuesIn(testing_support::kScreens),
                         testing_support::ScreenName);

// The mud stays hidden while cobwebs are left; the fifth sends the sponge home and out, armed
// again, while the mud grows in along its curve, and only then the broom slides in.
TEST_F(LoftLevel, TheMudGrowsInOnlyAfterTheFifthCobweb) {
    Enter();
    // 5 cobwebs and 6 mud spots make 11 pieces, all counted from the start although the mud cannot
    // be seen yet.
    EXPECT_EQ(level_->_count, static_cast<int>(kCobwebs + kSpots));
    // The spots are hidden by a scale of 0, not by being switched off, so both are checked.
    for (const GameObject* spot : level_->mh_mud) {
        EXPECT_TRUE(spot->ActiveSelf());
        EXPECT_EQ(spot->transform.localScale.x, 0) << spot->name << " shows before the cobwebs are gone";
    }
    const Vec3 parked = broom_->transform().localPosition;
    for (std::size_t i = 0; i < kCobwebs; ++i) {
        SCOPED_TRACE(i);
        Finish(*sponge_->c_spiderweb[i]);
        EXPECT_FALSE(sponge_->c_spiderweb[i]->gameObject().ActiveSelf());
        // One piece less for each cobweb: 10 after the first, 6 after the fifth.
        EXPECT_EQ(level_->_count, static_cast<int>(kCobwebs + kSpots - i - 1));
        if (i + 1 < kCobwebs) {
            EXPECT_FALSE(level_->IsRunning("IEActivMud"));
            EXPECT_FALSE(sponge_->_done);
            // A few frames, so that mud growing too early would have time to show.
            rig_.Step(5);
            EXPECT_EQ(SpotScale(), 0);
        }
    }
    // No frame has passed since the last Finish: the count reaching 6 starts the growth and sends
    // the sponge away within that same call.
    ASSERT_TRUE(level_->IsRunning("IEActivMud"));
    EXPECT_TRUE(sponge_->_done);
    EXPECT_TRUE(sponge_->IsRunning("IEReturn"));
    EXPECT_FALSE(sponge_->_activ);

    const double started = engine::Time::Now();
    std::vector<float> grown;
    // Takes the scale before each step, so the first value is from the moment the growth starts.
    // The limit of 200 frames ends the loop if the sequence never does.
    while (level_->IsRunning("IEActivMud") && grown.size() < 200) {
        grown.push_back(SpotScale());
        EXPECT_EQ(broom_->transform().localPosition, parked) << "the broom came before the mud had grown";
        rig_.Step();
    }
    // Measured on the game's clock, so the machine's speed does not matter; the 0.05 allows for
    // the growth ending between two frames.
    EXPECT_NEAR(engine::Time::Now() - started, 1.25, 0.05);
    ASSERT_GT(grown.size(), 10u);
    EXPECT_LT(grown.front(), 0.1f) << "the mud jumped in";
    EXPECT_GT(*std::max_element(grown.begin(), grown.end()), 0.9f);
    EXPECT_NEAR(SpotScale(), 1, 1e-4);
    for (const GameObject* spot : level_->mh_mud) EXPECT_EQ(spot->transform.localScale.x, SpotScale());

    EXPECT_TRUE(broom_->IsRunning("IEStartGame"));
    ASSERT_TRUE(rig_.StepUntil([&] { return broom_->_activ; }, 2));
    EXPECT_TRUE(broom_->IsRunning("IEActivMud")) << "the broom does not pulse the mud as it arrives";
    ASSERT_TRUE(rig_.StepUntil([&] { return !sponge_->IsRunning("IEReturn"); }, 2));
    // Armed again while out of sight: the tool must be ready if the level is entered again.
    EXPECT_TRUE(sponge_->_activ) << "the sponge ended its leaving disarmed";
    EXPECT_GT(testing_support::ShapeRect(sponge_->gameObject()).left, testing_support::ScreenRect().right);
}

// Only the count the last cobweb leaves (the number of mud spots) starts the mud, and only 0
// ends the level.
TEST_F(LoftLevel, OnlyTheirOwnCountsStartTheMudAndTheEnd) {
    Enter();
    struct Case {
        int count;
        bool mud, end;
    };
    // The count is lowered first and then compared: 7 becomes 6, the number of spots, and starts
    // the mud; 1 becomes 0 and starts the end. 0 becomes -1, which must not end the level a second
    // time.
    for (Case c : {Case{8, false, false}, Case{7, true, false}, Case{6, false, false}, Case{2, false, false},
                   Case{1, false, true}, Case{0, false, false}, Case{-1, false, false}}) {
        SCOPED_TRACE(c.count);
        // A sequence started by an earlier case would still be running, as no frame is stepped
        // here, and would spoil the next answers.
        level_->StopSequence("IEActivMud");
        level_->StopSequence("IEDone");
        level_->_count = c.count;
        level_->AddCount();
        EXPECT_EQ(level_->_count, c.count - 1);
        EXPECT_EQ(level_->IsRunning("IEActivMud"), c.mud);
        EXPECT_EQ(level_->IsRunning("IEDone"), c.end);
    }
}

// Works through the pointer alone, cobwebs first and then mud, checking sound, wear and dust on
// the way. The count of sparkles is taken afresh before each piece, so exactly one more must be
// heard when it goes.
TEST_F(LoftLevel, PlayedByPointerItIsWonWhenTheLoftIsClean) {
    Enter();
    // A press on the sponge pulses the cobwebs again.
    rig_.Press(sponge_->transform().Position());
    EXPECT_EQ(rig_.Plays(kTakeSound), 1);
    EXPECT_TRUE(sponge_->IsRunning("IEActivSpiderWeb"));
    rig_.Step(10);
    // Ten frames into the pulse the scale must be away from its resting value of 1.
    EXPECT_NE(sponge_->c_spiderweb[0]->transform().localScale.x, 1) << "no pulse";
    for (std::size_t i = 0; i < kCobwebs; ++i) {
        const C_Spiderweb& web = *sponge_->c_spiderweb[i];
        SCOPED_TRACE(web.name());
        const long sparkles = rig_.Plays(kSparkleSound);
        bool worn = false;
        for (int frame = 0; frame < 30; ++frame) {
            rig_.MoveTo(FingerFor(*sponge_, web.transform().Position()));
            // Overwritten on each frame, so it tells the state after the last one. A cobweb
            // already gone by then is accepted by the check below.
            worn = web.mh_spiderweb->transform.localScale.x < web._startScale - 0.1f;
        }
        EXPECT_TRUE(worn || !web.gameObject().ActiveSelf()) << "rubbing does not wear it";
        if (web.gameObject().ActiveSelf()) {
            EXPECT_TRUE(testing_support::LongSoundOn(rig_));
        }
        // Zero is allowed, since the 30 frames above may already have removed the cobweb; -1 means
        // it was still there at the limit.
        ASSERT_GE(RubAway(rig_, *sponge_, web.gameObject()), 0) << "it would not go";
        EXPECT_EQ(rig_.Plays(kSparkleSound), sparkles + 1) << "no sparkle";
    }
    EXPECT_GE(rig_.Plays(kCobwebSound), 1);
    EXPECT_FALSE(sponge_->_activ) << "the sponge stays in the hand after the last cobweb";
    EXPECT_FALSE(testing_support::LongSoundOn(rig_));
    // Held on after it has gone, it does not come back to the finger, nor when let go.
    ASSERT_TRUE(rig_.StepUntil([&] { return !sponge_->IsRunning("IEReturn"); }, 2));
    rig_.MoveTo({0.3f, 0.2f, 0});
    rig_.Release();
    // Time for a flight back to show, had letting go started one.
    rig_.StepSeconds(0.6);
    EXPECT_GT(testing_support::ShapeRect(sponge_->gameObject()).left, testing_support::ScreenRect().right)
        << "the sponge came back after it had left";

    ASSERT_TRUE(rig_.StepUntil([&] { return broom_->_activ; }, 5)) << "the broom never came";
    // A press on the broom pulses the mud again.
    rig_.StepSeconds(1.5);
    // The broom pulses the mud as it arrives. That pulse must be over, or the check after the
    // press could not tell whether the press started one.
    ASSERT_FALSE(broom_->IsRunning("IEActivMud"));
    const long takes = rig_.Plays(kTakeSound);
    rig_.Press(broom_->transform().Position());
    EXPECT_EQ(rig_.Plays(kTakeSound), takes + 1);
    EXPECT_TRUE(broom_->IsRunning("IEActivMud"));

    // Holds the different pictures the dust has shown over all the spots; two or more prove that
    // the cloud changes frames.
    std::set<const engine::SpriteAsset*> dust;
    for (std::size_t i = 0; i < kSpots; ++i) {
        const GameObject& spot = *level_->mh_mud[i];
        SCOPED_TRACE(spot.name);
        const long sparkles = rig_.Plays(kSparkleSound);
        for (int frame = 0; frame < 20; ++frame) {
            rig_.MoveTo(FingerFor(*broom_, spot.transform.Position()));
            if (Dust()) dust.insert(broom_->mh_dust->sprite.get());
        }
        EXPECT_TRUE(testing_support::LongSoundOn(rig_)) << "sweeping is silent";
        if (i == 0) {
            // Off the mud the sound and the dust stop.
            rig_.MoveTo(FingerFor(*broom_, {0.2f, 0.7f, 0}));
            EXPECT_FALSE(Dust());
            EXPECT_FALSE(testing_support::LongSoundOn(rig_));
        }
        // More than zero, unlike for the cobwebs: the spot must have outlasted the 20 frames of
        // sweeping above.
        ASSERT_GT(RubAway(rig_, *broom_, spot), 0) << "it would not go";
        EXPECT_EQ(rig_.Plays(kSparkleSound), sparkles + 1) << "no sparkle";
    }
    EXPECT_GE(dust.size(), 2u) << "the dust cloud does not move";
    // Leaving the first spot stops the sound and going back starts it again, hence at least two
    // plays.
    EXPECT_GE(rig_.Plays(kSweepSound), 2);

    // The broom leaves by itself while the celebration plays, and ends its leaving armed.
    EXPECT_EQ(level_->_count, 0);
    EXPECT_TRUE(broom_->_done);
    EXPECT_FALSE(Dust());
    ASSERT_TRUE(level_->IsRunning("IEDone"));
    // The broom has to be gone while the celebration is still running, so this wait is short
    // beside the 30 allowed for the way back to the house.
    ASSERT_TRUE(rig_.StepUntil([&] { return !broom_->IsRunning("IEReturn"); }, 2.5));
    EXPECT_TRUE(broom_->_activ);
    EXPECT_GT(testing_support::ShapeRect(broom_->gameObject()).left, testing_support::ScreenRect().right);
    rig_.MoveTo({0.3f, 0.2f, 0});
    rig_.Release();
    rig_.StepSeconds(0.6);
    EXPECT_GT(testing_support::ShapeRect(broom_->gameObject()).left, testing_support::ScreenRect().right)
        << "the broom came back after it had left";

    ASSERT_TRUE(rig_.StepUntil([&] { return gm_->e_level == E_Level::hause && !rig_.Switching(); }, 30));
    EXPECT_EQ(gm_->_countWinLevel, 1);
    EXPECT_EQ(gm_->_idRoom, 4);
    EXPECT_EQ(gm_->_idLevel, 16);
    // The same object the manager refers to, not merely one for the same level.
    EXPECT_EQ(gm_->m_remuveLevel, level_->c_remuveHauseLevel);
}

// After a win, the swept mud keeps the size it last had; entering again it is hidden until the
// cobwebs are gone, and everything else is as on the first entry.
TEST_F(LoftLevel, ASecondPlayHidesTheMudUntilTheCobwebsAreGone) {
    Enter();
    for (C_Spiderweb* web : sponge_->c_spiderweb) {
        for (int i = 0; i < 10; ++i) web->Clear();
    }
    ToTheMud();
    for (C_MudCleaning* spot : broom_->c_mudCleaning) Finish(*spot);
    ASSERT_TRUE(rig_.StepUntil([&] { return gm_->e_level == E_Level::hause && !rig_.Switching(); }, 30));
    // The premise of this test: the win leaves the mud at full size, so a second entry that did
    // not reset it would show it during the cobwebs.
    ASSERT_EQ(SpotScale(), 1);

    // Enters by the static call, then stops at the sponge's slide-in, so the checks below see the
    // level as it was just set up, before any piece is touched.
    C_GameMananger::f_ChoiseLevel(E_Level::cleaning);
    ASSERT_TRUE(rig_.StepUntil([&] { return sponge_->IsRunning("IEStartGame"); }, 20)) << "the level never started";
    EXPECT_EQ(level_->_count, static_cast<int>(kCobwebs + kSpots));
    std::set<std::vector<float>> taken;
    for (std::size_t i = 0; i < kSpots; ++i) {
        const GameObject& spot = *level_->mh_mud[i];
        SCOPED_TRACE(spot.name);
        EXPECT_TRUE(spot.ActiveSelf());
        EXPECT_EQ(spot.transform.localScale.x, 0) << "the mud shows during the cobwebs";
        EXPECT_FLOAT_EQ(broom_->c_mudCleaning[i]->_color.a, 1);
        const Vec3 at = spot.transform.localPosition;
        // Compared exactly: a dealt spot takes one of the candidate places unchanged.
        EXPECT_NE(std::find(level_->_mudPos.begin(), level_->_mudPos.end(), at), level_->_mudPos.end());
        // insert reports false for a value the set already holds, which here means a place dealt
        // twice.
        EXPECT_TRUE(taken.insert({at.x, at.y, at.z}).second) << "two spots share a place";
    }
    for (const C_Spiderweb* web : sponge_->c_spiderweb) {
        EXPECT_TRUE(web->gameObject().ActiveSelf());
        // The wear of the first play must be undone, or the cobwebs would come back as small as
        // they were left.
        EXPECT_FLOAT_EQ(web->mh_spiderweb->transform.localScale.x, web->_startScale) << web->name();
    }
    EXPECT_FALSE(broom_->_activ || broom_->_done || Dust());
    EXPECT_GT(broom_->transform().localPosition.x, 0.3f) << "the broom is not parked out of sight";
    ASSERT_TRUE(rig_.StepUntil([&] { return !rig_.Switching() && sponge_->_activ; }, 20));
    EXPECT_EQ(SpotScale(), 0);

    ToTheMud();
    // The arriving broom's pulse changes the scale, so it has to end before the scale is compared
    // with 1.
    ASSERT_TRUE(rig_.StepUntil([&] { return !broom_->IsRunning("IEActivMud"); }, 2));
    EXPECT_NEAR(SpotScale(), 1, 1e-4);
    for (C_MudCleaning* spot : broom_->c_mudCleaning) Finish(*spot);
    ASSERT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 2; }, 30));
}

TEST_F(LoftLevel, TheScriptedPlayerWinsThroughTheFingerAlone) {
    Enter();
    // The 8000 is a limit, so a player that gets stuck fails the test with the number of pieces
    // left instead of running on.
    ASSERT_TRUE(rig_.RunStrategy(E_Level::cleaning, 8000)) << level_->_count << " pieces left";
    EXPECT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 1; }, 30));
    EXPECT_EQ(gm_->_idLevel, 16);
}

// ---- small scenes ------------------------------------------------------------------------

// A manager with two cobwebs, three mud spots, the two tools under an edge holder and `fields`
// for the rest.
std::string SmallScene(const std::string& fields) {
    // The scene is JSON glued together from raw strings. References are paths from the object that
    // holds them: from Loft/Webs/W0, "../.." climbs over Webs to Loft, where the manager is.
    std::string webs, spots, spotRefs;
    for (int i = 0; i < 2; ++i)
        webs += std::string(i ? ", " : "") + R"({"name": "W)" + std::to_string(i) +
                R"(", "tag": "Spiderweb", "collider": {"size": [0.2, 0.2, 0.1]},
          "components": [{"type": "C_Spiderweb", "fields": {"c_cleaningMananger": "../..", "mh_spiderweb": "./P", "_startScale": 0.3}}],
          "children": [{"name": "P"}]})";
    for (int i = 0; i < 3; ++i) {
        // The separator goes before each entry but the first, so the list has no comma at its end.
        spots += std::string(i ? ", " : "") + R"({"name": "M)" + std::to_string(i) +
                 R"(", "tag": "Mud", "collider": {"size": [0.2, 0.2, 0.1]},
          "components": [{"type": "C_MudCleaning", "fields": {"c_cleaningMananger": "../..", "mh_spriteRenderer": "./P"}}],
          "children": [{"name": "P", "components": [{"type": "SpriteRenderer"}]}]})";
        // Written as seen from the broom: up over Edge to Loft, then down to Mud/M0 and the rest.
        spotRefs += std::string(i ? ", " : "") + "\"../../Mud/M" + std::to_string(i) + "\"";
    }
    // The fields text is pasted between braces as it is, so it must be whole name and value pairs
    // with commas between them and none at the end. Each tool names itself as its tip with ".", so
    // no further object is needed.
    return R"({"objects": [{"name": "Loft",
      "components": [{"type": "C_CleaningMananger", "fields": {)" + fields + R"(}}],
      "children": [
        {"name": "Webs", "children": [)" + webs + R"(]},
        {"name": "Mud", "children": [)" + spots + R"(]},
        {"name": "Edge", "components": [{"type": "C_BorderAuto", "fields": {"me_position": "middleRight"}}],
         "children": [
           {"name": "Sponge", "components": [{"type": "C_SpongeCleaning", "fields": {"mh_ray": ".",
             "c_spiderweb": ["../../Webs/W0", "../../Webs/W1"], "mh_spiderweb": ["../../Webs/W0", "../../Webs/W1"]}}]},
           {"name": "Broom", "components": [{"type": "C_Broom", "fields": {"mh_ray": ".",
             "c_mudCleaning": [)" + spotRefs + R"(], "mh_mud": [)" + spotRefs + R"(]}}]}]}]}]})";
}

// Each case leaves out or damages one field. The manager must log exactly which, still set up what
// it can, and still come to an end.
TEST(CleaningManager, BadSceneDataIsReportedByName) {
    // The whole versions of the fields, which the cases join with one of them missing or changed.
    const std::string spots = R"("mh_mud": ["./Mud/M0", "./Mud/M1", "./Mud/M2"])";
    const std::string places = R"("_mudPos": [[0, 0, 0], [0.5, 0, 0], [1, 0, 0]])";
    const std::string tools = R"("c_spongeCleaning": "./Edge/Sponge", "c_broom": "./Edge/Broom")";
    struct Case {
        const char* name;
        std::string fields;
        const char* error;
        int count;   // pieces to clean at the start
        int placed;  // mud spots moved to a candidate place
    };
    // Whole data gives 2 cobwebs and 3 spots, 5 pieces. Without the sponge its cobwebs are not
    // counted, which leaves 3; without the broom the spots still are. Two places for three spots
    // move 2 of them. An unset spot still counts as a piece, so the count stays 5 while 2 are
    // moved.
    const Case cases[] = {
        {"two places for three spots",
         R"("c_borderAuto": "./Edge", )" + tools + ", " + spots + R"(, "_mudPos": [[0, 0, 0], [0.5, 0, 0]])",
         "C_CleaningMananger on Loft: fewer places (_mudPos, 2) than spots (mh_mud, 3)", 5, 2},
        {"no sponge", R"("c_borderAuto": "./Edge", "c_broom": "./Edge/Broom", )" + spots + ", " + places,
         "C_CleaningMananger on Loft: c_spongeCleaning is not set", 3, 3},
        {"no broom", R"("c_borderAuto": "./Edge", "c_spongeCleaning": "./Edge/Sponge", )" + spots + ", " + places,
         "C_CleaningMananger on Loft: c_broom is not set", 5, 3},
        {"no edge holder", tools + ", " + spots + ", " + places, "C_CleaningMananger on Loft: c_borderAuto is not set", 5, 3},
        {"an unset spot", R"("c_borderAuto": "./Edge", )" + tools + R"(, "mh_mud": ["./Mud/M0", null, "./Mud/M2"], )" + places,
         "C_CleaningMananger on Loft: mh_mud[1] is not set", 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Comes before the harness is made, so that each case starts with services of its own.
        testing_support::ResetServicesForTests();
        Harness h;
        h.LoadText(SmallScene(c.fields));
        auto* level = h.Find("Loft")->GetComponent<C_CleaningMananger>();
        ASSERT_TRUE(level);
        // Far from every candidate place, whose x is at most 1. After the start, an x below 5
        // means the spot was moved, and 9 that it was left alone.
        for (const char* spot : {"Loft/Mud/M0", "Loft/Mud/M1", "Loft/Mud/M2"}) h.Find(spot)->transform.localPosition = {9, 9, 9};
        level->StartGame();
        EXPECT_TRUE(h.Logged(c.error)) << c.error;
        EXPECT_EQ(level->_count, c.count);
        int placed = 0;
        for (const char* spot : {"Loft/Mud/M0", "Loft/Mud/M1", "Loft/Mud/M2"})
            placed += h.Find(spot)->transform.localPosition.x < 5 ? 1 : 0;
        EXPECT_EQ(placed, c.placed);
        // Reports the pieces as done one by one without any wiping. The 2 seconds between them let
        // a sequence started by one report run on before the next.
        for (int i = 0; i < c.count; ++i) {
            level->AddCount();
            h.StepSeconds(2);
        }
        EXPECT_EQ(level->_count, 0);
        // A sequence waiting for the tool or edge holder that is not set would still be running
        // here.
        EXPECT_TRUE(h.StepUntil([&] { return !level->IsRunning("IEDone") && !level->IsRunning("IEActivMud"); }, 3))
            << "the level never finished";
    }
}

}  // namespace
