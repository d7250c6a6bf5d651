// The pictures level: the strip's scrolls and frame shapes on a small strip, the manager's
// reports of bad scene data, and the shipped level inside the game scene, played through the
// pointer to its win and entered again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "levels/placing/C_PicturesMananger.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Render.h"
#include "platform/engine/Time.h"
#include "shell/C_GameMananger.h"
#include "shell/C_Level.h"
#include "support/Harness.h"
#include "support/LevelRig.h"
#include "support/PlacingRig.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using testing_support::Harness;

// Taken from the class, so the expected positions below follow it. The scene texts further down
// space their frames by a literal 1.8, which does not follow and has to be changed by hand along
// with the constant.
constexpr float kStep = C_TragetPictures::kFrameStep;

// ---- the strip on its own ----

// Three frames 1.8 apart, each with a box below it as a dealt target would bring.
const char* const kStripScene = R"({"objects": [{"name": "Strip", "position": [2.5, 0, 2],
  "components": [{"type": "C_TragetPictures", "fields": {"mh_targetCollider": ["./F0", "./F1", "./F2"],
                                                          "ac_work": {"keys": [[0, 0], [1, 1]]}}}],
  "children": [
    {"name": "F0", "children": [{"name": "T", "collider": {"size": [1, 1, 0.2]}}]},
    {"name": "F1", "position": [1.8, 0, 0], "children": [{"name": "T", "collider": {"size": [1, 1, 0.2]}}]},
    {"name": "F2", "position": [3.6, 0, 0], "children": [{"name": "T", "collider": {"size": [1, 1, 0.2]}}]}]}]})";

// Drives the strip with no manager behind it: the tests call StarGame, MoveTarget and DoneGame
// themselves and watch the local x, the aim in _pos and the frame shapes.
class PicturesStrip : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests use strip_ without
    // checking it again.
    void SetUp() override {
        h_.LoadText(kStripScene);
        strip_ = h_.Find("Strip")->GetComponent<C_TragetPictures>();
        ASSERT_TRUE(strip_);
    }
    float X() const { return strip_->transform().localPosition.x; }
    // The frames of this scene have no collider of their own, so FrameShape has to find the box on
    // the child T. The flags are in list order, and a true one means the frame can take a drop.
    std::vector<bool> Open() const {
        std::vector<bool> open;
        for (int i = 0; i < 3; ++i) open.push_back(strip_->FrameShape(i)->enabled());
        return open;
    }
    // Two sequences move the strip, the scroll to the next frame and the run home, and it rests
    // only when neither runs.
    bool Scrolling() const { return strip_->IsRunning("IEMove") || strip_->IsRunning("IEDoneGame"); }
    // The ASSERT leaves just this helper. After a timeout the test goes on and its own checks fail
    // next.
    void Settle() { ASSERT_TRUE(h_.StepUntil([&] { return !Scrolling(); }, 5)); }

    // Steps until the strip stands at `x`: how long that took, and how far it strayed.
    struct Run {
        double seconds;
        float lowest, highest;
    };
    // Measures from the moment of the call, so call it right after the action being timed. It
    // stops once x is within a thousandth of the aim, which can be a little before the sequence
    // itself has ended.
    Run RunTo(float x) {
        Run r{0, X(), X()};
        double from = engine::Time::Now();
        // EXPECT rather than ASSERT, because this function returns a value and gtest's fatal
        // checks work only in functions returning void. On a timeout the run comes back with about
        // five seconds, which also breaks the callers' time limits.
        EXPECT_TRUE(h_.StepUntil(
            [&] {
                // The extremes are taken each time the condition is tested, so a swing past the
                // aim and back before arrival still shows in lowest or highest.
                r.lowest = std::min(r.lowest, X());
                r.highest = std::max(r.highest, X());
                return std::abs(X() - x) < 1e-3f;
            },
            5));
        r.seconds = engine::Time::Now() - from;
        return r;
    }

    // gtest builds a new fixture for each test, so scene, log and strip start fresh. strip_ points
    // into the scene loaded through h_.
    Harness h_;
    C_TragetPictures* strip_ = nullptr;
};

