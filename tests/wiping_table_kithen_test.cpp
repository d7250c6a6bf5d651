// The kitchen table level: the shipped level inside the game scene, played through the pointer
// (the dishes onto the salver, then the rag over the stains) to its win and entered again, and
// its manager on a small scene with parts missing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "levels/wiping/C_TableKithenMananger.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Physics.h"
#include "shell/C_BorderAuto.h"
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

// Matched against the clip names the rig's audio records, so it has to stay the exact name the rag
// plays.
const char* const kRubSound = "Saund/Kitchen/Table/Rub";
// Stains count below zero: after the last dish the count is 0, and with 7 stains the level ends at
// −7. EachCountDoesItsOwnPart writes −6 and −7 as literals, so changing this number means changing
// that table too.
constexpr int kStains = C_TableKithenMananger::kStains;

// Each test gets a fresh fixture, and with it a freshly loaded rig. The raw pointers below are
// borrowed from the rig's scene, and SetUp fills them before the test body runs.
class TableKithenLevel : public ::testing::Test {
protected:
    // A fatal failure here makes googletest skip the test body, so the tests may use these
    // pointers unchecked. At least five dishes are required because dish 0 waits for four others,
    // and the tests index dishes 1 to 4.
    void SetUp() override {
        ASSERT_TRUE(rig_.Loaded());
        gm_ = rig_.gm();
        level_ = rig_.Manager<C_TableKithenMananger>("Levels/tableKithen");
        ASSERT_TRUE(level_ && level_->c_regKithen && level_->mh_salver);
        ASSERT_GE(level_->c_dishes.size(), 5u);
        ASSERT_EQ(level_->c_mud.size(), static_cast<std::size_t>(kStains));
        rag_ = level_->c_regKithen;
    }

    // Into the level, the salver in.
    void Enter() {
        // Waiting for IESalverStart to finish matters because the drop places ride on the salver:
        // a position read while it is still sliding would be stale by the time a dish arrived
        // there.
        ASSERT_TRUE(rig_.Enter(E_Level::tableKithen));
        ASSERT_TRUE(rig_.StepUntil([&] { return !level_->IsRunning("IESalverStart"); }, 2)) << "the salver never came";
    }
    // Reads the marker of the first dish's target for whichever dish is being carried, which
    // relies on the dishes sharing that target. It is read again for each drop, so neither the
    // salver's movement nor the places already filled need tracking here.
    Vec3 NextPlaceOnTheSalver() const {
        return level_->c_dishes.front()->c_target->mh_target->transform.Position();
    }
    void PutOnTheSalver(const C_Dishes_3& dish) { kitchen_rig::CarryTo(rig_, dish, NextPlaceOnTheSalver(), 0.5); }
    // Dish 0 goes last because it cannot be picked up until four others lie on the salver. With
    // five dishes the count runs 5, 4, 3, 2, 1, 0, and reaching 0 brings the rag, which must be
    // armed before a stain can be rubbed.
    void LoadTheSalver() {
        for (std::size_t i = 1; i < level_->c_dishes.size(); ++i) PutOnTheSalver(*level_->c_dishes[i]);
        PutOnTheSalver(*level_->c_dishes[0]);
        ASSERT_EQ(level_->_count, 0);
        ASSERT_TRUE(rig_.StepUntil([&] { return rag_->_activ; }, 2)) << "the rag never came";
    }
    // Presses the rag and holds it over the stain for `rubs` frames of contact.
    void Rub(const GameObject& stain, int rubs) {
        rig_.Press(rag_->transform().Position());
        Vec3 at = stain.transform.Position();
        // Moving onto the stain already gives the first frame of contact, hence `rubs - 1` further
        // steps: Rub(stain, 40) is this move plus 39 steps. The pointer is still down on return,
        // so the caller decides when to release.
        rig_.MoveTo(at);
        rig_.Step(rubs - 1);
    }
    void Wipe(const GameObject& stain) {
        // 41 frames is the smallest number that removes a stain; after 40 it is still there with
        // an alpha of 0.2.
        Rub(stain, 41);
        rig_.Release();
        rig_.StepSeconds(0.6);  // the rag flies home and can be taken again
    }
    // The end value of the rag's entry curve, which is the local x where it stops after sliding
    // in.
    float RagRestX() const { return rag_->ac_startMove.Evaluate(1); }
    // Looks from the newest play backwards for the last rub, then asks whether that play's voice
    // still sounds. It is false if the clip was never played, if its voice is no longer listed, or
    // if the voice is listed as silent.
    bool RubSounding() const {
        const auto& plays = rig_.audio().plays;
        auto last = std::find_if(plays.rbegin(), plays.rend(), [](const auto& p) { return p.clip == kRubSound; });
        if (last == plays.rend()) return false;
        auto it = rig_.audio().sounding.find(last->voice);
        return it != rig_.audio().sounding.end() && it->second;
    }

