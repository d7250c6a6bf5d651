// The stove level: the shipped level inside the game scene, played through the pointer to its
// win and entered again, and its manager on small scenes with parts missing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "levels/wiping/C_StoveMananger.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Random.h"
#include "shell/C_GameMananger.h"
#include "shell/C_Level.h"
#include "shell/C_PlayerLevelDone.h"
#include "support/Harness.h"
#include "support/KitchenRig.h"
#include "support/LevelRig.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using kitchen_rig::ShapeCentre;
using testing_support::Harness;

using kitchen_rig::kReturnSound;
using kitchen_rig::kSparkleSound;
using kitchen_rig::kTakeSound;

const char* const kPotsSound = "Saund/Kitchen/Stove/Pots";
const char* const kMoveSound = "Saund/OtherSaund/Move";

// The turn about the view axis, in degrees from −180 to 180.
float Tilt(const engine::Transform& t) {
    // An angle such as 350 becomes −10, so a slight turn to either side of upright reads as a
    // small number and can be compared with EXPECT_NEAR. Exactly 180 stays 180.
    float z = t.EulerAngles().z;
    return z > 180 ? z - 360 : z;
}

// The fixture holds the entered game scene and two borrowed pointers into it. Each test gets a
// fixture and a rig of its own, so counts, sounds and deals do not carry over from one test to the
// next.
class StoveLevel : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body. That is why the tests can index ten
    // dishes and kPots pots, and follow level_, without checking them again.
    void SetUp() override {
        ASSERT_TRUE(rig_.Loaded());
        gm_ = rig_.gm();
        level_ = rig_.Manager<C_StoveMananger>("Levels/stove");
        ASSERT_TRUE(level_);
        ASSERT_EQ(level_->c_dishes.size(), 10u);
        ASSERT_EQ(level_->c_dishesPots.size(), C_StoveMananger::kPots);
    }

    // Entering is not enough to play: the dishes grow in first, and their _activ flags stay off
    // until then. The wait runs the scene until the last of them is armed, so a test may press at
    // once afterwards.
    void Enter() {
        ASSERT_TRUE(rig_.Enter(E_Level::stove));
        ASSERT_TRUE(rig_.StepUntil([&] { return AllArmed(level_->c_dishes); }, 5)) << "the dishes never grew in";
    }
    // True at once for an empty list, and no pointer in the list may be null. SetUp's size check
    // keeps the dish list from being empty.
    static bool AllArmed(const std::vector<C_Dishes_2*>& movers) {
        for (const C_Dishes_2* m : movers)
            if (!m->_activ) return false;
        return true;
    }
    // The place is the world position of the ghost that the target points to, not of the target
    // object itself. Both links must be set; the first test checks them for every dish and pot.
    static Vec3 PlaceOf(const C_Dishes_2& dish) { return dish.c_target->mh_target->transform.Position(); }
    // Dishes come first, then pots, in one new list, so checks made over it also catch a name or
    // target shared between a dish and a pot.
    std::vector<const C_Dishes_2*> Movers() const {
        std::vector<const C_Dishes_2*> all(level_->c_dishes.begin(), level_->c_dishes.end());
        all.insert(all.end(), level_->c_dishesPots.begin(), level_->c_dishesPots.end());
        return all;
    }
    // Counts every sound whatever its name, where Plays counts one path. Comparing this total
    // before and after a step reveals an extra sound that no named check would notice.
    long AllPlays() const { return static_cast<long>(rig_.audio().plays.size()); }

    // Press on the dish, carry it to `to` and let go there; the flight is left to run.
    void DropAt(const C_Dishes_2& dish, Vec3 to) {
        // Read before the press, because the drag moves the dish and its shape along with it.
        Vec3 from = ShapeCentre(dish.gameObject());
        rig_.Press(from);
        rig_.DragTo(from, to, 4);
        rig_.Release();
    }
    // Works only once every dish is in place, because the pots are armed after the count reaches 0
    // and their carriers have rolled in. The pots are then placed in list order, and the last one
    // starts the win.
    void PlacePots() {
        ASSERT_TRUE(rig_.StepUntil([&] { return AllArmed(level_->c_dishesPots); }, 4)) << "the pots never came";
        for (const C_Dishes_2* pot : level_->c_dishesPots) kitchen_rig::CarryTo(rig_, *pot, PlaceOf(*pot), 0.5);
    }

    testing_support::LevelRig rig_{kitchen_rig::WithDishSounds(5, {{kPotsSound, 0.3}, {kMoveSound, 0.3}})};
    C_GameMananger* gm_ = nullptr;
    C_StoveMananger* level_ = nullptr;
};