TEST_F(PicturesStrip, StartsOffScreenAndSlidesIn) {
    for (int i = 0; i < 3; ++i) strip_->FrameShape(i)->SetEnabled(true);  // as a finished visit leaves them
    // Left of the spot in play and at an odd height, so the checks can tell what StarGame sets: x
    // has to jump to the right, while y and z keep the values given here.
    strip_->transform().localPosition = {-3.6f, 0.3f, 2};
    strip_->StarGame();
    // The band from 2.45 to 2.5 leaves room for a first small piece of the slide inside the call,
    // but not for a start further right or well on the way.
    EXPECT_GT(X(), 2.45f);
    EXPECT_LE(X(), 2.5f);
    EXPECT_EQ(strip_->transform().localPosition.y, 0.3f);
    EXPECT_EQ(strip_->transform().localPosition.z, 2);
    // The aim is already 0 while the strip still stands near 2.5: _pos is where the strip is
    // heading, not where it is.
    EXPECT_EQ(strip_->_pos, 0);
    EXPECT_EQ(strip_->_count, 0);
    // All three shapes were on before the call, so this shows that a start also closes the later
    // frames instead of just opening the first.
    EXPECT_EQ(Open(), (std::vector<bool>{true, false, false}));
    Run r = RunTo(0);
    EXPECT_GT(r.seconds, 0.9);
    EXPECT_LT(r.seconds, 1.1);
    EXPECT_GE(r.lowest, -1e-3f) << "overshot the spot in play";
}

TEST_F(PicturesStrip, EachPictureOpensTheNext) {
    strip_->StarGame();
    Settle();
    struct Case {
        // The expected aim, the expected index of the frame in play and the expected shapes, all
        // after one more MoveTarget.
        float heading;
        int inPlay;
        std::vector<bool> open;
    };
    const Case cases[] = {
        {-kStep, 1, {true, true, false}},
        {-2 * kStep, 2, {true, true, true}},
        {-3 * kStep, 2, {true, true, true}},  // past the last frame the last one stays in play
    };
    // The cases build on each other and cannot be reordered. From aim 0, three calls give -1.8,
    // -3.6 and -5.4, while the index goes 1, 2 and then stays at 2, the last of three frames.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        strip_->MoveTarget();
        // Checked before any time is stepped: aim, index and shapes change within the call, and
        // just the movement of x takes time.
        EXPECT_FLOAT_EQ(strip_->_pos, c.heading);
        EXPECT_EQ(strip_->_count, c.inPlay);
        EXPECT_EQ(Open(), c.open);
        Run r = RunTo(c.heading);
        EXPECT_GT(r.seconds, 0.9);
        EXPECT_LT(r.seconds, 1.1);
    }
    // The third move goes past the last frame, which must not be reported as a missing one.
    EXPECT_EQ(h_.log.Count(engine::LogLevel::Error), 0);
}

TEST_F(PicturesStrip, AScrollStartedDuringAnotherTakesOverItsAim) {
    strip_->StarGame();
    Settle();
    strip_->MoveTarget();
    // A scroll takes about one second, so after 0.4 the first is still under way to -1.8 when the
    // next call moves the aim on to -3.6.
    h_.StepSeconds(0.4);
    strip_->MoveTarget();
    Run r = RunTo(-2 * kStep);
    // Two scrolls each adding their own movement would carry the strip beyond the aim.
    EXPECT_GE(r.lowest, -2 * kStep - 1e-3f);
    // Arrival alone does not prove that the first scroll is over. Half a second more gives a
    // leftover one time to show itself.
    h_.StepSeconds(0.5);
    EXPECT_NEAR(X(), -2 * kStep, 1e-4f) << "the first scroll pulled the strip on after the second ended";
}

// The last picture starts a scroll on and, at once, the way home: the home run re-aims the
// other and brings the strip back to 0 in about two seconds, never further on first.
TEST_F(PicturesStrip, TheLastPictureSendsTheStripHomeOverTwoSeconds) {
    strip_->StarGame();
    Settle();
    // Two moves put the last of the three frames in play, with the strip resting at -3.6.
    strip_->MoveTarget();
    strip_->MoveTarget();
    Settle();
    float before = X();
    // No time passes between the two calls. MoveTarget aims at -5.4 and DoneGame at once puts the
    // aim back to 0, so a scroll that kept its own copy of the aim would first pull the strip
    // left.
    strip_->MoveTarget();
    strip_->DoneGame();
    EXPECT_EQ(strip_->_pos, 0);
    Run r = RunTo(0);
    // Twice as long as an ordinary scroll, which the tests above hold to between 0.9 and 1.1
    // seconds.
    EXPECT_GT(r.seconds, 1.8);
    EXPECT_LT(r.seconds, 2.2);
    EXPECT_GE(r.lowest, before - 0.01f) << "the strip first went on towards " << -3 * kStep;
    EXPECT_LE(r.highest, 1e-3f);
    h_.StepSeconds(0.5);
    EXPECT_NEAR(X(), 0, 1e-4f);
}

