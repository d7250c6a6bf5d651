// The target highlights, driven by movers through the pointer path: the order in which a
// highlight hands out its places and the repetition of the last, the pulse of its ghost and how
// it continues across activations, and the cupboard highlight's rows and its memory of the
// last two items placed.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/placing/C_ClothesMover.h"
#include "levels/placing/C_ClothesTarget.h"
#include "levels/placing/C_ProductMove.h"
#include "levels/placing/C_Target.h"
#include "support/PlacingRig.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using placing_rig::Reports;
using placing_rig::Rig;

// Clear of the products' drop objects: the nearest, Milk's, is centred on x -0.6 and 0.3 wide, so
// it ends at -0.75. A product let go here goes back and arms again.
const Vec3 kNowhere{-1.2f, 0.7f, 0};
// The same values as posTargetY in CupboardScene, indexed by an item's idPos; the two have to be
// changed together.
const float kRows[] = {0.6f, 0.2f, -0.2f};

// Three products sharing one highlight with two places; a drop object per product.
std::string FridgeScene() {
    std::string s = R"(
  {"name": "Level", "children": [
    {"name": "Rest", "position": [-1, -0.6, -1]},
    {"name": "Shadow"},
    {"name": "Target", "components": [{"type": "C_Target", "fields": {"mh_target": "./Ghost", "ms_spriteRenderer": "./Ghost",
       "pos": [[0.8, 0.5, 0.5], [0.4, 0.5, 0.5]]}}],
     "children": [{"name": "Ghost", "components": [{"type": "SpriteRenderer"}]}]})";
    const char* names[] = {"Milk", "Egg", "Jam"};
    for (int i = 0; i < 3; ++i) {
        // x takes the values -0.6, -0.1 and 0.4. A product's slot and its drop object share it, so
        // the drag goes straight up from y -0.2 to 0.7.
        std::string n = names[i], x = std::to_string(-0.6 + 0.5 * i);
        s += R"(, {"name": "Slot)" + std::to_string(i) + R"(", "position": [)" + x + R"(, -0.2, -1]})";
        // The drop object bears the product's name but sits under Level, so the path Level/Milk
        // finds the drop object and Milk finds the product.
        s += R"(, {"name": ")" + n + R"(", "position": [)" + x + R"(, 0.7, 1], "collider": {"size": [0.3, 0.3, 0.2]}})";
    }
    s += "]}";
    for (const char* n : names)
        s += std::string(R"(, {"name": ")") + n + R"(", "collider": {"size": [0.3, 0.3, 0.2]},
   "components": [{"type": "C_ProductMove", "fields": {"c_fridgeMananger": "Manager", "c_target": "Level/Target",
     "mh_parent": "Level/Rest", "mh_shadow": "Level/Shadow", "ac_startX": {"keys": [[0, 0], [1, 1]]}}}]})";
    return s;
}

struct FridgeRig {
    Rig rig{FridgeScene()};
    std::vector<C_ProductMove*> products;
    C_Target* target = nullptr;

    FridgeRig() {
        target = rig.Get<C_Target>("Level/Target");
        for (const char* n : {"Milk", "Egg", "Jam"}) products.push_back(rig.Get<C_ProductMove>(n));
        for (std::size_t i = 0; i < products.size(); ++i) {
            products[i]->StartGame();
            products[i]->AcrivDishes(rig.h->Find("Level/Slot" + std::to_string(i)));
        }
        // All products were set going in the same frame, so the wait is on the last one alone. It
        // has to be EXPECT, since the ASSERT macros return from the function and cannot be used in
        // a constructor.
        EXPECT_TRUE(rig.h->StepUntil([this] { return products.back()->_activ; }, 1));
    }
    float Alpha() const { return target->ms_spriteRenderer->color.a; }
    GameObject* Ghost() const { return target->mh_target; }
};

TEST(TargetHighlight, HandsOutItsPlacesInOrderThenTheLastAgain) {
    FridgeRig f;
    std::vector<float> landed;
    for (std::size_t i = 0; i < f.products.size(); ++i) {
        C_ProductMove* p = f.products[i];
        f.rig.Drag(&p->gameObject(), f.rig.WorldOf("Level/" + p->name()));
        f.rig.h->StepSeconds(0.5);
        landed.push_back(p->transform().Position().x);
    }
    ASSERT_EQ(landed.size(), 3u);
    // Target sits at the origin, so a place's x in pos is also its world x. The index goes 0, 1
    // and then stays at 1, which gives 0.8, 0.4 and 0.4.
    EXPECT_NEAR(landed[0], 0.8f, 1e-3f);
    EXPECT_NEAR(landed[1], 0.4f, 1e-3f);
    EXPECT_NEAR(landed[2], 0.4f, 1e-3f);
    EXPECT_EQ(f.target->_indexPos, 1);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"NextProduct:Milk", "NextProduct:Egg", "NextProduct:Jam"}));
}

