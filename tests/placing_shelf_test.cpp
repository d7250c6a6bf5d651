// The shelf level as shipped: the game scene with its shell, the level entered through the
// game flow and played with pointer events only; and the manager's reports on bad scene data.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "levels/placing/C_ShelfMananger.h"
#include "levels/placing/C_ShelfObjMuver.h"
#include "levels/placing/C_Target.h"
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

// Where the scene test starts its ray, in the role of a held thing's probe. It has to lie in front
// of the shelf's shape.
constexpr float kDragDepth = -4.0f;
// The size of a thing waiting in its crate or at its rest place. Held or standing on the shelf it
// has scale 1.
constexpr float kRestScale = 0.5f;

// Half width and half height at the given scale: a box 1.2 wide at scale 0.5 gives 0.3. The
// absolute value keeps the result positive for a mirrored size. The object must have a
// BoxCollider, which the caller asserts beforehand.
engine::Vec2 HalfBox(const GameObject& o, float scale) {
    const auto* box = o.GetComponent<engine::BoxCollider>();
    return {std::fabs(box->size.x * scale) / 2, std::fabs(box->size.y * scale) / 2};
}

class ShelfLevel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig_.Loaded());
        gm_ = rig_.gm();
        shelf_ = rig_.Manager<C_ShelfMananger>("Levels/shelf");
        tile_ = rig_.Get<C_Level>("House/View/Loft/Shelf");
        ASSERT_TRUE(shelf_ && tile_);
    }

    // Does not wait for the row to slide in, so tests step until RowStill before they touch a
    // thing.
    void Enter() {
        ASSERT_TRUE(rig_.Enter(E_Level::shelf));
        ASSERT_TRUE(shelf_->gameObject().ActiveInHierarchy());
    }
    void Press(const C_ShelfObjMuver& t) { rig_.Press(t.transform().Position()); }
    // Carries on from a Press on the same thing. The drag starts where the thing stands at that
    // moment, and the release is at the end point.
    void DragAndRelease(const C_ShelfObjMuver& t, Vec3 to) {
        rig_.DragTo(t.transform().Position(), to);
        rig_.Release(to);
    }

    bool AnySliding() const {
        return std::any_of(shelf_->c_shelfObjMuver.begin(), shelf_->c_shelfObjMuver.end(),
                           [](auto* t) { return t->IsRunning("IEActiv"); });
    }
    // Every waiting thing armed in its crate and no slide running: the row has stopped moving.
    bool RowStill() const {
        // A thing may pass through its crate's position while sliding, so no slide may be running
        // at all.
        if (AnySliding()) return false;
        for (std::size_t i = 0; i < shelf_->l_usedObj.size(); ++i) {
            // The two lists run in parallel: thing i waits in slot i. If the slots were the
            // shorter list, at() would throw instead of reading past the end.
            const C_ShelfObjMuver* t = shelf_->l_usedObj[i];
            Vec3 slot = shelf_->l_point.at(i)->transform.Position();
            Vec3 at = t->transform().Position();
            // z is left out of the comparison, because a waiting thing keeps its own depth,
            // _zStart, and not the slot's.
            if (!t->_activ || std::abs(at.y - slot.y) > 1e-4f || std::abs(at.x - slot.x) > 1e-4f) return false;
        }
        return true;
    }
    // All things share one target, which the scene test checks, so the first thing's will do.
    C_Target& Planks() const { return *shelf_->c_shelfObjMuver.front()->c_target; }
    // The ghost stands on the next free place. Read it before the drop, as it moves on once a
    // thing has been taken.
    Vec3 NextPlace() const { return Planks().mh_target->transform.Position(); }
    // The places in pos are relative to the ghost's parent and are turned into world positions
    // here.
    Vec3 Place(const Vec3& local) const { return Planks().mh_target->transform.Parent()->TransformPoint(local); }
    std::vector<std::string> Names(const std::vector<C_ShelfObjMuver*>& ts) const {
        std::vector<std::string> n;
        for (const C_ShelfObjMuver* t : ts) n.push_back(t->name());
        return n;
    }

    // The fixed seed makes the row come up in the same order on each run.
    testing_support::LevelRig rig_{testing_support::LevelSetup().Seed(5).DecodedAudio()};
    C_GameMananger* gm_ = nullptr;
    C_ShelfMananger* shelf_ = nullptr;
    C_Level* tile_ = nullptr;
};