TEST(PicturesStripScene, FramesThatCannotTakeDropsAreReportedByName) {
    struct Case {
        const char* name;
        const char* frames;
        // How many frames to advance until the bad entry comes into play: none for entry 0, one
        // for entry 1.
        int moves;
        const char* error;
    };
    const Case cases[] = {
        {"no frames", "[]", 0, "C_TragetPictures on Strip: mh_targetCollider has no frame 0"},
        {"a frame without a shape", R"(["./F0", "./Bare"])", 1,
         "C_TragetPictures on Strip: frame Strip/Bare has no collision shape on it or below it"},
        {"an empty entry", R"(["./F0", null])", 1, "C_TragetPictures on Strip: mh_targetCollider[1] is not set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        // The frame list of the case is spliced into the scene text. F0 has a shape on itself and
        // Bare has neither a shape nor a child that could bring one.
        h.LoadText(std::string(R"({"objects": [{"name": "Strip",
          "components": [{"type": "C_TragetPictures", "fields": {"mh_targetCollider": )") + c.frames + R"(}}],
          "children": [{"name": "F0", "collider": {}}, {"name": "Bare"}]}]})");
        auto* strip = h.Find("Strip")->GetComponent<C_TragetPictures>();
        strip->StarGame();
        for (int i = 0; i < c.moves; ++i) strip->MoveTarget();
        EXPECT_TRUE(h.Logged(c.error));
        // A bad frame is reported but does not stop the scroll: after more than a scroll's second
        // the strip stands at 0 with no move and at -1.8 with one.
        h.StepSeconds(1.2);
        EXPECT_NEAR(strip->transform().localPosition.x, -kStep * static_cast<float>(c.moves), 1e-4f);
    }
}

// ---- the manager on a small level with bad data ----

std::string SmallLevel(int pictures, int starts, int frames, bool strip, bool emptyPicture = false) {
    // Writes a JSON array of n relative paths: list("S", 2) gives ["./S0", "./S1"], and n of 0
    // gives an empty array.
    auto list = [](const std::string& prefix, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += std::string(i ? ", " : "") + "\"./" + prefix + std::to_string(i) + "\"";
        return "[" + s + "]";
    };
    std::string movers = list("Pictures/P", pictures);
    // Position 1 is just behind the opening bracket, so the first quoted path is swapped for null:
    // with two pictures the list becomes [null, "./Pictures/P1"]. This needs at least one picture,
    // or the closing bracket would be cut off and the text would no longer be JSON.
    if (emptyPicture) movers.replace(1, std::string("\"./Pictures/P0\"").size(), "null");
    std::string children;
    // Each start place ends in a comma because the strip, the targets and the pictures follow in
    // the same array. The other lists stand alone and put the comma before each entry but the
    // first. The places lie at x -1, 0, 1 and so on.
    for (int i = 0; i < starts; ++i)
        children += R"({"name": "S)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i - 1) + ", -0.5, -1]},";
    std::string frameObjects, targets, movingPictures;
    for (int i = 0; i < frames; ++i)
        frameObjects += std::string(i ? "," : "") + R"({"name": "F)" + std::to_string(i) + R"(", "position": [)" +
                        std::to_string(1.8 * i) + ", 0.2, 0]}";
    for (int i = 0; i < pictures; ++i) {
        // Target and picture share a name, which the drop test relies on. Here one object is both
        // the picture's mh_target and the holder of its C_Target. A picture sits two levels below
        // the level, so "../.." leads from it to the manager.
        std::string n = "P" + std::to_string(i);
        targets += std::string(i ? "," : "") + R"({"name": ")" + n + R"(", "collider": {"size": [1, 0.8, 0.2]},
          "components": [{"type": "C_Target", "fields": {"mh_target": "./Ghost", "pos": [[0, 0, -0.05]]}}],
          "children": [{"name": "Ghost", "active": false}]})";
        movingPictures += std::string(i ? "," : "") + R"({"name": ")" + n + R"(", "collider": {"size": [0.8, 0.6, 0.1]},
          "components": [{"type": "C_PicturesMover", "fields": {"c_picturesMananger": "../..", "c_target": "../../Targets/)" +
                          n + R"(", "mh_ray": "./Ray", "mh_target": "../../Targets/)" + n + R"("}}],
          "children": [{"name": "Ray"}]})";
    }
    // Leaving the field out takes away just the manager's reference. The strip object itself stays
    // in the scene, so the frames can still be found and dealt.
    std::string stripField = strip ? R"("c_targetPictures": "./Strip", )" : "";
    return R"({"name": "Level", "components": [{"type": "C_PicturesMananger", "fields": {
        "c_picturesMover": )" + movers + ", " + stripField + R"("mh_pointStart": )" + list("S", starts) +
           R"(, "mh_targets": )" + list("Targets/P", pictures) + R"(, "mh_targetTransform": )" + list("Strip/F", frames) + R"(}}],
      "children": [)" + children + R"(
        {"name": "Strip", "position": [0, 0, 2], "components": [{"type": "C_TragetPictures", "fields": {"mh_targetCollider": )" +
           list("F", frames) + R"(}}], "children": [)" + frameObjects + R"(]},
        {"name": "Targets", "children": [)" + targets + R"(]},
        {"name": "Pictures", "children": [)" + movingPictures + "]}]}";
}

