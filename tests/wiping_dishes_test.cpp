// The dishes level: the shipped level inside the game scene, played through the pointer from
// the first plate in the sink to the win, entered again, won by its scripted player; and its
// manager and panel on small scenes where the fault shows best.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "levels/placing/C_Target.h"
#include "levels/wiping/C_Buble.h"
#include "levels/wiping/C_Dishes_0.h"
#include "levels/wiping/C_Dishes_1.h"
#include "levels/wiping/C_DishesMananger.h"
#include "levels/wiping/C_DishesPanel.h"
#include "levels/wiping/C_Krane.h"
#include "levels/wiping/C_WispMover.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Physics.h"
#include "shell/C_Arrows.h"
#include "shell/C_BorderAuto.h"
#include "shell/C_GameMananger.h"
#include "shell/C_Level.h"
#include "support/LevelRig.h"
#include "support/PlacingRig.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// TapAfterTwentyScrubs pins this limit from both sides, 19 and 20. It also equals the number of
// bubbles laid, so c_buble.at(kScrubbed) is the first bubble still unused.
constexpr int kScrubbed = 20;  // contacts after which a let-go offers the tap
// PlaysOf compares whole names, so these strings must match exactly what the level asks the audio
// to play.
const char* const kTapClip = "Saund/Kitchen/Dishes/Krane";
const char* const kWaterClip = "Saund/Kitchen/Dishes/Water";
const char* const kDishesDoneClip = "Saund/Kitchen/Dishes/DishesDone";

// Casts ten units along +z and demands that the reported hit is this very object. Another shape
// reported instead counts as a miss, so a probe that is blocked fails the same way as one that
// meets nothing.
bool Hits(Vec3 from, const GameObject& expected) {
    engine::RaycastHit hit;
    return engine::Physics::Raycast(from, {0, 0, 1}, hit, 10) && hit.object == &expected;
}

// The lowest world y of an object's collision shape, whatever its rotation.
float Bottom(const GameObject& o) {
    // Without a box there is no extent to measure, and the object's own position stands in for its
    // lowest point.
    const auto* box = o.GetComponent<engine::BoxCollider>();
    if (!box) return o.transform.Position().y;
    float lowest = 1e9f;
    // The corners go through the object's transform before they are compared, so rotation and
    // scale count. A 1 by 1 box turned 45 degrees about z reaches about 0.707 below its centre,
    // not 0.5.
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f})
            lowest = std::min(lowest, o.transform.TransformPoint(box->center + Vec3{box->size.x * sx, box->size.y * sy, 0}).y);
    return lowest;
}

// The box centre may be offset from the object's origin, as on the arm, whose tray is found this
// way. Presses aim here so that they land on the shape itself.
Vec3 ShapeCentre(const GameObject& o) {
    const auto* box = o.GetComponent<engine::BoxCollider>();
    return box ? o.transform.TransformPoint(box->center) : o.transform.Position();
}

// Each test gets its own fixture object and with it a freshly loaded scene, so nothing a test
// changes carries over to the next. The helpers act through the pointer and then wait on the
// level's own state instead of counting frames.
class DishesLevel : public ::testing::Test {
protected:
    // The fixed seed makes the run repeatable. A derived fixture can pass a setup that replaces
    // this one whole, clips included.
    explicit DishesLevel(testing_support::LevelSetup setup = testing_support::LevelSetup()
                                                                .Seed(3)
                                                                .Clip(kTapClip, 0.3)
                                                                .Clip(kWaterClip, 1.0)
                                                                .Clip(kDishesDoneClip, 0.3))
        : rig_(std::move(setup)) {}

    // A fatal failure here keeps the test body from running. That is why the tests use these
    // pointers, and both entries of mh_dishesLevel, without checking them again.
    void SetUp() override {
        ASSERT_TRUE(rig_.Loaded());
        gm_ = rig_.gm();
        level_ = rig_.Manager<C_DishesMananger>("Levels/dishes");
        ASSERT_TRUE(level_ && level_->c_wispMover && level_->c_krane && level_->c_dishesPanel && level_->mh_arm);
        ASSERT_EQ(level_->mh_dishesLevel.size(), 2u);
        sponge_ = level_->c_wispMover;
        tap_ = level_->c_krane;
        panel_ = level_->c_dishesPanel;
    }

    // Helpers that use ASSERT must return void, and a failure leaves only the helper, not the test
    // that called it.
    void Enter() { ASSERT_TRUE(rig_.Enter(E_Level::dishes)); }