    testing_support::LevelRig rig_{kitchen_rig::WithDishSounds(7, {{kRubSound, 0.5}})};
    C_GameMananger* gm_ = nullptr;
    C_TableKithenMananger* level_ = nullptr;
    C_RegKithen* rag_ = nullptr;
};

// Most of this checks references set in the scene, before the level is entered. The last part
// enters the level and casts real rays, because what covers a stain cannot be read from the
// references.
TEST_F(TableKithenLevel, TheSceneHoldsWhatTheLevelNeeds) {
    EXPECT_EQ(gm_->c_tableKithenMananger, level_);
    EXPECT_EQ(gm_->mh_tableKithenLevel, &level_->gameObject());
    ASSERT_TRUE(level_->c_remuveHauseLevel);
    EXPECT_EQ(level_->c_remuveHauseLevel->e_level, E_Level::tableKithen);
    ASSERT_TRUE(level_->c_borderAuto);
    EXPECT_EQ(level_->mh_salver->Parent(), &level_->c_borderAuto->gameObject()) << "the salver's holder is not pinned";
    EXPECT_EQ(level_->c_borderAuto->me_position, ScreenAnchor::middleRight);
    EXPECT_GE(level_->mh_point.size(), level_->c_dishes.size());
    // A set drops repeats, so five places with one listed twice would give a size of 4 against 5.
    // A repeated place could have two dishes dealt onto it.
    EXPECT_EQ(std::set<GameObject*>(level_->mh_point.begin(), level_->mh_point.end()).size(), level_->mh_point.size());

    std::set<int> ids;
    for (const C_Dishes_3* dish : level_->c_dishes) {
        ASSERT_TRUE(dish);
        SCOPED_TRACE(dish->name());
        // A dish knows the manager through its SalverReport base and a stain through StainReport,
        // so each pointer is compared as the base it is held by.
        EXPECT_EQ(dish->c_tableKithenMananger, static_cast<SalverReport*>(level_));
        EXPECT_TRUE(ids.insert(dish->_id).second) << "two dishes share an id";
        const auto* shape = dish->gameObject().GetComponent<engine::BoxCollider>();
        EXPECT_TRUE(shape && shape->enabled());
        ASSERT_TRUE(dish->c_target && dish->c_target->mh_target);
        EXPECT_EQ(dish->c_target->name(), dish->_name) << "the drop is taken by what bears _name";
        EXPECT_TRUE(dish->c_target->gameObject().GetComponent<engine::BoxCollider>());
        EXPECT_GE(dish->c_target->pos.size(), level_->c_dishes.size()) << "two dishes would land on one place";
        ASSERT_TRUE(dish->mh_parent);
        EXPECT_EQ(dish->mh_parent, level_->mh_salver) << "a placed dish must leave with the salver";
        EXPECT_EQ(dish->c_target->gameObject().Parent(), level_->mh_salver) << "the places must ride on the salver";
    }

    ASSERT_EQ(level_->mh_mud.size(), level_->c_mud.size());
    std::set<int> stainIds;
    for (std::size_t i = 0; i < level_->c_mud.size(); ++i) {
        const C_MudKithen* stain = level_->c_mud[i];
        ASSERT_TRUE(stain);
        SCOPED_TRACE(stain->gameObject().Path());
        // The two lists must agree index by index: other tests rub mh_mud[i] and then read the
        // fade from c_mud[i].
        EXPECT_EQ(&stain->gameObject(), level_->mh_mud[i]) << "mh_mud and c_mud list different stains";
        EXPECT_EQ(stain->gameObject().tag, "Mud");
        EXPECT_EQ(stain->c_tableKithenMananger, static_cast<StainReport*>(level_));
        EXPECT_TRUE(stain->mh_SpriteRenderer);
        EXPECT_GE(stain->ms_sprite.size(), 2u) << "a stain needs several pictures to choose from";
        EXPECT_TRUE(stainIds.insert(stain->_id).second);
    }
    EXPECT_TRUE(rag_->mh_ray);
    EXPECT_TRUE(rag_->gameObject().GetComponent<engine::BoxCollider>());

    // With the dishes gone, the rag's probe reaches every stain first, wherever the child rubs it.
    Enter();
    rig_.Find("Levels/tableKithen/Dishes")->SetActive(false);
    // Dishes change parents during play, to a start place or the salver, so each one is switched
    // off itself as well as the Dishes branch. One left on could stop the ray before it reached
    // the stain.
    for (const C_Dishes_3* dish : level_->c_dishes) dish->gameObject().SetActive(false);
    const float ragZ = rag_->mh_ray->transform.Position().z;
    for (const GameObject* stain : level_->mh_mud) {
        SCOPED_TRACE(stain->name);
        Vec3 at = ShapeCentre(*stain);
        engine::RaycastHit hit;
        // The ray starts at the stain's x and y but at the probe's own depth, which tests the
        // reach over every stain without moving the rag. The hit has to be the stain itself, so
        // anything lying in front of it fails the check.
        ASSERT_TRUE(engine::Physics::Raycast({at.x, at.y, ragZ}, rag_->transform().Forward(), hit, 10));
        EXPECT_EQ(hit.object, stain) << "the rag's probe reaches " << hit.object->Path();
    }
}