TEST(PicturesLevelScene, BadDataIsReportedByNameAndTheLevelStillStarts) {
    struct Case {
        const char* name;
        std::string level;
        const char* error;
        int dealt;  // targets that find a frame
    };
    // dealt counts the targets that end up in a frame of their own. With one frame for two targets
    // the second stays under Targets, giving 1; the other faults do not touch the deal, giving 2.
    const Case cases[] = {
        {"fewer start places", SmallLevel(2, 1, 2, true),
         "C_PicturesMananger on Level: fewer start places (mh_pointStart, 1) than pictures (2)", 2},
        {"fewer frames", SmallLevel(2, 2, 1, true),
         "C_PicturesMananger on Level: fewer frames (mh_targetTransform, 1) than targets (2)", 1},
        {"no strip", SmallLevel(2, 2, 2, false), "C_PicturesMananger on Level: c_targetPictures is not set", 2},
        {"an empty picture entry", SmallLevel(2, 2, 2, true, true),
         "C_PicturesMananger on Level: c_picturesMover[0] is not set", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        placing_rig::Rig rig(c.level);
        auto* level = rig.Get<C_PicturesMananger>("Level");
        ASSERT_TRUE(level);
        level->StartGame();
        EXPECT_TRUE(rig.h->Logged(c.error));
        // The count follows the length of the picture list, so the null entry counts as well.
        EXPECT_EQ(level->_count, 2);
        rig.h->StepSeconds(1.2);
        int armed = 0;
        // The null test is needed for the case with an empty entry. One armed picture is enough,
        // since an empty entry or a missing start place can keep the other one out.
        for (const C_PicturesMover* p : level->c_picturesMover) armed += p && p->_activ ? 1 : 0;
        EXPECT_GE(armed, 1) << "no picture came in";
        // A set of parents counts a frame once however many targets share it, so two targets dealt
        // into one frame would also fail the comparison.
        std::set<const GameObject*> frames;
        for (const GameObject* t : level->mh_targets)
            if (t->Parent()->name != "Targets") frames.insert(t->Parent());
        EXPECT_EQ(static_cast<int>(frames.size()), c.dealt);
        // Counting 2, 1, 0 takes the manager through both the step to the next frame and the end
        // of the level, in one case without a strip to move.
        level->AddCount();
        level->AddCount();
        EXPECT_EQ(level->_count, 0);
    }
}

// ---- the shipped level inside the game scene ----

const char* const kReturnClip = "Saund/OtherSaund/ReturnItem";

// Plays the shipped scene. Targets are dealt at random, so the tests go by frame number and look
// up the picture that belongs there instead of naming pictures.
class PicturesLevel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig_.Loaded());
        gm_ = rig_.gm();
        level_ = rig_.Manager<C_PicturesMananger>("Levels/pictures");
        // strip_ is read from the manager on the next line, so both pointers have to be known good
        // first.
        ASSERT_TRUE(level_ && level_->c_targetPictures);
        strip_ = level_->c_targetPictures;
    }

    // Returns with the strip at rest and the pictures armed, so a test can drop at once. A test
    // that wants to see the strip slide in has to enter by another way.
    void Enter() {
        ASSERT_TRUE(rig_.Enter(E_Level::pictures));
        ASSERT_TRUE(rig_.StepUntil([&] { return Still(); }, 5));
    }
    // The strip stands and every picture still to hang is armed on the bench.
    bool Still() const {
        if (strip_->IsRunning("IEMove") || strip_->IsRunning("IEDoneGame")) return false;
        // A picture in IEUsed counts as settled, because it has been accepted and will not be
        // picked up again; waiting for it to be armed would never end.
        return std::all_of(level_->c_picturesMover.begin(), level_->c_picturesMover.end(),
                           [](const C_PicturesMover* p) { return p->_activ || p->IsRunning("IEUsed") || Hung(*p); });
    }
    // Hanging is told by the parent, not by position: an accepted picture becomes a child of its
    // target.
    static bool Hung(const C_PicturesMover& p) { return p.gameObject().Parent() == p.mh_target; }
    int Pictures() const { return static_cast<int>(level_->c_picturesMover.size()); }
    GameObject* Frame(int k) const { return strip_->mh_targetCollider.at(static_cast<std::size_t>(k)); }
    // Goes from the frame back to the picture through the target dealt into it. The answer holds
    // until the next StartGame deals again, and is null when no target hangs in the frame.
    C_PicturesMover* PictureFor(const GameObject* frame) const {
        for (C_PicturesMover* p : level_->c_picturesMover)
            if (p->mh_target->Parent() == frame) return p;
        return nullptr;
    }
    float StripX() const { return strip_->transform().localPosition.x; }
    std::vector<bool> Open() const {
        std::vector<bool> open;
        for (int i = 0; i < static_cast<int>(strip_->mh_targetCollider.size()); ++i)
            open.push_back(strip_->FrameShape(i)->enabled());
        return open;
    }
    // With 3 frames, k of 0 gives open, shut, shut. A k past the end gives all open, since the
    // loop also stops at the frame count.
    static std::vector<bool> OpenUpTo(int k, int frames) {
        std::vector<bool> open(static_cast<std::size_t>(frames), false);
        for (int i = 0; i <= k && i < frames; ++i) open[static_cast<std::size_t>(i)] = true;
        return open;
    }
    // Frame k has to be open and on the screen, so the strip must have come to rest before the
    // call. Otherwise the drop is refused and the wait below times out.
    void Hang(int k) {
        C_PicturesMover* p = PictureFor(Frame(k));
        ASSERT_TRUE(p) << "no target in frame " << k;
        rig_.Drop(*p, Frame(k)->transform.Position());
        ASSERT_TRUE(rig_.StepUntil([&] { return Hung(*p) && !p->IsRunning("IEUsed"); }, 2))
            << p->name() << " was refused";
    }
    // A fixed seed makes the deal repeat from run to run, so a failure can be reproduced. The clip
    // set up here is the one whose plays the tests count.
    testing_support::LevelRig rig_{testing_support::LevelSetup().Seed(11).Clip(kReturnClip, 0.3)};
    C_GameMananger* gm_ = nullptr;
    C_PicturesMananger* level_ = nullptr;
    C_TragetPictures* strip_ = nullptr;
};