    // A negative id becomes a huge number in the cast and fails the same range test as one past
    // the end, so both give nullptr. The list shrinks as plates are rinsed, so ask again for each
    // plate.
    C_Dishes_0* Plate() const {
        auto id = static_cast<std::size_t>(level_->_idDishes_0);
        return id < level_->l_dishes_0.size() ? level_->l_dishes_0[id] : nullptr;
    }
    // The plate is in the sink and the sponge at home, ready to be taken.
    bool Ready() const {
        // Being armed is not enough: the sponge may still be flying home or sliding in, and a
        // press aimed at its position would then chase a moving target. Plate() is tested for null
        // before it is used.
        return sponge_->_activ && !sponge_->IsRunning("IEReturn") && !sponge_->IsRunning("IEActivGame") && Plate() &&
               !Plate()->IsRunning("IEActivGame");
    }
    // Takes the sponge and rubs it to and fro over the plate until `contacts` have counted.
    void ScrubTo(int contacts) {
        ASSERT_TRUE(rig_.StepUntil([&] { return Ready(); }, 5)) << "the plate and the sponge never came";
        // Read only after Ready, when the plate has stopped, because the whole rubbing path is
        // laid around this point.
        Vec3 centre = Plate()->transform().Position();
        rig_.Press(sponge_->transform().Position());
        // Stops at the move that brings the count to the target and leaves the finger down, so the
        // caller decides when to let go. The cap of 400 moves turns a sponge that counts nothing
        // into a failure instead of an endless loop.
        for (int move = 0; sponge_->_count < contacts; ++move) {
            ASSERT_LT(move, 400) << "the scrubbing never counted " << contacts;
            // The two axes swing at different rates, so the path wanders over the plate rather
            // than along one line. Move 0 is offset by (0, 0.16); move 1, with a = 0.7, by about
            // (0.14, 0.15).
            float a = static_cast<float>(move) * 0.7f;
            rig_.MoveTo(centre + Vec3{0.22f * std::sin(a), 0.16f * std::cos(a * 0.6f), 0});
        }
    }
    // The let-go is what makes the level judge the count: below kScrubbed the sponge goes home to
    // be taken again, from there on the tap is offered.
    void Scrub(int contacts) {
        ScrubTo(contacts);
        rig_.Release();
    }
    // Needs a tap already on offer, so call it after Scrub(kScrubbed) or more. The wait is for the
    // water, which starts only after the tap has turned.
    void TurnTheTapOn() {
        rig_.Tap(ShapeCentre(tap_->gameObject()));
        ASSERT_TRUE(rig_.StepUntil([&] { return level_->IsRunning("IEActivWater"); }, 2)) << "the water never ran";
    }
    // Until the rinsed plate shines no more and the arm is up.
    C_Dishes_0* UntilRinsedAndArmUp() {
        // Taken before the wait, because the rinse removes the plate from l_dishes_0 and Plate()
        // would no longer lead to it.
        C_Dishes_0* plate = Plate();
        // Both conditions are needed: the arm is only setting out at the moment _clear turns true.
        // EXPECT is used because an ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(rig_.StepUntil([&] { return plate->_clear && !level_->IsRunning("IEActivArm"); }, 8));
        return plate;
    }
    // Worked out at each call since the arm moves; ask for it only once the arm stands where it is
    // wanted.
    Vec3 Tray() const { return ShapeCentre(*level_->mh_arm); }
    // The drag goes in 12 small moves so that the plate's probe meets the arm on the way. The
    // plate is taken during the drag, and the release that follows finds nothing left to drop.
    void PutOnTheArm(const C_Dishes_0& plate) {
        Vec3 from = plate.transform().Position();
        rig_.Press(from);
        rig_.DragTo(from, Tray(), 12);
        rig_.Release();
    }
    // One plate from its slide-in to the arm going down with it.
    void WashAPlate() {
        Scrub(kScrubbed);
        TurnTheTapOn();
        C_Dishes_0* plate = UntilRinsedAndArmUp();
        PutOnTheArm(*plate);
        // _clear is true only between the end of the rinse and the arm taking the plate, so false
        // here means that it was taken.
        ASSERT_FALSE(plate->_clear) << "the arm did not take " << plate->name();
        // Returns with the arm down, but the next plate may still be sliding in. Scrub waits for
        // it by itself; other callers must wait for Ready.
        ASSERT_TRUE(rig_.StepUntil([&] { return !level_->IsRunning("IEDiactivArm"); }, 2));
    }
    // Every dish waiting in its slot, armed and still.
    bool RowStill() const {
        // An empty row counts as still. Callers that need dishes in it must check the size or
        // index with at().
        for (std::size_t i = 0; i < panel_->l_usedDishes.size(); ++i) {
            const C_Dishes_1* d = panel_->l_usedDishes[i];
            if (!d->_activ || d->IsRunning("IEActiv")) return false;
        }
        return true;
    }
    // The drop point is read before the press, and the finger is let go exactly there. It is where
    // the target's mh_target stands, not the origin of the target itself.
    void PutAway(const C_Dishes_1& dish) {
        Vec3 from = dish.transform().Position();
        Vec3 place = dish.c_target->mh_target->transform.Position();
        rig_.Press(from);
        rig_.DragTo(from, place);
        rig_.Release(place);
    }
    // Counts over the whole record of the run, which the fixture does not clear between plates, so
    // an expected 1 means once since the scene was loaded.
    long PlaysOf(const std::string& clip) const {
        return std::count_if(rig_.audio().plays.begin(), rig_.audio().plays.end(),
                             [&](const auto& p) { return p.clip == clip; });
    }
    // The hint is hung under the object it points at, so comparing its parent tells which object
    // is on offer. Tests compare addresses, not positions.
    const GameObject* ArrowParent() const {
        const GameObject* arrow = C_Arrows::mc_this->mh_arrow.at(0);
        return arrow->Parent();
    }
    // Asks the shared long-sound source whether it plays at all, not which clip it plays.
    bool WaterSounds() const {
        return rig_.Get<engine::AudioSource>("Sound/LevelLong")->isPlaying();
    }

    // Holds the running scene. The pointers below are borrowed from it and are filled in by SetUp.
    testing_support::LevelRig rig_;
    C_GameMananger* gm_ = nullptr;
    C_DishesMananger* level_ = nullptr;
    C_WispMover* sponge_ = nullptr;
    C_Krane* tap_ = nullptr;
    C_DishesPanel* panel_ = nullptr;
};

// ---- the shipped scene ----