// What a child meets on any screen: every dish at any start place it can be dealt, the rag
// where it waits, and every stain lie on the screen above the banner; a press on a dish reaches
// it; the salver comes in wholly on the screen and goes out wholly.
TEST_F(TableKithenLevel, EverythingToTouchLiesOnEveryScreen) {
    Enter();
    const engine::Camera* camera = kitchen_rig::GameCamera(rig_.engine());
    ASSERT_TRUE(camera);
    // The rag slides in only after the last dish, so it is set by hand at its resting x instead of
    // playing through the dishes first.
    rag_->transform().localPosition.x = RagRestX();
    const auto& tray = *level_->c_dishes.front()->c_target;
    const auto& trayShape = *tray.gameObject().GetComponent<engine::BoxCollider>();
    for (const kitchen_rig::View& view : kitchen_rig::ChildScreens(*camera)) {
        // Any dish may be dealt to any start place, so every pair is checked with the dish's own
        // collider at the place's transform. Five dishes and six places would make 30 checks per
        // screen.
        for (const C_Dishes_3* dish : level_->c_dishes)
            for (const GameObject* start : level_->mh_point)
                kitchen_rig::ExpectPressableOn(view, start->transform, *dish->gameObject().GetComponent<engine::BoxCollider>(),
                                               dish->name() + " at " + start->name);
        kitchen_rig::ExpectPressableOn(view, rag_->transform(), *rag_->gameObject().GetComponent<engine::BoxCollider>(), "the rag");
        for (const GameObject* stain : level_->mh_mud)
            kitchen_rig::ExpectPressableOn(view, stain->transform, *stain->GetComponent<engine::BoxCollider>(), stain->name);

        // The salver's holder sits on the screen's right edge.
        const float trayX = tray.transform().localPosition.x + trayShape.center.x;
        // The holder's x is the screen's half width, and the curve and the tray's offset add to
        // it. With a half width of 5, a tray 1.6 wide, no offset and a curve from 1 to −1, the
        // tray ends centred at 4 with its right edge at 4.8, inside the screen. It starts centred
        // at 6 with its left edge at 5.2, outside.
        const float in = view.halfWidth + level_->ac_salverMover.Evaluate(1) + trayX;
        const float out = view.halfWidth + level_->ac_salverMover.Evaluate(0) + trayX;
        EXPECT_LT(in + trayShape.size.x / 2, view.halfWidth) << "the salver comes in cut on " << view.name;
        EXPECT_GT(out - trayShape.size.x / 2, view.halfWidth) << "the salver still shows when out on " << view.name;
    }
    // The loop above checks places by geometry; this presses at each dish where it was really
    // dealt, so another object lying over it would be caught.
    for (const C_Dishes_3* dish : level_->c_dishes)
        EXPECT_EQ(kitchen_rig::PressedAt(ShapeCentre(dish->gameObject())), &dish->gameObject()) << dish->name();
}

