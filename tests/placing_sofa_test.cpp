// The shipped sofa level inside the game scene: its scene holds what the manager and the toys
// rely on, the boxes slide in and out with their sound and timing, toys go only into their
// own box, the count ends the level at exactly 0, it is played through the pointer (and by the
// scripted player) to its win, and a second entry starts it afresh.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "levels/placing/C_SofaMananger.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Time.h"
#include "shell/C_BorderAuto.h"
#include "shell/C_GameMananger.h"
#include "shell/C_Level.h"
#include "shell/C_PlayerLevelDone.h"
#include "support/Harness.h"
#include "support/LevelRig.h"
#include "support/SdkFakes.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using testing_support::Harness;

// One play of this clip goes with each slide of the boxes, in or out, and both boxes share it. The
// other two clips tell refusals apart: kWrongClip for a toy let go over the other box or another
// toy, kReturnClip for one let go over nothing.
const char* const kMoveClip = "Saund/OtherSaund/Move";
const char* const kWrongClip = "Saund/OtherSaund/WrongItem";
const char* const kReturnClip = "Saund/OtherSaund/ReturnItem";

class SofaLevel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig_.Loaded());
        gm_ = rig_.gm();
        level_ = rig_.Manager<C_SofaMananger>("Levels/sofa");
        ASSERT_TRUE(level_);
        // The tests index mh_box and ac_boxMove up to kBoxes without a bounds check, so a wrong
        // size has to stop them here. The size of c_borderBox is asserted in
        // TheSceneHoldsWhatTheLevelNeeds.
        ASSERT_EQ(level_->mh_box.size(), C_SofaMananger::kBoxes);
        ASSERT_EQ(level_->ac_boxMove.size(), C_SofaMananger::kBoxes);
    }

    // Into the level and on until the boxes are in and every toy has grown in and is armed.
    void Enter() {
        ASSERT_TRUE(rig_.Enter(E_Level::sofa));
        // Both conditions are needed, as the toys and the boxes come in independently of each
        // other in this check. The box centres that the tests aim at are final only when
        // IEStartGame has ended.
        ASSERT_TRUE(rig_.StepUntil([&] { return AllArmed() && !level_->IsRunning("IEStartGame"); }, 5));
    }
    bool AllArmed() const {
        return std::all_of(level_->c_toyMover.begin(), level_->c_toyMover.end(), [](auto* t) { return t->_activ; });
    }
    // A toy names its box by the string nameTarget, and this looks up the first box with that
    // name. It returns null if there is none; PutAway dereferences the result unchecked, so the
    // scene test asserts a box for each toy.
    GameObject* BoxOf(const C_ToyMover& toy) const {
        for (GameObject* box : level_->mh_box)
            if (box->name == toy.nameTarget) return box;
        return nullptr;
    }
    // Gives the first box with another name, which is the one that must refuse the toy. This
    // relies on the two boxes having different names, as the scene test demands.
    GameObject* OtherBox(const C_ToyMover& toy) const {
        for (GameObject* box : level_->mh_box)
            if (box->name != toy.nameTarget) return box;
        return nullptr;
    }
    // The collider's centre is an offset in the object's own space, so it goes through
    // TransformPoint to become a world point. An object without a box collider yields its own
    // origin.
    static Vec3 ShapeCentre(const GameObject& o) {
        const auto* box = o.GetComponent<engine::BoxCollider>();
        return o.transform.TransformPoint(box ? box->center : Vec3{});
    }
    // Where the finger lets go so that the toy's probe point lies over `world`.
    static Vec3 FingerFor(const C_ToyMover& toy, Vec3 world) {
        // A drop is judged at the toy's probe, not at its origin, so the probe's offset is taken
        // off the aim. With the probe 0.3 below the origin and an aim at y = 1, the finger goes to
        // y = 1.3 and the probe comes to lie at 1. The offset has to stay the same while the toy
        // is carried.
        return world - (toy.mh_ray->transform.Position() - toy.transform().Position());
    }
    float ScreenHalfWidth() const {
        // The screen point 0, 0 is a corner, so its distance from x = 0 is half the width as long
        // as the camera is centred there.
        return std::abs(engine::Camera::Main()->ScreenToWorldPoint({0, 0}).x);
    }
    // Press on the toy, carry it over a few frames, let go at `to`, and let its flight end.
    void Carry(const C_ToyMover& toy, Vec3 to) {
        // Drop returns with the toy possibly still in flight. Tests that need a toy in mid-air
        // call Drop themselves; the others use Carry, which waits for the landing.
        rig_.Drop(toy, to);
        ASSERT_TRUE(rig_.StepUntil([&] { return Still(toy); }, 3));
    }
    // IEUsed flies a toy into its box and IEReturn flies it back to its start place. With neither
    // running, the parent and position are final.
    static bool Still(const C_ToyMover& toy) { return !toy.IsRunning("IEUsed") && !toy.IsRunning("IEReturn"); }
    void PutAway(const C_ToyMover& toy) { Carry(toy, FingerFor(toy, ShapeCentre(*BoxOf(toy)))); }
    // Means something only after restX_ has been set to the resting x, which BoxesSlideInAndOut
    // does. The comparison is exact, so the smallest move counts as the start of the celebration.
    bool Celebrating() const { return C_PlayerLevelDone::mc_transform->localPosition.x != restX_; }

    testing_support::LevelRig rig_{testing_support::LevelSetup()
            .Clip(kMoveClip, 0.3)
            .Clip(kWrongClip, 0.3)
            .Clip(kReturnClip, 0.3)};
    C_GameMananger* gm_ = nullptr;
    C_SofaMananger* level_ = nullptr;
    float restX_ = 0;  // the celebrating character's x while it waits off the screen
};