TEST_F(DishesLevel, TheSceneHoldsWhatTheLevelNeeds) {
    EXPECT_EQ(gm_->c_dishesMananger, level_);
    EXPECT_EQ(gm_->mh_dishesLevel, &level_->gameObject());
    ASSERT_TRUE(level_->c_remuveHauseLevel);
    // Compared with the object found by its path in the house, because the win hands this same
    // C_Level to the game manager as m_remuveLevel.
    EXPECT_EQ(level_->c_remuveHauseLevel, rig_.Get<C_Level>("House/View/Kitchen/Dishes"));
    EXPECT_EQ(level_->c_remuveHauseLevel->e_level, E_Level::dishes);
    ASSERT_TRUE(level_->mh_dishesLevel[0] && level_->mh_dishesLevel[1]);
    EXPECT_TRUE(level_->mh_particleClear && level_->mh_preloader && level_->mh_preloaderSpriteRenderer);
    ASSERT_TRUE(level_->c_panelBorder);
    EXPECT_EQ(level_->c_panelBorder->me_position, ScreenAnchor::middleRight);

    // The pool the sponge lays and the rinse clears is one, big enough for the 25 of a long scrub.
    EXPECT_EQ(level_->c_buble, sponge_->c_buble);
    // TheWaterStopsOnlyWhenTheLastBubbleHasCalledBack really lays 25, so a smaller pool would
    // break that test too.
    EXPECT_GE(level_->c_buble.size(), 25u);
    for (const C_Buble* b : level_->c_buble) {
        ASSERT_TRUE(b);
        EXPECT_EQ(b->c_dishesMananger, static_cast<DishesReport*>(level_));
        EXPECT_FALSE(b->ms_sprite.empty());
        EXPECT_FALSE(b->gameObject().GetComponent<engine::BoxCollider>()) << "a bubble would stop the sponge's probe";
    }
    EXPECT_EQ(sponge_->c_dishesMananger, static_cast<DishesReport*>(level_));
    EXPECT_TRUE(sponge_->mh_ray);
    EXPECT_EQ(tap_->c_dishesMananger, level_);
    EXPECT_TRUE(tap_->gameObject().GetComponent<engine::BoxCollider>());
    EXPECT_GE(level_->ms_waterSprite_0.size(), 2u);
    // With the second list at least as long as the first, a frame number valid for the first is
    // valid for the second.
    EXPECT_GE(level_->ms_waterSprite_1.size(), level_->ms_waterSprite_0.size());
    ASSERT_EQ(level_->mh_waterSpriteRenderer.size(), 2u);

    // The scene must hold more plates than a play deals: nine are wanted, of which four are dealt.
    ASSERT_GE(level_->c_dishes_0.size(), static_cast<std::size_t>(C_DishesMananger::kScenePlates));
    std::set<const GameObject*> layers;
    for (const C_Dishes_0* plate : level_->c_dishes_0) {
        ASSERT_TRUE(plate);
        SCOPED_TRACE(plate->name());
        EXPECT_EQ(plate->gameObject().tag, "Dishes");
        EXPECT_TRUE(plate->gameObject().GetComponent<engine::BoxCollider>());
        EXPECT_EQ(plate->c_dishesMananger, level_);
        EXPECT_EQ(plate->c_wispMover, sponge_);
        ASSERT_EQ(plate->mh_mudSpriteRenderer.size(), 2u);
        for (const auto* layer : plate->mh_mudSpriteRenderer) {
            ASSERT_TRUE(layer);
            // The set spans all plates, so insert reports false both when two plates share a layer
            // and when one plate lists the same layer twice.
            EXPECT_TRUE(layers.insert(&layer->gameObject()).second) << "two plates share a dirt layer";
        }
        EXPECT_FALSE(plate->ms_mudSprite_0.empty());
        EXPECT_FALSE(plate->ms_mudSprite_1.empty());
    }
    EXPECT_EQ(level_->mh_arm->tag, "Arm");

    ASSERT_GE(panel_->mh_point.size(), static_cast<std::size_t>(C_DishesPanel::kSlots));
    // Strictly more than the slots, since with an equal number the row would never be refilled and
    // that path of the panel would go unused.
    EXPECT_GT(panel_->c_dishes.size(), static_cast<std::size_t>(C_DishesPanel::kSlots)) << "nothing would refill a slot";
    EXPECT_EQ(panel_->c_dishesMananger, level_);

    // Where things meet: the sponge's probe at its drag depth over the plate hits the plate;
    // the plate's probe over the raised arm hits the arm; a dish at its drag depth over each of
    // its places hits the shape that bears its place's name.
    level_->gameObject().SetActive(true);
    // From here on the objects are posed by hand at the end values of their curves. No frame is
    // stepped, so only the geometry is tested and not the motion.
    C_Dishes_0* plate = level_->c_dishes_0[0];
    plate->transform().localPosition = {plate->ac_returnX.Evaluate(1), plate->ac_returnY.Evaluate(1), 0};
    Vec3 over = plate->transform().Position();
    EXPECT_TRUE(Hits({over.x, over.y, -3}, plate->gameObject())) << "the sponge would not reach the plate";
    // The arm must be raised before Tray() is called, or the ray would be aimed at its lowered
    // place.
    level_->mh_arm->transform.localPosition.y = level_->ac_armMuve.Evaluate(1);
    Vec3 tray = Tray();
    EXPECT_TRUE(Hits({tray.x, tray.y, plate->transform().Position().z}, *level_->mh_arm));
    level_->mh_dishesLevel[1]->SetActive(true);
    for (const C_Dishes_1* dish : panel_->c_dishes) {
        ASSERT_TRUE(dish);
        SCOPED_TRACE(dish->name());
        EXPECT_EQ(dish->c_dishesPanel, panel_);
        EXPECT_TRUE(dish->mh_parent);
        ASSERT_TRUE(dish->c_target && dish->c_target->mh_target && dish->c_target->ms_spriteRenderer);
        // The dish recognises its place by the name of the object it hits, so a renamed target
        // would refuse its own dish.
        EXPECT_EQ(dish->c_target->gameObject().name, dish->nameTarget);
        for (const Vec3& place : dish->c_target->pos) {
            Vec3 at = dish->c_target->transform().TransformPoint(place);
            EXPECT_TRUE(Hits({at.x, at.y, -2}, dish->c_target->gameObject())) << "place " << at.x << ", " << at.y;
        }
    }
}

// The curtain of the stage change covers the whole view at every shape of screen, and nothing
// to press or to drop on lies under the banner along the bottom.
class DishesScreens : public DishesLevel, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // This setup replaces the default one and registers no clips; the test here looks at layout
    // and counts no sounds.
    DishesScreens() : DishesLevel(testing_support::LevelSetup().Seed(3).Screen(GetParam().first, GetParam().second)) {}

    float BannerTop() const {
        const float h = static_cast<float>(rig_.engine().ScreenHeight());
        // A tenth of the screen height, kept between 40 and 120 pixels: 72 at a height of 720,
        // 76.8 at 768 and 108 at 1080.
        const float strip = std::clamp(0.1f * h, 40.0f, 120.0f);
        return engine::Camera::Main()->ScreenToWorldPoint({0, strip}).y;
    }
};