TEST_F(TableKithenLevel, TheFirstDishWaitsUntilFourOthersAreOnTheSalver) {
    Enter();
    const C_Dishes_3& held = *level_->c_dishes[0];
    EXPECT_FALSE(held._activ);
    for (std::size_t i = 1; i < level_->c_dishes.size(); ++i) EXPECT_TRUE(level_->c_dishes[i]->_activ) << i;

    const Vec3 rest = held.transform().Position();
    // Tries a full carry on the unarmed dish: it must not move, play the take sound or lower the
    // count.
    kitchen_rig::CarryTo(rig_, held, NextPlaceOnTheSalver(), 0.5);
    EXPECT_LT((held.transform().Position() - rest).Length(), 1e-5f) << "the held-back dish moved";
    EXPECT_EQ(rig_.Plays(kTakeSound), 0);
    EXPECT_EQ(level_->_count, static_cast<int>(level_->c_dishes.size()));

    // The check comes before each drop, so on the last pass dish 0 is still unarmed with three
    // dishes placed, and the fourth drop is what arms it.
    for (std::size_t i = 1; i <= 4; ++i) {
        EXPECT_FALSE(held._activ) << "armed after " << i - 1;
        PutOnTheSalver(*level_->c_dishes[i]);
        EXPECT_EQ(level_->_countId, static_cast<int>(i));
    }
    EXPECT_TRUE(held._activ) << "not armed after four";
    PutOnTheSalver(held);
    EXPECT_EQ(held.gameObject().Parent(), level_->mh_salver);
    // Five dishes have been placed by now, so five give 0; the subtraction keeps the check right
    // if the scene holds more.
    EXPECT_EQ(level_->_count, static_cast<int>(level_->c_dishes.size()) - 5);
}

