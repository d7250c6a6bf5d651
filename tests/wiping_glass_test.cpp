// The window and mirror levels in the shipped game scene, one table of cases over both: what
// the scenes hold, the foam phase and its hand-over to the rag, the wiping with each bubble
// counted once, the pause before the celebration, the win, a second entry and the scripted
// player; the mirror's smear that never moves; the managers on bad scene data.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "levels/wiping/C_MirrorMananger.h"
#include "levels/wiping/C_WindowMananger.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Time.h"
#include "shell/C_Arrows.h"
#include "shell/C_BorderAuto.h"
#include "shell/C_GameMananger.h"
#include "shell/C_Level.h"
#include "shell/C_PlayerLevelDone.h"
#include "support/Harness.h"
#include "support/LevelRig.h"
#include "support/SdkFakes.h"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::Vec3;
using testing_support::LevelRig;
using testing_support::LevelSetup;

const char* const kRagSound = "Saund/Room/Window/Reg";
const char* const kFoamSound = "Saund/Room/Window/Washing";
const char* const kSparkleSound = "Saund/OtherSaund/Magic_7";
// The lengths are handed to the rig by SetUp(). The screen shape test builds its rigs without
// them, as it checks no sounds.
const std::map<std::string, double> kClips = {{kRagSound, 0.5},
                                              {kFoamSound, 0.5},
                                              {kSparkleSound, 0.3},
                                              {"Saund/OtherSaund/TakeItems", 0.2},
                                              {"Saund/OtherSaund/ReturnItem", 0.2}};
constexpr int kEnough = 25;  // bubbles the sponge must lay before it hands over

// The two levels do the same with differently named classes and fields. This struct and Mirror
// give them common names, so that one set of typed tests serves both; whatever a test reads from
// one must exist in the other too.
struct Window {
    using Manager = C_WindowMananger;
    using Sponge = C_WashingWindow;
    using Rag = C_RegWindow;
    using Bubble = C_BubleWindow;
    static constexpr E_Level kLevel = E_Level::window;
    static constexpr const char* kGroup = "Levels/window";
    static constexpr const char* kTile = "House/View/LivingRoom/Window";
    // Compared with the flow's _idRoom and _idLevel after the win.
    static constexpr int kRoom = 1, kTileIndex = 5;
    // Tells whether the rubbing sound falls silent in the frame of the win while the finger is
    // still down. RagLeavesBeforeTheEnd expects silence here, and for the mirror a sound that goes
    // on.
    static constexpr bool kRagStopsItsSound = true;
    // How many entries at the start of mh_mud are dealt to places and grow in. For the window
    // these are all four.
    static constexpr std::size_t kMovingSpots = 4;
    static Sponge* SpongeOf(const Manager& m) { return m.c_washingWindow; }
    static Rag* RagOf(const Manager& m) { return m.c_regWindow; }
    static LevelManager* InFlow(const C_GameMananger& gm) { return gm.c_windowMananger; }
    static GameObject* GroupInFlow(const C_GameMananger& gm) { return gm.mh_windowLevel; }
    // Overloads, because the field that leads back to the manager is not spelled the same in all
    // the classes. The tests call one name and the type of the part picks the right field.
    static GlassReport* ReportOf(const Sponge& s) { return s.c_WindowMananger; }
    static GlassReport* ReportOf(const Rag& r) { return r.c_WindowMananger; }
    static GlassReport* ReportOf(const Bubble& b) { return b.c_windowMananger; }
};

// Must offer the same names as Window. The numbers that differ are real differences in behaviour,
// which the tests take into account.
struct Mirror {
    using Manager = C_MirrorMananger;
    using Sponge = C_WashingMirror;
    using Rag = C_RegMirror;
    using Bubble = C_BubleMirror;
    static constexpr E_Level kLevel = E_Level::mirror;
    static constexpr const char* kGroup = "Levels/mirror";
    static constexpr const char* kTile = "House/View/Bedroom/Mirror";
    static constexpr int kRoom = 3, kTileIndex = 14;
    static constexpr bool kRagStopsItsSound = false;
    // One fewer than the four spots: the last entry of mh_mud is the smear, which is neither moved
    // nor scaled.
    static constexpr std::size_t kMovingSpots = 3;
    static Sponge* SpongeOf(const Manager& m) { return m.c_washingMirror; }
    static Rag* RagOf(const Manager& m) { return m.c_regMirror; }
    static LevelManager* InFlow(const C_GameMananger& gm) { return gm.c_mirrorMananger; }
    static GameObject* GroupInFlow(const C_GameMananger& gm) { return gm.mh_mirrorLevel; }
    static GlassReport* ReportOf(const Sponge& s) { return s.c_mirrorMananger; }
    static GlassReport* ReportOf(const Rag& r) { return r.c_mirrorMananger; }
    static GlassReport* ReportOf(const Bubble& b) { return b.c_wirrorManager; }
};

