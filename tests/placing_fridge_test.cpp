// The fridge level as shipped: the game scene with its shell, the level entered through the
// game flow and played with pointer events only.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "levels/placing/C_FridgeMananger.h"
#include "levels/placing/C_ProductMove.h"
#include "levels/placing/C_Target.h"
#include "platform/engine/Physics.h"
#include "shell/C_GameMananger.h"
#include "shell/C_Level.h"
#include "support/Harness.h"
#include "support/LevelRig.h"

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kDragDepth = -2.0f;

// The playing tests share one path: rig_ loads the scene, SetUp looks the level's objects up,
// Enter goes through the game flow, and a product is then put away by press, drag and release.
// Wait for RowStill before a PutAway, because a product that is not armed ignores the pointer.
class FridgeLevel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig_.Loaded());
        gm_ = rig_.gm();
        fridge_ = rig_.Manager<C_FridgeMananger>("Levels/fridge");
        tile_ = rig_.Get<C_Level>("House/View/Kitchen/Fridge");
        ASSERT_TRUE(fridge_ && tile_);
    }

    void Enter() {
        ASSERT_TRUE(rig_.Enter(E_Level::fridge));
        ASSERT_TRUE(fridge_->gameObject().ActiveInHierarchy());
    }

    // Every waiting product armed and in its slot: the row has stopped moving.
    bool RowStill() const {
        // Product i belongs in slot i, so both lists must run in the same order. at() throws if
        // the row is longer than the list of slots, and an empty row counts as still.
        for (std::size_t i = 0; i < fridge_->l_usedProduct.size(); ++i) {
            const C_ProductMove* p = fridge_->l_usedProduct[i];
            Vec3 slot = fridge_->l_point.at(i)->transform.Position();
            Vec3 at = p->transform().Position();
            // Position alone is not enough, since the pointer acts only on an armed product. z is
            // left out of the comparison.
            if (!p->_activ || std::abs(at.y - slot.y) > 1e-4f || std::abs(at.x - slot.x) > 1e-4f) return false;
        }
        return true;
    }
    static Vec3 PlaceOf(const C_ProductMove& p) { return p.c_target->transform().Position(); }
    // Picks the product up in its slot and lets go over its place in the fridge.
    void PutAway(const C_ProductMove& p) {
        // Copied before the press because the product leaves this point once it follows the
        // pointer, and DragTo needs the point where the drag began.
        Vec3 from = p.transform().Position();
        rig_.Press(from);
        rig_.DragTo(from, PlaceOf(p));
        rig_.Release(PlaceOf(p));
    }
    std::vector<std::string> Names(const std::vector<C_ProductMove*>& ps) const {
        std::vector<std::string> n;
        for (const C_ProductMove* p : ps) n.push_back(p->name());
        return n;
    }

    // gtest builds a new fixture object for every TEST_F, so each test starts from a freshly
    // loaded scene and no placed product carries over.
    testing_support::LevelRig rig_{testing_support::LevelSetup().Seed(7).DecodedAudio()};
    C_GameMananger* gm_ = nullptr;
    C_FridgeMananger* fridge_ = nullptr;
    C_Level* tile_ = nullptr;
};