TEST_F(ShelfLevel, SceneWiresEveryThing) {
    EXPECT_EQ(gm_->c_shelfMananger, shelf_);
    EXPECT_EQ(gm_->mh_shelfLevel, &shelf_->gameObject());
    ASSERT_EQ(shelf_->c_remuveHauseLevel, tile_);
    EXPECT_EQ(tile_->e_level, E_Level::shelf);
    ASSERT_GE(shelf_->mh_point.size(), static_cast<std::size_t>(C_ShelfMananger::kSlots));
    ASSERT_GE(shelf_->c_shelfObjMuver.size(), shelf_->mh_point.size()) << "fewer things than slots";
    for (const GameObject* slot : shelf_->mh_point) ASSERT_TRUE(slot);

    C_Target* planks = shelf_->c_shelfObjMuver.front()->c_target;
    ASSERT_TRUE(planks && planks->mh_target && planks->ms_spriteRenderer);
    EXPECT_TRUE(planks->gameObject().GetComponent<engine::BoxCollider>());
    // Compared by x and y alone, since two places that differ just in depth would look like one on
    // the screen. There may be more places than things, but not fewer.
    std::set<std::pair<float, float>> places;
    for (const Vec3& p : planks->pos) places.insert({p.x, p.y});
    EXPECT_GE(places.size(), shelf_->c_shelfObjMuver.size()) << "two things would land on one place";

    std::set<std::string> names;
    std::set<const engine::SpriteAsset*> outlines;
    // Collects each thing in each crate, because the row moves up as things leave and a thing can
    // come to stand in different slots.
    std::vector<testing_support::Shown> inCrates;
    for (C_ShelfObjMuver* t : shelf_->c_shelfObjMuver) {
        ASSERT_TRUE(t);
        SCOPED_TRACE(t->gameObject().Path());
        EXPECT_TRUE(names.insert(t->name()).second) << "two things share a name";
        EXPECT_EQ(t->c_shelfMananger, static_cast<ShelfReport*>(shelf_));
        EXPECT_EQ(t->c_target, planks) << "every thing goes to the next free place of the one shelf";
        EXPECT_EQ(t->nameTarget, planks->name()) << "the drop test asks for the shelf by name";
        EXPECT_EQ(t->ms_targetSpriteRenderer, planks->ms_spriteRenderer) << "the outline is drawn by the shelf's ghost";
        ASSERT_TRUE(t->ms_targetSprite);
        EXPECT_TRUE(outlines.insert(t->ms_targetSprite.get()).second) << "two things show one outline";
        EXPECT_TRUE(t->gameObject().GetComponent<engine::SpriteRenderer>());
        ASSERT_TRUE(t->gameObject().GetComponent<engine::BoxCollider>()) << "a thing needs a shape to be pressed";
        ASSERT_TRUE(t->mh_parent);
        // The slide moves y alone, so a thing keeps its rest place's x in every crate.
        Vec3 rest = t->mh_parent->transform.Position();
        engine::Vec2 half = HalfBox(t->gameObject(), kRestScale);
        // The upper edge counts, not the centre: a thing resting at y -1.5 with a half height of
        // 0.3 reaches up to -1.2 and stays out of sight.
        EXPECT_LT(rest.y + half.y, -1.0f) << "a waiting thing can be seen at its rest place";
        for (const GameObject* slot : shelf_->mh_point) {
            Vec3 s = slot->transform.Position();
            EXPECT_NEAR(rest.x, s.x, 1e-4f) << slot->name;
            inCrates.push_back({t->name() + " in " + slot->name, testing_support::Around(s, half)});
        }
    }
    testing_support::ExpectWholeOnEveryScreen(rig_.engine(), [&] { return inCrates; });

    // Let go over any place, the thing's probe meets the shelf's shape first, in front of the
    // things already standing there; and no place hides under the return button or lies off
    // the screen.
    const auto* drawn = shelf_->c_shelfObjMuver.front()->gameObject().GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(drawn && drawn->sprite);
    engine::Vec2 placed = drawn->sprite->size * 0.5f;  // standing on the shelf at full size
    // The level has not been entered, so it is switched on by hand for the rays to find its shape,
    // and off again at the end.
    shelf_->gameObject().SetActive(true);
    const auto* box = planks->gameObject().GetComponent<engine::BoxCollider>();
    // The far side of the shelf's shape. Each place must lie behind it, or a thing already
    // standing there would be hit before the shelf.
    float boxBack = planks->transform().Position().z + std::fabs(box->size.z) / 2;
    std::vector<testing_support::Shown> standing;
    for (const Vec3& local : planks->pos) {
        Vec3 place = Place(local);
        SCOPED_TRACE(::testing::PrintToString(place));
        EXPECT_LT(boxBack, place.z);
        standing.push_back({"place " + std::to_string(standing.size()), testing_support::Around(place, placed)});
        engine::RaycastHit hit;
        ASSERT_TRUE(engine::Physics::Raycast({place.x, place.y, kDragDepth}, {0, 0, 1}, hit, 10));
        EXPECT_EQ(hit.object, &planks->gameObject()) << "hit " << hit.object->Path();
    }
    rig_.ExpectClearOfTheWayHome([&] { return standing; });
    testing_support::ExpectWholeOnEveryScreen(rig_.engine(), [&] { return standing; });
    shelf_->gameObject().SetActive(false);
}

