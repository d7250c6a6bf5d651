// The cabinet table level: its manager on small scenes, and the shipped level inside the game
// scene, played through the pointer to its win and entered again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "levels/placing/C_TableCabinetMananger.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Random.h"
#include "platform/engine/Render.h"
#include "shell/C_GameMananger.h"
#include "shell/C_Level.h"
#include "support/Harness.h"
#include "support/LevelRig.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using testing_support::Harness;

const char* const kReturnSound = "Saund/OtherSaund/ReturnItem";


// Fixture for the shipped level. Each test gets a freshly loaded scene with a fixed random seed,
// so the deal of start places repeats from run to run. gm_ and level_ are plain pointers into the
// scene that rig_ loaded.
class TableCabinetLevel : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, which is why the bodies and
        // helpers use gm_, level_ and the first entry of c_tableObj without checking them.
        ASSERT_TRUE(rig_.Loaded());
        gm_ = rig_.gm();
        level_ = rig_.Manager<C_TableCabinetMananger>("Levels/tableCabinet");
        ASSERT_TRUE(level_);
        ASSERT_FALSE(level_->c_tableObj.empty());
    }

    // Entry alone is not enough: the things still have to grow in, so this waits until every
    // _activ is set before a test touches them.
    void Enter() {
        ASSERT_TRUE(rig_.Enter(E_Level::tableCabinet));
        ASSERT_TRUE(rig_.StepUntil([&] { return AllArmed(); }, 5)) << "the things never grew in";
    }
    bool AllArmed() const {
        return std::all_of(level_->c_tableObj.begin(), level_->c_tableObj.end(), [](auto* t) { return t->_activ; });
    }
    // Read from the first thing but used for all of them: the tests expect one shared highlight,
    // whose place index moves on with the drops of different things.
    C_Target& Highlight() const { return *level_->c_tableObj.front()->c_target; }
    // Where the highlight will send the next thing that is dropped on the desk.
    Vec3 NextPlace() const { return Highlight().mh_target->transform.Position(); }


    testing_support::LevelRig rig_{testing_support::LevelSetup().Seed(11).Clip(kReturnSound, 0.3)};
    C_GameMananger* gm_ = nullptr;
    C_TableCabinetMananger* level_ = nullptr;
};

TEST_F(TableCabinetLevel, TheSceneHoldsWhatTheLevelNeeds) {
    ASSERT_EQ(gm_->c_tableCabinetMananger, level_);
    EXPECT_EQ(gm_->mh_tableCabinetMananger, &level_->gameObject());
    ASSERT_TRUE(level_->c_remuveHauseLevel);
    EXPECT_EQ(level_->c_remuveHauseLevel->e_level, E_Level::tableCabinet);
    // Each thing is dealt a place of its own, so a shortage would leave some of them out;
    // TooFewStartPlaces below shows that case.
    EXPECT_GE(level_->mh_startTransform.size(), level_->c_tableObj.size());
    std::set<GameObject*> starts(level_->mh_startTransform.begin(), level_->mh_startTransform.end());
    EXPECT_EQ(starts.size(), level_->mh_startTransform.size()) << "a start place is listed twice";

    std::set<std::string> names;
    for (const C_TableObjMover* thing : level_->c_tableObj) {
        ASSERT_TRUE(thing);
        SCOPED_TRACE(thing->name());
        EXPECT_TRUE(names.insert(thing->name()).second) << "two things share a name";
        // The thing is wired to the manager through its CountReport base, so the level pointer is
        // converted to that type before the two are compared.
        EXPECT_EQ(thing->c_tableCabinetMananger, static_cast<CountReport*>(level_));
        EXPECT_TRUE(thing->mh_ray);
        const auto* box = thing->gameObject().GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(box && box->enabled()) << "a thing needs a shape to be pressed";
        ASSERT_TRUE(thing->c_target && thing->c_target->mh_target);
        EXPECT_EQ(thing->ms_targetSpriteRenderer, thing->c_target->ms_spriteRenderer)
            << "the picture must change on the highlight's own ghost";
        EXPECT_TRUE(thing->ms_sprite != nullptr) << "no ghost picture for the highlight";
        // Each thing needs a place of its own on the desk, else two would land on the last one.
        EXPECT_GE(thing->c_target->pos.size(), level_->c_tableObj.size());
        GameObject& desk = thing->c_target->gameObject();
        EXPECT_EQ(desk.name, thing->targetName) << "the highlight hands out places on what the thing is dropped on";
        EXPECT_TRUE(desk.GetComponent<engine::BoxCollider>());
    }
    // Set up at any start place, every thing must be whole on every screen.
    std::vector<testing_support::Shown> dealt;
    // The deal is random, so every pairing of place and thing is measured, not just the one this
    // seed happens to give.
    for (const GameObject* start : level_->mh_startTransform)
        for (const C_TableObjMover* thing : level_->c_tableObj)
            dealt.push_back({thing->name() + " at " + start->name,
                             testing_support::BoxAt(start->transform, *thing->gameObject().GetComponent<engine::BoxCollider>())});
    testing_support::ExpectWholeOnEveryScreen(rig_.engine(), [&] { return dealt; });
}