// World corners (x min, y min, x max, y max) of an object's shape.
struct Box {
    // The z pair matters as much as the others: probes run towards greater z, so z0 is the side
    // they meet first and z1 the far side.
    float x0, y0, x1, y1, z0, z1;
};
// Carries all eight corners into the world, so the result also holds for a turned or scaled
// object. It does not ask whether the shape is enabled.
Box WorldBox(const GameObject& o) {
    const auto* shape = o.GetComponent<BoxCollider>();
    // Starts inside out, with each minimum above its maximum, so that the first corner replaces
    // all six values. An object without a shape keeps these values and so matches no real place.
    Box b{1e9f, 1e9f, -1e9f, -1e9f, 1e9f, -1e9f};
    if (!shape) return b;
    // The size is the full extent, so half of it goes to either side of the centre: a width of 0.4
    // gives corners at -0.2 and 0.2.
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f})
            for (float sz : {-0.5f, 0.5f}) {
                Vec3 p = o.transform.TransformPoint(shape->center + Vec3{shape->size.x * sx, shape->size.y * sy, shape->size.z * sz});
                b.x0 = std::min(b.x0, p.x), b.x1 = std::max(b.x1, p.x);
                b.y0 = std::min(b.y0, p.y), b.y1 = std::max(b.y1, p.y);
                b.z0 = std::min(b.z0, p.z), b.z1 = std::max(b.z1, p.z);
            }
    return b;
}

// An object without a shape counts as off. Whether the object itself is active is not looked at.
bool ShapeOn(const GameObject& o) {
    const auto* shape = o.GetComponent<BoxCollider>();
    return shape && shape->enabled();
}

// The tag of the first shape a probe into the picture meets at (x, y), or "" for none.
std::string FirstTagAt(Vec3 at) {
    engine::RaycastHit hit;
    // Starts at z = -6 and reaches 20 units on, to z = 14. Shapes outside that range are not
    // found.
    if (!engine::Physics::Raycast({at.x, at.y, -6}, {0, 0, 1}, hit, 20)) return "";
    return hit.tag();
}

// As a template over the level struct, this makes its members dependent names, which is why the
// typed tests reach them through this->.
template <class G>
class GlassLevel : public ::testing::Test {
protected:
    using Manager = typename G::Manager;
    using Sponge = typename G::Sponge;
    using Rag = typename G::Rag;
    using Bubble = typename G::Bubble;

    void SetUp() override { Use(LevelSetup().Seed(3).Clips(kClips)); }

    // The shell's class-wide instances belong to one game scene at a time: the old rig goes first.
    void Use(LevelSetup setup) {
        rig_.reset();
        rig_ = std::make_unique<LevelRig>(std::move(setup));
        ASSERT_TRUE(rig_->Loaded());
        gm_ = rig_->gm();
        level_ = rig_->Manager<Manager>(G::kGroup);
        ASSERT_TRUE(level_);
        sponge_ = G::SpongeOf(*level_);
        rag_ = G::RagOf(*level_);
        ASSERT_TRUE(sponge_ && rag_);
        // The mirror's smear is reached by its index 3, and the screen checks go through all the
        // spots, so exactly four are required.
        ASSERT_EQ(level_->mh_mud.size(), 4u);
    }

    // Into the level up to the frame in which its start ran.
    void EnterUntilStart() {
        // Stops much earlier than Enter(): the dirt is still small and the level may still be
        // loading. Tests that use it and then want to play have to wait for the rest themselves.
        C_GameMananger::f_ChoiseLevel(G::kLevel);
        ASSERT_TRUE(rig_->StepUntil([&] { return level_->IsRunning("IEStartGame"); }, 20)) << "the level never started";
    }
    // Into the level until the sponge waits to be taken.
    void Enter() {
        ASSERT_TRUE(rig_->Enter(G::kLevel));
        ASSERT_TRUE(rig_->StepUntil([&] { return sponge_->_activ && !level_->IsRunning("IEStartGame"); }, 5));
    }

    // Leaves out dirt that is switched off, so after the hand-over to the rag the result is empty
    // and Foam() fails at its first check.
    std::vector<Vec3> DirtCentres() const {
        std::vector<Vec3> at;
        for (const GameObject* spot : level_->mh_mud)
            if (spot->ActiveInHierarchy()) at.push_back(spot->transform.Position());
        return at;
    }

    // Takes the sponge and rubs it `contacts` frames over the dirt, round the spots in turn,
    // then lets it go.
    void Foam(int contacts) {
        const std::vector<Vec3> spots = DirtCentres();
        ASSERT_FALSE(spots.empty());
        rig_->Press(sponge_->transform().Position());
        for (int k = 0; k < contacts; ++k) {
            // Turning by 2.4 radians from frame to frame keeps the finger moving and spreads the
            // foam round each centre: contact 0 is at (0.07, 0) from the first spot, contact 1 at
            // about (-0.052, 0.041) from the second. Thirty contacts over four spots give 8, 8, 7
            // and 7.
            const float a = 2.4f * static_cast<float>(k);
            rig_->MoveTo(spots[static_cast<std::size_t>(k) % spots.size()] + Vec3{0.07f * std::cos(a), 0.06f * std::sin(a), 0});
        }
        // The sponge decides on release: with 25 bubbles or more it runs IEDoneWork and makes way
        // for the rag, with fewer it runs IEReturn and can be taken again.
        rig_->Release();
    }

    // Foam enough, let go, and wait until the rag waits to be taken.
    void FoamAndHandOver(int contacts = 30) {
        // The default of 30 is five more than the sponge needs, so the hand-over does not hang on
        // the very last contact.
        Foam(contacts);
        ASSERT_TRUE(rig_->StepUntil([&] { return rag_->_activ && !rag_->IsRunning("IEActivGame"); }, 5)) << "no hand-over";
    }