TEST_F(SofaLevel, TheSceneHoldsWhatTheLevelNeeds) {
    ASSERT_EQ(gm_->c_sofaMananger, level_);
    EXPECT_EQ(gm_->mh_sofaLevel, &level_->gameObject());
    ASSERT_TRUE(level_->c_remuveHauseLevel);
    EXPECT_EQ(level_->c_remuveHauseLevel->e_level, E_Level::sofa);
    ASSERT_EQ(level_->c_borderBox.size(), C_SofaMananger::kBoxes);
    // Compared with the full pair below: two holders pinned to the same edge would leave one entry
    // in the set and fail.
    std::set<ScreenAnchor> edges;
    for (std::size_t i = 0; i < C_SofaMananger::kBoxes; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(level_->c_borderBox[i] && level_->mh_box[i]);
        edges.insert(level_->c_borderBox[i]->me_position);
        EXPECT_EQ(level_->mh_box[i]->Parent(), &level_->c_borderBox[i]->gameObject())
            << "a box must move with the holder pinned to its edge";
        const auto* shape = level_->mh_box[i]->GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(shape && shape->enabled());
    }
    EXPECT_EQ(edges, (std::set<ScreenAnchor>{ScreenAnchor::middleLeft, ScreenAnchor::middleRight}));
    EXPECT_NE(level_->mh_box[0]->name, level_->mh_box[1]->name);

    ASSERT_FALSE(level_->c_toyMover.empty());
    std::set<const GameObject*> starts;
    // insert().second is false when the value was already there, so a repeated name or start place
    // fails at the second toy that uses it, with that toy's name in the trace.
    std::set<std::string> names;
    for (const C_ToyMover* toy : level_->c_toyMover) {
        ASSERT_TRUE(toy);
        SCOPED_TRACE(toy->name());
        EXPECT_TRUE(names.insert(toy->name()).second) << "two toys share a name";
        EXPECT_EQ(toy->c_sofaMananger, static_cast<CountReport*>(level_));
        ASSERT_TRUE(toy->mh_startParent && toy->mh_ray && toy->mh_targetParent);
        EXPECT_TRUE(starts.insert(toy->mh_startParent).second) << "two toys share a start place";
        const GameObject* box = BoxOf(*toy);
        ASSERT_TRUE(box) << "no box bears the name " << toy->nameTarget;
        EXPECT_EQ(toy->mh_targetParent->Parent(), box) << "the arrow must point at the toy's own box";
        const auto* shape = toy->gameObject().GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(shape && shape->enabled());
    }
    // Each toy's box name goes in once however many toys share it, so the size falls short of
    // kBoxes if no toy belongs to one of the boxes.
    std::set<std::string> boxesUsed;
    for (const C_ToyMover* toy : level_->c_toyMover) boxesUsed.insert(toy->nameTarget);
    EXPECT_EQ(boxesUsed.size(), C_SofaMananger::kBoxes) << "a box that takes no toy";
}