TEST_F(FridgeLevel, SceneHasEveryReference) {
    EXPECT_EQ(gm_->c_fridgeMananger, fridge_);
    EXPECT_EQ(gm_->mh_fridgeLevel, &fridge_->gameObject());
    ASSERT_EQ(fridge_->c_remuveHauseLevel, tile_);
    EXPECT_EQ(tile_->e_level, E_Level::fridge);
    ASSERT_GE(fridge_->mh_point.size(), static_cast<std::size_t>(C_FridgeMananger::kSlots));
    for (const GameObject* slot : fridge_->mh_point) EXPECT_TRUE(slot);
    EXPECT_GE(fridge_->c_product.size(), fridge_->mh_point.size()) << "fewer products than slots";

    std::set<std::string> names;
    std::set<const C_Target*> targets;
    for (C_ProductMove* p : fridge_->c_product) {
        ASSERT_TRUE(p);
        SCOPED_TRACE(p->gameObject().Path());
        EXPECT_TRUE(names.insert(p->name()).second) << "two products share a name";
        EXPECT_EQ(p->c_fridgeMananger, fridge_);
        EXPECT_TRUE(p->mh_parent && p->mh_shadow);
        EXPECT_TRUE(p->gameObject().GetComponent<engine::BoxCollider>()) << "a product needs a shape to be pressed";
        ASSERT_TRUE(p->c_target);
        EXPECT_TRUE(targets.insert(p->c_target).second) << "two products share one place";
        EXPECT_FALSE(p->c_target->pos.empty());
        ASSERT_TRUE(p->c_target->mh_target && p->c_target->ms_spriteRenderer);
        EXPECT_TRUE(p->c_target->ms_spriteRenderer->sprite != nullptr) << "the ghost has no picture";
        // Dropped over its place, the product's probe must meet that place's shape first.
        engine::GameObject& place = p->c_target->gameObject();
        // The names must agree because a product's drop is accepted by the name of the object
        // under it: Milk lands on an object called Milk and is refused on Cheese.
        EXPECT_EQ(place.name, p->name());
        EXPECT_TRUE(place.GetComponent<engine::BoxCollider>());
        // The ray starts at the place's x and y but at the drag depth, and runs along +z for 10
        // units. It covers z from -2 to 8, as seen from a product held over the place.
        engine::Vec3 over = place.transform.Position();
        over.z = kDragDepth;
        engine::RaycastHit hit;
        fridge_->gameObject().SetActive(true);
        ASSERT_TRUE(engine::Physics::Raycast(over, {0, 0, 1}, hit, 10));
        EXPECT_EQ(hit.object, &place) << "hit " << hit.object->Path();
        fridge_->gameObject().SetActive(false);
    }
}

TEST_F(FridgeLevel, PlayedTheLastProductWins) {
    Enter();
    const int total = static_cast<int>(fridge_->c_product.size());
    EXPECT_EQ(fridge_->_count, total);
    // Before each pass _count equals total - placed. With 6 products the first landing must bring
    // it to 5, and the last, at placed 5, to 0.
    for (int placed = 0; placed < total; ++placed) {
        ASSERT_TRUE(rig_.StepUntil([&] { return RowStill(); }, 5)) << "the row never came to rest";
        // The row and the pool size are both taken before the drop, because a landing removes the
        // product from the row and may draw one from the pool.
        std::vector<C_ProductMove*> before = fridge_->l_usedProduct;
        std::size_t pool = fridge_->l_allProduct.size();
        // The modulo walks through the slots and stays in range when the row shrinks: with four
        // waiting, passes 0 to 4 pick indexes 0, 1, 2, 3, 0; with two left, pass 5 picks index 1.
        C_ProductMove* p = before.at(static_cast<std::size_t>(placed) % before.size());
        PutAway(*p);
        EXPECT_FALSE(p->_activ) << p->name() << " was refused";
        ASSERT_TRUE(rig_.StepUntil([&] { return fridge_->_count == total - placed - 1; }, 3))
            << p->name() << " never landed";
        EXPECT_TRUE(p->mh_shadow->ActiveSelf());
        Vec3 place = PlaceOf(*p);
        EXPECT_NEAR(p->transform().Position().x, place.x, 1e-3f);
        EXPECT_NEAR(p->transform().Position().y, place.y, 1e-3f);
        if (fridge_->_count == 0) break;
        // The others keep their order and a newcomer from the pool joins at the end.
        std::vector<C_ProductMove*> expected = before;
        expected.erase(std::find(expected.begin(), expected.end(), p));
        std::vector<C_ProductMove*> row = fridge_->l_usedProduct;
        // With 2 in the pool a row of 4 becomes 3 + 1 = 4 and the pool 1; with an empty pool the
        // row shrinks to 3. The size must be asserted first, as std::equal reads expected.size()
        // entries from row.
        ASSERT_EQ(row.size(), expected.size() + (pool > 0 ? 1 : 0));
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), row.begin())) << ::testing::PrintToString(Names(row));
        EXPECT_EQ(fridge_->l_allProduct.size(), pool > 0 ? pool - 1 : 0);
    }
    EXPECT_EQ(fridge_->_count, 0);
    // The win comes in two parts: IEWin runs as soon as the last product lands, and gm_ counts the
    // win only later, so both states are checked in that order.
    EXPECT_TRUE(fridge_->IsRunning("IEWin"));
    EXPECT_EQ(gm_->_countWinLevel, 0) << "the win came before the celebration";
    ASSERT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 1; }, 20))
        << "the celebration never handed the win on";
    EXPECT_EQ(gm_->_idRoom, 0);
    EXPECT_EQ(gm_->m_remuveLevel, tile_);
    EXPECT_EQ(gm_->_idLevel, 1);
    EXPECT_EQ(gm_->e_level, E_Level::hause);
    EXPECT_EQ(fridge_->_count, 0) << "counted past the end";
}