TEST_F(PicturesLevel, TheSceneHoldsWhatTheLevelNeeds) {
    // The cast turns the manager into the base type the field holds, so the two addresses can be
    // compared even if the base does not lie at the start of the object.
    EXPECT_EQ(gm_->c_picturesMananger, static_cast<LevelManager*>(level_));
    EXPECT_EQ(gm_->mh_picturesLevel, &level_->gameObject());
    ASSERT_TRUE(level_->c_remuveHauseLevel);
    EXPECT_EQ(level_->c_remuveHauseLevel->e_level, E_Level::pictures);
    const std::size_t n = level_->c_picturesMover.size();
    // At least two, because the played test drops the picture of the second frame before its turn.
    ASSERT_GT(n, 1u);
    EXPECT_EQ(level_->mh_targets.size(), n);
    EXPECT_GE(level_->mh_pointStart.size(), n);
    for (const GameObject* s : level_->mh_pointStart) EXPECT_TRUE(s);
    ASSERT_GE(level_->mh_targetTransform.size(), n);

    // The strip's frames are the frames the targets are dealt over, 1.8 apart in play order.
    ASSERT_EQ(strip_->mh_targetCollider.size(), n);
    // Just the first n entries are compared, and the ASSERT above keeps the end of that range
    // inside the list. Sets are used because the two lists may name the frames in different
    // orders.
    std::set<const GameObject*> dealt(level_->mh_targetTransform.begin(), level_->mh_targetTransform.begin() + static_cast<long>(n));
    std::set<const GameObject*> strip(strip_->mh_targetCollider.begin(), strip_->mh_targetCollider.end());
    EXPECT_EQ(dealt, strip);
    EXPECT_EQ(strip.size(), n) << "a frame is listed twice";
    for (std::size_t k = 0; k < n; ++k) {
        const GameObject* f = strip_->mh_targetCollider[k];
        SCOPED_TRACE(f->Path());
        EXPECT_EQ(f->Parent(), &strip_->gameObject());
        // The strip opens frames by list index but scrolls by distance, so the two must agree:
        // after two moves it stands at -3.6 and frame 2, at 3.6 on the strip, comes to 0.
        EXPECT_NEAR(f->transform.localPosition.x, kStep * static_cast<float>(k), 1e-4f);
        EXPECT_EQ(f->transform.localPosition.y, Frame(0)->transform.localPosition.y);
        EXPECT_FALSE(f->GetComponent<engine::BoxCollider>()) << "a frame's shape must be its target's";
    }

    std::set<std::string> names;
    for (const C_PicturesMover* p : level_->c_picturesMover) {
        ASSERT_TRUE(p);
        SCOPED_TRACE(p->gameObject().Path());
        EXPECT_TRUE(names.insert(p->name()).second) << "two pictures share a name";
        EXPECT_EQ(p->c_picturesMananger, static_cast<CountReport*>(level_));
        EXPECT_TRUE(p->mh_ray);
        ASSERT_TRUE(p->mh_target);
        EXPECT_EQ(p->mh_target->name, p->name()) << "the drop test asks for a target named like the picture";
        // A target missing from the manager's list would never be dealt into a frame, and its
        // picture could not be hung.
        EXPECT_TRUE(std::count(level_->mh_targets.begin(), level_->mh_targets.end(), p->mh_target));
        EXPECT_TRUE(p->mh_target->GetComponent<engine::BoxCollider>());
        ASSERT_TRUE(p->c_target && p->c_target->mh_target && p->c_target->ms_spriteRenderer);
        EXPECT_TRUE(p->c_target->ms_spriteRenderer->sprite != nullptr) << "the ghost has no picture";
        EXPECT_EQ(p->c_target->gameObject().Parent(), p->mh_target->Parent()) << "the ghost must hang in the picture's frame";
        EXPECT_FALSE(p->c_target->pos.empty());
        EXPECT_TRUE(p->gameObject().GetComponent<engine::BoxCollider>());
    }
}