TEST_F(TableKithenLevel, PlayedTheRagLeaves) {
    Enter();
    // The celebration's x before it has moved. It is compared exactly further down, since any
    // change at all means the celebration has begun.
    const float restX = C_PlayerLevelDone::mc_transform->localPosition.x;
    const float rightEdge = kitchen_rig::ViewOn(*kitchen_rig::GameCamera(rig_.engine()), "16:9", 1280, 720).halfWidth;

    // Let go on the tablecloth: back to its start place, armed again, nothing counted.
    const C_Dishes_3& plate = *level_->c_dishes[1];
    const GameObject* start = plate.gameObject().Parent();
    // Dropped a short way from its own start place, well away from the salver, so the dish has to
    // travel back by itself.
    kitchen_rig::CarryTo(rig_, plate, start->transform.Position() + Vec3{0.3f, -0.1f, 0}, 1.2);
    EXPECT_TRUE(plate._activ);
    EXPECT_EQ(plate.gameObject().Parent(), start);
    EXPECT_LT((plate.transform().Position() - start->transform.Position()).Length(), 1e-3f);
    EXPECT_EQ(rig_.Plays(kReturnSound), 1);
    EXPECT_EQ(level_->_countId, 0);

    for (std::size_t i = 1; i < level_->c_dishes.size(); ++i) {
        PutOnTheSalver(*level_->c_dishes[i]);
        EXPECT_FALSE(rag_->_activ);
        EXPECT_FALSE(rag_->IsRunning("IEActiv")) << "the rag came before the last dish";
        EXPECT_LT(rag_->transform().Position().x, -2.4f);
    }
    PutOnTheSalver(*level_->c_dishes[0]);
    EXPECT_EQ(level_->_count, 0);
    EXPECT_TRUE(level_->IsRunning("IESalverDone"));
    EXPECT_TRUE(rag_->IsRunning("IEActiv"));
    // The salver leaving and the rag arriving run side by side, so both must be over before the
    // positions are checked.
    ASSERT_TRUE(rig_.StepUntil([&] { return !level_->IsRunning("IESalverDone") && rag_->_activ; }, 2));
    for (const C_Dishes_3* dish : level_->c_dishes)
        EXPECT_GT(dish->transform().Position().x - 0.25f, rightEdge) << dish->name() << " stayed behind";
    EXPECT_NEAR(rag_->transform().localPosition.x, RagRestX(), 1e-4);

    // A stain goes on its 41st frame under the rag, with a sparkle, and is counted once.
    const GameObject& first = *level_->mh_mud[0];
    // Taken as a baseline so that sparkles from earlier in the game do not count towards this
    // stain's.
    const long sparkles = rig_.Plays(kSparkleSound);
    // Stops one frame short on purpose. Going from 1 to 0.2 in 40 frames is a fade of 0.02 a frame
    // on average, and the single step that follows must remove the stain.
    Rub(first, 40);
    EXPECT_TRUE(first.ActiveSelf()) << "gone before its 41st rub";
    EXPECT_NEAR(level_->c_mud[0]->_color.a, 0.2f, 1e-4) << "the stain does not fade as it is rubbed";
    EXPECT_TRUE(RubSounding());
    rig_.Step();
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_EQ(level_->_count, -1);
    EXPECT_EQ(rig_.Plays(kSparkleSound), sparkles + 1);
    // The rag stays pressed where the stain was, since a stain still reporting after it is gone
    // would push the count past −1.
    rig_.Step(5);
    EXPECT_EQ(level_->_count, -1) << "a wiped stain was counted again";
    rig_.Release();
    rig_.StepSeconds(0.6);

    // Stain 0 is already gone, so wiping 1 to 5 of seven leaves one, and the count stands at 1 − 7
    // = −6.
    for (int i = 1; i < kStains - 1; ++i) Wipe(*level_->mh_mud[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(rag_->_activ);
    EXPECT_EQ(level_->_count, 1 - kStains);

    // Wipe is not used for the last stain, because it releases and waits 0.6 seconds. The rag's
    // departure, the silence and the start of the win must be seen while the finger is still down.
    Rub(*level_->mh_mud.back(), 41);
    EXPECT_EQ(level_->_count, -kStains);
    EXPECT_FALSE(rag_->_activ);
    EXPECT_FALSE(RubSounding()) << "the rubbing goes on after the last stain";
    EXPECT_TRUE(rag_->IsRunning("IEDiactiv")) << "the rag stays after the seventh stain";
    EXPECT_TRUE(level_->IsRunning("IEWin"));
    rig_.Release();
    // 0.9 seconds and then 0.2 more bracket the one second delay: nothing may have moved at 0.9,
    // and the celebration must have started by 1.1.
    rig_.StepSeconds(0.9);
    EXPECT_EQ(C_PlayerLevelDone::mc_transform->localPosition.x, restX) << "the celebration came before a second";
    EXPECT_LT(rag_->transform().localPosition.x, -2.4f) << "the rag has not left";
    rig_.StepSeconds(0.2);
    EXPECT_NE(C_PlayerLevelDone::mc_transform->localPosition.x, restX) << "no celebration after a second";
    kitchen_rig::ExpectWinReported(rig_, level_->c_remuveHauseLevel, 0, 3);
}

// One count runs through the dishes and then the stains: the fourth event arms the held-back
// dish, 0 sends the salver out and the rag in, −7 sends the rag out and wins.
TEST_F(TableKithenLevel, EachCountDoesItsOwnPart) {
    Enter();
    struct Case {
        int count, countId;
        bool armsHeldBack, salverOut, ragIn, ragOut, win;
    };
    // Each row holds the state before one event. From 3/3 the event gives 2/4 and arms dish 0;
    // from 1/4 it gives 0/5 and swaps salver for rag; from −6/11 it gives −7/12 and wins. The rows
    // at 4, 0 and −7 sit just before or after those points and show that each action fires on its
    // exact count only.
    for (Case c : {Case{4, 2, false, false, false, false, false}, Case{3, 3, true, false, false, false, false},
                   Case{1, 4, false, true, true, false, false}, Case{0, 5, false, false, false, false, false},
                   Case{-6, 11, false, false, false, true, true}, Case{-7, 12, false, false, false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.count) + "/" + std::to_string(c.countId));
        // Sequences started by the row before would still be running, and dish 0 could still be
        // armed, so all of it is cleared before the next event.
        for (const char* s : {"IESalverDone", "IEWin"}) level_->StopSequence(s);
        for (const char* s : {"IEActiv", "IEDiactiv"}) rag_->StopSequence(s);
        level_->c_dishes[0]->_activ = false;
        level_->_count = c.count;
        level_->_countId = c.countId;
        level_->AddCount(0);
        EXPECT_EQ(level_->_count, c.count - 1);
        EXPECT_EQ(level_->_countId, c.countId + 1);
        EXPECT_EQ(level_->c_dishes[0]->_activ, c.armsHeldBack);
        EXPECT_EQ(level_->IsRunning("IESalverDone"), c.salverOut);
        EXPECT_EQ(rag_->IsRunning("IEActiv"), c.ragIn);
        EXPECT_EQ(rag_->IsRunning("IEDiactiv"), c.ragOut);
        EXPECT_EQ(level_->IsRunning("IEWin"), c.win);
    }
}

TEST_F(TableKithenLevel, EveryEntryStartsTheLevelAfresh) {
    Enter();
    LoadTheSalver();
    // Leaves the level half played, with the dishes gone and three stains wiped, so that every
    // piece of state has something to reset.
    for (int i = 0; i < 3; ++i) Wipe(*level_->mh_mud[static_cast<std::size_t>(i)]);
    ASSERT_EQ(level_->_count, -3);
    ASSERT_TRUE(rig_.Leave());
    // Chooses the level directly instead of calling Enter, which would wait for the salver to
    // arrive. Stopping as soon as IESalverStart runs shows the state that the start itself sets
    // up.
    C_GameMananger::f_ChoiseLevel(E_Level::tableKithen);
    ASSERT_TRUE(rig_.StepUntil([&] { return level_->IsRunning("IESalverStart"); }, 20)) << "the level never started";

    EXPECT_EQ(level_->_count, static_cast<int>(level_->c_dishes.size()));
    EXPECT_EQ(level_->_countId, 0);
    EXPECT_FALSE(level_->IsRunning("IESalverDone"));
    EXPECT_FALSE(level_->IsRunning("IEWin"));
    EXPECT_FALSE(rag_->_activ);
    EXPECT_LT(rag_->transform().Position().x, -2.4f) << "the rag waits in view";
    EXPECT_FALSE(level_->c_dishes[0]->_activ);
    for (const C_Dishes_3* dish : level_->c_dishes) {
        SCOPED_TRACE(dish->name());
        EXPECT_TRUE(std::count(level_->mh_point.begin(), level_->mh_point.end(), dish->gameObject().Parent()))
            << "still on the salver";
        EXPECT_NEAR(dish->transform().localPosition.x, 0, 1e-5);
        EXPECT_EQ(dish->_activ, dish != level_->c_dishes[0]) << "dish 0 is held back, the others armed";
    }
    for (const C_MudKithen* stain : level_->c_mud) {
        EXPECT_TRUE(stain->gameObject().ActiveSelf());
        EXPECT_EQ(stain->_color.a, 1);
    }
    // The target's index into its places must go back to the first, or the new visit would carry
    // on after the places filled last time.
    EXPECT_EQ(level_->c_dishes.front()->c_target->_indexPos, 0);
    ASSERT_TRUE(rig_.StepUntil([&] { return !rig_.Switching(); }, 20));
    ASSERT_TRUE(rig_.RunStrategy(E_Level::tableKithen, 4000)) << level_->_count << " events left";
    // Exactly one win: the visit abandoned above must not have added to the count.
    EXPECT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 1; }, 30));
}