TEST_F(FridgeLevel, HeldProductReturnsToNewSlot) {
    Enter();
    ASSERT_TRUE(rig_.StepUntil([&] { return RowStill(); }, 5));
    // The two products sit in slots 0 and 1, so landing the first one moves the held one's slot
    // from 1 to 0 while the finger is down.
    C_ProductMove* first = fridge_->l_usedProduct.at(0);
    C_ProductMove* held = fridge_->l_usedProduct.at(1);
    PutAway(*first);
    rig_.Press(held->transform().Position());  // while the first one is still flying in
    ASSERT_TRUE(rig_.StepUntil([&] { return fridge_->l_usedProduct.at(0) == held; }, 3)) << "the row never moved up";
    EXPECT_EQ(held->_usedPos, fridge_->l_point.at(0));
    rig_.Step(40);  // the slide to its new slot, the finger still down
    ASSERT_TRUE(held->_activ);
    Vec3 slot = fridge_->l_point.at(0)->transform.Position();
    // Read again here, because the held product has slid since the press and the drag has to begin
    // where it is now.
    Vec3 from = held->transform().Position();
    Vec3 wrong{0.4f, -0.8f, 0};  // nothing of the fridge there
    rig_.DragTo(from, wrong);
    EXPECT_NEAR(held->transform().Position().x, wrong.x, 1e-3f) << "no longer follows the finger";
    EXPECT_NEAR(held->transform().Position().y, wrong.y, 1e-3f);
    EXPECT_FLOAT_EQ(held->transform().Position().z, kDragDepth);
    rig_.Release(wrong);
    EXPECT_FALSE(held->_activ);
    ASSERT_TRUE(rig_.StepUntil([&] { return held->_activ; }, 3)) << "the return flight never ended";
    EXPECT_NEAR(held->transform().Position().x, slot.x, 1e-3f);
    EXPECT_NEAR(held->transform().Position().y, slot.y, 1e-3f);
    EXPECT_FLOAT_EQ(held->transform().Position().z, held->_zStart);
    EXPECT_EQ(fridge_->_count, static_cast<int>(fridge_->c_product.size()) - 1);
}

