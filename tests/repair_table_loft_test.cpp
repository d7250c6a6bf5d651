// The loft table level: its manager, lid and tools on a small scene of three tools, played
// through the pointer; and the shipped level inside the game scene, entered through the game
// flow, played by pointer to its win, entered again and won by its scripted player.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "levels/repair/C_Cap.h"
#include "levels/repair/C_InstrumentMover.h"
#include "levels/repair/C_TableLoftMananger.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Random.h"
#include "platform/engine/Render.h"
#include "platform/engine/Time.h"
#include "shell/C_Arrows.h"
#include "shell/C_BorderAuto.h"
#include "shell/C_GameMananger.h"
#include "shell/C_Level.h"
#include "shell/C_PlayerLevelDone.h"
#include "support/Harness.h"
#include "support/LevelRig.h"
#include "support/PlacingRig.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Log text expected after a correct drop and expected to be absent after a refused one, so it has
// to follow the game's own spelling.
const char* const kAdsLine = "ShowInterstialInGame...........";
const char* const kOpenSound = "Saund/Loft/Table/OpenCap";
const char* const kCloseSound = "Saund/Loft/Table/CloseCap";
const char* const kTakeSound = "Saund/OtherSaund/TakeItems";
const char* const kReturnSound = "Saund/OtherSaund/ReturnItem";
// The small scene's rig counts sounds by number, while the shipped level's rig counts them by clip
// path, so both kinds of key are kept here.
constexpr int kTake = 6;
constexpr int kSparkle = 7;
constexpr int kReturn = 16;
// One run of the hand's curve at a rate of 1.2 per second: 1 / 1.2 is about 0.83 s.
constexpr double kSlideSeconds = 1 / 1.2;
// Opening has two phases, 1 / 1.5 = 0.67 s and 1 / 2.0 = 0.5 s, so about 1.17 s from the press to
// the open lid.
constexpr double kOpenSeconds = 1 / 1.5 + 1 / 2.0;

// Compares axis by axis and strictly, so a difference of exactly eps on one axis already counts as
// apart. Depth is compared too, which matters for tools that change their z while dragged.
bool Near(Vec3 a, Vec3 b, float eps = 1e-3f) {
    return std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps && std::abs(a.z - b.z) < eps;
}

// Projects the point to the screen and casts a ray back through that pixel, as a real press would.
// The answer is therefore what the ray meets, which need not be the object at the given point;
// null means the ray met nothing. A main camera must exist.
GameObject* PressedAt(Vec3 world) {
    engine::Camera* cam = engine::Camera::Main();
    engine::RaycastHit hit;
    return engine::Physics::Raycast(cam->ScreenPointToRay(cam->WorldToScreenPoint(world)), hit) ? hit.object : nullptr;
}

// The lowest world y of an object's box shape.
float Bottom(const GameObject& o) {
    // The object must carry a BoxCollider, because the pointer is used without a check.
    const auto* box = o.GetComponent<engine::BoxCollider>();
    float lowest = 1e9f;
    // The four corners go through the object's transform, so scale and rotation count. An unscaled
    // box 0.3 high, centred at y = -0.4, gives -0.4 - 0.15 = -0.55.
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f})
            lowest = std::min(lowest, o.transform.TransformPoint(box->center + Vec3{box->size.x * sx, box->size.y * sy, 0}).y);
    return lowest;
}

// The offered tool: armed, the only one.
C_InstrumentMover* Offered(const std::vector<C_InstrumentMover*>& tools) {
    // Null entries are skipped because the bad-data cases leave a gap in the list. Null is
    // returned when no tool is armed.
    C_InstrumentMover* found = nullptr;
    for (C_InstrumentMover* t : tools)
        if (t && t->_activ) {
            // A second armed tool is a non-fatal failure: the loop goes on and the last one found
            // is returned.
            EXPECT_EQ(found, nullptr) << "two tools are offered at once";
            found = t;
        }
    return found;
}

// ---- the manager, the lid and the tools on a small scene ----

std::string Place(const std::string& name, float x, const std::string& pos) {
    // One place as scene JSON. The hint object "Ghost" starts inactive, which lets the tests see
    // it light up on a take. `pos` is pasted in as raw JSON, so it must be a complete list of
    // positions.
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + R"(, 0.3, 0],
      "collider": {"size": [0.4, 0.3, 0.05]},
      "components": [{"type": "C_Target", "fields": {"mh_target": "./Ghost", "ms_spriteRenderer": "./Ghost", "pos": )" +
           pos + R"(}}],
      "children": [{"name": "Ghost", "active": false, "components": [{"type": "SpriteRenderer"}]}]})";
}

std::string Tool(const std::string& name) {
    // The tool finds its place by path, through its own name, so Place and Tool have to be given
    // the same name. It has no position of its own and so lies at the origin of "Tools", which is
    // also its mh_parentStart.
    return R"({"name": ")" + name + R"(", "collider": {"size": [0.4, 0.3, 0.1]},
      "components": [{"type": "C_InstrumentMover", "fields": {"c_tableLoftMananger": "../..",
        "c_target": "../../Box/Places/)" + name + R"(", "mh_parentStart": "..", "mh_ray": "./Ray",
        "ac_returnX": {"keys": [[0, 0], [1, 1]]}, "ac_returnY": {"keys": [[0, 0], [1, 1]]}}}],
      "children": [{"name": "Ray"}]})";
}