TEST_F(StoveLevel, TheSceneHoldsWhatTheLevelNeeds) {
    EXPECT_EQ(gm_->c_stoveMananger, level_);
    EXPECT_EQ(gm_->mh_stoveLevel, &level_->gameObject());
    ASSERT_TRUE(level_->c_remuveHauseLevel);
    EXPECT_EQ(level_->c_remuveHauseLevel->e_level, E_Level::stove);
    EXPECT_EQ(level_->mh_point.size(), 10u) << "one start place per dish, the last for the last dish";
    // A set drops repeats, so a place listed twice would leave nine entries against ten in the
    // list.
    EXPECT_EQ(std::set<GameObject*>(level_->mh_point.begin(), level_->mh_point.end()).size(), level_->mh_point.size());
    ASSERT_EQ(level_->mh_potsParent.size(), C_StoveMananger::kPots);
    ASSERT_EQ(level_->mh_pots.size(), C_StoveMananger::kPots);
    ASSERT_EQ(level_->ac_potsSatrt.size(), C_StoveMananger::kPots);
    for (std::size_t k = 0; k < C_StoveMananger::kPots; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(level_->mh_potsParent[k] && level_->mh_pots[k]);
        EXPECT_EQ(level_->mh_potsParent[k]->Parent(), level_->mh_pots[k]) << "a pot's place rides on its carrier";
        EXPECT_GE(level_->ac_potsSatrt[k].Evaluate(0), 2.5f) << "the carrier would start in view";
    }

    std::set<std::string> names;
    std::set<const C_Target*> targets;
    for (const C_Dishes_2* m : Movers()) {
        ASSERT_TRUE(m);
        SCOPED_TRACE(m->name());
        EXPECT_TRUE(names.insert(m->name()).second) << "two things share a name";
        // The cast gives the address of the level's CountReport part, which need not be the
        // address of level_ itself.
        EXPECT_EQ(m->c_stoveMananger, static_cast<CountReport*>(level_));
        const auto* shape = m->gameObject().GetComponent<engine::BoxCollider>();
        EXPECT_TRUE(shape && shape->enabled()) << "a thing needs a shape to be pressed";
        ASSERT_TRUE(m->c_target && m->c_target->mh_target);
        EXPECT_TRUE(targets.insert(m->c_target).second) << "two things share a place";
        EXPECT_EQ(m->c_target->name(), m->name()) << "the place must bear the thing's name to take it";
        EXPECT_TRUE(m->c_target->gameObject().GetComponent<engine::BoxCollider>());
    }

    // Let go with its centre on its ghost, every thing and pot reaches its own place first.
    Enter();
    for (const C_Dishes_2* m : Movers()) {
        SCOPED_TRACE(m->name());
        Vec3 ghost = PlaceOf(*m);
        engine::RaycastHit hit;
        // The ray starts at z −2, the depth at which a dish is carried, and looks 10 units along
        // +z, to z 8. It reports the first shape on that line, so a neighbour's target lying over
        // this ghost would be hit instead and fail the next check.
        ASSERT_TRUE(engine::Physics::Raycast({ghost.x, ghost.y, -2}, {0, 0, 1}, hit, 10));
        EXPECT_EQ(hit.object, &m->c_target->gameObject()) << "the drop reaches " << hit.object->Path();
    }
}