TEST_P(DishesScreens, BannerAndCurtain) {
    Enter();
    // Positions are measured only after the plate and the sponge have come to rest, since both
    // slide in.
    ASSERT_TRUE(rig_.StepUntil([&] { return Ready(); }, 5));
    const float banner = BannerTop();
    EXPECT_GT(Bottom(sponge_->gameObject()), banner) << "the sponge";
    EXPECT_GT(Bottom(Plate()->gameObject()), banner) << "the plate in the sink";
    EXPECT_GT(Bottom(tap_->gameObject()), banner) << "the tap";
    // The arm is set by hand to the top and then to the bottom of its curve, so both ends are
    // checked without washing a plate.
    level_->mh_arm->transform.localPosition.y = level_->ac_armMuve.Evaluate(1);
    EXPECT_GT(ShapeCentre(*level_->mh_arm).y, banner) << "the arm's tray";
    level_->mh_arm->transform.localPosition.y = level_->ac_armMuve.Evaluate(0);
    const auto* armPicture = level_->mh_arm->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(armPicture && armPicture->sprite);
    // The picture's top edge, its centre plus half its height, must lie below the bottom of the
    // view.
    EXPECT_LT(level_->mh_arm->transform.Position().y + armPicture->sprite->size.y / 2,
              engine::Camera::Main()->ScreenToWorldPoint({0, 0}).y)
        << "the arm is in view while it is down";

    // With no plates left to wash, ActivDishes_0 starts the stage change instead of bringing in
    // another plate.
    level_->_countDishes_0 = 0;
    level_->ActivDishes_0();  // straight to the stage change
    // The second stage is switched on while the curtain hides the view, so this is the moment at
    // which the curtain has to cover everything.
    ASSERT_TRUE(rig_.StepUntil([&] { return level_->mh_dishesLevel[1]->ActiveSelf(); }, 4));
    // Half way, the curtain is up: it must hide every corner of the screen.
    const auto* box = level_->mh_preloaderSpriteRenderer;
    ASSERT_TRUE(box->sprite);
    // The scale of the parents counts as well, so the world scale is used and not the local one.
    Vec3 scale = level_->mh_preloader->transform.LossyScale();
    Vec3 centre = level_->mh_preloader->transform.Position();
    const float halfW = box->sprite->size.x * scale.x / 2, halfH = box->sprite->size.y * scale.y / 2;
    // Two opposite corners are enough. The screen and the curtain are both upright rectangles, so
    // the other two corners only repeat the same x and y values.
    for (engine::Vec2 corner : {engine::Vec2{0, 0}, engine::Vec2{static_cast<float>(rig_.engine().ScreenWidth()),
                                                                   static_cast<float>(rig_.engine().ScreenHeight())}}) {
        Vec3 w = engine::Camera::Main()->ScreenToWorldPoint(corner);
        EXPECT_LT(std::abs(w.x - centre.x), halfW);
        EXPECT_LT(std::abs(w.y - centre.y), halfH);
    }
    ASSERT_TRUE(rig_.StepUntil([&] { return !level_->IsRunning("IENextLevel") && RowStill(); }, 4));
    const float right = engine::Camera::Main()->ScreenToWorldPoint({static_cast<float>(rig_.engine().ScreenWidth()), 0}).x;
    for (const C_Dishes_1* dish : panel_->l_usedDishes) {
        SCOPED_TRACE(dish->name());
        EXPECT_GT(Bottom(dish->gameObject()), banner);
        const auto* shape = dish->gameObject().GetComponent<engine::BoxCollider>();
        // The right edge is the centre plus half the scaled width. A dish whose centre is in view
        // could still be cut off, so the centre alone proves nothing.
        EXPECT_LT(dish->transform().Position().x + shape->size.x * dish->transform().LossyScale().x / 2, right)
            << "cut by the right edge";
    }
    // This runs over all dishes, not just those in the row, since the later ones need reachable
    // places too. A margin of 0.15 is left below each place.
    for (const C_Dishes_1* dish : panel_->c_dishes)
        for (const Vec3& place : dish->c_target->pos)
            EXPECT_GT(dish->c_target->transform().TransformPoint(place).y - 0.15f, banner) << dish->name();
}

INSTANTIATE_TEST_SUITE_P(Shapes, DishesScreens,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2400, 1080}),
                         [](const auto& shape) {
                             // Test names may hold only letters, digits and underscores, so the
                             // sizes are joined by an x, as in 1280x720.
                             return std::to_string(shape.param.first) + "x" + std::to_string(shape.param.second);
                         });

// A sponge let go before the plate is soapy enough flies home and can be taken again, with its
// hint; once it is, the let-go offers the tap and the sponge rests for good.
TEST_F(DishesLevel, TapAfterTwentyScrubs) {
    Enter();
    struct Case {
        int contacts;
        bool offered;
    };
    // The order matters: after 20 contacts the sponge rests for good, so the case of 19 has to
    // come first.
    for (Case c : {Case{19, false}, Case{20, true}}) {
        SCOPED_TRACE(c.contacts);
        Scrub(c.contacts);
        EXPECT_EQ(sponge_->_count, c.contacts) << "the let-go counted a contact";
        EXPECT_EQ(tap_->_activ, c.offered);
        // The flight home must end before _activ is judged, because the sponge becomes takeable
        // again, or stays at rest, only then.
        ASSERT_TRUE(rig_.StepUntil([&] { return !sponge_->IsRunning("IEReturn"); }, 2));
        EXPECT_EQ(sponge_->_activ, !c.offered);
        EXPECT_NEAR(sponge_->transform().localPosition.x, sponge_->ac_returnPosX.Evaluate(1), 1e-4);
        EXPECT_FLOAT_EQ(sponge_->transform().localPosition.z, -1);
        EXPECT_EQ(ArrowParent(), c.offered ? &tap_->gameObject() : &sponge_->gameObject());
    }
}

// Taken again on its way home after enough scrubbing, the sponge would lay bubbles the rinse
// never waits for; it rests from the let-go on.
TEST_F(DishesLevel, TheSpongeCannotBeTakenAgainOnceTheTapIsOffered) {
    Enter();
    Scrub(kScrubbed);
    ASSERT_TRUE(tap_->_activ);
    ASSERT_TRUE(sponge_->IsRunning("IEReturn"));
    // Taken in mid-flight, so the press lands where the sponge is now and not at its home.
    Vec3 at = sponge_->transform().Position();
    rig_.Press(at);
    rig_.DragTo(at, Plate()->transform().Position(), 6);
    EXPECT_EQ(sponge_->_count, kScrubbed);
    rig_.Release();
    // Bubbles 0 to 19 were laid by the scrubbing. Number 20 would be the next one, so it must
    // still be parked at its local origin.
    EXPECT_EQ(level_->c_buble.at(kScrubbed)->transform().localPosition, Vec3{}) << "a bubble was laid after the tap";
}

// The first press turns the tap on and takes the offer away at once; the water runs once.
TEST_F(DishesLevel, TheTapTurnsOnOncePerPlate) {
    Enter();
    Scrub(kScrubbed);
    const Vec3 tap = ShapeCentre(tap_->gameObject());
    rig_.Press(tap);
    // Checked while the finger is still down: the offer has to end on the press itself, or a
    // second press could start the tap again.
    EXPECT_FALSE(tap_->_activ);
    EXPECT_TRUE(tap_->IsRunning("IEActiv"));
    EXPECT_NE(ArrowParent(), &tap_->gameObject()) << "the hint stayed over the tap";
    rig_.Release();
    rig_.Tap(tap);  // again while it turns
    ASSERT_TRUE(rig_.StepUntil([&] { return level_->IsRunning("IEActivWater"); }, 2));
    // The curve gives the tangent of half the angle, and the quaternion's z is the sine of that
    // half, so both sides are the full angle. For a curve value of 1 the turn is 90 degrees and z
    // is about 0.707.
    EXPECT_NEAR(2 * std::atan(tap_->ac_work.Evaluate(1)), 2 * std::asin(tap_->transform().localRotation.z), 1e-3)
        << "the tap is not open";
    rig_.Tap(tap);  // and while the water runs
    rig_.StepSeconds(0.5);
    // Three presses were made, one before, one during and one after the turning, and only the
    // first may be heard.
    EXPECT_EQ(PlaysOf(kTapClip), 1);
    EXPECT_EQ(PlaysOf(kWaterClip), 1);
    EXPECT_EQ(level_->_countBuble, kScrubbed);
}