// On the bench the pictures are whole on every screen, and the frame in play is the first
// thing a picture's probe meets there.
TEST_F(PicturesLevel, ThePicturesRestWhereAFingerCanReachThem) {
    Enter();
    std::vector<const GameObject*> pictures;
    for (const C_PicturesMover* p : level_->c_picturesMover) {
        SCOPED_TRACE(p->name());
        pictures.push_back(&p->gameObject());
        // Smaller z is nearer to the viewer; the ray below runs towards growing z.
        EXPECT_LT(p->transform().Position().z, p->mh_target->transform.Position().z)
            << "the picture must lie nearer than the frames";
    }
    testing_support::ExpectWholeOnEveryScreen(rig_.engine(), pictures);
    Vec3 over = Frame(0)->transform.Position();
    // Starts in front of the frame and reaches from z -5 to 5. A picture or other shape lying
    // before the target would be hit first and block the drop.
    over.z = -5;
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(over, {0, 0, 1}, hit, 10));
    EXPECT_EQ(hit.object, PictureFor(Frame(0))->mh_target) << "hit " << hit.object->Path();
}

TEST_F(PicturesLevel, PlayedThroughThePointerFrameByFrameToItsWin) {
    Enter();
    const int n = Pictures();
    EXPECT_EQ(level_->_count, n);
    EXPECT_NEAR(StripX(), 0, 1e-4f);
    EXPECT_EQ(Open(), OpenUpTo(0, n));

    // The picture of the next frame, dropped on that frame before it has come into play: no
    // highlight, refused, back on the bench with the return sound.
    C_PicturesMover* early = PictureFor(Frame(1));
    GameObject* bench = early->gameObject().Parent();
    // Frame 1 waits 1.8 to the right of the middle, so this aims at about 1.4, further in on the
    // screen.
    Vec3 onScreen = Frame(1)->transform.Position() + Vec3{-0.4f, 0, 0};
    rig_.Drop(*early, onScreen, [&] { EXPECT_FALSE(early->c_target->mh_target->ActiveSelf()); });
    // Armed again means the way back has ended, so parent, place and scale can be checked. 0.35 is
    // the size of a picture on the bench.
    ASSERT_TRUE(rig_.StepUntil([&] { return early->_activ; }, 2));
    EXPECT_EQ(early->gameObject().Parent(), bench);
    EXPECT_NEAR(early->transform().localPosition.x, 0, 1e-4f);
    EXPECT_NEAR(early->transform().localScale.x, 0.35f, 1e-4f);
    EXPECT_EQ(rig_.Plays(kReturnClip), 1);
    EXPECT_EQ(level_->_count, n);

    // At the top of each round frame k stands in the spot in play, frames 0 to k are open and n -
    // k pictures are left.
    for (int k = 0; k < n; ++k) {
        SCOPED_TRACE("frame " + std::to_string(k));
        C_PicturesMover* p = PictureFor(Frame(k));
        ASSERT_TRUE(p);
        rig_.Drop(*p, Frame(k)->transform.Position(), [&] { EXPECT_TRUE(p->c_target->mh_target->ActiveSelf()); });
        ASSERT_TRUE(rig_.StepUntil([&] { return level_->_count == n - k - 1; }, 2)) << p->name() << " was refused";
        // By the time the picture is counted it already belongs to its target, centred on it and
        // 0.1 nearer to the viewer.
        EXPECT_EQ(p->gameObject().Parent(), p->mh_target);
        EXPECT_NEAR(p->transform().localPosition.x, 0, 1e-4f);
        EXPECT_NEAR(p->transform().localPosition.z, -0.1f, 1e-4f);
        // The last picture has no next frame, and its different ending is checked after the loop.
        if (k == n - 1) break;
        EXPECT_FLOAT_EQ(strip_->_pos, -kStep * static_cast<float>(k + 1));
        EXPECT_EQ(Open(), OpenUpTo(k + 1, n));
        EXPECT_FALSE(level_->IsRunning("IEWin"));
        // The next drop aims at the frame's position, so the scroll has to end before the loop
        // goes round.
        ASSERT_TRUE(rig_.StepUntil([&] { return Still(); }, 3));
        EXPECT_NEAR(StripX(), -kStep * static_cast<float>(k + 1), 1e-4f);
        EXPECT_NEAR(Frame(k + 1)->transform.Position().x, 0, 1e-4f) << "the next frame is not in the spot in play";
    }

    // The last picture: the strip goes home over about two seconds while the celebration runs.
    EXPECT_EQ(level_->_count, 0);
    EXPECT_EQ(strip_->_pos, 0);
    EXPECT_TRUE(level_->IsRunning("IEWin"));
    float from = StripX(), lowest = from;
    double start = engine::Time::Now();
    ASSERT_TRUE(rig_.StepUntil(
        [&] {
            lowest = std::min(lowest, StripX());
            return std::abs(StripX()) < 1e-3f;
        },
        4));
    // The clock starts when the count is first seen at 0, and the way home may have begun by then.
    // The lower limit is therefore looser than the 1.8 used for the strip alone.
    EXPECT_GT(engine::Time::Now() - start, 1.6);
    EXPECT_LT(engine::Time::Now() - start, 2.2);
    EXPECT_GE(lowest, from - 0.05f);
    EXPECT_EQ(gm_->e_level, E_Level::pictures) << "the win came before the celebration";
    EXPECT_TRUE(level_->IsRunning("IEWin"));

    ASSERT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 1; }, 30));
    EXPECT_EQ(gm_->e_level, E_Level::hause);
    EXPECT_EQ(gm_->_idRoom, 2);
    EXPECT_EQ(gm_->_idLevel, 9);
    EXPECT_EQ(gm_->m_remuveLevel, level_->c_remuveHauseLevel);
    EXPECT_EQ(level_->_count, 0) << "counted past the end";
}

