// The shipped shoes level inside the game scene: its scene holds what the manager and the
// shoes rely on, it is played through the pointer to its win, every release sounds, the count
// ends the level at exactly 0, and a second entry starts it afresh.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "levels/placing/C_ShoesMananger.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Render.h"
#include "shell/C_GameMananger.h"
#include "shell/C_Level.h"
#include "shell/C_ReturnButton.h"
#include "support/Harness.h"
#include "support/LevelRig.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using testing_support::Harness;

// The fixture registers the clip and DropSounds counts its plays through this one string, so the
// two cannot drift apart.
const char* const kShoesDrop = "Saund/Room/Shoes/Drop";

// googletest builds a new fixture object for each test, so each test plays on a rig of its own. A
// failed ASSERT in SetUp keeps the test body from running, which is why the bodies use level_
// without a null check.
class ShoesLevel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig_.Loaded());
        gm_ = rig_.gm();
        level_ = rig_.Manager<C_ShoesMananger>("Levels/shoes");
        ASSERT_TRUE(level_);
    }

    // Into the level and on until every shoe has grown in and taken its arming.
    void Enter() {
        ASSERT_TRUE(rig_.Enter(E_Level::shoes));
        ASSERT_TRUE(rig_.StepUntil([&] { return AllArmed(); }, 5));
    }
    // An empty list counts as armed at once, since all_of is true on nothing.
    // TheSceneHoldsWhatTheLevelNeeds asserts that there is at least one shoe.
    bool AllArmed() const {
        return std::all_of(level_->c_shoesMover.begin(), level_->c_shoesMover.end(), [](auto* s) { return s->_activ; });
    }
    // A shoe and its target belong together by equal object names alone, and the first match wins.
    // The result is null when no target bears the name. The playing tests dereference it
    // unchecked, so a renamed shoe or target has to be renamed on both sides.
    GameObject* TargetOf(const C_ShoesMover& shoe) const {
        for (GameObject* t : level_->mh_targetTransform)
            if (t->name == shoe.name()) return t;
        return nullptr;
    }
    long DropSounds() const { return rig_.Plays(kShoesDrop); }

    testing_support::LevelRig rig_{testing_support::LevelSetup().Clip(kShoesDrop, 0.3)};
    C_GameMananger* gm_ = nullptr;
    C_ShoesMananger* level_ = nullptr;
};

TEST_F(ShoesLevel, TheSceneHoldsWhatTheLevelNeeds) {
    ASSERT_EQ(gm_->c_shoesMananger, level_);
    EXPECT_EQ(gm_->mh_shoesLevel, &level_->gameObject());
    ASSERT_TRUE(level_->c_remuveHauseLevel);
    EXPECT_EQ(level_->c_remuveHauseLevel->e_level, E_Level::shoes);
    ASSERT_FALSE(level_->c_shoesMover.empty());
    // Spare start places are allowed, but there must be at least one for each shoe, because a
    // fresh entry has to put no two shoes in the same place. The next check asks the same of the
    // rack places for the targets.
    EXPECT_GE(level_->mh_startTransform.size(), level_->c_shoesMover.size());
    EXPECT_GE(level_->_targetPos.size(), level_->mh_targetTransform.size());
    // The set drops repeats, so the sizes differ as soon as one target is listed twice: five
    // entries with one repeated leave a set of four.
    std::set<GameObject*> targets(level_->mh_targetTransform.begin(), level_->mh_targetTransform.end());
    EXPECT_EQ(targets.size(), level_->mh_targetTransform.size()) << "a target is listed twice";
    for (const C_ShoesMover* shoe : level_->c_shoesMover) {
        SCOPED_TRACE(shoe->name());
        // The manager is compared through its CountReport base, the interface the shoe reports to.
        EXPECT_EQ(shoe->c_shoesMananger, static_cast<CountReport*>(level_));
        EXPECT_TRUE(shoe->mh_ray);
        ASSERT_TRUE(shoe->c_target && shoe->c_target->mh_target && shoe->c_target->ms_spriteRenderer);
        EXPECT_FALSE(shoe->c_target->pos.empty());
        const auto* box = shoe->gameObject().GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(box && box->enabled());
        GameObject* target = TargetOf(*shoe);
        ASSERT_TRUE(target) << "no target bears the shoe's name";
        const auto* targetBox = target->GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(targetBox && targetBox->enabled());
        EXPECT_LT(shoe->transform().Position().z, target->transform.Position().z) << "the shoe must lie nearer";
    }
}