// With 25 bubbles laid, the water runs until the 25th has faded and called back; then the tap
// closes, the plate shines and the arm comes up. (The bubbles are made to fade out one after
// the other; laid a frame apart, they would all finish in one frame.)
TEST_F(DishesLevel, TheWaterStopsOnlyWhenTheLastBubbleHasCalledBack) {
    Enter();
    Scrub(25);
    C_Dishes_0* plate = Plate();
    // Bubble 0 starts at an alpha of 0.5 and bubble 23 at 0.96, so they finish at different times.
    // The 25th is left as it was laid and has to be the last to go, which lets the test see a
    // count of exactly 1.
    for (int i = 0; i < 24; ++i) level_->c_buble[static_cast<std::size_t>(i)]->_color.a = 0.5f + 0.02f * static_cast<float>(i);
    TurnTheTapOn();
    EXPECT_EQ(level_->_countBuble, 25);
    // The dirt goes when the water starts, hidden under the bubbles, not when the last bubble has
    // faded.
    for (const auto* layer : plate->mh_mudSpriteRenderer) EXPECT_FALSE(layer->sprite) << "the dirt is still there";
    EXPECT_TRUE(WaterSounds());
    ASSERT_TRUE(rig_.StepUntil([&] { return level_->_countBuble == 1; }, 5));
    // One bubble is still out, so nothing of the ending may have begun: water on, both layers
    // showing a picture, no shine.
    EXPECT_TRUE(level_->IsRunning("IEActivWater"));
    EXPECT_TRUE(level_->mh_waterSpriteRenderer[0]->sprite && level_->mh_waterSpriteRenderer[1]->sprite);
    EXPECT_FALSE(level_->mh_particleClear->ActiveSelf());
    ASSERT_TRUE(rig_.StepUntil([&] { return level_->_countBuble == 0; }, 1));
    EXPECT_FALSE(level_->IsRunning("IEActivWater"));
    EXPECT_FALSE(level_->mh_waterSpriteRenderer[0]->sprite || level_->mh_waterSpriteRenderer[1]->sprite);
    EXPECT_FALSE(WaterSounds());
    EXPECT_TRUE(tap_->IsRunning("IEDiactiv"));
    EXPECT_TRUE(level_->mh_particleClear->ActiveSelf());
    // Parked means back at the local origin of the pool. The tests read any other position as a
    // bubble that is laid out.
    for (const C_Buble* b : level_->c_buble) EXPECT_EQ(b->transform().localPosition, Vec3{}) << "a bubble is not parked";
    EXPECT_FALSE(plate->_clear) << "rinsed before it shone";
    ASSERT_TRUE(rig_.StepUntil([&] { return plate->_clear; }, 2));
    EXPECT_FALSE(level_->mh_particleClear->ActiveSelf());
    // A plate leaves the count and the list when it is rinsed, not when the arm takes it. The
    // stage change therefore has to wait for the arm as well as for the count.
    EXPECT_EQ(level_->_countDishes_0, C_DishesMananger::kPlates - 1);
    EXPECT_EQ(std::count(level_->l_dishes_0.begin(), level_->l_dishes_0.end(), plate), 0);
    EXPECT_TRUE(level_->IsRunning("IEActivArm"));
}

// Dragged towards the arm, the plate is taken on the first frame its probe meets the arm, and
// goes down with it; letting go of it afterwards sends nothing back.
TEST_F(DishesLevel, APlateIsTakenAtTheFirstTouchOfTheArm) {
    Enter();
    Scrub(kScrubbed);
    TurnTheTapOn();
    C_Dishes_0* plate = UntilRinsedAndArmUp();

    // Let go short of the arm: it flies back into the sink.
    Vec3 rest = plate->transform().Position();
    rig_.Press(rest);
    // A short upward drag that stays clear of the arm, so the release and not the arm decides what
    // happens to the plate.
    rig_.DragTo(rest, rest + Vec3{0, 0.3f, 0}, 4);
    rig_.Release();
    ASSERT_TRUE(rig_.StepUntil([&] { return !plate->IsRunning("IEReturn"); }, 1));
    EXPECT_NEAR(plate->transform().Position().x, rest.x, 1e-4);
    EXPECT_NEAR(plate->transform().Position().y, rest.y, 1e-4);
    // The plate stays rinsed after the failed try, which is what allows it to be picked up again
    // below.
    EXPECT_TRUE(plate->_clear);

    rig_.Press(rest);
    const Vec3 tray = Tray();
    const float z = plate->transform().Position().z;
    for (int i = 1; i <= 40 && plate->_clear; ++i) {
        Vec3 to = rest + (tray - rest) * (static_cast<float>(i) / 40);
        // Worked out before the move, with the same point and depth as the plate's own probe will
        // have. The plate must be taken on this very step, neither earlier nor later.
        bool touches = Hits({to.x, to.y, z}, *level_->mh_arm);
        rig_.MoveTo(to);
        EXPECT_EQ(plate->_clear, !touches) << "step " << i;
    }
    ASSERT_FALSE(plate->_clear) << "never taken";
    EXPECT_EQ(PlaysOf(kDishesDoneClip), 1);
    EXPECT_TRUE(plate->IsRunning("IEDone"));
    EXPECT_TRUE(level_->IsRunning("IEDiactivArm"));
    Vec3 taken = plate->transform().Position();
    // Moves the finger all the way back to the sink, so a plate still tied to the finger would
    // show a clear change in x.
    rig_.MoveTo(rest);  // the finger goes on; the plate stays with the arm
    EXPECT_NEAR(plate->transform().Position().x, taken.x, 1e-4);
    rig_.Release();
    EXPECT_FALSE(plate->IsRunning("IEReturn"));
    ASSERT_TRUE(rig_.StepUntil([&] { return !plate->IsRunning("IEDone"); }, 2));
    EXPECT_NEAR(plate->transform().localPosition.y, plate->ac_usedY.Evaluate(1), 1e-4);
    EXPECT_NEAR(plate->transform().Position().x, taken.x, 1e-4);
    EXPECT_EQ(PlaysOf(kDishesDoneClip), 1);
}