// What a child meets on any screen: every thing, at any start place it can be dealt, and the
// pots on their carriers once rolled in, can be pressed there, clear of the banner and the
// edges, with nothing in front of it.
TEST_F(StoveLevel, EveryThingCanBePressedWhereItWaitsOnEveryScreen) {
    Enter();
    // The carriers are put straight at the end of their curves, x at time 1, which spares the test
    // from placing ten dishes to make them roll in.
    for (std::size_t k = 0; k < C_StoveMananger::kPots; ++k)
        level_->mh_pots[k]->transform.localPosition.x = level_->ac_potsSatrt[k].Evaluate(1);
    const engine::Camera* camera = kitchen_rig::GameCamera(rig_.engine());
    ASSERT_TRUE(camera);
    for (const kitchen_rig::View& view : kitchen_rig::ChildScreens(*camera)) {
        for (const C_Dishes_2* dish : level_->c_dishes) {
            const auto& shape = *dish->gameObject().GetComponent<engine::BoxCollider>();
            // The deal is random, so each dish's shape is tried at all ten start places, 100 pairs
            // for each screen, without moving the dish itself.
            for (const GameObject* start : level_->mh_point)
                kitchen_rig::ExpectPressableOn(view, start->transform, shape, dish->name() + " at " + start->name);
        }
        // The pot's shape is tried at its parent's transform, because the pot itself is still at
        // scale 0 until its carrier has come.
        for (std::size_t k = 0; k < C_StoveMananger::kPots; ++k)
            kitchen_rig::ExpectPressableOn(view, level_->mh_potsParent[k]->transform,
                                           *level_->c_dishesPots[k]->gameObject().GetComponent<engine::BoxCollider>(),
                                           level_->c_dishesPots[k]->name());
    }
    // Here the dishes stay where this entry dealt them, and the press must find the dish itself
    // rather than something in front of it.
    for (const C_Dishes_2* dish : level_->c_dishes)
        EXPECT_EQ(kitchen_rig::PressedAt(ShapeCentre(dish->gameObject())), &dish->gameObject()) << dish->name();
}

TEST_F(StoveLevel, LastDishGetsTheLastPlace) {
    Enter();
    std::set<std::string> deals;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        // Fixed seeds make the twenty deals the same on every run, so a failure can be repeated.
        // StartGame is called again without leaving the level, so each deal must also undo the one
        // before.
        engine::Random::Seed(seed);
        level_->StartGame();
        EXPECT_EQ(level_->c_dishes.back()->gameObject().Parent(), level_->mh_point.back());
        std::set<const GameObject*> used;
        std::string deal;
        for (const C_Dishes_2* dish : level_->c_dishes) {
            const GameObject* place = dish->gameObject().Parent();
            used.insert(place);
            // The place's last character goes into a string in dish order, so equal strings mean
            // equal deals. A deal whose first two dishes got places ending in 3 and 0 would begin
            // "30".
            deal += place->name.back();
            EXPECT_NEAR(dish->transform().localPosition.x, 0, 1e-6);
            EXPECT_NEAR(Tilt(dish->transform()), Tilt(place->transform), 1e-3) << "turned as its place is";
        }
        EXPECT_EQ(used.size(), 10u) << "two dishes share a place: " << deal;
        // Every place handed out is taken off this list, so a full deal of ten dishes to ten
        // places leaves nothing for the next one to inherit.
        EXPECT_TRUE(level_->l_point.empty());
        deals.insert(deal);
    }
    // The last dish is fixed, so the variety has to come from the other nine. Without shuffling,
    // all twenty seeds would give one string and the set would hold a single entry.
    EXPECT_GT(deals.size(), 5u) << "the places are not shuffled";
}