// Three tools and their places in a box; the place of A holds two stored positions.
std::string SmallLevel(const std::string& managerFields, const std::string& capFields) {
    // World positions follow from the parents: place A stands at x = -0.5 - 0.5 = -1, y = 0.3, and
    // the lid at (-0.5, -0.4). The lid reaches up to y = -0.25 and the places down to y = 0.15, so
    // a press on one cannot land on the other. "Tools" and "Holder" share the depth -0.05, so a
    // tool keeps its depth when it changes parent.
    return R"(
  {"name": "Level", "components": [{"type": "C_TableLoftMananger", "fields": {)" + managerFields + R"(}}],
   "children": [
    {"name": "Box", "position": [-0.5, 0, 1], "children": [
      {"name": "Places", "position": [0, 0, -0.5], "children": [)" +
           Place("A", -0.5f, "[[0, 0, 0.1], [0, -0.05, 0.1]]") + "," + Place("B", 0, "[[0, 0, 0.1]]") + "," +
           Place("C", 0.5f, "[[0, 0, 0.1]]") + R"(]},
      {"name": "Lid", "position": [0, -0.4, -0.6], "collider": {"size": [1.6, 0.3, 0.05]},
       "sprite": "sprites/levels/tableLoft/lid_closed.svg",
       "components": [{"type": "C_Cap", "fields": {)" + capFields + R"(}}]},
      {"name": "ArrowPoint", "position": [0, -0.4, -0.8]}]},
    {"name": "Tools", "position": [0, -3, -0.05], "children": [)" + Tool("A") + "," + Tool("B") + "," + Tool("C") + R"(]},
    {"name": "Edge", "position": [1.7778, 0, 0], "components": [{"type": "C_BorderAuto", "fields": {"me_position": "middleRight"}}],
     "children": [{"name": "Hand", "children": [{"name": "Holder", "position": [0.3, 0, -0.05]}]}]}]}
)";
}

// The curve gives the hand's local x under "Edge". With the holder 0.3 further right, a tool
// starts at 1.7778 + 0.45 + 0.3 = 2.53, beyond the right edge, and stops at 1.7778 - 0.6 + 0.3 =
// 1.48, where its half width of 0.2 still fits. The bad-data cases cut pieces out of this text by
// exact match, so its spacing and commas matter.
const char* const kManager = R"("c_handAnchor": "./Edge", "c_cap": "./Box/Lid",
    "c_instrument": ["./Tools/A", "./Tools/B", "./Tools/C"], "mh_instrumentParent": "./Edge/Hand/Holder",
    "mh_hand": "./Edge/Hand", "ac_handMove": {"keys": [[0, 0.45], [1, -0.6]]})";
// Picture 0 is the closed lid and picture 1 the open one; the tests rely on that order. The curve
// is the lid's height scale, from full height 1 down to 0.05, nearly flat.
const char* const kCap = R"("c_tableLoftMananger": "../..", "mh_arrowParent": "../ArrowPoint", "mh_capSpriteRenderer": ".",
    "ms_capSprite": ["sprites/levels/tableLoft/lid_closed.svg", "sprites/levels/tableLoft/lid_open.svg"],
    "ac_moveCap": {"keys": [[0, 1], [1, 0.05]]})";

// Plays the small scene without any game flow. The rig is built from the JSON before SetUp runs,
// and gtest makes a new fixture for each test, so no state passes from one test to the next.
class TableLoftSmall : public ::testing::Test {
protected:
    void SetUp() override {
        level_ = rig_.Get<C_TableLoftMananger>("Level");
        ASSERT_TRUE(level_ && level_->c_cap && level_->mh_hand);
        lid_ = level_->c_cap;
        for (C_InstrumentMover* t : level_->c_instrument) ASSERT_TRUE(t);
        // Nothing else enters the level in this scene, so the manager is started by hand. A fatal
        // failure above this line keeps the test body from running.
        level_->StartGame();
    }

    Vec3 LidAt() const { return lid_->transform().Position(); }
    Vec3 PlaceOf(const C_InstrumentMover& t) const { return t.c_target->transform().Position(); }
    float HandX() const { return level_->mh_hand->transform.localPosition.x; }
    // The hint arrows show what they point at by their parent, so following the first arrow is
    // enough to tell whether the lid is being offered.
    GameObject* ArrowParent() const { return C_Arrows::mc_this->mh_arrow[0]->Parent(); }
    // The lid refuses presses by switching its collider off, which is separate from its own _activ
    // and _doneWork flags.
    bool LidTakesPresses() const { return lid_->gameObject().GetComponent<engine::BoxCollider>()->enabled(); }

    // Returns as soon as the hand's slide has begun, not when a tool can be dragged; WaitForOffer
    // covers the rest. The ASSERT leaves only this helper, so a failed opening does not stop the
    // calling test by itself.
    void OpenLid() {
        rig_.h->Tap(LidAt());
        ASSERT_TRUE(rig_.h->StepUntil([&] { return level_->IsRunning("IEActivHand"); }, 3)) << "the lid never opened";
    }
    // The tool the hand has brought, once it may be dragged.
    C_InstrumentMover* WaitForOffer() {
        // The lambda stores the tool it finds, so the result is null if three seconds pass without
        // an offer. Callers have to check it before use.
        C_InstrumentMover* offered = nullptr;
        rig_.h->StepUntil([&] { return (offered = Offered(level_->c_instrument)) != nullptr; }, 3);
        return offered;
    }
    // Drops the tool on its own place and waits for its flight to end. The hand may still be
    // sliding out on return, and the result of the drop is not checked here.
    void PutAway(C_InstrumentMover& t) {
        rig_.Drag(&t.gameObject(), PlaceOf(t));
        rig_.h->StepUntil([&] { return !t.IsRunning("IEUsed"); }, 2);
    }

    placing_rig::Rig rig_{SmallLevel(kManager, kCap)};
    C_TableLoftMananger* level_ = nullptr;
    C_Cap* lid_ = nullptr;
};