// Four plates washed through the pointer, then the curtain, then the placing stage, where the
// panel refills its last slot until every dish has its place and the last one wins.
TEST_F(DishesLevel, PlayedThroughThePointerFromTheSinkToTheWin) {
    Enter();
    EXPECT_EQ(level_->l_dishes_0.size(), static_cast<std::size_t>(C_DishesMananger::kPlates));
    std::set<const C_Dishes_0*> washed;
    for (int n = 0; n < C_DishesMananger::kPlates; ++n) {
        SCOPED_TRACE(n);
        ASSERT_FALSE(level_->IsRunning("IENextLevel")) << "the stage changed early";
        ASSERT_TRUE(rig_.StepUntil([&] { return Ready(); }, 5));
        // Noted before the washing, since the plate is out of the list afterwards. A set is used
        // so that a plate dealt twice leaves it short.
        washed.insert(Plate());
        WashAPlate();
    }
    EXPECT_EQ(washed.size(), static_cast<std::size_t>(C_DishesMananger::kPlates)) << "a plate came twice";
    EXPECT_EQ(level_->_countDishes_0, 0);
    EXPECT_TRUE(level_->l_dishes_0.empty());
    ASSERT_TRUE(level_->IsRunning("IENextLevel")) << "no stage change after the fourth plate";
    for (const C_Dishes_0* p : level_->c_dishes_0) EXPECT_FALSE(p->IsRunning("IEActivGame")) << "a fifth plate came";

    // Two seconds to black, the switch, two seconds back.
    ASSERT_TRUE(level_->mh_preloader->ActiveSelf());
    EXPECT_LT(level_->mh_preloaderSpriteRenderer->color.a, 0.05f);
    // The two steps bracket the switch at two seconds: at about 1.9 the sink is still shown under
    // a nearly opaque curtain, at about 2.1 the stages have changed.
    rig_.StepSeconds(1.9);
    EXPECT_TRUE(level_->mh_dishesLevel[0]->ActiveSelf());
    EXPECT_GT(level_->mh_preloaderSpriteRenderer->color.a, 0.9f);
    rig_.StepSeconds(0.2);
    EXPECT_FALSE(level_->mh_dishesLevel[0]->ActiveSelf());
    EXPECT_TRUE(level_->mh_dishesLevel[1]->ActiveSelf());
    EXPECT_EQ(level_->mh_preloaderSpriteRenderer->color.r, 0);
    ASSERT_TRUE(rig_.StepUntil([&] { return !level_->IsRunning("IENextLevel"); }, 3));
    EXPECT_FALSE(level_->mh_preloader->ActiveSelf());

    const int total = static_cast<int>(panel_->c_dishes.size());
    EXPECT_EQ(panel_->_count, total);
    for (int placed = 0; placed < total; ++placed) {
        ASSERT_TRUE(rig_.StepUntil([&] { return RowStill(); }, 3)) << "the row never came to rest";
        // A copy, not a reference: the panel changes its row during the placing, and the old order
        // is needed for the comparison.
        std::vector<C_Dishes_1*> before = panel_->l_usedDishes;
        const std::size_t pool = panel_->l_allDishes.size();
        // Takes a different slot each time, so gaps open at the start, middle and end of the row.
        // With a row of four, the fifth turn takes slot 0 again, and the remainder keeps the index
        // in range when the row shrinks.
        C_Dishes_1* dish = before.at(static_cast<std::size_t>(placed) % before.size());
        SCOPED_TRACE(dish->name());
        PutAway(*dish);
        EXPECT_FALSE(dish->_activ) << "refused";
        ASSERT_TRUE(rig_.StepUntil([&] { return panel_->_count == total - placed - 1; }, 2)) << "never landed";
        // After the last dish the win takes over, so there is no row left to compare.
        if (panel_->_count == 0) break;
        std::vector<C_Dishes_1*> expected = before;
        expected.erase(std::find(expected.begin(), expected.end(), dish));
        std::vector<C_Dishes_1*> row = panel_->l_usedDishes;
        // A new dish joins only while the pool has one, so the row keeps its length until the pool
        // is empty and then loses one dish per turn.
        ASSERT_EQ(row.size(), expected.size() + (pool > 0 ? 1 : 0));
        // Compares only the dishes that stayed, in their old order; the newcomer, if there is one,
        // must therefore stand at the end.
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), row.begin())) << "the others lost their order";
        EXPECT_EQ(panel_->l_allDishes.size(), pool > 0 ? pool - 1 : 0);
    }
    EXPECT_EQ(panel_->_count, 0);
    EXPECT_TRUE(level_->IsRunning("IEWin"));
    // The report has to wait until IEWin has run its course, so the count is still zero at the
    // moment the last dish lands.
    EXPECT_EQ(gm_->_countWinLevel, 0) << "the win came before the celebration";
    ASSERT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 1; }, 20)) << "the win was never reported";
    EXPECT_EQ(gm_->_idRoom, 0);
    EXPECT_EQ(gm_->m_remuveLevel, level_->c_remuveHauseLevel);
    EXPECT_EQ(gm_->_idLevel, 0);
    EXPECT_EQ(gm_->e_level, E_Level::hause);
}

// Left with the tap offered, or while the water runs, and entered again: the water is silent in
// the house, and the level starts afresh from its first plate, with no tap on offer.
TEST_F(DishesLevel, EnteringAgainStartsTheLevelAfresh) {
    Enter();
    // One plate is washed first so that the count and the list differ from their starting values;
    // otherwise a restart that resets neither would pass.
    WashAPlate();
    for (bool waterRunning : {false, true}) {
        SCOPED_TRACE(waterRunning ? "left while the water runs" : "left with the tap offered");
        // Both rounds leave with the plate half done: the first with a tap waiting to be pressed,
        // the second with bubbles fading and the long sound playing.
        Scrub(kScrubbed);
        ASSERT_TRUE(tap_->_activ);
        if (waterRunning) {
            TurnTheTapOn();
            ASSERT_TRUE(WaterSounds());
        } else {
            ASSERT_EQ(ArrowParent(), &tap_->gameObject());
        }
        ASSERT_TRUE(rig_.Leave());
        EXPECT_FALSE(WaterSounds()) << "the water plays on in the house";

        Enter();
        EXPECT_EQ(level_->_countDishes_0, C_DishesMananger::kPlates);
        EXPECT_EQ(level_->_countBuble, 0);
        EXPECT_EQ(level_->l_dishes_0.size(), static_cast<std::size_t>(C_DishesMananger::kPlates));
        EXPECT_TRUE(level_->mh_dishesLevel[0]->ActiveSelf());
        EXPECT_FALSE(level_->mh_dishesLevel[1]->ActiveSelf());
        EXPECT_FALSE(level_->mh_preloader->ActiveSelf());
        EXPECT_FALSE(level_->mh_particleClear->ActiveSelf());
        EXPECT_FALSE(level_->mh_waterSpriteRenderer[0]->sprite);
        EXPECT_FLOAT_EQ(level_->mh_arm->transform.localPosition.y, -1.5f);
        // A tap left on offer could start the water with no bubbles laid, so the offer must not
        // outlive the visit.
        EXPECT_FALSE(tap_->_activ) << "the tap would rinse a plate never scrubbed";
        EXPECT_EQ(tap_->transform().localRotation, engine::Quat{});
        EXPECT_EQ(sponge_->_count, 0);
        for (const C_Buble* b : level_->c_buble) EXPECT_EQ(b->transform().localPosition, Vec3{});
        for (const C_Dishes_0* p : level_->c_dishes_0) {
            EXPECT_FALSE(p->_clear);
            // The dirt sprites were taken away when the water ran, so they have to be given back
            // to the plates on entering.
            for (const auto* layer : p->mh_mudSpriteRenderer) EXPECT_TRUE(layer->sprite) << p->name() << " came back clean";
        }
    }
    // And it plays again.
    WashAPlate();
    EXPECT_EQ(level_->_countDishes_0, C_DishesMananger::kPlates - 1);
}