TEST_F(StoveLevel, PlayedTheSecondPotWins) {
    Enter();
    ASSERT_EQ(level_->_count, 10);
    // Kept before play begins, so that any shift of the celebration's x at the end shows it has
    // started.
    const float restX = C_PlayerLevelDone::mc_transform->localPosition.x;

    // Let go on another thing's place: turned back as its start place is, home again, armed.
    const C_Dishes_2& first = *level_->c_dishes[0];
    // The start place is taken from the parent before the press, to have something to compare the
    // returned dish with.
    const GameObject* start = first.gameObject().Parent();
    ASSERT_GT(std::abs(Tilt(start->transform)), 2.0f) << "the start places should be turned";
    Vec3 from = ShapeCentre(first.gameObject());
    rig_.Press(from);
    rig_.DragTo(from, PlaceOf(*level_->c_dishes[1]), 4);
    EXPECT_NEAR(Tilt(first.transform()), 0, 1e-3) << "carried upright";
    EXPECT_NEAR(first.transform().Position().z, -2, 1e-4);
    rig_.Release();
    // The dish is disarmed from the release until its flight home ends; the check after 0.7
    // seconds finds it armed again.
    EXPECT_FALSE(first._activ);
    EXPECT_NEAR(Tilt(first.transform()), Tilt(start->transform), 1e-3) << "not turned back as its place is";
    rig_.StepSeconds(0.7);
    EXPECT_TRUE(first._activ);
    EXPECT_LT((first.transform().Position() - start->transform.Position()).Length(), 1e-3f) << "not back home";
    EXPECT_EQ(rig_.Plays(kReturnSound), 1);
    EXPECT_EQ(level_->_count, 10);

    for (std::size_t i = 0; i < level_->c_dishes.size(); ++i) {
        const C_Dishes_2& dish = *level_->c_dishes[i];
        SCOPED_TRACE(dish.name());
        const Vec3 place = PlaceOf(dish);
        // The totals are taken afresh for each dish, since the rejected drop above and earlier
        // placements have already added sounds.
        const long takes = rig_.Plays(kTakeSound), sparkles = rig_.Plays(kSparkleSound), all = AllPlays();
        DropAt(dish, place);
        EXPECT_EQ(rig_.Plays(kTakeSound), takes + 1);
        EXPECT_EQ(rig_.Plays(kSparkleSound), sparkles + 1);
        // The sounds are heard by the time of release, but the count falls only on landing, so the
        // test waits for it: dish 0 brings 10 to 9, dish 9 brings 1 to 0.
        ASSERT_TRUE(rig_.StepUntil([&] { return level_->_count == 9 - static_cast<int>(i); }, 1)) << "never landed";
        // The take and the sparkle; after the tenth, the carriers' move sound too.
        EXPECT_EQ(AllPlays(), all + 2 + (i == 9 ? 1 : 0)) << "a placement made a sound of its own";
        EXPECT_NEAR(Tilt(dish.transform()), 0, 1e-3) << "landed turned";
        EXPECT_NEAR(dish.transform().Position().x, place.x, 1e-3);
        EXPECT_NEAR(dish.transform().Position().y, place.y, 1e-3);
        EXPECT_FALSE(dish._activ);
        EXPECT_FALSE(dish.gameObject().GetComponent<engine::BoxCollider>()->enabled())
            << "a dish in its place still takes presses and catches drops beside it";
        // The pots' sequence must start with the tenth landing and not a dish sooner.
        EXPECT_EQ(level_->IsRunning("IEPotsStart"), i == 9);
    }
    EXPECT_EQ(rig_.Plays(kMoveSound), 1) << "the carriers roll in with the move sound";
    EXPECT_EQ(rig_.Plays(kPotsSound), 0);
    ASSERT_TRUE(rig_.StepUntil([&] { return !level_->IsRunning("IEPotsStart"); }, 1));
    for (std::size_t k = 0; k < C_StoveMananger::kPots; ++k)
        EXPECT_NEAR(level_->mh_pots[k]->transform.localPosition.x, level_->ac_potsSatrt[k].Evaluate(1), 1e-3);

    ASSERT_TRUE(rig_.StepUntil([&] { return AllArmed(level_->c_dishesPots); }, 2)) << "the pots never grew in";
    kitchen_rig::CarryTo(rig_, *level_->c_dishesPots[0], PlaceOf(*level_->c_dishesPots[0]), 0.5);
    EXPECT_EQ(level_->_count, -1);
    EXPECT_EQ(rig_.Plays(kPotsSound), 1);
    EXPECT_FALSE(level_->IsRunning("IEWin"));

    // DropAt is used here instead of CarryTo so that stepping stops as soon as the count reaches
    // −2, where the second pot sound and the beginning of the win can be seen.
    DropAt(*level_->c_dishesPots[1], PlaceOf(*level_->c_dishesPots[1]));
    ASSERT_TRUE(rig_.StepUntil([&] { return level_->_count == -2; }, 1));
    EXPECT_EQ(rig_.Plays(kPotsSound), 2);
    EXPECT_TRUE(level_->IsRunning("IEWin"));
    EXPECT_NE(C_PlayerLevelDone::mc_transform->localPosition.x, restX) << "the celebration waited";
    kitchen_rig::ExpectWinReported(rig_, level_->c_remuveHauseLevel, 0, 2);
}