TEST_F(TableLoftSmall, EveryToolIsBroughtOnceInARandomOrder) {
    // Holds distinct orders only: the same order from two seeds is kept once.
    std::set<std::vector<std::string>> orders;
    for (std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(seed);
        // Seeding comes before StartGame, so all random draws of this round follow from the seed.
        // StartGame also has to bring the lid, tools and count back from the finished round
        // before.
        engine::Random::Seed(seed);
        level_->StartGame();
        ASSERT_EQ(level_->_count, 3);
        OpenLid();
        std::vector<std::string> order;
        for (int i = 0; i < 3; ++i) {
            C_InstrumentMover* t = WaitForOffer();
            ASSERT_TRUE(t);
            EXPECT_EQ(t->gameObject().Parent(), level_->mh_instrumentParent);
            // A tool leaves the waiting list when it is brought, not when it is placed: with the
            // first one offered two are left, then one, then none.
            EXPECT_EQ(level_->l_instrument.size(), static_cast<std::size_t>(2 - i));
            order.push_back(t->name());
            PutAway(*t);
        }
        // A sorted copy shows that each tool came exactly once, while `order` keeps the sequence
        // for the set above.
        std::vector<std::string> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<std::string>{"A", "B", "C"}));
        EXPECT_EQ(level_->_count, 0);
        orders.insert(order);
    }
    // Three tools can come in six orders. At least three of them must turn up over the eight
    // seeds, so a fixed order, or one that merely alternates between two, fails.
    EXPECT_GT(orders.size(), 2u) << "the hand brings the tools in too few orders";
}

TEST_F(TableLoftSmall, ABroughtToolWaitsForTheHandToStop) {
    OpenLid();
    const double slideStart = engine::Time::Now();
    C_InstrumentMover* t = nullptr;
    // The riding tool is found by its parent, because it is not armed yet and Offered would return
    // null.
    for (C_InstrumentMover* c : level_->c_instrument)
        if (c->gameObject().Parent() == level_->mh_instrumentParent) t = c;
    ASSERT_TRUE(t) << "the hand holds no tool";
    EXPECT_GT(t->transform().Position().x, 1.7778f) << "the tool comes into view at once";
    // 0.3 s is well inside the slide of about 0.83 s, so the hand is still moving when the drag
    // below is tried.
    rig_.h->StepSeconds(0.3);
    ASSERT_FALSE(t->_activ);
    const Vec3 riding = t->transform().Position();
    // A drag on an unarmed tool must change nothing: no take sound, no lit place, no new parent,
    // no change in the count. Its x must still fall during the drag, since the hand keeps moving
    // left.
    rig_.Drag(&t->gameObject(), PlaceOf(*t));
    EXPECT_EQ(rig_.Plays(kTake), 0);
    EXPECT_FALSE(t->c_target->mh_target->ActiveSelf()) << "its place lit up";
    EXPECT_LT(t->transform().Position().x, riding.x) << "it stopped riding with the hand";
    EXPECT_EQ(t->gameObject().Parent(), level_->mh_instrumentParent);
    EXPECT_EQ(level_->_count, 3);

    ASSERT_EQ(WaitForOffer(), t);
    EXPECT_NEAR(engine::Time::Now() - slideStart, kSlideSeconds, 0.05);
    EXPECT_NEAR(HandX(), -0.6f, 1e-4);
    // The recorded position and depth must be those of the tool at rest; values taken during the
    // slide would differ from where it is now.
    EXPECT_TRUE(Near(t->_usedPos, t->transform().Position()));
    EXPECT_FLOAT_EQ(t->_zStart, t->transform().Position().z);

    rig_.h->Press(t->transform().Position());
    rig_.h->Step();
    EXPECT_EQ(rig_.Plays(kTake), 1);
    EXPECT_TRUE(t->c_target->mh_target->ActiveSelf()) << "its place does not light up";
    // The finger is at z = 0, but a dragged tool follows only its x and y and is held at z = -2.
    const Vec3 finger{0.2f, 0.6f, 0};
    rig_.h->MoveTo(finger);
    rig_.h->Step();
    EXPECT_TRUE(Near(t->transform().Position(), {finger.x, finger.y, -2}));
    rig_.h->Release();
    rig_.h->Step();
}

TEST_F(TableLoftSmall, AWrongDropFliesBackToTheHand) {
    OpenLid();
    C_InstrumentMover* t = WaitForOffer();
    ASSERT_TRUE(t);
    const Vec3 offered = t->transform().Position();
    C_InstrumentMover* other = nullptr;
    // Whichever other tool is found last will do; what counts is that its place has a different
    // name from the dragged tool's.
    for (C_InstrumentMover* c : level_->c_instrument)
        if (c != t) other = c;
    struct Case {
        const char* name;
        Vec3 to;
    };
    // Both drops happen in the same scene one after the other, so the second also shows that a
    // tool that came back can be taken and refused again.
    for (const Case& c : {Case{"nothing", {-1.4f, 0.8f, 0}}, Case{"another tool's place", PlaceOf(*other)}}) {
        SCOPED_TRACE(c.name);
        // Counted before the drop, so each round checks for exactly one more return sound.
        const int returns = rig_.Plays(kReturn);
        rig_.Drag(&t->gameObject(), c.to);
        // A refused tool is disarmed during its flight and armed again on arrival, so _activ
        // turning true below marks the end of the return.
        EXPECT_FALSE(t->_activ);
        EXPECT_FALSE(t->c_target->mh_target->ActiveSelf());
        EXPECT_EQ(rig_.Plays(kReturn), returns + 1);
        ASSERT_TRUE(rig_.h->StepUntil([&] { return t->_activ; }, 1)) << "it never came back";
        // The drag held the tool at z = -2, so comparing all three axes also shows that its old
        // depth was restored.
        EXPECT_TRUE(Near(t->transform().Position(), offered)) << "not back in the hand at its depth";
        EXPECT_EQ(t->gameObject().Parent(), level_->mh_instrumentParent);
    }
    EXPECT_EQ(level_->_count, 3);
    EXPECT_FALSE(level_->IsRunning("IEDiactivHand")) << "the hand left with the tool refused";
    EXPECT_FALSE(rig_.h->Logged(kAdsLine));
}