// Entered again after the stage change, the washing stage is back; the panel's depth counter
// goes on where it was.
TEST_F(DishesLevel, EnteringAgainAfterTheStageChangeGoesBackToTheSink) {
    Enter();
    level_->_countDishes_0 = 0;
    level_->ActivDishes_0();
    ASSERT_TRUE(rig_.StepUntil([&] { return !level_->IsRunning("IENextLevel") && RowStill(); }, 6));
    // One dish is placed so that the depth counter has left its first value and a reset on
    // entering would show.
    PutAway(*panel_->l_usedDishes.at(0));
    ASSERT_TRUE(rig_.StepUntil([&] { return panel_->_count == static_cast<int>(panel_->c_dishes.size()) - 1; }, 2));
    const float depth = panel_->_zPosDishes;
    ASSERT_TRUE(rig_.Leave());
    Enter();
    EXPECT_TRUE(level_->mh_dishesLevel[0]->ActiveSelf());
    EXPECT_FALSE(level_->mh_dishesLevel[1]->ActiveSelf());
    // Compared exactly and not within a tolerance, since entering must leave the value untouched.
    EXPECT_EQ(panel_->_zPosDishes, depth);
    ASSERT_TRUE(rig_.StepUntil([&] { return Ready(); }, 5));
    // The stage change is forced a second time to see the panel start over: full count, full row,
    // and no target still showing a dish placed on the last visit.
    level_->_countDishes_0 = 0;
    level_->ActivDishes_0();
    ASSERT_TRUE(rig_.StepUntil([&] { return !level_->IsRunning("IENextLevel"); }, 6));
    EXPECT_EQ(panel_->_count, static_cast<int>(panel_->c_dishes.size()));
    EXPECT_EQ(panel_->l_usedDishes.size(), static_cast<std::size_t>(C_DishesPanel::kSlots));
    EXPECT_EQ(panel_->l_point.size(), static_cast<std::size_t>(C_DishesPanel::kSlots));
    for (const C_Dishes_1* d : panel_->c_dishes) EXPECT_FALSE(d->c_target->mh_target->ActiveSelf());
}

TEST_F(DishesLevel, TheScriptedPlayerWinsThroughTheFingerAlone) {
    Enter();
    ASSERT_TRUE(rig_.RunStrategy(E_Level::dishes, 8000)) << "the strategy never finished";
    // The strategy ends with all dishes put away, and the win is reported later, after the
    // celebration, so it gets a wait of its own.
    EXPECT_EQ(panel_->_count, 0);
    EXPECT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 1; }, 20));
}

// ---- on small scenes ----