// What a child meets on the screen: every toy can be pressed where it rests, whole on every
// screen, and no box covers it; the boxes come in wholly on the screen, and go out wholly.
TEST_F(SofaLevel, ToysPressableBoxesOnScreen) {
    Enter();
    const float edge = ScreenHalfWidth();
    for (std::size_t i = 0; i < C_SofaMananger::kBoxes; ++i) {
        SCOPED_TRACE(level_->mh_box[i]->name);
        const auto* shape = level_->mh_box[i]->GetComponent<engine::BoxCollider>();
        Vec3 centre = ShapeCentre(*level_->mh_box[i]);
        // The outer side of the box must not pass the screen edge. With an edge at 2, a box 1 wide
        // and centred at 1.4 reaches 1.9 and passes. The collider's size is used as a world size
        // here, so the boxes are taken to be unscaled.
        EXPECT_LE(std::abs(centre.x) + shape->size.x / 2, edge + 1e-3f) << "the box is not wholly in";
        // The curve's value at 0 is the box's local x when it is out, and the holder's x turns it
        // into a world x. A holder at -2 and a curve value of -0.6 give -2.6; a box 1 wide then
        // has its inner side at 2.1, beyond an edge at 2.
        float outX = level_->c_borderBox[i]->transform().Position().x + level_->ac_boxMove[i].Evaluate(0);
        EXPECT_GE(std::abs(outX) - shape->size.x / 2, edge) << "out, the box still shows";
    }
    std::vector<const GameObject*> toys;
    for (const C_ToyMover* toy : level_->c_toyMover) {
        SCOPED_TRACE(toy->name());
        toys.push_back(&toy->gameObject());
        Vec3 at = toy->transform().Position();
        engine::RaycastHit hit;
        // The ray starts in front of the scene at z = -9 and runs 20 deeper, to z = 11. The first
        // thing it meets must be the toy itself, so a box or another toy lying over it fails the
        // test. The ASSERT keeps hit from being read when nothing was struck.
        ASSERT_TRUE(engine::Physics::Raycast({at.x, at.y, -9}, {0, 0, 1}, hit, 20));
        EXPECT_EQ(hit.object, &toy->gameObject()) << "a press there reaches " << hit.object->Path();
    }
    testing_support::ExpectWholeOnEveryScreen(rig_.engine(), toys);
}