    // Both conditions are needed. A parked bubble has its shape on but lies off the screen, and a
    // wiped one has its shape off, so what passes both is foam still waiting for the rag.
    std::vector<const Bubble*> Laid() const {
        std::vector<const Bubble*> laid;
        for (const Bubble* b : sponge_->c_buble)
            if (ShapeOn(b->gameObject()) && OnScreen(b->transform().Position())) laid.push_back(b);
        return laid;
    }
    bool OnScreen(Vec3 at) const {
        // The lower limits belong to the screen and the upper ones do not: on a 1280 wide screen,
        // x from 0 to just below 1280 counts.
        engine::Vec2 px = engine::Camera::Main()->WorldToScreenPoint(at);
        return px.x >= 0 && px.y >= 0 && px.x < static_cast<float>(rig_->engine().ScreenWidth()) &&
               px.y < static_cast<float>(rig_->engine().ScreenHeight());
    }

    // Takes the rag and rubs each laid bubble in turn until none is left; `everyFrame` runs
    // after each frame of rubbing.
    void Wipe(const std::function<void()>& everyFrame = {}) {
        rig_->Press(rag_->transform().Position());
        // The list is built anew for each frame, because the rag may have finished a bubble in
        // passing. Running out of the 3000 frames is not reported here, so callers check the count
        // themselves.
        for (int frame = 0; frame < 3000; ++frame) {
            std::vector<const Bubble*> laid = Laid();
            if (laid.empty()) break;
            rig_->MoveTo(laid.front()->transform().Position());
            if (everyFrame) everyFrame();
        }
        rig_->Release();
    }

    bool LongSoundPlaying() const { return rig_->Find("Sound/LevelLong")->GetComponent<engine::AudioSource>()->isPlaying(); }
    // One arrow is moved from tool to tool, so its parent tells which tool the hint is shown for.
    GameObject* ArrowParent() const { return C_Arrows::mc_this->mh_arrow.front()->Parent(); }
    float CelebrationX() const { return C_PlayerLevelDone::mc_thic->transform().localPosition.x; }

    std::unique_ptr<LevelRig> rig_;
    C_GameMananger* gm_ = nullptr;
    Manager* level_ = nullptr;
    Sponge* sponge_ = nullptr;
    Rag* rag_ = nullptr;
};

// ctest names typed cases by their index only: <0> is the window, <1> the mirror.
using Levels = ::testing::Types<Window, Mirror>;
TYPED_TEST_SUITE(GlassLevel, Levels);

// Looks at the scene before the level is entered, so positions here are the parked ones. What the
// foam and wiping tests assume about depth and shapes is checked at this point.
TYPED_TEST(GlassLevel, TheSceneHoldsWhatTheLevelNeeds) {
    using G = TypeParam;
    auto* level = this->level_;
    EXPECT_EQ(G::InFlow(*this->gm_), level);
    EXPECT_EQ(G::GroupInFlow(*this->gm_), &level->gameObject());
    ASSERT_TRUE(level->c_remuveHauseLevel);
    EXPECT_EQ(&level->c_remuveHauseLevel->gameObject(), this->rig_->Find(G::kTile));
    EXPECT_EQ(level->c_remuveHauseLevel->e_level, G::kLevel);

    // Becomes the far side of the deepest dirt. The bubbles further down are compared with it, so
    // this loop has to come first.
    float dirtBack = -1e9f;
    for (const GameObject* spot : level->mh_mud) {
        ASSERT_TRUE(spot);
        SCOPED_TRACE(spot->name);
        EXPECT_EQ(spot->tag, "Mud");
        EXPECT_TRUE(ShapeOn(*spot));
        EXPECT_TRUE(spot->GetComponent<engine::SpriteRenderer>()) << "dirt without a picture";
        dirtBack = std::max(dirtBack, WorldBox(*spot).z1);
    }
    EXPECT_GE(level->_mudPos.size(), G::kMovingSpots);
    std::set<std::pair<float, float>> places;
    // Depth is left out, so two places that differ in nothing but z count as the same; on the
    // screen they would cover each other.
    for (Vec3 p : level->_mudPos) places.insert({p.x, p.y});
    EXPECT_EQ(places.size(), level->_mudPos.size()) << "two candidate places are the same";
    EXPECT_GT(level->ac_scaleMud.Length(), 1);
    EXPECT_NEAR(level->ac_scaleMud.Evaluate(1), 1, 1e-4);

    auto* sponge = this->sponge_;
    auto* rag = this->rag_;
    EXPECT_EQ(G::ReportOf(*sponge), static_cast<GlassReport*>(level));
    EXPECT_EQ(G::ReportOf(*rag), static_cast<GlassReport*>(level));
    EXPECT_TRUE(sponge->mh_ray && rag->mh_ray);
    const GameObject* spray = sponge->mh_particle;
    ASSERT_TRUE(spray);
    EXPECT_FALSE(spray->GetComponent<BoxCollider>()) << "the spray would block the probe";
    // Both tools are handled as plain components, so that one loop can check them although their
    // classes are not related by name. Which nozzle belongs to the turn is then found by comparing
    // pointers.
    for (auto* tool : {static_cast<engine::Component*>(sponge), static_cast<engine::Component*>(rag)}) {
        SCOPED_TRACE(tool->name());
        ASSERT_TRUE(ShapeOn(tool->gameObject()));
        // The probe starts inside the tool's own shape, so the tool never rubs itself.
        Box box = WorldBox(tool->gameObject());
        Vec3 tip = (tool == sponge ? sponge->mh_ray : rag->mh_ray)->transform.Position();
        EXPECT_TRUE(tip.x > box.x0 && tip.x < box.x1 && tip.y > box.y0 && tip.y < box.y1 && tip.z > box.z0 && tip.z < box.z1);
    }

    // The count does not grow past the size of the pool, as APoolOf25CountsExactly25EachOnce
    // shows. With fewer than 25 bubbles the sponge could therefore never hand over.
    ASSERT_GE(sponge->c_buble.size(), static_cast<std::size_t>(kEnough));
    // Plain addresses let the same set type serve both bubble classes. A bubble listed twice would
    // be laid twice and wiped once, and the count could not reach 0.
    std::set<const void*> distinct(sponge->c_buble.begin(), sponge->c_buble.end());
    EXPECT_EQ(distinct.size(), sponge->c_buble.size());
    for (const auto* bubble : sponge->c_buble) {
        ASSERT_TRUE(bubble);
        SCOPED_TRACE(bubble->name());
        EXPECT_EQ(bubble->gameObject().tag, "Buble");
        EXPECT_EQ(G::ReportOf(*bubble), static_cast<GlassReport*>(level));
        ASSERT_TRUE(bubble->mh_buble && bubble->mh_spriteRenderer);
        EXPECT_GE(bubble->ms_sprite.size(), 2u);
        Box box = WorldBox(bubble->gameObject());
        // The sponge's probe meets the dirt before any foam, and a laid bubble's picture is
        // drawn over the dirt.
        EXPECT_GT(box.z0, dirtBack) << "a bubble's shape lies in front of the dirt";
        // Shape and picture lie at different depths on purpose: the shape behind the dirt for the
        // probe, the picture in front of it for the eye.
        EXPECT_LT(bubble->mh_buble->transform.Position().z, dirtBack);
        // Parked off the screen, out of the rag's reach.
        EXPECT_FALSE(this->OnScreen({box.x0, box.y0, 0}) || this->OnScreen({box.x1, box.y1, 0}));
    }
}