// The manager and its plates, with a sponge and a tap that only count.
std::string WashScene(int plates, int bubbles, bool ownPool) {
    // The scene is assembled as JSON text. Each plate entry ends in a comma because fixed children
    // follow it, while the pool's entries put the comma in front, since nothing comes after the
    // last bubble.
    std::string s, plateRefs, pool, poolRefs;
    for (int i = 0; i < plates; ++i) {
        std::string n = "Plate" + std::to_string(i);
        plateRefs += std::string(i ? ", " : "") + "\"Level/" + n + "\"";
        // The plates start at x = 2.5 and their start curve brings them to 0. The children A and B
        // serve as the two dirt layers.
        s += R"({"name": ")" + n + R"(", "tag": "Dishes", "position": [2.5, 0, 0], "collider": {"size": [0.5, 0.5, 0.2]},
                 "components": [{"type": "C_Dishes_0", "fields": {"c_dishesMananger": "Level", "c_wispMover": "Level/Sponge",
                   "mh_mudSpriteRenderer": ["./A", "./B"], "ac_startMove": {"keys": [[0, 2.5], [1, 0]]}}}],
                 "children": [{"name": "A", "components": [{"type": "SpriteRenderer"}]},
                              {"name": "B", "components": [{"type": "SpriteRenderer"}]}]},)";
    }
    for (int i = 0; i < bubbles; ++i) {
        poolRefs += std::string(i ? ", " : "") + "\"Level/Pool/B" + std::to_string(i) + "\"";
        pool += std::string(i ? ", " : "") + R"({"name": "B)" + std::to_string(i) +
                R"(", "components": [{"type": "C_Buble", "fields": {"c_dishesMananger": "Level"}}]})";
    }
    // The sponge gets the full list of bubbles in both cases. With ownPool false the manager's
    // list is left empty, so the two no longer agree.
    return R"(
  {"name": "Level", "components": [{"type": "C_DishesMananger", "fields": {
     "c_wispMover": "Level/Sponge", "c_dishes_0": [)" + plateRefs + R"(], "c_buble": [)" +
           (ownPool ? poolRefs : std::string()) + R"(], "c_krane": "Level/Tap",
     "mh_dishesLevel": ["Level/Wash", "Level/Place"], "mh_arm": "Level/Arm",
     "mh_waterSpriteRenderer": ["Level/W0", "Level/W1"], "mh_particleClear": "Level/Shine", "mh_preloader": "Level/Curtain"}}],
   "children": [)" + s + R"(
     {"name": "Wash"}, {"name": "Place"}, {"name": "Arm"}, {"name": "Shine"}, {"name": "Curtain"},
     {"name": "W0", "components": [{"type": "SpriteRenderer"}]}, {"name": "W1", "components": [{"type": "SpriteRenderer"}]},
     {"name": "Tap", "components": [{"type": "C_Krane", "fields": {"c_dishesMananger": "Level"}}]},
     {"name": "Sponge", "components": [{"type": "C_WispMover", "fields": {"c_dishesMananger": "Level", "c_buble": [)" +
           poolRefs + R"(]}}]},
     {"name": "Pool", "position": [0, 5, 0], "children": [)" + pool + "]}]}";
}

TEST(DishesLevelScene, ABadlyAuthoredWashIsReportedByNameAndStillPlays) {
    struct Case {
        const char* name;
        int plates, bubbles;
        bool ownPool;
        const char* error;
        int washed;  // plates dealt for the play
    };
    // Each case breaks one thing and keeps the rest in order, so just one complaint is expected.
    // The last number is how many plates are dealt: four, or as many as there are, as with three.
    const Case cases[] = {
        {"three plates", 3, 20, true, "c_dishes_0 holds 3 plates, at least 9 are needed", 3},
        {"a small pool", 9, 12, true, "c_buble holds 12 bubbles, the sponge needs 20 to finish a plate", 4},
        {"not the sponge's pool", 9, 20, false, "c_buble is not the sponge's pool", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        placing_rig::Rig rig(WashScene(c.plates, c.bubbles, c.ownPool));
        auto* level = rig.Get<C_DishesMananger>("Level");
        level->StartGame();
        EXPECT_TRUE(rig.h->log.ContainsPart(std::string("C_DishesMananger on Level: ") + c.error)) << c.error;
        EXPECT_EQ(level->_countDishes_0, c.washed);
        EXPECT_EQ(static_cast<int>(level->l_dishes_0.size()), c.washed);
        // Fatal, because the next line uses the id as an index into the list.
        ASSERT_LT(level->_idDishes_0, static_cast<int>(level->l_dishes_0.size()));
        EXPECT_TRUE(level->l_dishes_0[static_cast<std::size_t>(level->_idDishes_0)]->IsRunning("IEActivGame"))
            << "no plate came in";
    }
}

// A frame of any length shows a picture of the water's lists, never one past the end.
TEST(DishesLevelScene, TheWaterNeverShowsAFramePastTheLast) {
    placing_rig::Rig rig(WashScene(9, 20, true));
    auto* level = rig.Get<C_DishesMananger>("Level");
    const std::vector<std::string> paths = {"sprites/levels/dishes/water_stream_0.svg",
                                            "sprites/levels/dishes/water_stream_1.svg",
                                            "sprites/levels/dishes/water_stream_2.svg"};
    for (const std::string& path : paths) level->ms_waterSprite_0.push_back(rig.h->engine.assets().LoadSprite(path));
    level->ms_waterSprite_1 = level->ms_waterSprite_0;
    // The second list is one picture longer than the first, as the shipped scene permits, and
    // repeats the first picture so that no new path appears.
    level->ms_waterSprite_1.push_back(level->ms_waterSprite_0[0]);
    std::set<std::string> seen;
    // From a short frame to one of 1.5 seconds: with a long frame the picture number can jump past
    // the end of the list in a single step.
    for (float dt : {0.02f, 0.1f, 0.37f, 1.5f}) {
        SCOPED_TRACE(dt);
        rig.h->dt = dt;
        level->ReloadedWater();
        for (int i = 0; i < 30; ++i) {
            rig.h->Step();
            for (const auto* layer : level->mh_waterSpriteRenderer) {
                ASSERT_TRUE(layer->sprite);
                ASSERT_TRUE(std::find(paths.begin(), paths.end(), layer->sprite->path) != paths.end()) << layer->sprite->path;
                seen.insert(layer->sprite->path);
            }
        }
        // Stopped before the next frame length is tried, so that each round has just one water
        // sequence changing the pictures.
        level->StopSequence("IEActivWater");
    }
    // Staying in range is not enough, as water stuck on one picture would do that too; all three
    // must have been shown.
    EXPECT_EQ(seen.size(), paths.size());
}

// The panel's dishes with their back parts: each placement draws the back nearer by the
// panel's growing depth, which no new start resets.
TEST(DishesLevelScene, PlacedDishesStepNearer) {
    // Five dishes for four slots, so one waits in reserve and the first placement is followed by a
    // refill.
    std::string dishes, refs;
    for (int i = 0; i < 5; ++i) {
        std::string n = "D" + std::to_string(i);
        refs += std::string(i ? ", " : "") + "\"Panel/Rest/" + n + "\"";
        dishes += std::string(i ? "," : "") + R"({"name": ")" + n + R"(", "collider": {"size": [0.2, 0.2, 0.2]},
            "components": [{"type": "C_Dishes_1", "fields": {"c_dishesPanel": "Panel", "c_target": "Rack",
              "mh_parent": "Panel/Rest", "mh_back": "./Back", "nameTarget": "Rack",
              "ac_startX": {"keys": [[0, 0], [1, 1]]}, "ac_returnX": {"keys": [[0, 0], [1, 1]]},
              "ac_returnY": {"keys": [[0, 0], [1, 1]]}}}],
            "children": [{"name": "Back"}]})";
    }
    // The rack stands at z = -1 and its one place is 1.2 deeper, at z = 0.2 in the world. The
    // ghost starts switched off, as a target with nothing on it.
    placing_rig::Rig rig(R"(
      {"name": "Rack", "position": [-0.8, 0, -1], "collider": {"size": [0.6, 0.6, 0.2]},
       "components": [{"type": "C_Target", "fields": {"mh_target": "./Ghost", "ms_spriteRenderer": "./Ghost",
         "pos": [[0, 0, 1.2]]}}],
       "children": [{"name": "Ghost", "active": false, "components": [{"type": "SpriteRenderer"}]}]},
      {"name": "Panel", "position": [0.8, 0, 0], "components": [{"type": "C_DishesPanel", "fields": {
         "c_dishes": [)" + refs + R"(], "mh_point": ["Panel/S0", "Panel/S1", "Panel/S2", "Panel/S3"]}}],
       "children": [{"name": "S0", "position": [0, 0.6, 0]}, {"name": "S1", "position": [0, 0.2, 0]},
                    {"name": "S2", "position": [0, -0.2, 0]}, {"name": "S3", "position": [0, -0.6, 0]},
                    {"name": "Rest", "position": [0, -2, -0.5], "children": [)" + dishes + "]}]}");
    auto* panel = rig.Get<C_DishesPanel>("Panel");
    const Vec3 rack = rig.WorldOf("Rack");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        panel->gameObject().SetActive(false);  // as when the level is left and its stage shown again
        panel->gameObject().SetActive(true);
        panel->StartGame();
        rig.h->StepSeconds(1);
        C_Dishes_1* dish = panel->l_usedDishes.at(0);
        // On each start the back returns to its own depth of 0.05, though the panel's counter has
        // moved on in the second round.
        EXPECT_FLOAT_EQ(dish->mh_back->transform.localPosition.z, 0.05f);
        const float before = panel->_zPosDishes;
        rig.Drag(&dish->gameObject(), rack);
        rig.h->StepSeconds(0.5);
        EXPECT_FALSE(dish->_activ);
        EXPECT_FLOAT_EQ(panel->_zPosDishes, before + 0.002f);
        // In the first round the back ends at 0.05 - 0.002 = 0.048, in the second at 0.05 - 0.004
        // = 0.046, so a dish placed later lies nearer than the earlier one.
        EXPECT_FLOAT_EQ(dish->mh_back->transform.localPosition.z, 0.05f - panel->_zPosDishes);
        EXPECT_EQ(panel->_count, 4);
    }
    // Two placements of 0.002 each, one per round: the second StartGame kept what the first round
    // had added.
    EXPECT_FLOAT_EQ(panel->_zPosDishes, 0.004f);
}

}  // namespace