TEST_F(PicturesLevel, OnlyExactlyZeroWins) {
    Enter();
    struct Case {
        int count;
        bool ends;
    };
    // count is the value before the call. 1 becomes 0 and wins, while 0 becomes -1 and -1 becomes
    // -2 without winning, so a report too many does not start the win a second time.
    for (Case c : {Case{3, false}, Case{2, false}, Case{1, true}, Case{0, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.count);
        // The winning case leaves both sequences running; stopped here, they cannot make the
        // following cases look like wins.
        level_->StopSequence("IEWin");
        strip_->StopSequence("IEDoneGame");
        // Away from 0 on purpose: a step on then gives -3.6 and a homecoming gives 0, so the aim
        // alone tells which of the two happened.
        strip_->_pos = -kStep;
        level_->_count = c.count;
        level_->AddCount();
        EXPECT_EQ(level_->_count, c.count - 1);
        EXPECT_FLOAT_EQ(strip_->_pos, c.ends ? 0 : -2 * kStep);
        EXPECT_EQ(strip_->IsRunning("IEDoneGame"), c.ends);
        EXPECT_EQ(level_->IsRunning("IEWin"), c.ends);
    }
}

TEST_F(PicturesLevel, DoneSentByNameRunsTheWin) {
    Enter();
    EXPECT_TRUE(level_->gameObject().SendMessage("Done"));
    EXPECT_TRUE(level_->IsRunning("IEWin"));
    // Done starts the win by itself and leaves the count as it was, with no picture hung.
    EXPECT_EQ(level_->_count, Pictures());
    ASSERT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 1; }, 30));
    EXPECT_EQ(gm_->_idLevel, 9);
}