TEST_F(TableKithenLevel, TheScriptedPlayerWinsThroughTheFingerAlone) {
    Enter();
    ASSERT_TRUE(rig_.RunStrategy(E_Level::tableKithen, 4000)) << level_->_count << " events left";
    EXPECT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 1; }, 30));
    EXPECT_EQ(gm_->_idLevel, 3);
}

// The manager on a scene of its own: `dishes` dishes, `places` start places, `stains` stains.
std::string SmallTable(int dishes, int places, int stains) {
    auto list = [](const std::string& prefix, int n) {
        std::string refs;
        // Puts the comma before every item but the first: list("D", 2) gives ["./D0", "./D1"], and
        // a count of 0 gives an empty list.
        for (int i = 0; i < n; ++i) refs += std::string(i ? ", " : "") + "\"./" + prefix + std::to_string(i) + "\"";
        return "[" + refs + "]";
    };
    // Every generated child ends in a comma. That stays valid JSON only because the Salver object
    // always follows them.
    std::string children;
    for (int i = 0; i < places; ++i) children += R"({"name": "P)" + std::to_string(i) + R"("},)";
    for (int i = 0; i < stains; ++i)
        children += R"({"name": "S)" + std::to_string(i) + R"(", "tag": "Mud", "sprite": "sprites/effects/cloud_1.svg",
            "components": [{"type": "C_MudKithen", "fields": {"c_tableKithenMananger": "..", "mh_SpriteRenderer": "."}}]},)";
    for (int i = 0; i < dishes; ++i)
        children += R"({"name": "D)" + std::to_string(i) + R"(", "components": [{"type": "C_Dishes_3", "fields": {
            "c_tableKithenMananger": "..", "c_target": "../Salver/Tray", "mh_parent": "../Salver", "_name": "Tray",
            "ac_scaleStart": {"keys": [[0, 0], [1, 1]]}}}]},)";
    return R"({"objects": [{"name": "Level",
      "components": [{"type": "C_TableKithenMananger", "fields": {"c_dishes": )" + list("D", dishes) +
           R"(, "c_mud": )" + list("S", stains) + R"(, "mh_mud": )" + list("S", stains) + R"(, "mh_point": )" +
           list("P", places) + R"(, "mh_salver": "./Salver", "ac_salverMover": {"keys": [[0, 1], [1, 0]]}}}],
      "children": [)" + children + R"(
        {"name": "Salver", "children": [{"name": "Tray", "components": [{"type": "C_Target",
          "fields": {"mh_target": "./Ghost", "pos": [[0, 0, 0]]}}], "children": [{"name": "Ghost"}]}]}]}]})";
}