TEST_F(TableCabinetLevel, PlayedThroughThePointerItCountsDownToItsWin) {
    Enter();
    const int things = static_cast<int>(level_->c_tableObj.size());
    EXPECT_EQ(level_->_count, things);

    // Let go on the bare floor: back to the start place, armed, nothing counted.
    const C_TableObjMover& first = *level_->c_tableObj[0];
    const GameObject* startPlace = first.gameObject().Parent();
    // Off the start place but not over the desk, so the drop has to be refused.
    Vec3 floor = first.transform().Position() + Vec3{0.25f, 0.1f, 0};
    rig_.Carry(first, floor);
    EXPECT_EQ(level_->_count, things);
    EXPECT_TRUE(first._activ);
    EXPECT_EQ(first.gameObject().Parent(), startPlace);
    EXPECT_NEAR(first.transform().localPosition.x, 0, 1e-4);
    EXPECT_EQ(rig_.Plays(kReturnSound), 1);

    std::vector<Vec3> placed;
    for (const C_TableObjMover* thing : level_->c_tableObj) {
        SCOPED_TRACE(thing->name());
        // Read before the press: an accepted drop moves the highlight on, and this thing's own
        // place could then no longer be asked for.
        Vec3 place = NextPlace();
        // The second one is let go over the first one already on the desk: still the desk.
        Vec3 at = placed.size() == 1 ? placed.front() : place;
        Vec3 from = thing->transform().Position();
        rig_.Press(from);
        EXPECT_TRUE(Highlight().mh_target->ActiveSelf()) << "no highlight while held";
        EXPECT_TRUE(Highlight().ms_spriteRenderer->sprite == thing->ms_sprite) << "the highlight shows another thing";
        rig_.MoveTo(at);
        rig_.Release();
        EXPECT_FALSE(Highlight().mh_target->ActiveSelf()) << "the highlight stays after the release";
        EXPECT_FALSE(thing->_activ) << "refused";
        // Gives the thing time to travel from where it was let go to its place. For the second
        // thing the two differ, so the checks below show that the highlight decides and not the
        // finger.
        rig_.StepSeconds(1.2);
        placed.push_back(place);
        EXPECT_NEAR(thing->transform().Position().x, place.x, 1e-3);
        EXPECT_NEAR(thing->transform().Position().y, place.y, 1e-3);
        EXPECT_EQ(level_->_count, things - static_cast<int>(placed.size()));
        // The last drop takes the count to 0 and starts IEDone, so its absence can be checked only
        // before that. With four things the check runs after the first three.
        if (static_cast<int>(placed.size()) < things) {
            EXPECT_FALSE(level_->IsRunning("IEDone"));
        }
    }
    for (std::size_t i = 1; i < placed.size(); ++i)
        EXPECT_GT(std::abs(placed[i].x - placed[i - 1].x), 0.2f) << "two things share a place on the desk";
    // Still 1 from the refused drop at the start: an accepted thing plays no return sound.
    EXPECT_EQ(rig_.Plays(kReturnSound), 1);
    EXPECT_EQ(level_->_count, 0);
    EXPECT_TRUE(level_->IsRunning("IEDone"));
    EXPECT_EQ(gm_->_countWinLevel, 0) << "the win came before the celebration";
    ASSERT_TRUE(rig_.StepUntil([&] { return gm_->e_level == E_Level::hause; }, 30));
    EXPECT_EQ(gm_->_countWinLevel, 1);
    EXPECT_EQ(gm_->_idRoom, 2);
    EXPECT_EQ(gm_->_idLevel, 10);
    EXPECT_EQ(gm_->m_remuveLevel, level_->c_remuveHauseLevel);
}