TEST_F(TableLoftSmall, APlacedToolStaysAndTheHandLeaves) {
    OpenLid();
    C_InstrumentMover* t = WaitForOffer();
    ASSERT_TRUE(t);
    C_Target& place = *t->c_target;
    // Read before the drop, because a place with two stored positions moves its hint on to the
    // second one when the tool is let go. Read later, it would no longer be the spot where this
    // tool lands.
    const Vec3 landing = place.mh_target->transform.Position();
    // Place A alone has two positions, and which tool comes first depends on the random order, so
    // the check of the moved hint below runs only when A is brought first.
    const bool twoPlaces = place.pos.size() > 1;
    const Vec3 letGo = PlaceOf(*t);
    rig_.Drag(&t->gameObject(), letGo);
    EXPECT_TRUE(rig_.h->Logged(kAdsLine)) << "no in-game interstitial was asked for";
    EXPECT_EQ(rig_.Plays(kSparkle), 1);
    // The sparkle belongs where the tool was let go, at its dragged depth of -2 plus 0.01, and not
    // at the landing spot.
    EXPECT_TRUE(Near(rig_.WorldOf("Effects/Particles/Star0"), {letGo.x, letGo.y, -2 + 0.01f})) << "the sparkle is elsewhere";
    ASSERT_TRUE(t->IsRunning("IEUsed"));
    if (twoPlaces) {
        EXPECT_TRUE(Near(place.mh_target->transform.localPosition, place.pos[1])) << "the hint stayed put";
    }
    ASSERT_TRUE(rig_.h->StepUntil([&] { return level_->IsRunning("IEDiactivHand"); }, 1));
    EXPECT_TRUE(Near(t->transform().Position(), landing));
    // Placing switches the tool's collider off; the shipped level's re-entry test checks that a
    // new start switches it on again.
    EXPECT_FALSE(t->gameObject().GetComponent<engine::BoxCollider>()->enabled())
        << "a tool in the box still takes presses and catches drops beside it";
    EXPECT_EQ(t->gameObject().Parent(), t->mh_parentStart);
    EXPECT_EQ(level_->_count, 2);
    EXPECT_EQ(rig_.Plays(kReturn), 0);

    // The hand slides out to where it started; only then is the next tool taken.
    std::vector<float> out;
    // One sample per step. The limit of 200 ends the loop if the hand never finishes, and the
    // closing checks then fail instead of the test hanging.
    while (level_->IsRunning("IEDiactivHand") && out.size() < 200) {
        EXPECT_FALSE(level_->IsRunning("IEActivHand"));
        out.push_back(HandX());
        rig_.h->Step();
    }
    // More than twenty samples rule out a hand that jumps out in a few steps, which the sorted
    // check alone would let pass.
    ASSERT_GT(out.size(), 20u);
    // Sliding out means local x rising from -0.6 to 0.45, so the samples must never fall.
    EXPECT_TRUE(std::is_sorted(out.begin(), out.end())) << "the hand did not slide steadily out";
    EXPECT_NEAR(out.back(), 0.45f, 0.02f);
    EXPECT_TRUE(level_->IsRunning("IEActivHand"));
    EXPECT_TRUE(Near(t->transform().Position(), landing)) << "the placed tool left with the hand";
    EXPECT_FALSE(t->_activ);
}

TEST_F(TableLoftSmall, LidOpensFirstAndClosesAfterTheLast) {
    // The two flags tell the lid's offers apart: _activ means it waits to be opened, _doneWork
    // that it waits to be closed.
    ASSERT_TRUE(lid_->_activ && !lid_->_doneWork && LidTakesPresses());
    EXPECT_EQ(ArrowParent(), lid_->mh_arrowParent);
    EXPECT_EQ(lid_->mh_capSpriteRenderer->sprite, lid_->ms_capSprite[0]);

    // Opening: the lid squashes down to its hinge, turns to its open picture and rises again.
    const double opened = engine::Time::Now();
    rig_.h->Press(LidAt());
    rig_.h->Step();
    EXPECT_TRUE(lid_->IsRunning("IEOpen"));
    EXPECT_FALSE(lid_->_activ);
    EXPECT_FALSE(LidTakesPresses());
    EXPECT_NE(ArrowParent(), lid_->mh_arrowParent) << "the hint arrows stayed";
    rig_.h->Release();
    float lowest = 1;
    bool turnedAtTheBottom = false;
    while (lid_->IsRunning("IEOpen")) {
        const float height = lid_->transform().localScale.y;
        // The picture is looked at only when a new lowest height is reached. If it had changed on
        // the way down, a later and lower step would already show the open picture and set the
        // flag; a change at the bottom or on the way up leaves it false.
        if (height < lowest) {
            lowest = height;
            turnedAtTheBottom = lid_->mh_capSpriteRenderer->sprite == lid_->ms_capSprite[1];
        }
        rig_.h->Step();
        // Called directly, which goes around the switched-off collider and tests the lid's own
        // guard. A restarted opening would also break the time check below.
        lid_->OnPointerDown();  // a press that got through would open it twice
    }
    EXPECT_NEAR(engine::Time::Now() - opened, kOpenSeconds, 0.06);
    EXPECT_LT(lowest, 0.1f);
    EXPECT_FALSE(turnedAtTheBottom) << "the picture changed before the lid was flat";
    EXPECT_EQ(lid_->mh_capSpriteRenderer->sprite, lid_->ms_capSprite[1]);
    EXPECT_FLOAT_EQ(lid_->transform().localScale.y, 1);
    EXPECT_TRUE(level_->IsRunning("IEActivHand"));

    // While tools remain the lid takes no press.
    for (int i = 0; i < 3; ++i) {
        C_InstrumentMover* t = WaitForOffer();
        ASSERT_TRUE(t);
        EXPECT_FALSE(LidTakesPresses());
        // The press again skips the collider, so the lid itself must refuse to open or close while
        // it is neither waiting to open nor done.
        lid_->OnPointerDown();
        EXPECT_FALSE(lid_->IsRunning("IEClose") || lid_->IsRunning("IEOpen"));
        PutAway(*t);
    }
    // The lid is offered for closing after the last tool is away, and by then the hand has to be
    // out as well, as the check of its x shows.
    ASSERT_TRUE(rig_.h->StepUntil([&] { return lid_->_doneWork; }, 2)) << "the lid was never offered for closing";
    EXPECT_TRUE(LidTakesPresses());
    EXPECT_EQ(ArrowParent(), lid_->mh_arrowParent);
    EXPECT_NEAR(HandX(), 0.45f, 0.02f) << "the hand did not leave after the last tool";
    EXPECT_FALSE(level_->IsRunning("IEActivHand"));

    rig_.h->Press(LidAt());
    rig_.h->Step();
    rig_.h->Release();
    EXPECT_TRUE(lid_->IsRunning("IEClose"));
    // The press uses up the offer at once, so a second press during the closing finds nothing to
    // start.
    EXPECT_FALSE(lid_->_doneWork);
    EXPECT_FALSE(LidTakesPresses());
    EXPECT_NE(ArrowParent(), lid_->mh_arrowParent);
    ASSERT_TRUE(rig_.h->StepUntil([&] { return !lid_->IsRunning("IEClose"); }, 2));
    EXPECT_EQ(lid_->mh_capSpriteRenderer->sprite, lid_->ms_capSprite[0]);
    EXPECT_FLOAT_EQ(lid_->transform().localScale.y, 1);
    // This scene has no celebration and no game flow: the win is reported to nobody.
    EXPECT_TRUE(rig_.h->Logged("C_GameMananger.f_ReturnWinLevel: there is no game manager (its Start has not run)"))
        << "closing the lid did not end the level";
}