TEST_F(SofaLevel, BoxesSlideInAndOut) {
    // The level is chosen directly instead of through Enter, because Enter returns only after the
    // slide is over and this test has to time it from its first frame.
    C_GameMananger::f_ChoiseLevel(E_Level::sofa);
    ASSERT_TRUE(rig_.StepUntil([&] { return level_->IsRunning("IEStartGame"); }, 20));
    restX_ = C_PlayerLevelDone::mc_transform->localPosition.x;  // sent off the screen by the switch
    const double slideIn = engine::Time::Now();
    EXPECT_EQ(rig_.Plays(kMoveClip), 1);
    ASSERT_TRUE(rig_.StepUntil([&] { return !level_->IsRunning("IEStartGame"); }, 2));
    // The slide in lasts two thirds of a second. The tolerance takes up the frames by which a
    // stepped wait can miss the exact moment.
    EXPECT_NEAR(engine::Time::Now() - slideIn, 2.0 / 3, 0.05);
    EXPECT_EQ(rig_.Plays(kMoveClip), 1);
    // The curve's value at 1 is the box's local x when it is in, as its value at 0 is the one when
    // it is out.
    for (std::size_t i = 0; i < C_SofaMananger::kBoxes; ++i)
        EXPECT_NEAR(level_->mh_box[i]->transform.localPosition.x, level_->ac_boxMove[i].Evaluate(1), 1e-4);

    // The cover of the switch takes presses until it has faded out.
    ASSERT_TRUE(rig_.StepUntil([&] { return AllArmed() && !gm_->IsRunning("IELoadLevel"); }, 20));
    for (const C_ToyMover* toy : level_->c_toyMover) PutAway(*toy);
    ASSERT_EQ(level_->_count, 0);
    ASSERT_TRUE(level_->IsRunning("IEDone"));
    // The slide out has begun with the second play of the clip, and the total must still be 2 once
    // the boxes are gone.
    EXPECT_EQ(rig_.Plays(kMoveClip), 2);

    // The flight of the last toy ended a frame or so ago; the boxes go out from where they were.
    auto allOut = [&] {
        // Both boxes have to be within 0.0001 of their out position; one box still on its way
        // keeps the result false.
        for (std::size_t i = 0; i < C_SofaMananger::kBoxes; ++i)
            if (std::abs(level_->mh_box[i]->transform.localPosition.x - level_->ac_boxMove[i].Evaluate(0)) > 1e-4f)
                return false;
        return true;
    };
    const double slideOut = engine::Time::Now();
    // Stepped by hand instead of with StepUntil, so that each frame can be checked for a
    // celebration that starts too soon. The limit of 2 seconds ends the loop if a box never gets
    // out, and the ASSERT after it then fails.
    while (!allOut() && engine::Time::Now() - slideOut < 2) {
        ASSERT_FALSE(Celebrating()) << "the celebration began while the boxes were still going out";
        rig_.Step();
    }
    ASSERT_TRUE(allOut());
    // Going out takes longer than coming in: 1.25 seconds against two thirds of a second.
    EXPECT_NEAR(engine::Time::Now() - slideOut, 1.25, 0.06);
    EXPECT_EQ(rig_.Plays(kMoveClip), 2);
    for (const C_ToyMover* toy : level_->c_toyMover)
        EXPECT_EQ(toy->gameObject().Parent(), BoxOf(*toy)) << toy->name() << " did not leave with its box";
    // No win is booked yet at this point; it comes between the celebration and the return to the
    // house.
    EXPECT_EQ(gm_->_countWinLevel, 0);

    ASSERT_TRUE(rig_.StepUntil([&] { return Celebrating(); }, 0.1)) << "no celebration after the boxes left";
    ASSERT_TRUE(rig_.StepUntil([&] { return gm_->e_level == E_Level::hause; }, 30));
    EXPECT_EQ(gm_->_countWinLevel, 1);
    EXPECT_EQ(gm_->_idRoom, 1);
    EXPECT_EQ(gm_->_idLevel, 7);
    EXPECT_EQ(gm_->m_remuveLevel, level_->c_remuveHauseLevel);
}