TEST(TargetHighlight, IsShownOnlyWhileAMoverIsHeld) {
    FridgeRig f;
    EXPECT_FALSE(f.Ghost()->ActiveSelf());
    f.rig.h->Press(f.products[0]->transform().Position());
    f.rig.h->Step();
    EXPECT_TRUE(f.Ghost()->ActiveSelf());
    f.rig.h->Release();
    f.rig.h->Step();
    EXPECT_FALSE(f.Ghost()->ActiveSelf());
}

TEST(TargetHighlight, PulseFallsThenSwings) {
    FridgeRig f;
    C_ProductMove* milk = f.products[0];
    f.rig.h->Press(milk->transform().Position());
    f.rig.h->Step();
    EXPECT_NEAR(f.Alpha(), 1 - f.rig.h->dt, 1e-4f) << "the first fade after setup starts from 1";
    f.rig.h->Step(20);
    f.rig.h->MoveTo(kNowhere);
    f.rig.h->Step();
    f.rig.h->Release();
    f.rig.h->Step();
    float stopped = f.Alpha();
    // The ghost was held for 22 frames: one after the press, 20 in the long step and one after the
    // move. The frame of the release no longer lowers the alpha. With a dt of 0.01 the result
    // would be 0.78.
    EXPECT_NEAR(stopped, 1 - 22 * f.rig.h->dt, 1e-3f);
    ASSERT_TRUE(f.rig.h->StepUntil([&] { return milk->_activ; }, 1));
    EXPECT_FLOAT_EQ(f.Alpha(), stopped) << "no pulse while hidden";

    f.rig.h->Press(milk->transform().Position());
    f.rig.h->Step();
    EXPECT_NEAR(f.Alpha(), stopped - f.rig.h->dt, 1e-4f) << "a new activation continues, it does not restart";
    // low and high start at the opposite ends of the alpha range, so the first sample replaces
    // both.
    float low = 1, high = 0;
    bool fellAgain = false;
    for (int i = 0; i < 150; ++i) {
        float before = f.Alpha();
        f.rig.h->Step();
        low = std::min(low, f.Alpha());
        high = std::max(high, f.Alpha());
        // Latches once a frame lowers the alpha after this loop has met a value above 0.55.
        fellAgain = fellAgain || (high > 0.55f && f.Alpha() < before);
    }
    EXPECT_NEAR(low, 0.2f, 0.03f);
    EXPECT_NEAR(high, 0.6f, 0.03f) << "after the first fade it never goes back to 1";
    EXPECT_TRUE(fellAgain) << "the pulse repeats";
}

// Three clothes of rows 0, 1 and 2 sharing one cupboard highlight (no plain highlight).
std::string CupboardScene() {
    // The first place has y 0.9 while row 0 has 0.6, so the test can tell the whole place taken at
    // setup from the row height used while an item is held. mh_used starts with two plain objects,
    // P0 and P1, which the placed items then replace.
    std::string s = R"(
  {"name": "Level", "children": [
    {"name": "Rest", "position": [-1, -0.6, -1]},
    {"name": "P0"}, {"name": "P1"},
    {"name": "Moved"},
    {"name": "Cupboard", "position": [0.8, 0.5, 1], "children": [{"name": "Hanger", "collider": {"size": [0.4, 0.4, 0.2]}}]},
    {"name": "Clothes", "components": [{"type": "C_ClothesTarget", "fields": {"mh_target": "./Ghost", "ms_spriteRenderer": "./Ghost",
       "mh_parent": "Level/Moved", "mh_used": ["Level/P0", "Level/P1"],
       "pos": [[-0.5, 0.9, 0.3], [0, 0, 0], [0.5, 0, 0]], "posTargetY": [0.6, 0.2, -0.2]}}],
     "children": [{"name": "Ghost", "components": [{"type": "SpriteRenderer"}]}]})";
    for (int i = 0; i < 3; ++i)
        s += R"(, {"name": "Slot)" + std::to_string(i) + R"(", "position": [)" + std::to_string(-0.6 + 0.4 * i) + ", -0.2, -1]}";
    s += "]}";
    const char* names[] = {"Coat", "Scarf", "Socks"};
    for (int i = 0; i < 3; ++i)
        s += std::string(R"(, {"name": ")") + names[i] + R"(", "collider": {"size": [0.3, 0.3, 0.2]},
   "components": [{"type": "C_ClothesMover", "fields": {"c_cupboardMananger": "Manager", "c_clothesTarget": "Level/Clothes",
     "mh_parent": "Level/Rest", "mh_ray": "./Ray", "ms_targetSpriteRenderer": "Level/Clothes/Ghost",
     "ms_targetSprite": "sprites/effects/cloud_1.svg", "ac_startX": {"keys": [[0, 0], [1, 1]]}, "scaleStart": 0.6,
     "nameTarget": "Hanger", "idPos": )" + std::to_string(i) + R"(}}], "children": [{"name": "Ray"}]})";
    return s;
}