TYPED_TEST(GlassLevel, NothingPressableUnderTheBannerAtEveryShape) {
    struct Size {
        int w, h;
    };
    for (Size size : {Size{1280, 720}, Size{1024, 768}, Size{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        // Builds a new game scene and sets level_, sponge_ and rag_ anew. References to the old
        // rig would dangle, so `rig` is taken after this call.
        this->Use(LevelSetup().Seed(4).Screen(size.w, size.h));
        LevelRig& rig = *this->rig_;
        ASSERT_TRUE(rig.Enter(TypeParam::kLevel));
        ASSERT_TRUE(rig.StepUntil([&] { return this->sponge_->_activ; }, 5));
        const engine::Camera* cam = engine::Camera::Main();
        // The banner is taken as the lowest tenth of the screen: 72 of 720 pixels, or 108 of 1080.
        // The line is turned into world units, because the shapes are measured in them.
        const float bannerTop = cam->ScreenToWorldPoint({0, 0.1f * static_cast<float>(size.h)}).y;
        const float left = cam->ScreenToWorldPoint({0, 0}).x;
        const float right = cam->ScreenToWorldPoint({static_cast<float>(size.w), 0}).x;
        const float top = cam->ScreenToWorldPoint({0, static_cast<float>(size.h)}).y;
        // Compares the whole shape with the four limits, not just its centre, so a tool that is
        // partly hidden fails as well.
        auto expectPressable = [&](const GameObject& o, const std::string& what) {
            Box b = WorldBox(o);
            EXPECT_GT(b.y0, bannerTop) << what << " reaches under the banner";
            EXPECT_LT(b.y1, top) << what;
            EXPECT_GT(b.x0, left) << what << " is cut by the left edge";
            EXPECT_LT(b.x1, right) << what << " is cut by the right edge";
        };
        // Checked before the hand-over, while the rag should still be outside; further down the
        // same rag must be wholly visible.
        EXPECT_GT(WorldBox(this->rag_->gameObject()).x0, right) << "the parked rag shows";
        expectPressable(this->sponge_->gameObject(), "the waiting sponge");
        // Every spot at every place it may be given.
        for (GameObject* spot : this->level_->mh_mud) {
            // Remembered and set back after the places were tried, so the next spot is checked in
            // an otherwise unchanged level.
            const Vec3 own = spot->transform.localPosition;
            for (Vec3 place : this->level_->_mudPos) {
                spot->transform.localPosition = place;
                expectPressable(*spot, spot->name + " at a candidate place");
            }
            spot->transform.localPosition = own;
        }
        // Brings the rag in directly. The foam phase has no effect on where the rag waits, so it
        // is left out here.
        this->level_->ActivReg();
        ASSERT_TRUE(rig.StepUntil([&] { return this->rag_->_activ && !this->rag_->IsRunning("IEActivGame"); }, 3));
        expectPressable(this->rag_->gameObject(), "the waiting rag");
    }
}

TYPED_TEST(GlassLevel, DirtGrowsInAtShuffledPlacesWhileTheSpongeComes) {
    this->EnterUntilStart();
    auto* level = this->level_;
    // Taken in the first frame in which the start is seen running; the duration below is measured
    // from here.
    const double started = engine::Time::Now();
    std::set<std::pair<float, float>> taken;
    // Goes up to the moving spots only. The mirror's fourth entry keeps its size and place, and
    // would fail the checks for small size and candidate place.
    for (std::size_t i = 0; i < TypeParam::kMovingSpots; ++i) {
        const GameObject* spot = level->mh_mud[i];
        EXPECT_TRUE(spot->ActiveSelf());
        EXPECT_LT(spot->transform.localScale.x, 0.1f) << spot->name << " did not start small";
        Vec3 p = spot->transform.localPosition;
        EXPECT_TRUE(std::any_of(level->_mudPos.begin(), level->_mudPos.end(), [&](Vec3 c) { return c == p; }))
            << spot->name << " is not at a candidate place";
        // Collects the places in use; the size check after the loop then shows whether one was
        // given out twice.
        taken.insert({p.x, p.y});
    }
    EXPECT_EQ(taken.size(), TypeParam::kMovingSpots) << "two spots share a place";
    EXPECT_FALSE(this->rag_->_activ);
    ASSERT_TRUE(this->rig_->StepUntil([&] { return !level->IsRunning("IEStartGame"); }, 3));
    EXPECT_NEAR(engine::Time::Now() - started, 1.25, 0.05);
    for (std::size_t i = 0; i < TypeParam::kMovingSpots; ++i) EXPECT_NEAR(level->mh_mud[i]->transform.localScale.x, 1, 1e-3);
}

TYPED_TEST(GlassLevel, FoamThenHandOverThenWipeToTheWin) {
    this->Enter();
    auto* level = this->level_;
    auto* sponge = this->sponge_;
    auto* rag = this->rag_;
    EXPECT_EQ(this->ArrowParent(), &sponge->gameObject()) << "no hint over the sponge";
    // Remembered to show that the rag does not stir while the sponge is still on its way out.
    const Vec3 ragParked = rag->transform().localPosition;

    this->Foam(30);
    // Each frame over the dirt lays one bubble, and counting does not stop at 25: as long as the
    // finger stays down, more foam is laid and has to be wiped later.
    EXPECT_EQ(sponge->_count, 30);
    EXPECT_FALSE(sponge->_activ);
    EXPECT_TRUE(sponge->IsRunning("IEDoneWork"));
    EXPECT_FALSE(this->LongSoundPlaying()) << "the foaming sound goes on after the let-go";
    EXPECT_EQ(this->rig_->Plays(kSparkleSound), 1) << "the sponge sparkles once at 25";
    std::vector<const typename TestFixture::Bubble*> laid = this->Laid();
    ASSERT_FALSE(laid.empty());
    // While the dirt is on, a probe over the foam meets the dirt.
    const Vec3 someFoam = laid.front()->transform().Position();
    EXPECT_EQ(FirstTagAt(someFoam), "Mud");
    for (const GameObject* spot : level->mh_mud) EXPECT_TRUE(spot->ActiveSelf()) << "dirt off before the sponge left";
    EXPECT_EQ(rag->transform().localPosition, ragParked);

    // The sponge flies home and slides out (about a second); then the dirt goes and the rag comes.
    ASSERT_TRUE(this->rig_->StepUntil([&] { return !sponge->IsRunning("IEDoneWork"); }, 2));
    // The dirt may not go earlier than this. It is what the sponge rubs on, and it also shields
    // the foam from being reached too soon.
    for (const GameObject* spot : level->mh_mud) EXPECT_FALSE(spot->ActiveSelf()) << spot->name;
    // The number of bubbles laid passes from the sponge to the manager at this moment and becomes
    // the number still to be wiped. Until then the manager's count is 0.
    EXPECT_EQ(level->_count, sponge->_count);
    EXPECT_EQ(FirstTagAt(someFoam), "Buble") << "the rag could not reach the foam";
    ASSERT_TRUE(this->rig_->StepUntil([&] { return rag->_activ; }, 2));
    EXPECT_EQ(this->ArrowParent(), &rag->gameObject()) << "no hint over the rag";

    const int laidCount = level->_count;
    this->Wipe();
    // Starting from the number laid, 0 means that each bubble was reported exactly once; a missed
    // or doubled report would end on another value.
    EXPECT_EQ(level->_count, 0);
    EXPECT_TRUE(level->IsRunning("IEDone"));
    EXPECT_FALSE(rag->_activ);
    EXPECT_TRUE(rag->IsRunning("IEDoneWork"));
    EXPECT_GT(laidCount, 0);
    ASSERT_TRUE(this->rig_->StepUntil([&] { return this->gm_->e_level == E_Level::hause; }, 30)) << "never won";
    EXPECT_EQ(this->gm_->_countWinLevel, 1);
    EXPECT_EQ(this->gm_->_idRoom, TypeParam::kRoom);
    EXPECT_EQ(this->gm_->_idLevel, TypeParam::kTileIndex);
    EXPECT_EQ(this->gm_->m_remuveLevel, level->c_remuveHauseLevel);
}

TYPED_TEST(GlassLevel, LetGoAt24KeepsTheFoamPhaseAndTheDirt) {
    this->Enter();
    auto* sponge = this->sponge_;
    // 24 contacts, one short of the limit, so the release must send the sponge home for another
    // go.
    this->Foam(kEnough - 1);
    EXPECT_EQ(sponge->_count, kEnough - 1);
    EXPECT_TRUE(sponge->IsRunning("IEReturn"));
    ASSERT_TRUE(this->rig_->StepUntil([&] { return sponge->_activ; }, 2)) << "the sponge cannot be taken again";
    // Two further seconds, so that a hand-over that comes late would still be noticed by the
    // checks below.
    this->rig_->StepSeconds(2);
    for (const GameObject* spot : this->level_->mh_mud) EXPECT_TRUE(spot->ActiveSelf()) << spot->name;
    EXPECT_FALSE(this->rag_->_activ);
    EXPECT_FALSE(this->rag_->IsRunning("IEActivGame"));
    EXPECT_EQ(this->level_->_count, 0);

    this->Foam(1);  // the 25th
    // The 24 bubbles from before the let-go still count, so a single further contact is enough.
    EXPECT_TRUE(sponge->IsRunning("IEDoneWork"));
    ASSERT_TRUE(this->rig_->StepUntil([&] { return this->rag_->_activ; }, 3));
    EXPECT_EQ(this->level_->_count, kEnough);
}

// A pool of exactly 25 used round-robin: however long the foaming, 25 bubbles are laid, and
// the rag phase counts exactly those, each once.
TYPED_TEST(GlassLevel, APoolOf25CountsExactly25EachOnce) {
    // Shortens the list of pointers; the bubbles left out stay parked in the scene. It has to
    // happen before the level is entered, so that the whole visit works with 25.
    this->sponge_->c_buble.resize(kEnough);
    this->Enter();
    this->FoamAndHandOver(40);
    EXPECT_EQ(this->sponge_->_count, kEnough);
    // The sparkle comes whenever the count stands at 25 after a contact. That is so at contact 25
    // and at the 15 after it, which reuse bubbles: 40 - 25 + 1 = 16.
    EXPECT_EQ(this->rig_->Plays(kSparkleSound), 40 - kEnough + 1) << "the full pool sparkles on every later frame";
    // Taken before the wiping and kept, since a wiped bubble no longer appears in a new list. The
    // number wiped is worked out from this one.
    const std::vector<const typename TestFixture::Bubble*> laid = this->Laid();
    EXPECT_EQ(laid.size(), static_cast<std::size_t>(kEnough));
    ASSERT_EQ(this->level_->_count, kEnough);

    long worst = 0;
    // After each frame the count must be 25 minus the bubbles whose shape is off. With three wiped
    // that is 22; a bubble counted twice would give 21 and raise `worst` to 1. Keeping the largest
    // gap also catches an error that evens out later.
    this->Wipe([&] {
        const long wiped = std::count_if(laid.begin(), laid.end(), [](const auto* b) { return !ShapeOn(b->gameObject()); });
        worst = std::max(worst, std::labs(this->level_->_count - (kEnough - wiped)));
    });
    EXPECT_EQ(worst, 0) << "a bubble was counted other than once";
    EXPECT_EQ(this->level_->_count, 0);
    ASSERT_TRUE(this->rig_->StepUntil([&] { return this->gm_->e_level == E_Level::hause; }, 30));
    EXPECT_EQ(this->gm_->_countWinLevel, 1);
}

TYPED_TEST(GlassLevel, RagLeavesBeforeTheEnd) {
    this->Enter();
    this->FoamAndHandOver();
    auto* level = this->level_;
    // Wipe all but one, then the last one with the finger kept down.
    this->rig_->Press(this->rag_->transform().Position());
    while (this->Laid().size() > 1) this->rig_->MoveTo(this->Laid().front()->transform().Position());
    // The pointer is kept because the list will be empty as soon as this bubble is done, while the
    // finger must stay where it is.
    const auto* last = this->Laid().front();
    while (level->_count > 0) {
        this->rig_->MoveTo(last->transform().Position());
        // The frame that wipes the last bubble is exempt, because the window's rag may already be
        // silent in it.
        ASSERT_TRUE(this->LongSoundPlaying() || level->_count == 0) << "rubbing without its sound";
    }
    const double doneAt = engine::Time::Now();
    EXPECT_TRUE(level->IsRunning("IEDone"));
    // The finger is still down, so this shows what the win itself does to the sound: the window's
    // rag stops it, the mirror's lets it run on.
    EXPECT_EQ(this->LongSoundPlaying(), !TypeParam::kRagStopsItsSound);
    const float resting = this->CelebrationX();
    ASSERT_TRUE(this->rig_->StepUntil([&] { return this->CelebrationX() != resting; }, 3)) << "no celebration";
    // The pause between the last bubble and the celebration is one second, with about two frames
    // of 1/60 s as tolerance.
    EXPECT_NEAR(engine::Time::Now() - doneAt, 1.0, 0.03);
    // The rag has to be gone when the celebration starts although the finger was never lifted, so
    // leaving may not depend on the release.
    EXPECT_GT(WorldBox(this->rag_->gameObject()).x0,
              engine::Camera::Main()->ScreenToWorldPoint({static_cast<float>(this->rig_->engine().ScreenWidth()), 0}).x)
        << "the rag is still on the screen";
    EXPECT_EQ(this->gm_->_countWinLevel, 0) << "the win came before the celebration";
    this->rig_->Release();
    ASSERT_TRUE(this->rig_->StepUntil([&] { return this->gm_->e_level == E_Level::hause && !this->rig_->Switching(); }, 30));
    EXPECT_EQ(this->gm_->_countWinLevel, 1);
    // By now both levels must be silent, also the mirror, whose sound was still running at the
    // win.
    EXPECT_FALSE(this->LongSoundPlaying()) << "the rub plays on in the house";
}

TYPED_TEST(GlassLevel, OnlyTheCountReachingExactlyZeroEndsTheLevel) {
    this->Enter();
    testing_support::ExpectOnlyExactlyZeroEnds(*this->level_);
}

TYPED_TEST(GlassLevel, EveryEntryStartsTheLevelAfresh) {
    this->Enter();
    this->FoamAndHandOver();
    this->rig_->Press(this->rag_->transform().Position());
    // Always rubs the first bubble still laid, so some are finished and others are not when the
    // level is left.
    for (int i = 0; i < 40; ++i) this->rig_->MoveTo(this->Laid().front()->transform().Position());
    this->rig_->Release();
    // Without a single wiped bubble there would be little to reset, and the checks after the
    // second entry would prove nothing.
    ASSERT_LT(this->level_->_count, this->sponge_->_count) << "nothing was wiped";
    ASSERT_TRUE(this->rig_->Leave());

    this->EnterUntilStart();
    auto* level = this->level_;
    EXPECT_EQ(level->_count, 0);
    EXPECT_EQ(this->sponge_->_count, 0);
    EXPECT_FALSE(this->rag_->_activ);
    EXPECT_GT(WorldBox(this->rag_->gameObject()).x0, 1.8f) << "the rag did not park";
    for (const GameObject* spot : level->mh_mud) EXPECT_TRUE(spot->ActiveSelf()) << spot->name;
    // l_pos holds the places not yet given out. Each spot dealt takes one away, which is why two
    // spots cannot share a place.
    EXPECT_EQ(level->l_pos.size(), level->_mudPos.size() - TypeParam::kMovingSpots);
    for (const auto* bubble : this->sponge_->c_buble) {
        SCOPED_TRACE(bubble->name());
        // Back at the local origin a bubble is parked again. Its shape and picture must be on as
        // well, or it could not be laid and wiped in this visit.
        EXPECT_EQ(bubble->transform().localPosition, Vec3{});
        EXPECT_TRUE(ShapeOn(bubble->gameObject()));
        EXPECT_TRUE(bubble->mh_buble->ActiveSelf());
        EXPECT_FALSE(bubble->IsRunning("IEWorkBuble"));
    }
    // EnterUntilStart() returned while the level was still loading. Playing has to wait until that
    // is over and the sponge can be taken.
    ASSERT_TRUE(this->rig_->StepUntil([&] { return !this->gm_->IsRunning("IELoadLevel"); }, 20));
    ASSERT_TRUE(this->rig_->StepUntil([&] { return this->sponge_->_activ; }, 3));
    this->FoamAndHandOver();
    this->Wipe();
    ASSERT_TRUE(this->rig_->StepUntil([&] { return this->gm_->e_level == E_Level::hause; }, 30));
    // One win, although the level was entered twice, because the first visit was left before its
    // end.
    EXPECT_EQ(this->gm_->_countWinLevel, 1);
}

TYPED_TEST(GlassLevel, TheScriptedPlayerWinsThroughTheFingerAlone) {
    this->Enter();
    ASSERT_TRUE(this->rig_->RunStrategy(TypeParam::kLevel, 3000)) << this->level_->_count << " bubbles left";
    // A count below zero would mean that the script got some bubble counted more than once.
    EXPECT_GE(this->level_->_count, 0);
    EXPECT_TRUE(this->rig_->StepUntil([&] { return this->gm_->_countWinLevel == 1; }, 30));
}

// ---- the mirror's smear ----

TEST(MirrorLevel, TheSmearGoesWithTheDirtButNeverMovesOrGrows) {
    LevelRig rig(LevelSetup().Seed(11));
    ASSERT_TRUE(rig.Loaded());
    auto* level = rig.Manager<C_MirrorMananger>("Levels/mirror");
    ASSERT_TRUE(level && level->mh_mud.size() == 4u);
    // The last entry of mh_mud, just past the three that are dealt and scaled.
    GameObject* smear = level->mh_mud[3];
    // Place and size are read before the first entry and compared exactly, since nothing may write
    // to them, not even a value that rounds to the same.
    const Vec3 place = smear->transform.localPosition;
    const Vec3 size = smear->transform.localScale;
    auto unchanged = [&] {
        EXPECT_EQ(smear->transform.localPosition, place);
        EXPECT_EQ(smear->transform.localScale, size);
    };
    // The second round shows that leaving and starting again does not change the smear either and
    // that it comes back after being switched off.
    for (int entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry);
        C_GameMananger::f_ChoiseLevel(E_Level::mirror);
        ASSERT_TRUE(rig.StepUntil([&] { return level->IsRunning("IEStartGame"); }, 20));
        EXPECT_TRUE(smear->ActiveSelf());
        // Checked in each frame of the start, because a smear that grew and ended at its old size
        // would pass a check made at the end.
        while (level->IsRunning("IEStartGame")) {
            unchanged();
            rig.Step();
        }
        unchanged();
        ASSERT_TRUE(rig.StepUntil([&] { return !rig.gm()->IsRunning("IELoadLevel"); }, 20));
        // Called directly, without foaming, because it is the step that switches the dirt off.
        level->ActivReg();
        EXPECT_FALSE(smear->ActiveSelf());
        unchanged();
        ASSERT_TRUE(rig.Leave());
    }
}

TEST(MirrorLevel, TheToolsWaitAtTheScreensRightEdge) {
    // At 2400 by 1080 the right edge lies much farther out than on a 16:9 screen, so tools that
    // did not move with it would be left standing well inside.
    LevelRig rig(LevelSetup().Seed(2).Screen(2400, 1080));
    ASSERT_TRUE(rig.Loaded());
    auto* level = rig.Manager<C_MirrorMananger>("Levels/mirror");
    ASSERT_TRUE(level && level->c_borderAuto);
    EXPECT_EQ(level->c_borderAuto->me_position, ScreenAnchor::middleRight);
    // As children of the edge holder the tools move along when it is set to the edge; their own
    // local positions need no change for a new screen shape.
    EXPECT_EQ(level->c_washingMirror->gameObject().Parent(), &level->c_borderAuto->gameObject());
    EXPECT_EQ(level->c_regMirror->gameObject().Parent(), &level->c_borderAuto->gameObject());
    ASSERT_TRUE(rig.Enter(E_Level::mirror));
    const float right = engine::Camera::Main()->ScreenToWorldPoint({2400, 0}).x;
    EXPECT_NEAR(level->c_borderAuto->transform().Position().x, right, 1e-3);
    EXPECT_LT(right - level->c_washingMirror->transform().Position().x, 0.6f) << "the sponge waits far from the edge";
}

// ---- the managers on scenes of their own ----

// A manager with two spots and one candidate place, and `tools` (JSON fields) as given.
std::string SmallScene(const std::string& type, const std::string& tools) {
    // `tools` is placed straight in front of "mh_mud", so it must be empty or end with a comma.
    // Spot B starts at half size, which later tells a spot that grew to 1 from one left alone.
    return R"({"objects": [{"name": "Level",
      "components": [{"type": ")" + type + R"(", "fields": {)" + tools + R"("mh_mud": ["./A", "./B"],
        "ac_scaleMud": {"keys": [[0, 0], [1, 1]]}, "_mudPos": [[0.5, 0.5, 0]]}}],
      "children": [{"name": "A", "tag": "Mud"}, {"name": "B", "tag": "Mud", "position": [-0.4, 0, 0], "scale": [0.5, 0.5, 1]},
                   {"name": "Edge", "components": [{"type": "C_BorderAuto", "fields": {"me_position": "middleRight"}}]}]}]})";
}