TEST_F(ShelfLevel, PlayedTheLastThingWins) {
    Enter();
    const int total = static_cast<int>(shelf_->c_shelfObjMuver.size());
    EXPECT_EQ(shelf_->_count, total);
    std::vector<Vec3> landed;
    for (int placed = 0; placed < total; ++placed) {
        ASSERT_TRUE(rig_.StepUntil([&] { return RowStill(); }, 5)) << "the row never came to rest";
        // Copies, taken before the drop, since the manager changes both lists when the thing
        // lands.
        std::vector<C_ShelfObjMuver*> before = shelf_->l_usedObj;
        std::size_t pool = shelf_->l_allObj.size();
        // Takes a different crate each round, 0, 1, 2, 3, 0 and so on. The remainder keeps the
        // index inside the row when the pool is empty and the row gets shorter.
        C_ShelfObjMuver* t = before.at(static_cast<std::size_t>(placed) % before.size());
        SCOPED_TRACE(t->name());
        EXPECT_FLOAT_EQ(t->transform().localScale.x, kRestScale);
        // Kept from before the press: the thing has to land here even though it is let go
        // elsewhere.
        Vec3 place = NextPlace();
        Press(*t);
        EXPECT_FLOAT_EQ(t->transform().localScale.x, 1);
        EXPECT_TRUE(Planks().mh_target->ActiveSelf()) << "no outline while held";
        EXPECT_EQ(Planks().ms_spriteRenderer->sprite, t->ms_targetSprite) << "the outline is another thing's";
        // From the second thing on, let go over the one placed last: it still takes the next place.
        DragAndRelease(*t, landed.empty() ? place : landed.back());
        EXPECT_FALSE(Planks().mh_target->ActiveSelf());
        EXPECT_TRUE(t->IsRunning("IEUsed")) << "refused";
        ASSERT_TRUE(rig_.StepUntil([&] { return shelf_->_count == total - placed - 1; }, 3)) << "never landed";
        EXPECT_NEAR(t->transform().Position().x, place.x, 1e-3f);
        EXPECT_NEAR(t->transform().Position().y, place.y, 1e-3f);
        EXPECT_NEAR(t->transform().Position().z, place.z, 1e-3f);
        EXPECT_FLOAT_EQ(t->transform().localScale.x, 1) << "a placed thing stands at full size";
        landed.push_back(t->transform().Position());
        if (shelf_->_count == 0) {
            EXPECT_EQ(shelf_->l_usedObj, before) << "the last thing leaves the lists as they are";
            EXPECT_FALSE(AnySliding()) << "the last thing moved the row";
            break;
        }
        // The rest close up in order and one thing from the pool joins at the end: from A B C D,
        // placing B leaves A C D and a newcomer. With an empty pool the row just gets shorter by
        // one.
        std::vector<C_ShelfObjMuver*> expected = before;
        expected.erase(std::find(expected.begin(), expected.end(), t));
        std::vector<C_ShelfObjMuver*> row = shelf_->l_usedObj;
        ASSERT_EQ(row.size(), expected.size() + (pool > 0 ? 1 : 0));
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), row.begin())) << ::testing::PrintToString(Names(row));
        EXPECT_EQ(shelf_->l_allObj.size(), pool > 0 ? pool - 1 : 0);
    }
    EXPECT_EQ(shelf_->_count, 0);
    // Landing the last thing starts the celebration, and the game manager counts the win after
    // that.
    EXPECT_TRUE(shelf_->IsRunning("IEWin"));
    EXPECT_EQ(gm_->_countWinLevel, 0) << "the win came before the celebration";
    ASSERT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 1; }, 20))
        << "the celebration never handed the win on";
    EXPECT_EQ(gm_->_idRoom, 4);
    EXPECT_EQ(gm_->m_remuveLevel, tile_);
    EXPECT_EQ(gm_->_idLevel, 17);
    EXPECT_EQ(gm_->e_level, E_Level::hause);
}