TEST(ClothesTarget, RowsPlacesAndTheLastTwoItemsPlacedAlternately) {
    Rig rig(CupboardScene());
    auto* highlight = rig.Get<C_ClothesTarget>("Level/Clothes");
    std::vector<C_ClothesMover*> clothes;
    for (const char* n : {"Coat", "Scarf", "Socks"}) clothes.push_back(rig.Get<C_ClothesMover>(n));
    for (std::size_t i = 0; i < clothes.size(); ++i) {
        clothes[i]->StartGame();
        clothes[i]->AcrivDishes(rig.h->Find("Level/Slot" + std::to_string(i)));
    }
    Vec3 ghostAtSetup = highlight->mh_target->transform.localPosition;
    EXPECT_NEAR(ghostAtSetup.y, 0.9f, 1e-5f) << "setup takes the whole first place";
    ASSERT_TRUE(rig.h->StepUntil([&] { return clothes.back()->_activ; }, 1));

    std::vector<std::vector<GameObject*>> used;
    std::vector<Vec3> landed;
    for (C_ClothesMover* c : clothes) {
        rig.h->Press(c->transform().Position());
        rig.h->Step();
        Vec3 ghost = highlight->mh_target->transform.localPosition;
        EXPECT_NEAR(ghost.y, kRows[static_cast<std::size_t>(c->idPos)], 1e-5f) << "the item's row";
        // The first place lists z 0.3 and the others 0, so this common z does not come from pos.
        EXPECT_NEAR(ghost.z, -0.1f, 1e-5f);
        // Hanger, the object named in nameTarget, sits at the cupboard's origin. All three items
        // are let go at this same point, so their different landing places come from the
        // highlight.
        rig.h->MoveTo(rig.WorldOf("Level/Cupboard"));
        rig.h->Step();
        rig.h->Release();
        rig.h->StepSeconds(0.5);
        landed.push_back(c->transform().Position());
        // A copy of the list after every drop, because the third item overwrites an entry that the
        // checks for the first two still need.
        used.push_back(highlight->mh_used);
    }
    EXPECT_EQ(used[0][0], &clothes[0]->gameObject());
    EXPECT_EQ(used[1][1], &clothes[1]->gameObject());
    EXPECT_EQ(used[1][0], &clothes[0]->gameObject());
    EXPECT_EQ(used[2][0], &clothes[2]->gameObject()) << "the third overwrites the first entry";
    EXPECT_EQ(used[2][1], &clothes[1]->gameObject());
    EXPECT_NEAR(landed[0].x, -0.5f, 1e-3f);
    EXPECT_NEAR(landed[0].y, 0.6f, 1e-3f);
    EXPECT_NEAR(landed[1].x, 0.0f, 1e-3f);
    EXPECT_NEAR(landed[1].y, 0.2f, 1e-3f);
    EXPECT_NEAR(landed[2].x, 0.5f, 1e-3f);
    EXPECT_NEAR(landed[2].y, -0.2f, 1e-3f);
    EXPECT_EQ(clothes[0]->gameObject().Parent(), rig.h->Find("Level/Cupboard")) << "hanging rows ride with the cupboard";
    // Row 2 does not hang: Socks goes to its own mh_parent, Rest, and not to the cupboard.
    EXPECT_EQ(clothes[2]->gameObject().Parent(), rig.h->Find("Level/Rest"));
    // NextTarget follows the first two items but not the third, which has no successor.
    EXPECT_EQ(Reports(), (std::vector<std::string>{"NextProduct:Coat", "NextTarget", "NextProduct:Scarf", "NextTarget",
                                                   "NextProduct:Socks"}));

    // mh_used now holds Socks and Scarf, and these are the two that have to move to the
    // highlight's mh_parent.
    highlight->ClearObj();
    EXPECT_EQ(clothes[1]->gameObject().Parent(), rig.h->Find("Level/Moved"));
    EXPECT_EQ(clothes[2]->gameObject().Parent(), rig.h->Find("Level/Moved"));
    EXPECT_NEAR(clothes[2]->transform().Position().x, landed[2].x, 1e-4f) << "keeping their world positions";
    highlight->ClearIndex();
    EXPECT_EQ(highlight->_indexPos + highlight->_indexY + highlight->_indexObj, 0);
}

}  // namespace