TEST_F(FridgeLevel, EnteringAgainRestoresTheWholeLevel) {
    Enter();
    // Two products are put away so that the level differs from a fresh one when it is left: the
    // waits are for size - 1, then size - 2.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(rig_.StepUntil([&] { return RowStill(); }, 5));
        PutAway(*fridge_->l_usedProduct.at(0));
        ASSERT_TRUE(rig_.StepUntil([&] { return fridge_->_count == static_cast<int>(fridge_->c_product.size()) - i - 1; }, 3));
    }
    ASSERT_TRUE(rig_.Leave());
    Enter();
    const std::size_t slots = C_FridgeMananger::kSlots;
    EXPECT_EQ(fridge_->_count, static_cast<int>(fridge_->c_product.size()));
    ASSERT_EQ(fridge_->l_usedProduct.size(), slots);
    EXPECT_EQ(fridge_->l_allProduct.size(), fridge_->c_product.size() - slots);
    EXPECT_EQ(fridge_->l_point, std::vector<GameObject*>(fridge_->mh_point.begin(), fridge_->mh_point.begin() + 4));
    // Together with the two sizes checked above, a union as large as c_product proves that no
    // product is listed twice.
    std::set<C_ProductMove*> all(fridge_->l_usedProduct.begin(), fridge_->l_usedProduct.end());
    all.insert(fridge_->l_allProduct.begin(), fridge_->l_allProduct.end());
    EXPECT_EQ(all.size(), fridge_->c_product.size()) << "a product is missing from the row and the pool";
    for (C_ProductMove* p : fridge_->c_product) {
        SCOPED_TRACE(p->name());
        EXPECT_FALSE(p->mh_shadow->ActiveSelf());
        EXPECT_FALSE(p->c_target->mh_target->ActiveSelf());
        EXPECT_EQ(p->c_target->_indexPos, 0);
        EXPECT_FLOAT_EQ(p->transform().localScale.x, 0.7f);
    }
    // Rest positions are checked for the pool alone, as the products in the row have already been
    // handed to their slots.
    for (C_ProductMove* p : fridge_->l_allProduct) {
        EXPECT_EQ(p->transform().Parent(), &p->mh_parent->transform) << p->name() << " is not back at its rest place";
        EXPECT_EQ(p->transform().localPosition, Vec3{}) << p->name();
        EXPECT_FALSE(p->_activ) << p->name();
    }
    ASSERT_TRUE(rig_.StepUntil([&] { return RowStill(); }, 5)) << "the new row never came to rest";
    // The level plays again from the start.
    PutAway(*fridge_->l_usedProduct.at(0));
    EXPECT_TRUE(rig_.StepUntil([&] { return fridge_->_count == static_cast<int>(fridge_->c_product.size()) - 1; }, 3));
}

TEST_F(FridgeLevel, TheScriptedPlayerWinsThroughTheFingerAlone) {
    Enter();
    ASSERT_TRUE(rig_.RunStrategy(E_Level::fridge, 1500))
        << "the strategy never finished; " << fridge_->_count << " products left";
    EXPECT_EQ(fridge_->_count, 0);
    EXPECT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 1; }, 20));
}

// A level authored with too few products or slots reports it and stays still.
TEST(FridgeLevelScene, TooFewProductsOrSlotsAreReportedByName) {
    // fields is JSON text spliced into the component's fields; error is the part of the log line
    // after the component and object name.
    struct Case {
        const char* name;
        const char* fields;
        const char* error;
    };
    // Each case breaks one rule only: one product against four slots, then four products with
    // three slots, where the product count is enough. Repeating A is fine, as only the length of
    // the lists counts here.
    const Case cases[] = {
        {"fewer products than slots", R"("c_product": ["A"], "mh_point": ["S", "S", "S", "S"])",
         "c_product has 1 entries, fewer than the 4 slots"},
        {"three slots", R"("c_product": ["A", "A", "A", "A"], "mh_point": ["S", "S", "S"])", "mh_point needs 4 slots"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::Harness h;
        h.LoadText(std::string(R"({"objects": [{"name": "S"},
            {"name": "A", "components": [{"type": "C_ProductMove"}]},
            {"name": "Fridge", "components": [{"type": "C_FridgeMananger", "fields": {)") + c.fields + "}}]}]}");
        auto* m = h.Find("Fridge")->GetComponent<C_FridgeMananger>();
        m->StartGame();
        EXPECT_TRUE(h.log.ContainsPart(std::string("C_FridgeMananger on Fridge: ") + c.error)) << c.error;
        EXPECT_TRUE(m->l_usedProduct.empty());
        EXPECT_EQ(m->_count, 0);
    }
}

}  // namespace