// The fields with `part` put in the place of `was`, or with `part` left out.
std::string With(std::string fields, const std::string& was, const std::string& part) {
    // `was` must occur in the text: if it does not, find returns npos and replace throws
    // std::out_of_range. Only the first occurrence is changed, in a copy, so the constants stay
    // whole for the next case.
    return fields.replace(fields.find(was), was.size(), part);
}
// The part left out must include its trailing comma, or the remaining JSON is broken.
std::string Without(const std::string& fields, const std::string& part) { return With(fields, part, ""); }

// Damages one field at a time, expects the matching message in the log and then plays the level on
// to the offer of closing the lid. A missing field may cost its own effect, but it must not stop
// the round.
TEST(TableLoftData, BadDataIsReportedAndTheRestPlays) {
    const std::string manager = kManager;
    const std::string cap = kCap;
    struct Case {
        const char* name;
        std::string managerFields, capFields;
        const char* error;
        int tools;
    };
    // `tools` is the number that can still be played: a null entry in the list lowers it from 3 to
    // 2, while the other faults leave all three.
    const Case cases[] = {
        {"a tool missing from the list",
         With(manager, R"(["./Tools/A", "./Tools/B", "./Tools/C"])", R"(["./Tools/A", null, "./Tools/C"])"),
         cap, "C_TableLoftMananger on Level: c_instrument[1] is not set", 2},
        {"no hand", Without(manager, R"("mh_hand": "./Edge/Hand",)"), cap, "C_TableLoftMananger on Level: mh_hand is not set", 3},
        {"no lid pictures",
         manager, Without(cap, R"("ms_capSprite": ["sprites/levels/tableLoft/lid_closed.svg", "sprites/levels/tableLoft/lid_open.svg"],)"),
         "C_Cap on Level/Box/Lid: ms_capSprite has no picture 0 (it has 0)", 3},
        {"no arrow mark", manager, Without(cap, R"("mh_arrowParent": "../ArrowPoint",)"),
         "C_Cap on Level/Box/Lid: mh_arrowParent is not set", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a rig of its own, since the damaged fields are read when the scene is
        // built.
        placing_rig::Rig rig(SmallLevel(c.managerFields, c.capFields));
        auto* level = rig.Get<C_TableLoftMananger>("Level");
        ASSERT_TRUE(level);
        level->StartGame();
        EXPECT_TRUE(rig.h->Logged(c.error)) << c.error;
        EXPECT_EQ(level->_count, c.tools);
        // The lid still opens and the hand still brings every tool, one after the other.
        level->c_cap->OnPointerDown();
        for (int i = 0; i < c.tools; ++i) {
            C_InstrumentMover* t = nullptr;
            // Fatal on failure, because t is dereferenced on the next line and would be null
            // without an offer.
            ASSERT_TRUE(rig.h->StepUntil([&] { return (t = Offered(level->c_instrument)) != nullptr; }, 3)) << "tool " << i;
            rig.Drag(&t->gameObject(), t->c_target->transform().Position());
            ASSERT_TRUE(rig.h->StepUntil([&] { return !t->IsRunning("IEUsed"); }, 2));
        }
        EXPECT_TRUE(rig.h->StepUntil([&] { return level->c_cap->_doneWork; }, 3)) << "the lid was never offered again";
        EXPECT_EQ(level->_count, 0);
    }
}

TEST(TableLoftData, WithoutALidTheHandStillWorks) {
    placing_rig::Rig rig(SmallLevel(Without(kManager, R"("c_cap": "./Box/Lid",)"), kCap));
    auto* level = rig.Get<C_TableLoftMananger>("Level");
    level->StartGame();
    EXPECT_TRUE(rig.h->Logged("C_TableLoftMananger on Level: c_cap is not set"));
    // With no lid to press, nothing else would send the hand in, so the test makes that call
    // itself.
    level->ActivHand();
    C_InstrumentMover* t = nullptr;
    ASSERT_TRUE(rig.h->StepUntil([&] { return (t = Offered(level->c_instrument)) != nullptr; }, 3));
    // Makes the next placed tool the last one. The count goes from 1 to 0, and the manager reaches
    // the step that would offer the lid while c_cap is null.
    level->_count = 1;
    rig.Drag(&t->gameObject(), t->c_target->transform().Position());
    // Two seconds cover the tool's flight and the hand's slide out of about 0.83 s, so the hand
    // must be at rest afterwards.
    rig.h->StepSeconds(2);
    EXPECT_EQ(level->_count, 0);
    EXPECT_FALSE(level->IsRunning("IEDiactivHand"));
}

// ---- the shipped level in the game scene ----

constexpr float kBannerTop = -0.78f;  // the banner ad covers the screen below this

// Plays the shipped level inside the full game scene, entered through the game flow, so the win
// count, the house tile and the celebration can be checked along with the lid and tools.
class TableLoftLevel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig_.Loaded());
        gm_ = rig_.gm();
        level_ = rig_.Manager<C_TableLoftMananger>("Levels/tableLoft");
        tile_ = rig_.Get<C_Level>("House/View/Loft/LoftTable");
        ASSERT_TRUE(level_ && tile_ && level_->c_cap && level_->mh_hand && level_->mh_instrumentParent);
        lid_ = level_->c_cap;
        ASSERT_FALSE(level_->c_instrument.empty());
        for (C_InstrumentMover* t : level_->c_instrument) ASSERT_TRUE(t && t->c_target && t->mh_parentStart);
    }

    void Enter() {
        ASSERT_TRUE(rig_.Enter(E_Level::tableLoft));
        ASSERT_TRUE(level_->gameObject().ActiveInHierarchy());
    }
    // Taps aim at the arrow mark and not at the lid's centre, so they also show that the hint
    // points at something that can be pressed.
    Vec3 LidMark() const { return lid_->mh_arrowParent->transform.Position(); }
    void TapLid() { rig_.Tap(LidMark()); }
    C_InstrumentMover* WaitForOffer() {
        C_InstrumentMover* offered = nullptr;
        rig_.StepUntil([&] { return (offered = Offered(level_->c_instrument)) != nullptr; }, 3);
        return offered;
    }
    void PutAway(C_InstrumentMover& t) {
        rig_.Carry(t, t.c_target->transform().Position());
        // A refused tool is also disarmed while it flies back, so _activ alone proves nothing. The
        // parent settles it: a placed tool belongs to mh_parentStart again, a refused one to the
        // hand's holder.
        ASSERT_FALSE(t._activ);
        ASSERT_EQ(t.gameObject().Parent(), t.mh_parentStart) << t.name() << " did not go into its place";
    }
    // As every entry leaves it: lid shut and waiting, hand out, every tool put away unseen.
    void ExpectFresh() const {
        EXPECT_TRUE(lid_->_activ);
        EXPECT_FALSE(lid_->_doneWork);
        EXPECT_EQ(lid_->mh_capSpriteRenderer->sprite, lid_->ms_capSprite[0]);
        EXPECT_FLOAT_EQ(lid_->transform().localScale.y, 1);
        EXPECT_TRUE(lid_->gameObject().GetComponent<engine::BoxCollider>()->enabled());
        EXPECT_EQ(C_Arrows::mc_this->mh_arrow[0]->Parent(), lid_->mh_arrowParent);
        EXPECT_FLOAT_EQ(level_->mh_hand->transform.localPosition.x, 0.45f);
        EXPECT_FALSE(level_->IsRunning("IEActivHand") || level_->IsRunning("IEDiactivHand") || level_->IsRunning("IEWin"));
        EXPECT_EQ(level_->_count, static_cast<int>(level_->c_instrument.size()));
        // A set drops duplicates, so a tool listed twice in place of another makes the sizes
        // differ.
        std::set<const C_InstrumentMover*> waiting(level_->l_instrument.begin(), level_->l_instrument.end());
        EXPECT_EQ(waiting.size(), level_->c_instrument.size());
        for (const C_InstrumentMover* t : level_->c_instrument) {
            SCOPED_TRACE(t->name());
            EXPECT_FALSE(t->_activ);
            EXPECT_FALSE(t->IsRunning("IEActiv") || t->IsRunning("IEUsed") || t->IsRunning("IEReturn"));
            EXPECT_EQ(t->gameObject().Parent(), t->mh_parentStart);
            // Zero local position under mh_parentStart means the tool lies at its parent's origin,
            // whatever it went through in the visit before.
            EXPECT_TRUE(Near(t->transform().localPosition, {}));
            EXPECT_FALSE(t->c_target->mh_target->ActiveSelf());
        }
    }

    testing_support::LevelRig rig_{testing_support::LevelSetup()
            .Seed(3)
            .Clip(kOpenSound, 0.3)
            .Clip(kCloseSound, 0.3)
            .Clip(kTakeSound, 0.2)
            .Clip(kReturnSound, 0.2)};
    C_GameMananger* gm_ = nullptr;
    C_TableLoftMananger* level_ = nullptr;
    C_Level* tile_ = nullptr;
    C_Cap* lid_ = nullptr;
};