TEST(GlassManagers, BadSceneDataIsReportedByNameAndNothingBreaks) {
    struct Case {
        const char* type;
        const char* tools;
        std::vector<std::string> errors;
        bool bGrows;  // the second spot is one of those that grow in
    };
    // The window deals places to both spots, so one place is too few and is reported. The mirror
    // leaves out its last entry and needs one place for one spot, so it reports nothing about
    // places.
    const Case cases[] = {
        {"C_WindowMananger", "",
         {"C_WindowMananger on Level: c_washingWindow is not set", "C_WindowMananger on Level: c_regWindow is not set",
          "C_WindowMananger on Level: fewer places (_mudPos, 1) than moving dirt spots (mh_mud, 2)"},
         true},
        {"C_MirrorMananger", "",
         {"C_MirrorMananger on Level: c_borderAuto is not set", "C_MirrorMananger on Level: c_washingMirror is not set",
          "C_MirrorMananger on Level: c_regMirror is not set"},
         false},
        {"C_MirrorMananger", R"("c_borderAuto": "./Edge", )",
         {"C_MirrorMananger on Level: c_washingMirror is not set"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.tools);
        testing_support::ResetServicesForTests();
        testing_support::Harness h;
        h.LoadText(SmallScene(c.type, c.tools));
        GameObject* a = h.Find("Level/A");
        GameObject* b = h.Find("Level/B");
        // The cast to the common base lets both managers go through the same steps. It gives null
        // if the object's component is something else, and the next line stops the test then.
        auto* level = dynamic_cast<LevelManager*>(h.Find("Level")->GetComponent<engine::Component>());
        ASSERT_TRUE(level);
        level->StartGame();
        for (const std::string& e : c.errors) EXPECT_TRUE(h.Logged(e)) << e;
        // Not part of the table, because none of the small scenes sets this field and so the
        // message is expected in all the cases.
        EXPECT_TRUE(h.Logged(std::string(c.type) + " on Level: c_remuveHauseLevel is not set"));
        EXPECT_TRUE(a->ActiveSelf() && b->ActiveSelf());
        EXPECT_EQ(a->transform.localPosition, (Vec3{0.5f, 0.5f, 0})) << "the one place went elsewhere";
        // B gets no place in any of the cases: for the window the places have run out, and for the
        // mirror B is the last entry, which is not dealt.
        EXPECT_EQ(b->transform.localPosition, (Vec3{-0.4f, 0, 0})) << "a spot without a place moved";
        h.StepSeconds(2);
        EXPECT_NEAR(a->transform.localScale.x, 1, 1e-4);
        // The window's second spot grows to full size even without a place of its own, while the
        // mirror's last entry keeps its 0.5.
        EXPECT_NEAR(b->transform.localScale.x, c.bGrows ? 1 : 0.5f, 1e-4) << "the last entry's size changed";
        // The manager has both bases. The dynamic_cast crosses from one to the other, which a
        // static_cast between unrelated types could not do.
        auto* report = dynamic_cast<GlassReport*>(level);
        report->ActivReg();
        EXPECT_FALSE(a->ActiveSelf() || b->ActiveSelf());
        // There was no foam, so the count is already 0 and this report takes it to -1. The level
        // ends when a report brings the count to exactly zero, not whenever it is zero or less.
        report->AddCount();
        h.StepSeconds(1.5);
        EXPECT_FALSE(level->IsRunning("IEDone")) << "a count below zero ended the level";
    }
}

}  // namespace