// A refused toy sounds by what it was let go over and flies back to its own place; a box
// still takes a toy let go over one that is flying into it or already lies in it.
TEST_F(SofaLevel, OnlyItsOwnBoxTakesAToyEvenOverTheToysGoingIntoIt) {
    Enter();
    const C_ToyMover& toy = *level_->c_toyMover[0];
    std::vector<const C_ToyMover*> sameBox;
    for (const C_ToyMover* t : level_->c_toyMover)
        if (t != &toy && t->nameTarget == toy.nameTarget) sameBox.push_back(t);
    // Three toys with a common box are needed: one in flight, one let go over it, and one let go
    // over a toy that already lies there.
    ASSERT_GE(sameBox.size(), 2u) << "the first toy's box takes too few toys for this test";
    struct Case {
        const char* over;
        Vec3 probeAt;
        const char* clip;
    };
    // The aims are worked out once, before any toy is carried. They stay right because the boxes
    // are at rest, the last toy is not touched, and the carried toy comes back to its place after
    // each refusal.
    const Case cases[] = {
        {"the other box", ShapeCentre(*OtherBox(toy)), kWrongClip},
        {"another toy", level_->c_toyMover.back()->transform().Position(), kWrongClip},
        {"the bare wall", {0, 0.8f, 0}, kReturnClip},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.over);
        long wrong = rig_.Plays(kWrongClip), back = rig_.Plays(kReturnClip);
        Carry(toy, FingerFor(toy, c.probeAt));
        // Both sides are pointers, and the comparison is by address. It works because the cases
        // hold the very constants kWrongClip and kReturnClip; a case with a literal of its own
        // would break it.
        EXPECT_EQ(rig_.Plays(kWrongClip) - wrong, c.clip == kWrongClip ? 1 : 0);
        EXPECT_EQ(rig_.Plays(kReturnClip) - back, c.clip == kReturnClip ? 1 : 0);
        EXPECT_TRUE(toy._activ);
        EXPECT_EQ(toy.gameObject().Parent(), toy.mh_startParent);
        // The toy hangs under its start place again, so a local position of 0, 0 means that it has
        // come all the way back.
        EXPECT_NEAR(toy.transform().localPosition.x, 0, 1e-5);
        EXPECT_NEAR(toy.transform().localPosition.y, 0, 1e-5);
        EXPECT_EQ(level_->_count, static_cast<int>(level_->c_toyMover.size()));
    }

    const C_ToyMover& second = *sameBox[0];
    const C_ToyMover& third = *sameBox[1];
    // Drop and not Carry, so that this toy is still flying when the second one is let go over it.
    // The next line makes sure of that.
    rig_.Drop(toy, FingerFor(toy, ShapeCentre(*BoxOf(toy))));
    ASSERT_TRUE(toy.IsRunning("IEUsed"));
    Carry(second, FingerFor(second, toy.transform().Position()));
    EXPECT_EQ(second.gameObject().Parent(), BoxOf(second)) << "refused over a toy flying into the box";
    ASSERT_TRUE(rig_.StepUntil([&] { return Still(toy); }, 3));
    Carry(third, FingerFor(third, second.transform().Position()));
    EXPECT_EQ(third.gameObject().Parent(), BoxOf(third)) << "refused over a toy lying in the box";
    EXPECT_EQ(level_->_count, static_cast<int>(level_->c_toyMover.size()) - 3);
    // The three refusals give two plays of kWrongClip and one of kReturnClip. The three accepted
    // toys must add nothing to either.
    EXPECT_EQ(rig_.Plays(kWrongClip) + rig_.Plays(kReturnClip), 3) << "only the three refusals above sound";
    // Placed toys lie between the back and the front of their box.
    const GameObject* box = BoxOf(toy);
    // Depth grows away from the viewer, so Back has the larger z and a placed toy's z must fall
    // between the two.
    float back = box->transform.Find("Back")->gameObject().transform.Position().z;
    float front = box->transform.Find("Front")->gameObject().transform.Position().z;
    for (const C_ToyMover* t : {&toy, &second, &third}) {
        float z = t->transform().Position().z;
        EXPECT_TRUE(z < back && z > front) << t->name() << " at depth " << z;
    }
}

TEST_F(SofaLevel, OnlyTheCountReachingExactlyZeroEndsTheLevel) {
    Enter();
    testing_support::ExpectOnlyExactlyZeroEnds(*level_);
}

TEST_F(SofaLevel, EveryEntryStartsTheLevelAfresh) {
    Enter();
    std::vector<float> tilts;
    // Taken from each toy's first child before any toy is put away, as the tilt to which the
    // second entry must bring it back.
    for (const C_ToyMover* toy : level_->c_toyMover)
        tilts.push_back(toy->transform().GetChild(0)->EulerAngles().z);
    // Three toys go into their boxes before the level is left, so that parents, places and the
    // count all have something to be restored from.
    for (std::size_t i = 0; i < 3; ++i) PutAway(*level_->c_toyMover[i]);
    ASSERT_EQ(level_->_count, static_cast<int>(level_->c_toyMover.size()) - 3);
    ASSERT_TRUE(rig_.Leave());
    Enter();

    EXPECT_EQ(level_->_count, static_cast<int>(level_->c_toyMover.size()));
    for (std::size_t i = 0; i < level_->c_toyMover.size(); ++i) {
        const C_ToyMover* toy = level_->c_toyMover[i];
        SCOPED_TRACE(toy->name());
        EXPECT_EQ(toy->gameObject().Parent(), toy->mh_startParent);
        Vec3 local = toy->transform().localPosition;
        EXPECT_NEAR(local.x, 0, 1e-5);
        EXPECT_NEAR(local.y, 0, 1e-5);
        EXPECT_NEAR(local.z, 0, 1e-5);
        EXPECT_NEAR(toy->transform().localScale.x, 1, 1e-3);
        EXPECT_NEAR(toy->transform().GetChild(0)->EulerAngles().z, tilts[i], 1e-3) << "the toy came back tilted";
    }
    // The boxes must be in again as well, since a second entry plays the slide from the start.
    for (std::size_t i = 0; i < C_SofaMananger::kBoxes; ++i)
        EXPECT_NEAR(level_->mh_box[i]->transform.localPosition.x, level_->ac_boxMove[i].Evaluate(1), 1e-4);

    // Played again from the fresh start, it wins.
    for (const C_ToyMover* toy : level_->c_toyMover) PutAway(*toy);
    EXPECT_EQ(level_->_count, 0);
    ASSERT_TRUE(rig_.StepUntil([&] { return gm_->e_level == E_Level::hause; }, 30));
    // Only the finished round counts; the one left with three toys placed adds no win.
    EXPECT_EQ(gm_->_countWinLevel, 1);
}