// Checks the links and numbers of the scene data without playing, so a wrong reference is reported
// by itself and not as a level that cannot be won.
TEST_F(TableLoftLevel, TheSceneHoldsWhatTheLevelNeeds) {
    EXPECT_EQ(gm_->c_tableLoftMananger, level_);
    EXPECT_EQ(gm_->mh_tableLoftLevel, &level_->gameObject());
    EXPECT_EQ(level_->c_remuveHauseLevel, tile_);
    EXPECT_EQ(tile_->e_level, E_Level::tableLoft);
    ASSERT_TRUE(level_->c_handAnchor);
    EXPECT_EQ(level_->c_handAnchor->me_position, ScreenAnchor::middleRight);
    EXPECT_EQ(level_->mh_hand->Parent(), &level_->c_handAnchor->gameObject()) << "the hand must keep to the edge";
    EXPECT_EQ(level_->mh_instrumentParent->Parent(), level_->mh_hand) << "the holder must move with the hand";
    EXPECT_NEAR(level_->ac_handMove.Evaluate(0), 0.45f, 1e-4) << "the hand would jump when it starts to slide";

    // The lid and the tools know the manager through its TableLoftReport base, so the pointer is
    // converted to that type before it is compared.
    EXPECT_EQ(lid_->c_tableLoftMananger, static_cast<TableLoftReport*>(level_));
    ASSERT_TRUE(lid_->mh_arrowParent && lid_->mh_capSpriteRenderer);
    EXPECT_EQ(&lid_->mh_capSpriteRenderer->gameObject(), &lid_->gameObject()) << "the picture must turn with the lid";
    ASSERT_EQ(lid_->ms_capSprite.size(), 2u);
    EXPECT_TRUE(lid_->ms_capSprite[0] && lid_->ms_capSprite[1] && lid_->ms_capSprite[0] != lid_->ms_capSprite[1]);
    EXPECT_NEAR(lid_->ac_moveCap.Evaluate(0), 1, 1e-4) << "the lid would jump when it starts to turn";
    EXPECT_LT(lid_->ac_moveCap.Evaluate(1), 0.1f) << "the lid does not lie flat when it changes its picture";
    const auto* lidBox = lid_->gameObject().GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(lidBox);

    ASSERT_GE(level_->c_instrument.size(), 5u);
    std::set<const C_Target*> places;
    std::set<std::string> names;
    for (const C_InstrumentMover* t : level_->c_instrument) {
        SCOPED_TRACE(t->name());
        EXPECT_EQ(t->c_tableLoftMananger, static_cast<TableLoftReport*>(level_));
        EXPECT_EQ(t->c_target->name(), t->name()) << "the drop compares the place's name with the tool's";
        EXPECT_TRUE(t->c_target->gameObject().GetComponent<engine::BoxCollider>()) << "the place has no shape to drop on";
        ASSERT_TRUE(t->c_target->mh_target && t->c_target->ms_spriteRenderer);
        EXPECT_TRUE(t->c_target->ms_spriteRenderer->sprite) << "the place's hint has no picture";
        // Unlike place A of the small scene, each shipped place has a single position, so its hint
        // has no second spot to move to.
        EXPECT_EQ(t->c_target->pos.size(), 1u);
        ASSERT_TRUE(t->mh_ray);
        EXPECT_EQ(t->mh_ray->Parent(), &t->gameObject()) << "the drop probe must move with the tool";
        EXPECT_TRUE(t->gameObject().GetComponent<engine::BoxCollider>());
        EXPECT_TRUE(t->gameObject().GetComponent<engine::SpriteRenderer>());
        EXPECT_EQ(t->mh_parentStart, level_->c_instrument.front()->mh_parentStart);
        EXPECT_LT(t->mh_parentStart->transform.Position().y, -1.5f) << "tools not yet brought would be seen";
        EXPECT_NEAR(t->mh_parentStart->transform.Position().z, level_->mh_instrumentParent->transform.Position().z, 1e-4)
            << "a tool back in the hand would change its depth";
        // A closing press must reach the lid, not the tools lying in the box.
        const float lidZ = lid_->transform().TransformPoint(lidBox->center).z;
        // The hint marks where a placed tool comes to rest, so it stands for the tool here. A
        // smaller z is nearer to the camera, and the lid must be in front of both the hint and the
        // place's own shape.
        EXPECT_LT(lidZ, t->c_target->mh_target->transform.Position().z);
        EXPECT_LT(lidZ, t->c_target->transform().Position().z);
        // Filled for the counts after the loop: a repeated place or name is stored once and leaves
        // the set smaller than the list.
        places.insert(t->c_target);
        names.insert(t->name());
    }
    EXPECT_EQ(places.size(), level_->c_instrument.size()) << "two tools share a place";
    EXPECT_EQ(names.size(), level_->c_instrument.size()) << "two tools share a name";
}