TEST(TableKithenManager, MissingPartsReported) {
    struct Case {
        int dishes, places, stains;
        std::vector<std::string> errors;
    };
    const std::string at = "C_TableKithenMananger on Level: ";
    // The first row is complete, and each of the others falls short in one number only, so an
    // error can be traced to the part that is missing.
    const Case cases[] = {
        {5, 6, 7, {}},
        {5, 4, 7, {at + "fewer start places (mh_point, 4) than dishes (c_dishes, 5)"}},
        {4, 6, 7, {at + "4 dishes (c_dishes): dish 0 waits for 4 others on the salver and would never come"}},
        {5, 6, 6, {at + "6 stains (c_mud), but the level ends at the 7th"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dishes) + " dishes, " + std::to_string(c.places) + " places, " +
                     std::to_string(c.stains) + " stains");
        Harness h;
        h.LoadText(SmallTable(c.dishes, c.places, c.stains));
        auto* level = h.Find("Level")->GetComponent<C_TableKithenMananger>();
        ASSERT_TRUE(level);
        level->StartGame();
        for (const std::string& e : c.errors) EXPECT_TRUE(h.Logged(e)) << e;
        // Counting the errors as well as looking for them catches extra ones, such as a complaint
        // about places in the row that is only short of stains.
        EXPECT_EQ(h.log.Count(engine::LogLevel::Error), static_cast<int>(c.errors.size()) + 2)
            << "besides the rag and the border, which the small scene leaves out";
        EXPECT_TRUE(h.Logged(at + "c_borderAuto is not set"));
        EXPECT_TRUE(h.Logged(at + "c_regKithen is not set"));
        h.StepSeconds(1);
        // The count starts from the number of dishes listed, even when one of them found no start
        // place.
        EXPECT_EQ(level->_count, c.dishes);
        // With five dishes and four places, four are dealt: dishes 1 to 3 are armed and dish 4 is
        // not. Dish 0 stays unarmed in every row because nothing has been put on the salver.
        const int dealt = std::min(c.dishes, c.places);
        for (int i = 1; i < c.dishes; ++i) EXPECT_EQ(level->c_dishes[static_cast<std::size_t>(i)]->_activ, i < dealt) << i;
        EXPECT_FALSE(level->c_dishes[0]->_activ);
    }
}

}  // namespace