TEST_F(ShoesLevel, PlayedThroughThePointerItCountsDownToItsWin) {
    Enter();
    const int shoes = static_cast<int>(level_->c_shoesMover.size());
    EXPECT_EQ(level_->_count, shoes);

    // Let go over another shoe's target, then over the bare floor: back to the start place.
    const C_ShoesMover& first = *level_->c_shoesMover[0];
    // Read after Enter, because entering the level is what puts the shoe under one of the start
    // places.
    const GameObject* startPlace = first.gameObject().Parent();
    // Both releases are refusals: each plays the drop sound, so the total becomes 2, while the
    // count stays put and the shoe stays armed under the same parent.
    rig_.Carry(first, TargetOf(*level_->c_shoesMover[1])->transform.Position());
    rig_.Carry(first, {0, 0.75f, 0});
    EXPECT_EQ(level_->_count, shoes);
    EXPECT_TRUE(first._activ);
    EXPECT_EQ(first.gameObject().Parent(), startPlace);
    EXPECT_EQ(DropSounds(), 2);

    int placed = 0;
    // The first shoe is carried again here after its two refusals, so the loop also shows that a
    // refused shoe can still be placed.
    for (const C_ShoesMover* shoe : level_->c_shoesMover) {
        SCOPED_TRACE(shoe->name());
        Vec3 place = TargetOf(*shoe)->transform.Position();
        rig_.Carry(*shoe, place);
        ++placed;
        // The 2 stands for the refused releases above, and each placed shoe adds one: after the
        // third shoe the total is 5.
        EXPECT_EQ(DropSounds(), 2 + placed);
        EXPECT_FALSE(shoe->_activ);
        // Only x and y are compared, so a shoe may rest at another depth than its target.
        EXPECT_NEAR(shoe->transform().Position().x, place.x, 1e-3);
        EXPECT_NEAR(shoe->transform().Position().y, place.y, 1e-3);
        EXPECT_EQ(level_->_count, shoes - placed);
        // The ending must not start early. The last shoe is left out because the count is then 0
        // and IEDone is expected to run, as checked after the loop.
        if (placed < shoes) {
            EXPECT_FALSE(level_->IsRunning("IEDone"));
        }
    }
    EXPECT_EQ(level_->_count, 0);
    EXPECT_TRUE(level_->IsRunning("IEDone"));
    // The win is booked somewhere between the last shoe and the return to the house, so the totals
    // are read only once the house is the current level.
    ASSERT_TRUE(rig_.StepUntil([&] { return gm_->e_level == E_Level::hause; }, 30));
    EXPECT_EQ(gm_->_countWinLevel, 1);
    EXPECT_EQ(gm_->_idRoom, 1);
    EXPECT_EQ(gm_->_idLevel, 6);
    EXPECT_EQ(gm_->m_remuveLevel, level_->c_remuveHauseLevel);
}

TEST_F(ShoesLevel, OnlyTheCountReachingExactlyZeroEndsTheLevel) {
    Enter();
    // The sofa level's test hands its own manager to the same helper, also after a full entry.
    testing_support::ExpectOnlyExactlyZeroEnds(*level_);
}