TEST_F(SofaLevel, TheScriptedPlayerWinsThroughTheFingerAlone) {
    Enter();
    // The 3000 bounds the run, so a strategy that gets stuck fails with the number of toys left
    // instead of hanging the test.
    ASSERT_TRUE(rig_.RunStrategy(E_Level::sofa, 3000))
        << "the strategy never finished; " << level_->_count << " toys left";
    // Winning is not enough: a single toy let go in the wrong place would have played one of these
    // clips.
    EXPECT_EQ(rig_.Plays(kWrongClip) + rig_.Plays(kReturnClip), 0) << "the scripted player missed a box";
    EXPECT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 1; }, 30));
}

}  // namespace

namespace {

// One holder, one box with its curve and a toy entry left empty.
const char* const kShortScene = R"({"objects": [{"name": "Level",
  "components": [
    {"type": "C_SofaMananger", "fields": {
      "c_borderBox": ["./Left"], "c_toyMover": ["./Bear", null], "mh_box": ["./Left/Box"],
      "ac_boxMove": [{"keys": [[0, -0.6], [1, 0.5]]}]}}],
  "children": [
    {"name": "Left", "components": [{"type": "C_BorderAuto", "fields": {"me_position": "middleLeft"}}],
     "children": [{"name": "Box", "collider": {"size": [1, 1, 0.2]}}]},
    {"name": "Start"},
    {"name": "Bear", "components": [{"type": "C_ToyMover", "fields": {
      "c_sofaMananger": "..", "mh_startParent": "../Start", "mh_targetParent": "../Left/Box",
      "ac_startScale": {"keys": [[0, 0], [1, 1]]}, "nameTarget": "Box"}}]}]}]})";

// The scene has one entry where two are needed in three lists, and a null among the toys. Each gap
// must be reported by its own line, and the level must still run with what is there.
TEST(SofaLevelScene, BadDataIsReported) {
    testing_support::ResetServicesForTests();
    testing_support::FakeSdks sdks;
    // Declared after the fakes, so it is destroyed before them and they outlast the scene.
    Harness h;
    h.LoadText(kShortScene);
    auto* level = h.Find("Level")->GetComponent<C_SofaMananger>();
    ASSERT_TRUE(level);
    level->StarGame();
    for (const char* line : {"C_SofaMananger on Level: c_borderBox has 1 entries, needs 2",
                             "C_SofaMananger on Level: mh_box has 1 entries, needs 2",
                             "C_SofaMananger on Level: ac_boxMove has 1 entries, needs 2",
                             "C_SofaMananger on Level: c_toyMover[1] is not set"})
        EXPECT_TRUE(h.Logged(line)) << line;
    // Of the two entries in c_toyMover only the bear is counted. Were the null counted too, the
    // count would start at 2 and could not reach 0.
    EXPECT_EQ(level->_count, 1) << "a toy that is not there can never be placed";
    h.StepSeconds(1.5);
    // The one box still slides in along its curve, from -0.6 at the start to 0.5 at the end; 1.5
    // seconds is ample for that.
    EXPECT_NEAR(h.Find("Level/Left/Box")->transform.localPosition.x, 0.5f, 1e-4);
    EXPECT_TRUE(level->c_toyMover[0]->_activ);
    // Reports one placed toy directly, without a pointer. The count goes from 1 to 0, which must
    // start the ending even though the second box and its curve are not there.
    level->AddCount();
    EXPECT_TRUE(level->IsRunning("IEDone"));
}

}  // namespace