// Every deal puts each target in its own frame and each picture on its own bench place, and
// over many entries every target comes to every frame.
TEST_F(PicturesLevel, EveryStartDealsTargetsAndPlacesAfresh) {
    Enter();
    const std::size_t n = level_->mh_targets.size();
    std::map<const GameObject*, std::set<const GameObject*>> framesOf;
    std::map<const GameObject*, std::set<const GameObject*>> placesOf;
    // Enough deals that a missing pairing points to the dealing and not to chance: with five
    // targets dealt evenly, one would miss a given frame in all 100 with odds of 0.8 to the power
    // 100, about 2 in 10 billion.
    for (int deal = 0; deal < 100; ++deal) {
        // No time is stepped after the call, so targets and pictures must have their new parents
        // when StartGame returns.
        level_->StartGame();
        std::set<const GameObject*> frames, places;
        for (const GameObject* t : level_->mh_targets) {
            ASSERT_EQ(t->transform.localPosition, Vec3{}) << t->Path();
            frames.insert(t->Parent());
            framesOf[t].insert(t->Parent());
        }
        for (const C_PicturesMover* p : level_->c_picturesMover) {
            places.insert(p->gameObject().Parent());
            placesOf[&p->gameObject()].insert(p->gameObject().Parent());
        }
        ASSERT_EQ(frames.size(), n) << "two targets in one frame";
        ASSERT_EQ(places.size(), n) << "two pictures on one place";
        for (const GameObject* f : frames) ASSERT_TRUE(std::count(strip_->mh_targetCollider.begin(), strip_->mh_targetCollider.end(), f));
        // The working list is used up by the deal. Anything left in it could be dealt on top of
        // the next start's frames.
        EXPECT_EQ(level_->l_targetTransform.size(), 0u);
    }
    for (const auto& [t, frames] : framesOf) EXPECT_EQ(frames.size(), n) << t->Path() << " never came to some frame";
    for (const auto& [p, places] : placesOf) EXPECT_EQ(places.size(), n) << p->Path() << " never lay on some place";
}

TEST_F(PicturesLevel, EnteringAgainResetsTheStripAndPlaysToAWinAgain) {
    Enter();
    // Two hung pictures leave a scrolled strip, extra open frames and pictures that belong to
    // targets, all of which the new visit has to undo.
    Hang(0);
    ASSERT_TRUE(rig_.StepUntil([&] { return Still(); }, 3));
    Hang(1);
    ASSERT_EQ(level_->_count, Pictures() - 2);
    ASSERT_TRUE(rig_.Leave());

    // Sent directly instead of through Enter, which waits until the strip has come to rest and
    // would hide the start position checked next.
    C_GameMananger::f_ChoiseLevel(E_Level::pictures);
    ASSERT_TRUE(rig_.StepUntil([&] { return level_->gameObject().ActiveInHierarchy(); }, 20));
    // The strip starts near 2.5 and may have slid a little by the step on which the level is first
    // seen active.
    EXPECT_GT(StripX(), 2.0f) << "the strip did not start off to the right";
    EXPECT_EQ(strip_->_count, 0);
    EXPECT_EQ(strip_->_pos, 0);
    EXPECT_EQ(Open(), OpenUpTo(0, Pictures()));
    EXPECT_EQ(level_->_count, Pictures());
    for (const C_PicturesMover* p : level_->c_picturesMover) {
        SCOPED_TRACE(p->name());
        // The pictures hung on the first visit must have left their targets for a bench place, at
        // bench size and with the ghost hidden.
        EXPECT_TRUE(std::count(level_->mh_pointStart.begin(), level_->mh_pointStart.end(), p->gameObject().Parent()));
        EXPECT_NEAR(p->transform().localScale.x, 0.35f, 1e-4f);
        EXPECT_FALSE(p->c_target->mh_target->ActiveSelf());
    }
    // The level is already active while IELoadLevel still runs; playing begins once the entry has
    // finished.
    ASSERT_TRUE(rig_.StepUntil([&] { return !gm_->IsRunning("IELoadLevel"); }, 20));
    ASSERT_TRUE(rig_.StepUntil([&] { return Still(); }, 5));
    EXPECT_NEAR(StripX(), 0, 1e-4f);

    for (int k = 0; k < Pictures(); ++k) {
        Hang(k);
        // After the last picture there is no further drop to wait for.
        if (k + 1 < Pictures()) {
            ASSERT_TRUE(rig_.StepUntil([&] { return Still(); }, 3));
        }
    }
    EXPECT_EQ(level_->_count, 0);
    ASSERT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 1; }, 30));
    EXPECT_EQ(gm_->e_level, E_Level::hause);
}

TEST_F(PicturesLevel, TheScriptedPlayerWinsThroughTheFingerAlone) {
    Enter();
    ASSERT_TRUE(rig_.RunStrategy(E_Level::pictures, 3000))
        << "the strategy never finished; " << level_->_count << " pictures left";
    EXPECT_EQ(level_->_count, 0);
    // A refused drop plays the return clip, as the early drop in the played test shows, so zero
    // plays means that each drop was accepted.
    EXPECT_EQ(rig_.Plays(kReturnClip), 0) << "the scripted player made a wrong drop";
    EXPECT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 1; }, 30));
}

}  // namespace