TEST_F(ShoesLevel, EveryEntryStartsTheLevelAfresh) {
    Enter();
    // Two shoes are placed and the level is then left half played, so that the second entry has a
    // changed count, moved shoes and used targets to undo.
    for (int i = 0; i < 2; ++i) {
        const C_ShoesMover& shoe = *level_->c_shoesMover[static_cast<std::size_t>(i)];
        rig_.Carry(shoe, TargetOf(shoe)->transform.Position());
    }
    // Without two shoes really placed, the checks after the second entry would prove nothing, so
    // the test stops here if the count is off.
    ASSERT_EQ(level_->_count, static_cast<int>(level_->c_shoesMover.size()) - 2);
    ASSERT_TRUE(rig_.Leave());
    Enter();

    EXPECT_EQ(level_->_count, static_cast<int>(level_->c_shoesMover.size()));
    // Collects the parent of each shoe. Its size equals the number of shoes only if no two share a
    // start place.
    std::set<const GameObject*> starts;
    for (const C_ShoesMover* shoe : level_->c_shoesMover) {
        SCOPED_TRACE(shoe->name());
        const GameObject* parent = shoe->gameObject().Parent();
        EXPECT_TRUE(std::count(level_->mh_startTransform.begin(), level_->mh_startTransform.end(), parent));
        starts.insert(parent);
        // A local position of 0, 0 means that the shoe sits right on its start place, wherever
        // that place lies in the room.
        Vec3 local = shoe->transform().localPosition;
        EXPECT_NEAR(local.x, 0, 1e-5);
        EXPECT_NEAR(local.y, 0, 1e-5);
        EXPECT_NEAR(shoe->transform().localScale.x, 1, 1e-3);
        // The target's inner object must be hidden again and its position index back at the first
        // entry of pos.
        EXPECT_FALSE(shoe->c_target->mh_target->ActiveSelf());
        EXPECT_EQ(shoe->c_target->_indexPos, 0);
    }
    EXPECT_EQ(starts.size(), level_->c_shoesMover.size()) << "two shoes share a start place";
    std::vector<Vec3> places;
    for (const GameObject* t : level_->mh_targetTransform) places.push_back(t->transform.localPosition);
    for (const Vec3& p : places) {
        // Exactly one match shows that the target stands on a listed rack place and that the list
        // holds this place once. The exact float comparison works only while a place is taken over
        // unchanged. The second count finds the target itself and no other, so no two targets
        // share a place.
        EXPECT_EQ(std::count_if(level_->_targetPos.begin(), level_->_targetPos.end(),
                                [&](const Vec3& q) { return q.x == p.x && q.y == p.y && q.z == p.z; }),
                  1);
        EXPECT_EQ(std::count_if(places.begin(), places.end(),
                                [&](const Vec3& q) { return q.x == p.x && q.y == p.y && q.z == p.z; }),
                  1);
    }

    // Played again from the fresh start, it wins again.
    for (const C_ShoesMover* shoe : level_->c_shoesMover) rig_.Carry(*shoe, TargetOf(*shoe)->transform.Position());
    EXPECT_EQ(level_->_count, 0);
    ASSERT_TRUE(rig_.StepUntil([&] { return gm_->e_level == E_Level::hause; }, 30));
    // The total is 1 and not 2: the round that was left half played adds no win.
    EXPECT_EQ(gm_->_countWinLevel, 1);
}

}  // namespace

namespace {

// Two shoes with one start place and one rack place for two targets.
const char* const kShortScene = R"({"objects": [{"name": "Level",
  "components": [
    {"type": "C_ShoesMananger", "fields": {
      "c_shoesMover": ["./A", "./B"], "mh_startTransform": ["./Start"],
      "mh_targetTransform": ["./TargetA", "./TargetB"], "_targetPos": [[0.5, 0, 0]]}}],
  "children": [
    {"name": "Start"},
    {"name": "TargetA", "components": [{"type": "C_Target", "fields": {"mh_target": "./Ghost", "pos": [[0, 0, 0]]}}],
     "children": [{"name": "Ghost"}]},
    {"name": "TargetB"},
    {"name": "A", "components": [{"type": "C_ShoesMover", "fields": {"c_shoesMananger": "..", "c_target": "../TargetA"}}]},
    {"name": "B", "components": [{"type": "C_ShoesMover", "fields": {"c_shoesMananger": "..", "c_target": "../TargetA"}}]}]}]})";

// The scene is short on purpose: two shoes with one start place, two targets with one rack place.
// The manager must report both shortages and still start, with the count at the full 2.
TEST(ShoesLevelScene, TooFewPlacesReported) {
    Harness h;
    h.LoadText(kShortScene);
    auto* level = h.Find("Level")->GetComponent<C_ShoesMananger>();
    ASSERT_TRUE(level);
    level->StartGame();
    EXPECT_TRUE(h.Logged("C_ShoesMananger on Level: fewer start places (mh_startTransform, 1) than shoes (2)"));
    EXPECT_TRUE(h.Logged("C_ShoesMananger on Level: fewer rack places (_targetPos, 1) than targets (2)"));
    EXPECT_EQ(level->_count, 2);
    // The only rack place, x = 0.5, goes to the first target. A float holds 0.5 exactly, so no
    // tolerance is needed.
    EXPECT_EQ(h.Find("Level/TargetA")->transform.localPosition.x, 0.5f);
    // Gives the shoes time to grow in. The first must end up armed despite the shortage; nothing
    // is asked of the second.
    h.StepSeconds(2);
    EXPECT_TRUE(level->c_shoesMover[0]->_activ);
}

}  // namespace