TEST_F(TableCabinetLevel, OnlyTheCountReachingExactlyZeroEndsTheLevel) {
    Enter();
    testing_support::ExpectOnlyExactlyZeroEnds(*level_);
}

TEST_F(TableCabinetLevel, EveryEntryStartsTheLevelAfresh) {
    Enter();
    // NextPlace is asked anew on each pass, so the second thing is carried to the place after the
    // first one's.
    for (int i = 0; i < 2; ++i) rig_.Carry(*level_->c_tableObj[static_cast<std::size_t>(i)], NextPlace());
    ASSERT_EQ(level_->_count, static_cast<int>(level_->c_tableObj.size()) - 2);
    ASSERT_TRUE(rig_.Leave());
    Enter();

    EXPECT_EQ(level_->_count, static_cast<int>(level_->c_tableObj.size()));
    // The two drops had moved the index on. Without the reset the new game would begin at a later
    // place, and its last things could pile up on the final one.
    EXPECT_EQ(Highlight()._indexPos, 0);
    EXPECT_FALSE(Highlight().mh_target->ActiveSelf());
    std::set<const GameObject*> starts;
    for (const C_TableObjMover* thing : level_->c_tableObj) {
        SCOPED_TRACE(thing->name());
        const GameObject* parent = thing->gameObject().Parent();
        EXPECT_TRUE(std::count(level_->mh_startTransform.begin(), level_->mh_startTransform.end(), parent));
        starts.insert(parent);
        EXPECT_NEAR(thing->transform().localPosition.x, 0, 1e-5);
        EXPECT_NEAR(thing->transform().localPosition.y, 0, 1e-5);
        EXPECT_NEAR(thing->transform().localScale.x, 1, 1e-3);
    }
    EXPECT_EQ(starts.size(), level_->c_tableObj.size()) << "two things share a start place";

    // The second game is played to its end to show that a restarted level can still be won. One
    // win in total also means that the abandoned game added none.
    for (const C_TableObjMover* thing : level_->c_tableObj) rig_.Carry(*thing, NextPlace());
    EXPECT_EQ(level_->_count, 0);
    ASSERT_TRUE(rig_.StepUntil([&] { return gm_->e_level == E_Level::hause; }, 30));
    EXPECT_EQ(gm_->_countWinLevel, 1);
}

TEST_F(TableCabinetLevel, TheScriptedPlayerWinsThroughTheFingerAlone) {
    Enter();
    ASSERT_TRUE(rig_.RunStrategy(E_Level::tableCabinet, 1500)) << level_->_count << " things left";
    EXPECT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 1; }, 30));
}