TEST_F(ShelfLevel, AThingLetGoOffTheShelfGoesBackToItsCrateAtRestSize) {
    Enter();
    ASSERT_TRUE(rig_.StepUntil([&] { return RowStill(); }, 5));
    C_ShelfObjMuver* t = shelf_->l_usedObj.at(2);
    Vec3 slot = shelf_->l_point.at(2)->transform.Position();
    Press(*t);
    DragAndRelease(*t, {0.9f, -0.6f, 0});  // the bare floor between the shelf and the stand
    ASSERT_TRUE(rig_.StepUntil([&] { return t->_activ; }, 3)) << "the return flight never ended";
    EXPECT_NEAR(t->transform().Position().x, slot.x, 1e-3f);
    EXPECT_NEAR(t->transform().Position().y, slot.y, 1e-3f);
    // The way back ends at the thing's own starting depth, while x and y are the slot's.
    EXPECT_FLOAT_EQ(t->transform().Position().z, t->_zStart);
    EXPECT_FLOAT_EQ(t->transform().localScale.x, kRestScale);
    EXPECT_EQ(shelf_->_count, static_cast<int>(shelf_->c_shelfObjMuver.size()));
    // The shelf's place index moves on for accepted things alone; otherwise a refusal would leave
    // a gap on the shelf.
    EXPECT_EQ(Planks()._indexPos, 0) << "a refused thing took a place";
}