// Nothing playable lies under the banner or off the screen, on a 16:9 window, a 4:3 tablet and
// a 20:9 phone, and the hand waits wholly out of sight.
class TableLoftScreens : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(TableLoftScreens, PressableAboveTheBanner) {
    const auto [w, h] = GetParam();
    // The window shape is given to the set-up, before the level is entered, so everything tied to
    // the screen edge takes its place for that shape.
    testing_support::LevelRig rig(testing_support::LevelSetup().Seed(2).Screen(w, h));
    ASSERT_TRUE(rig.Loaded());
    auto* level = rig.Manager<C_TableLoftMananger>("Levels/tableLoft");
    ASSERT_TRUE(rig.Enter(E_Level::tableLoft));
    // The right edge is read from the camera and the left one mirrored from it, which holds for a
    // camera centred on x = 0.
    const float right = engine::Camera::Main()->ScreenToWorldPoint({static_cast<float>(w), 0}).x;
    const float left = -right;
    const GameObject& lid = level->c_cap->gameObject();
    EXPECT_GT(Bottom(lid), kBannerTop);
    EXPECT_EQ(PressedAt(level->c_cap->mh_arrowParent->transform.Position()), &lid) << "the hint arrows miss the lid";
    for (const C_InstrumentMover* t : level->c_instrument) {
        SCOPED_TRACE(t->name());
        EXPECT_GT(Bottom(t->c_target->gameObject()), kBannerTop) << "its place is under the banner";
        // 0.3 is a fixed allowance for the left half of the place; its real width is not read.
        EXPECT_GT(t->c_target->transform().Position().x - 0.3f, left);
    }
    const auto* picture = level->mh_hand->GetComponentInChildren<engine::SpriteRenderer>();
    ASSERT_TRUE(picture && picture->sprite);
    // Compares the left edge of the hand's picture with the screen's right edge. The sprite's size
    // is used unscaled, so the sum holds for a picture at scale 1.
    EXPECT_GT(picture->transform().Position().x - picture->sprite->size.x / 2, right) << "the hand shows before it comes";