// The manager on a scene of its own: three things, each with its own highlight.
std::string SmallScene(int startPlaces) {
    // Two strings grow side by side: starts holds the place objects, list the paths to them for
    // mh_startTransform. For two places list names ./Start0 and ./Start1, with the comma between
    // them only.
    std::string starts, list;
    for (int i = 0; i < startPlaces; ++i) {
        // Each entry ends in a comma because Desk follows in the same children array; the things
        // built below begin with one because they come after Desk.
        starts += R"({"name": "Start)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i) + R"(, 0, 0]},)";
        list += std::string(i ? ", " : "") + "\"./Start" + std::to_string(i) + "\"";
    }
    std::string things;
    // All three things point at the one Desk and its Ghost, so they draw on a single list of
    // places.
    for (const char* n : {"A", "B", "C"})
        things += std::string(R"(, {"name": ")") + n + R"(", "components": [{"type": "C_TableObjMover", "fields": {
            "c_tableCabinetMananger": "..", "c_target": "../Desk",
            "ms_targetSpriteRenderer": "../Desk/Ghost", "targetName": "Desk",
            "ac_scaleStart": {"keys": [[0, 0], [1, 1]]}}}]})";
    return R"({"objects": [{"name": "Level",
      "components": [{"type": "C_TableCabinetMananger", "fields": {
        "c_tableObj": ["./A", "./B", "./C"], "mh_startTransform": [)" + list + R"(]}}],
      "children": [)" + starts + R"(
        {"name": "Desk", "components": [{"type": "C_Target", "fields": {"mh_target": "./Ghost", "pos": [[0, 0, 0]]}}],
         "children": [{"name": "Ghost", "sprite": "sprites/effects/cloud_1.svg"}]})" +
           things + "]}]}";
}

// Restarts one scene with 20 seeds and writes each deal as a string: 201 means A on Start2, B on
// Start0 and C on Start1. Three things on three places allow six different deals.
TEST(TableCabinetManager, DealsTheStartPlacesOutAtRandomOnePerThing) {
    Harness h;
    h.LoadText(SmallScene(3));
    auto* level = h.Find("Level")->GetComponent<C_TableCabinetMananger>();
    ASSERT_TRUE(level);
    std::set<std::string> deals;
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random::Seed(static_cast<std::uint64_t>(seed));
        level->StartGame();
        EXPECT_EQ(level->_count, 3);
        std::string deal;
        std::set<const GameObject*> used;
        for (const C_TableObjMover* thing : level->c_tableObj) {
            const GameObject* parent = thing->gameObject().Parent();
            ASSERT_TRUE(parent && parent->name.rfind("Start", 0) == 0) << thing->name() << " is not at a start place";
            used.insert(parent);
            // The last character is the whole place number only while there are at most ten
            // places.
            deal += parent->name.back();
        }
        EXPECT_EQ(used.size(), 3u) << "two things share a start place: " << deal;
        deals.insert(deal);
    }
    EXPECT_GT(deals.size(), 2u) << "the start places are not shuffled";
    // With as many places as things there is nothing to report, so no log line may carry the
    // manager's name.
    EXPECT_FALSE(h.log.ContainsPart("C_TableCabinetMananger"));
}

TEST(TableCabinetManager, TooFewStartPlaces) {
    Harness h;
    h.LoadText(SmallScene(2));
    auto* level = h.Find("Level")->GetComponent<C_TableCabinetMananger>();
    ASSERT_TRUE(level);
    level->StartGame();
    EXPECT_TRUE(h.Logged(
        "C_TableCabinetMananger on Level: fewer start places (mh_startTransform, 2) than things (c_tableObj, 3)"));
    // The count comes from the list of things, not from how many of them found a place.
    EXPECT_EQ(level->_count, 3);
    // Two seconds are enough for the first two to arm, so a third that is still unarmed was left
    // out and is not merely late.
    h.StepSeconds(2);
    EXPECT_TRUE(level->c_tableObj[0]->_activ);
    EXPECT_TRUE(level->c_tableObj[1]->_activ);
    EXPECT_FALSE(level->c_tableObj[2]->_activ) << "a thing without a place was set out";
}

}  // namespace