// The count runs from the dishes down through the pots: only 0 brings the pots, only −2 wins,
// and every count below 0 is a pot with its sound.
TEST_F(StoveLevel, EachCountDoesItsOwnPart) {
    Enter();
    struct Case {
        int before;
        bool pots, win, potSound;
    };
    // AddCount lowers the count first and then acts on the new value: 3 to 2 does nothing, 1 to 0
    // brings the pots, 0 to −1 only sounds, −1 to −2 sounds and wins, and −2 to −3 sounds without
    // winning again.
    for (Case c : {Case{3, false, false, false}, Case{1, true, false, false}, Case{0, false, false, true},
                   Case{-1, false, true, true}, Case{-2, false, false, true}}) {
        SCOPED_TRACE(c.before);
        // Both sequences are stopped before each case, because one still running from the case
        // before would look as if this count had started it.
        level_->StopSequence("IEPotsStart");
        level_->StopSequence("IEWin");
        const long sounds = rig_.Plays(kPotsSound);
        level_->_count = c.before;
        level_->AddCount();
        EXPECT_EQ(level_->_count, c.before - 1);
        EXPECT_EQ(level_->IsRunning("IEPotsStart"), c.pots);
        EXPECT_EQ(level_->IsRunning("IEWin"), c.win);
        EXPECT_EQ(rig_.Plays(kPotsSound), sounds + (c.potSound ? 1 : 0));
    }
}

TEST_F(StoveLevel, EveryEntryStartsTheLevelAfresh) {
    Enter();
    for (const C_Dishes_2* dish : level_->c_dishes) kitchen_rig::CarryTo(rig_, *dish, PlaceOf(*dish), 0.4);
    PlacePots();
    ASSERT_EQ(level_->_count, -2);
    ASSERT_TRUE(rig_.Leave());  // in the middle of the celebration
    Enter();

    EXPECT_EQ(level_->_count, 10);
    EXPECT_FALSE(level_->IsRunning("IEPotsStart"));
    EXPECT_FALSE(level_->IsRunning("IEWin"));
    for (const C_Dishes_2* dish : level_->c_dishes) {
        SCOPED_TRACE(dish->name());
        // The deal is drawn again on entry, so the dish may have any of the start places, not
        // necessarily its old one.
        EXPECT_TRUE(std::count(level_->mh_point.begin(), level_->mh_point.end(), dish->gameObject().Parent()));
        EXPECT_NEAR(dish->transform().localPosition.x, 0, 1e-5);
        // Landing switched this shape off in the first round; unless entry switches it on again,
        // the dish cannot be picked up.
        EXPECT_TRUE(dish->gameObject().GetComponent<engine::BoxCollider>()->enabled()) << "it cannot be pressed again";
        EXPECT_FALSE(dish->c_target->mh_target->ActiveSelf());
    }
    for (std::size_t k = 0; k < C_StoveMananger::kPots; ++k) {
        const C_Dishes_2& pot = *level_->c_dishesPots[k];
        SCOPED_TRACE(pot.name());
        EXPECT_NEAR(level_->mh_pots[k]->transform.localPosition.x, 2.5f, 1e-5) << "the carrier waits out of view";
        EXPECT_EQ(pot.gameObject().Parent(), level_->mh_potsParent[k]) << "the pot is not back on its carrier";
        EXPECT_EQ(pot.transform().localScale.x, 0) << "the pot shows before its carrier has come";
        EXPECT_FALSE(pot._activ);
        EXPECT_TRUE(pot.gameObject().GetComponent<engine::BoxCollider>()->enabled()) << "it cannot be pressed again";
    }
    // Playing the second round to its end shows that nothing left over from the first one blocks a
    // placement.
    ASSERT_TRUE(rig_.RunStrategy(E_Level::stove, 2500)) << level_->_count << " placements left";
    EXPECT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 1; }, 30));
}