TEST_F(ShelfLevel, EnteringAgainRestoresTheWholeLevel) {
    Enter();
    // Three things on the shelf change the row, the pool, the place index and some sizes, so the
    // second visit has something to restore in each.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(rig_.StepUntil([&] { return RowStill(); }, 5));
        C_ShelfObjMuver* t = shelf_->l_usedObj.at(0);
        Press(*t);
        DragAndRelease(*t, NextPlace());
        ASSERT_TRUE(rig_.StepUntil([&] { return shelf_->_count == static_cast<int>(shelf_->c_shelfObjMuver.size()) - i - 1; }, 3));
    }
    ASSERT_TRUE(rig_.Leave());
    Enter();
    const std::size_t slots = C_ShelfMananger::kSlots;
    EXPECT_EQ(shelf_->_count, static_cast<int>(shelf_->c_shelfObjMuver.size()));
    ASSERT_EQ(shelf_->l_usedObj.size(), slots);
    EXPECT_EQ(shelf_->l_allObj.size(), shelf_->c_shelfObjMuver.size() - slots);
    // The slot list is rebuilt from the first four entries of mh_point, in their order. The 4 here
    // stands for kSlots.
    EXPECT_EQ(shelf_->l_point, std::vector<GameObject*>(shelf_->mh_point.begin(), shelf_->mh_point.begin() + 4));
    // Row and pool together have as many entries as there are things, so a set of the same size
    // shows that none is missing and none is listed twice.
    std::set<C_ShelfObjMuver*> all(shelf_->l_usedObj.begin(), shelf_->l_usedObj.end());
    all.insert(shelf_->l_allObj.begin(), shelf_->l_allObj.end());
    EXPECT_EQ(all.size(), shelf_->c_shelfObjMuver.size()) << "a thing is missing from the row and the pool";
    EXPECT_FALSE(Planks().mh_target->ActiveSelf());
    EXPECT_EQ(Planks()._indexPos, 0);
    for (C_ShelfObjMuver* t : shelf_->c_shelfObjMuver) EXPECT_FLOAT_EQ(t->transform().localScale.x, kRestScale) << t->name();
    for (C_ShelfObjMuver* t : shelf_->l_allObj) {
        EXPECT_EQ(t->transform().Parent(), &t->mh_parent->transform) << t->name() << " is not back at its rest place";
        EXPECT_EQ(t->transform().localPosition, Vec3{}) << t->name();
        // A thing in the pool must not be armed, as it waits out of sight until a crate is free.
        EXPECT_FALSE(t->_activ) << t->name();
    }
    ASSERT_TRUE(rig_.StepUntil([&] { return RowStill(); }, 5)) << "the new row never came to rest";
    // Worked out from the first entry of pos and not from the ghost, so a place index left over
    // from the first visit would show as a wrong landing.
    Vec3 first = Place(Planks().pos.at(0));
    C_ShelfObjMuver* t = shelf_->l_usedObj.at(0);
    Press(*t);
    DragAndRelease(*t, NextPlace());
    ASSERT_TRUE(rig_.StepUntil([&] { return shelf_->_count == static_cast<int>(shelf_->c_shelfObjMuver.size()) - 1; }, 3));
    EXPECT_NEAR(t->transform().Position().x, first.x, 1e-3f) << "the shelf did not fill from its first place again";
    EXPECT_NEAR(t->transform().Position().y, first.y, 1e-3f);
}

TEST_F(ShelfLevel, TheScriptedPlayerWinsThroughTheFingerAlone) {
    Enter();
    // The strategy has a limit, so a player that gets stuck fails here instead of running on.
    ASSERT_TRUE(rig_.RunStrategy(E_Level::shelf, 1500))
        << "the strategy never finished; " << shelf_->_count << " things left";
    EXPECT_EQ(shelf_->_count, 0);
    EXPECT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 1; }, 20));
}

TEST(ShelfLevelScene, TooFewThingsOrSlotsAreReportedByName) {
    struct Case {
        const char* name;
        const char* fields;
        const char* error;
    };
    // The same object may be listed several times, because the length of the list is what matters.
    // The second case lists enough things, so the complaint can come from the slots alone.
    const Case cases[] = {
        {"fewer things than slots", R"("c_shelfObjMuver": ["A", "A", "A"], "mh_point": ["S", "S", "S", "S"])",
         "c_shelfObjMuver has 3 entries, fewer than the 4 slots"},
        {"no slots", R"("c_shelfObjMuver": ["A", "A", "A", "A"])", "mh_point needs 4 slots, it has 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::Harness h;
        h.LoadText(std::string(R"({"objects": [{"name": "S"},
            {"name": "A", "components": [{"type": "C_ShelfObjMuver"}]},
            {"name": "Shelf", "components": [{"type": "C_ShelfMananger", "fields": {)") + c.fields + "}}]}]}");
        auto* m = h.Find("Shelf")->GetComponent<C_ShelfMananger>();
        m->StartGame();
        EXPECT_TRUE(h.log.ContainsPart(std::string("C_ShelfMananger on Shelf: ") + c.error)) << c.error;
        // A start refused for bad data leaves the row empty and the count at 0 instead of a
        // half-filled level.
        EXPECT_TRUE(m->l_usedObj.empty());
        EXPECT_EQ(m->_count, 0);
    }
}

}  // namespace