    rig.Tap(level->c_cap->mh_arrowParent->transform.Position());
    C_InstrumentMover* t = nullptr;
    ASSERT_TRUE(rig.StepUntil([&] { return (t = Offered(level->c_instrument)) != nullptr; }, 5));
    const auto* box = t->gameObject().GetComponent<engine::BoxCollider>();
    const Vec3 at = t->transform().Position();
    EXPECT_GT(Bottom(t->gameObject()), kBannerTop);
    // The tool's right edge is taken as its position plus half the collider's width, without scale
    // or centre offset: a box 0.4 wide needs 0.2 of room.
    EXPECT_LT(at.x + box->size.x / 2, right) << "the offered tool is cut by the screen edge";
    EXPECT_EQ(PressedAt(at), &t->gameObject());
}

INSTANTIATE_TEST_SUITE_P(Shapes, TableLoftScreens,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2400, 1080}));

TEST_F(TableLoftLevel, PointerPlayWinsAndReentryIsFresh) {
    Enter();
    ExpectFresh();
    EXPECT_EQ(PressedAt(LidMark()), &lid_->gameObject());
    TapLid();
    EXPECT_EQ(rig_.Plays(kOpenSound), 1);
    EXPECT_TRUE(lid_->IsRunning("IEOpen"));

    const std::size_t tools = level_->c_instrument.size();
    for (std::size_t i = 0; i < tools; ++i) {
        C_InstrumentMover* t = WaitForOffer();
        ASSERT_TRUE(t) << "tool " << i << " never came";
        SCOPED_TRACE(t->name());
        EXPECT_NE(PressedAt(LidMark()), &lid_->gameObject()) << "the lid takes presses while tools remain";
        // The first tool is dropped off target once, so the round to the win also includes a
        // refusal and a return.
        if (i == 0) {
            rig_.Drop(*t, t->transform().Position() + Vec3{-0.2f, 0.5f, 0});
            ASSERT_TRUE(rig_.StepUntil([&] { return t->_activ; }, 1.5)) << "a refused tool never came back";
            EXPECT_EQ(rig_.Plays(kReturnSound), 1);
        }
        PutAway(*t);
        EXPECT_EQ(level_->_count, static_cast<int>(tools - i - 1));
    }
    // One take for each tool and one more for the refused first try: five tools would give six.
    EXPECT_EQ(rig_.Plays(kTakeSound), static_cast<long>(tools + 1));
    ASSERT_TRUE(rig_.StepUntil([&] { return lid_->_doneWork; }, 3)) << "the lid was never offered for closing";
    // The closing sound belongs to the press, so it must not be heard when the lid is merely
    // offered again.
    EXPECT_EQ(rig_.Plays(kCloseSound), 0);
    EXPECT_EQ(PressedAt(LidMark()), &lid_->gameObject());
    TapLid();
    EXPECT_EQ(rig_.Plays(kCloseSound), 1);

    // The lid shuts, then the celebration runs, and only then is the win reported.
    ASSERT_TRUE(rig_.StepUntil([&] { return !lid_->IsRunning("IEClose"); }, 3));
    EXPECT_EQ(lid_->mh_capSpriteRenderer->sprite, lid_->ms_capSprite[0]);
    ASSERT_TRUE(level_->IsRunning("IEWin"));
    ASSERT_TRUE(C_PlayerLevelDone::mc_thic);
    // The celebration is recognised by movement: its resting x is noted first, and any change from
    // it means it has set out.
    const float resting = C_PlayerLevelDone::mc_thic->transform().localPosition.x;
    ASSERT_TRUE(rig_.StepUntil([&] { return C_PlayerLevelDone::mc_thic->transform().localPosition.x != resting; }, 1))
        << "the celebration never came";
    EXPECT_EQ(gm_->_countWinLevel, 0) << "the win came before the celebration";
    // Waits until the house is shown and the switch of screens is over, since the next entry
    // starts from there.
    ASSERT_TRUE(rig_.StepUntil([&] { return gm_->e_level == E_Level::hause && !rig_.Switching(); }, 30));
    EXPECT_EQ(gm_->_countWinLevel, 1);
    EXPECT_EQ(gm_->_idRoom, 4);
    EXPECT_EQ(gm_->_idLevel, 19);
    EXPECT_EQ(gm_->m_remuveLevel, tile_);

    Enter();
    ExpectFresh();
}

// Leaves at an awkward moment: two tools are put away with their colliders off and a third is
// riding in with the hand. The next entry must undo all of it.
TEST_F(TableLoftLevel, LeftHalfWayItStartsAfresh) {
    Enter();
    TapLid();
    for (int i = 0; i < 2; ++i) {
        C_InstrumentMover* t = WaitForOffer();
        ASSERT_TRUE(t);
        PutAway(*t);
    }
    ASSERT_TRUE(rig_.StepUntil([&] { return level_->IsRunning("IEActivHand"); }, 2)) << "the next tool never set out";
    ASSERT_TRUE(rig_.Leave());
    Enter();
    ExpectFresh();
    for (const C_InstrumentMover* t : level_->c_instrument)
        EXPECT_TRUE(t->gameObject().GetComponent<engine::BoxCollider>()->enabled()) << t->name() << " cannot be pressed again";
    // Two seconds are longer than a whole slide, so a hand movement left over from the last visit
    // would have had time to bring a tool and arm it.
    rig_.StepSeconds(2);
    EXPECT_FALSE(level_->IsRunning("IEActivHand")) << "a slide of the last visit came back";
    EXPECT_TRUE(Offered(level_->c_instrument) == nullptr);
    // The scripted player has to win from this restarted state, which shows that the level can be
    // finished and does not merely look fresh.
    EXPECT_TRUE(rig_.RunStrategy(E_Level::tableLoft, 3000)) << level_->_count << " tools left";
    EXPECT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 1; }, 30));
}

// Here the scripted player starts from a first entry, so a failure in this test points at the
// script or the level and not at the restart.
TEST_F(TableLoftLevel, TheScriptedPlayerWins) {
    Enter();
    ASSERT_TRUE(rig_.RunStrategy(E_Level::tableLoft, 3000)) << level_->_count << " tools left";
    EXPECT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 1; }, 30));
    EXPECT_EQ(gm_->_idLevel, 19);
}

}  // namespace