TEST_F(StoveLevel, TheScriptedPlayerWinsThroughTheFingerAlone) {
    Enter();
    ASSERT_TRUE(rig_.RunStrategy(E_Level::stove, 2500)) << level_->_count << " placements left";
    EXPECT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 1; }, 30));
    EXPECT_EQ(gm_->_idLevel, 2);
}

// The manager on a scene of its own, `places` start places for three dishes, no pots.
std::string SmallStove(int places) {
    // Builds the scene text from two strings: starts holds the place objects, refs the paths to
    // them. For two places refs is "./P0", "./P1", and P1 stands at x 1. With no places both stay
    // empty and the list is still well formed.
    std::string starts, refs;
    for (int i = 0; i < places; ++i) {
        starts += R"({"name": "P)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i) + R"(, 0, 0]},)";
        // The separator goes before every path but the first, while each start object above ends
        // with its own comma because the Place object always follows it.
        refs += std::string(i ? ", " : "") + "\"./P" + std::to_string(i) + "\"";
    }
    std::string dishes;
    // All three dishes share the one Place as target, which is enough here because these tests
    // deal the dishes but never drop one.
    for (const char* n : {"A", "B", "C"})
        dishes += std::string(R"(, {"name": ")") + n + R"(", "collider": {"size": [0.2, 0.2, 0.1]},
            "components": [{"type": "C_Dishes_2", "fields": {"c_stoveMananger": "..", "c_target": "../Place",
            "ac_scaleStart": {"keys": [[0, 0], [1, 1]]}}}]})";
    return R"({"objects": [{"name": "Level",
      "components": [{"type": "C_StoveMananger", "fields": {"c_dishes": ["./A", "./B", "./C"], "mh_point": [)" + refs + R"(]}}],
      "children": [)" + starts + R"(
        {"name": "Place", "components": [{"type": "C_Target", "fields": {"mh_target": "./Ghost", "pos": [[0, 0, 0]]}}],
         "children": [{"name": "Ghost", "sprite": "sprites/effects/cloud_1.svg"}]})" + dishes + "]}]}";
}

TEST(StoveManager, MissingPartsAreReportedByNameAndTheLevelStillStarts) {
    Harness h;
    h.LoadText(SmallStove(2));
    auto* level = h.Find("Level")->GetComponent<C_StoveMananger>();
    ASSERT_TRUE(level);
    level->StartGame();
    EXPECT_TRUE(h.Logged("C_StoveMananger on Level: fewer start places (mh_point, 2) than dishes (c_dishes, 3); "
                         "the last dish needs the last place"));
    // The scene text sets none of these four lists, so each of the two pots must be reported once
    // per field, eight messages in all, by list name and index.
    for (const char* field : {"c_dishesPots", "mh_potsParent", "mh_pots", "ac_potsSatrt"})
        for (int k : {0, 1})
            EXPECT_TRUE(h.Logged("C_StoveMananger on Level: " + std::string(field) + "[" + std::to_string(k) + "] is not set"));
    // The count comes from the number of dishes in the scene, three here and ten in the shipped
    // level.
    EXPECT_EQ(level->_count, 3);
    // Setting the count to 1 makes the next AddCount reach 0, the moment that brings the pots,
    // without playing the dishes.
    level->_count = 1;
    level->AddCount();  // the pots would come now: there are none
    h.StepSeconds(2);
    EXPECT_FALSE(level->IsRunning("IEPotsStart"));
}

TEST(StoveManager, WithAPlaceForEveryDishTheLastTakesTheLast) {
    Harness h;
    h.LoadText(SmallStove(4));
    auto* level = h.Find("Level")->GetComponent<C_StoveMananger>();
    ASSERT_TRUE(level);
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        engine::Random::Seed(seed);
        level->StartGame();
        // Four places for three dishes leave one over, so this tells the last place, P3, from the
        // place with the last dish's own index, P2.
        EXPECT_EQ(level->c_dishes[2]->gameObject().Parent()->name, "P3");
        EXPECT_NE(level->c_dishes[0]->gameObject().Parent(), level->c_dishes[1]->gameObject().Parent());
    }
    // The log covers all ten starts, so not one of them may have complained.
    EXPECT_FALSE(h.log.ContainsPart("fewer start places"));
}

}  // namespace
