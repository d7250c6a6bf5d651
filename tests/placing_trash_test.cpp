// The trash level: its manager on small scenes, and the shipped level inside the game scene
// with the bin sliding in and out, played through the pointer to its win and entered again.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "levels/placing/C_TrashMananger.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Time.h"
#include "shell/C_BorderAuto.h"
#include "shell/C_GameMananger.h"
#include "shell/C_Level.h"
#include "shell/C_PlayerLevelDone.h"
#include "support/Harness.h"
#include "support/LevelRig.h"
#include "support/SdkFakes.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using testing_support::Harness;

// These paths both register the clips with the rig and count their plays, so they have to match
// what the level code asks for.
const char* const kMoveSound = "Saund/OtherSaund/Move";
const char* const kDropSound = "Saund/Cabinet/Trash/DropTrash";
const char* const kReturnSound = "Saund/OtherSaund/ReturnItem";

// Fixture for the shipped level. Entry is split in two: EnterUntilStart stops while the bin is
// still sliding in, for tests that watch the slide, and Enter goes on until the level can be
// played.
class TrashLevel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig_.Loaded());
        gm_ = rig_.gm();
        level_ = rig_.Manager<C_TrashMananger>("Levels/trash");
        // BinX, OverTheBin and Glow use mh_box and the first piece without a check, so a scene
        // that lacks either has to stop the test here.
        ASSERT_TRUE(level_ && level_->mh_box);
        ASSERT_FALSE(level_->c_trashMover.empty());
    }

    // Into the level up to the frame in which its start ran (the bin's slide-in has begun).
    void EnterUntilStart() {
        C_GameMananger::f_ChoiseLevel(E_Level::trash);
        ASSERT_TRUE(rig_.StepUntil([&] { return level_->IsRunning("IEStartGame"); }, 20)) << "the level never started";
    }
    void Enter() {
        EnterUntilStart();
        // The level's start runs while the loading sequence is still going, so both have to be
        // waited for, first the load and then the slide-in and the arming of the pieces.
        ASSERT_TRUE(rig_.StepUntil([&] { return !gm_->IsRunning("IELoadLevel"); }, 20));
        ASSERT_EQ(gm_->e_level, E_Level::trash);
        ASSERT_TRUE(rig_.StepUntil([&] { return AllArmed() && !level_->IsRunning("IEStartGame"); }, 5));
    }
    bool AllArmed() const {
        return std::all_of(level_->c_trashMover.begin(), level_->c_trashMover.end(), [](auto* t) { return t->_activ; });
    }
    // Local to the bin's holder at the screen edge, the same measure that ac_boxMove gives, so the
    // two can be compared directly.
    float BinX() const { return level_->mh_box->transform.localPosition.x; }
    // The pixel column at the full screen width, turned into world units; only x is used, so the y
    // passed in does not matter.
    float RightEdge() const {
        return engine::Camera::Main()->ScreenToWorldPoint({static_cast<float>(rig_.engine().ScreenWidth()), 0}).x;
    }
    // Worked out at each call because the bin moves; a point stored during the slide would no
    // longer lie over it.
    Vec3 OverTheBin() const { return level_->mh_box->transform.Position() + Vec3{0, 0.25f, 0}; }
    GameObject* Glow() const { return level_->c_trashMover.front()->mh_trashcan; }


    testing_support::LevelRig rig_{testing_support::LevelSetup()
            .Seed(5)
            .Clip(kMoveSound, 0.4)
            .Clip(kDropSound, 0.3)
            .Clip(kReturnSound, 0.3)};
    C_GameMananger* gm_ = nullptr;
    C_TrashMananger* level_ = nullptr;
};

TEST_F(TrashLevel, TheSceneHoldsWhatTheLevelNeeds) {
    ASSERT_EQ(gm_->c_trashMananger, level_);
    EXPECT_EQ(gm_->mh_trashLevel, &level_->gameObject());
    ASSERT_TRUE(level_->c_remuveHauseLevel);
    EXPECT_EQ(level_->c_remuveHauseLevel->e_level, E_Level::trash);
    ASSERT_TRUE(level_->c_borderBox);
    EXPECT_EQ(level_->c_borderBox->me_position, ScreenAnchor::middleRight);
    EXPECT_EQ(level_->mh_box->Parent(), &level_->c_borderBox->gameObject()) << "the bin must move with the edge";
    EXPECT_EQ(level_->mh_box->tag, "Trashcan");
    const auto* binBox = level_->mh_box->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(binBox && binBox->enabled());
    // With fewer places than pieces some would not be set out, as the first case of
    // BadSceneDataIsReportedByNameAndNothingBreaks shows.
    EXPECT_GE(level_->mh_pointStart.size(), level_->c_trashMover.size());

    std::vector<testing_support::Shown> dealt;
    for (const C_TrashMover* item : level_->c_trashMover) {
        ASSERT_TRUE(item);
        SCOPED_TRACE(item->name());
        EXPECT_EQ(item->c_trashMananger, static_cast<CountReport*>(level_));
        EXPECT_TRUE(item->mh_ray);
        ASSERT_TRUE(item->mh_trashcan);
        EXPECT_EQ(item->mh_trashcan->Parent(), level_->mh_box) << "the bin's highlight must move with the bin";
        const auto* box = item->gameObject().GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(box && box->enabled());
        EXPECT_NE(item->gameObject().tag, "Trashcan") << "rubbish dropped on rubbish would count";
        // A piece already in the bin lies behind the bin's shape, so later drops meet the bin.
        EXPECT_GT(item->ac_usedZ.Evaluate(1), binBox->center.z + binBox->size.z / 2);
        // Every piece is measured at every start place, so the check holds whichever place a piece
        // is given.
        for (const GameObject* start : level_->mh_pointStart)
            dealt.push_back({item->name() + " at " + start->name, testing_support::BoxAt(start->transform, *box)});
    }
    testing_support::ExpectWholeOnEveryScreen(rig_.engine(), [&] { return dealt; });
}

// Measures the slide from the frame in which it starts: the bin begins wholly beyond the right
// edge, takes about two thirds of a second and stops wholly inside.
TEST_F(TrashLevel, TheBinSlidesInFromTheScreenEdgeWithTheMoveSound) {
    EnterUntilStart();
    const double started = engine::Time::Now();
    EXPECT_EQ(rig_.Plays(kMoveSound), 1);
    float edge = RightEdge();
    EXPECT_NEAR(level_->c_borderBox->transform().Position().x, edge, 1e-3) << "the bin's holder is not at the edge";
    // Its first step has run: the bin is still out of sight.
    float binHalf = level_->mh_box->GetComponent<engine::BoxCollider>()->size.x / 2;
    // The bin's left side is its centre less half its width; with that beyond the edge nothing of
    // it can be seen.
    EXPECT_GT(level_->mh_box->transform.Position().x - binHalf, edge);
    ASSERT_TRUE(rig_.StepUntil([&] { return !level_->IsRunning("IEStartGame"); }, 3));
    EXPECT_NEAR(engine::Time::Now() - started, 2.0 / 3.0, 0.05);
    // The curve's value at 1 is the resting place and its value at 0 the place out of sight.
    EXPECT_NEAR(BinX(), level_->ac_boxMove.Evaluate(1), 1e-4);
    EXPECT_LT(level_->mh_box->transform.Position().x + binHalf, edge) << "the bin is not wholly on the screen";
    EXPECT_EQ(rig_.Plays(kMoveSound), 1);
}

// One full game: a refused drop, every piece in list order, then the bin's way out and the win.
// Sounds are counted along the way, so a repeated or missing one shows at the step that caused it.
TEST_F(TrashLevel, PlayedTheBinLeaves) {
    Enter();
    const int items = static_cast<int>(level_->c_trashMover.size());
    EXPECT_EQ(level_->_count, items);

    // Let go on the bare floor: back to the start place, armed, nothing counted.
    const C_TrashMover& first = *level_->c_trashMover[0];
    const GameObject* startPlace = first.gameObject().Parent();
    rig_.Drop(first, first.transform().Position() + Vec3{0.2f, 0.3f, 0});
    rig_.StepSeconds(1);
    EXPECT_TRUE(first._activ);
    EXPECT_EQ(first.gameObject().Parent(), startPlace);
    EXPECT_NEAR(first.transform().localPosition.x, 0, 1e-4);
    // The return has to restore the depth as well as x, as the piece must end up at its _zPos
    // again.
    EXPECT_FLOAT_EQ(first.transform().localPosition.z, first._zPos);
    EXPECT_EQ(rig_.Plays(kReturnSound), 1);
    EXPECT_FALSE(Glow()->ActiveSelf());

    int placed = 0;
    for (const C_TrashMover* item : level_->c_trashMover) {
        SCOPED_TRACE(item->name());
        // The second piece is let go over the first one, now inside: still the bin.
        Vec3 at = placed == 1 ? level_->c_trashMover[0]->transform().Position() : OverTheBin();
        Vec3 from = item->transform().Position();
        rig_.Press(from);
        // All pieces are expected to share one glow object, so the one read from the first piece
        // serves for each of them.
        EXPECT_TRUE(Glow()->ActiveSelf()) << "the bin does not light up while the piece is held";
        rig_.MoveTo(at);
        rig_.Release();
        ASSERT_FALSE(item->_activ) << "refused";
        // The piece becomes the bin's child at once, while its fall is still running; this is what
        // later carries it off the screen with the bin.
        EXPECT_EQ(item->gameObject().Parent(), level_->mh_box);
        // The drop sounds once, half-way down, well before the piece is counted.
        const long drops = rig_.Plays(kDropSound);
        ASSERT_TRUE(rig_.StepUntil([&] { return rig_.Plays(kDropSound) > drops; }, 1)) << "no drop sound";
        EXPECT_TRUE(item->IsRunning("IEUsed"));
        EXPECT_EQ(level_->_count, items - placed);
        // placed is raised only after this wait, hence the extra 1. With five pieces the first
        // drop has to bring the count from 5 to 4.
        ASSERT_TRUE(rig_.StepUntil([&] { return level_->_count == items - placed - 1; }, 1.5)) << "never counted";
        ++placed;
        EXPECT_EQ(rig_.Plays(kDropSound), placed);
        EXPECT_FALSE(Glow()->ActiveSelf());
        // After the last piece no further frame may pass: IEDone is already running, and doneAt
        // below has to be read in the frame in which the count reached 0.
        if (placed < items) {
            EXPECT_FALSE(level_->IsRunning("IEDone"));
            rig_.Step();
        }
    }
    EXPECT_EQ(level_->_count, 0);
    ASSERT_TRUE(level_->IsRunning("IEDone"));
    // One play for the slide in and one for the slide out.
    EXPECT_EQ(rig_.Plays(kMoveSound), 2) << "the bin leaves without its sound";
    EXPECT_EQ(rig_.Plays(kReturnSound), 1);

    // The bin slides back out with the rubbish, and only then does the celebration come.
    const double doneAt = engine::Time::Now();
    ASSERT_TRUE(C_PlayerLevelDone::mc_thic);
    // The celebration is noticed by its object leaving this x, so the value has to be read before
    // the object moves.
    const float resting = C_PlayerLevelDone::mc_thic->transform().localPosition.x;
    ASSERT_TRUE(rig_.StepUntil([&] { return C_PlayerLevelDone::mc_thic->transform().localPosition.x != resting; }, 3))
        << "the celebration never came";
    // The 1.25 seconds run from the last piece being counted to the first movement of the
    // celebration, and the bin has to be back out within them.
    EXPECT_NEAR(engine::Time::Now() - doneAt, 1.25, 0.06);
    EXPECT_NEAR(BinX(), level_->ac_boxMove.Evaluate(0), 0.05);
    for (const C_TrashMover* item : level_->c_trashMover) {
        EXPECT_EQ(item->gameObject().Parent(), level_->mh_box) << item->name();
        // The pieces were not moved themselves; they are out of sight because they are children of
        // the bin.
        EXPECT_GT(item->transform().Position().x, RightEdge()) << item->name() << " stayed on the screen";
    }
    EXPECT_EQ(gm_->_countWinLevel, 0) << "the win came before the celebration";
    ASSERT_TRUE(rig_.StepUntil([&] { return gm_->e_level == E_Level::hause; }, 30));
    EXPECT_EQ(gm_->_countWinLevel, 1);
    EXPECT_EQ(gm_->_idRoom, 2);
    EXPECT_EQ(gm_->_idLevel, 11);
    EXPECT_EQ(gm_->m_remuveLevel, level_->c_remuveHauseLevel);
}

TEST_F(TrashLevel, OnlyTheCountReachingExactlyZeroEndsTheLevel) {
    Enter();
    testing_support::ExpectOnlyExactlyZeroEnds(*level_);
}

// Puts two pieces in the bin, leaves in mid-game and enters again. The bin, the count and the
// parents of the pieces have to be as on a first entry, and the new game has to lead to exactly
// one win.
TEST_F(TrashLevel, EveryEntryStartsTheLevelAfresh) {
    Enter();
    for (int i = 0; i < 2; ++i) {
        rig_.Drop(*level_->c_trashMover[static_cast<std::size_t>(i)], OverTheBin());
        // A drop is counted only when the piece has finished falling, so each one gets time before
        // the next or before the count is read.
        rig_.StepSeconds(1.2);
    }
    ASSERT_EQ(level_->_count, static_cast<int>(level_->c_trashMover.size()) - 2);
    ASSERT_TRUE(rig_.Leave());
    // Enter would return with the bin already at rest, so the entry is taken in two parts and the
    // bin's x is read in between.
    EnterUntilStart();
    EXPECT_GT(BinX(), level_->ac_boxMove.Evaluate(1) + 0.5f) << "the bin did not start from the edge again";
    ASSERT_TRUE(rig_.StepUntil([&] { return !gm_->IsRunning("IELoadLevel"); }, 20));
    ASSERT_TRUE(rig_.StepUntil([&] { return AllArmed() && !level_->IsRunning("IEStartGame"); }, 5));

    EXPECT_EQ(level_->_count, static_cast<int>(level_->c_trashMover.size()));
    EXPECT_FALSE(Glow()->ActiveSelf());
    // A set of parents: two pieces on one start place would make it smaller than the list of
    // pieces.
    std::set<const GameObject*> starts;
    for (const C_TrashMover* item : level_->c_trashMover) {
        SCOPED_TRACE(item->name());
        const GameObject* parent = item->gameObject().Parent();
        EXPECT_TRUE(std::count(level_->mh_pointStart.begin(), level_->mh_pointStart.end(), parent))
            << "still in the bin";
        starts.insert(parent);
        EXPECT_NEAR(item->transform().localPosition.x, 0, 1e-5);
        EXPECT_NEAR(item->transform().localPosition.y, 0, 1e-5);
        EXPECT_NEAR(item->transform().localScale.x, 1, 1e-3);
    }
    EXPECT_EQ(starts.size(), level_->c_trashMover.size()) << "two pieces share a start place";

    for (const C_TrashMover* item : level_->c_trashMover) {
        rig_.Drop(*item, OverTheBin());
        rig_.StepSeconds(1.2);
    }
    EXPECT_EQ(level_->_count, 0);
    ASSERT_TRUE(rig_.StepUntil([&] { return gm_->e_level == E_Level::hause; }, 30));
    EXPECT_EQ(gm_->_countWinLevel, 1);
}

// Leaves the moves to the scripted strategy, under a limit so that one that gets stuck fails the
// test. The win comes after the last piece, with the bin's exit and the celebration in between,
// and so has its own wait.
TEST_F(TrashLevel, TheScriptedPlayerWinsThroughTheFingerAlone) {
    Enter();
    ASSERT_TRUE(rig_.RunStrategy(E_Level::trash, 2000)) << level_->_count << " pieces left";
    EXPECT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 1; }, 30));
}

// The manager on a scene of its own: two pieces, a bin under an edge holder.
std::string SmallScene(const std::string& managerFields) {
    // managerFields is placed after a comma and before the closing brace, so it has to hold at
    // least one complete field and must not end in a comma. The bin stands at x 0.7 under Edge,
    // and its Glow starts hidden.
    return R"({"objects": [{"name": "Level",
      "components": [{"type": "C_TrashMananger", "fields": {"c_trashMover": ["./A", "./B"], )" + managerFields + R"(}}],
      "children": [
        {"name": "Start0"},
        {"name": "Start1", "position": [0.5, 0, 0]},
        {"name": "Edge", "components": [{"type": "C_BorderAuto", "fields": {"me_position": "middleRight"}}],
         "children": [{"name": "Bin", "tag": "Trashcan", "position": [0.7, 0, 0],
                       "children": [{"name": "Glow", "active": false}]}]},
        {"name": "A", "components": [{"type": "C_TrashMover", "fields": {"c_trashMananger": "..", "mh_trashcan": "../Edge/Bin/Glow",
          "ac_startScale": {"keys": [[0, 0], [1, 1]]}}}]},
        {"name": "B", "components": [{"type": "C_TrashMover", "fields": {"c_trashMananger": "..", "mh_trashcan": "../Edge/Bin/Glow",
          "ac_startScale": {"keys": [[0, 0], [1, 1]]}}}]}]}]})";
}

// The curve starts at 0.7, the x at which SmallScene puts the bin, and ends at -0.5, to the left
// of the holder.
const char* const kBinCurve = R"("ac_boxMove": {"keys": [[0, 0.7], [1, -0.5]]})";

// Runs the manager through its start and its end with one part of the scene data missing per case.
// The fault has to be logged with the object's name, and both sequences still have to come to a
// stop.
TEST(TrashManager, BadSceneDataIsReportedByNameAndNothingBreaks) {
    struct Case {
        const char* name;
        std::string fields;
        const char* error;
        // One start place serves one of the two pieces; a missing bin or edge holder does not keep
        // any piece from being set out, hence 2.
        int armed;  // pieces set out
    };
    const Case cases[] = {
        {"one start place for two pieces",
         std::string(R"("c_borderBox": "./Edge", "mh_box": "./Edge/Bin", "mh_pointStart": ["./Start0"], )") + kBinCurve,
         "C_TrashMananger on Level: fewer start places (mh_pointStart, 1) than rubbish items (c_trashMover, 2)", 1},
        {"no bin", std::string(R"("c_borderBox": "./Edge", "mh_pointStart": ["./Start0", "./Start1"], )") + kBinCurve,
         "C_TrashMananger on Level: mh_box is not set", 2},
        {"no edge holder",
         std::string(R"("mh_box": "./Edge/Bin", "mh_pointStart": ["./Start0", "./Start1"], )") + kBinCurve,
         "C_TrashMananger on Level: c_borderBox is not set", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets reset services and a harness of its own, so a message logged in one case
        // cannot satisfy the next.
        testing_support::ResetServicesForTests();
        Harness h;
        h.LoadText(SmallScene(c.fields));
        auto* level = h.Find("Level")->GetComponent<C_TrashMananger>();
        ASSERT_TRUE(level);
        level->StartGame();
        EXPECT_TRUE(h.Logged(c.error)) << c.error;
        // The count covers both pieces even in the case where only one of them has a place.
        EXPECT_EQ(level->_count, 2);
        h.StepSeconds(2);
        EXPECT_FALSE(level->IsRunning("IEStartGame"));
        int armed = 0;
        for (const C_TrashMover* item : level->c_trashMover) armed += item->_activ ? 1 : 0;
        EXPECT_EQ(armed, c.armed);
        // Sets the count one short of the end, so that a single AddCount takes it to 0 and starts
        // the end without any piece being dropped.
        level->_count = 1;
        level->AddCount();
        EXPECT_TRUE(h.StepUntil([&] { return !level->IsRunning("IEDone"); }, 3)) << "the end never finished";
    }
}

TEST(TrashManager, TheBinFollowsItsCurveInAndBackOut) {
    testing_support::ResetServicesForTests();
    Harness h;
    h.LoadText(SmallScene(std::string(R"("c_borderBox": "./Edge", "mh_box": "./Edge/Bin",
        "mh_pointStart": ["./Start0", "./Start1"], )") + kBinCurve));
    auto* level = h.Find("Level")->GetComponent<C_TrashMananger>();
    GameObject* bin = h.Find("Level/Edge/Bin");
    level->StartGame();
    std::vector<float> in;
    while (level->IsRunning("IEStartGame")) {
        // Sampled before each step, so the first entry is the position straight after StartGame,
        // which has to be close to the curve's 0.7.
        in.push_back(bin->transform.localPosition.x);
        h.Step();
    }
    ASSERT_GT(in.size(), 10u);
    EXPECT_GT(in.front(), 0.65f) << "the bin jumped in";
    // Read backwards the values have to rise, which means that they fall over time; equal
    // neighbours are allowed.
    EXPECT_TRUE(std::is_sorted(in.rbegin(), in.rend())) << "the bin did not move steadily in";
    // The loop ends after the step that finishes the slide, so the resting position is not among
    // the samples and is read here.
    EXPECT_FLOAT_EQ(bin->transform.localPosition.x, -0.5f);
    EXPECT_FLOAT_EQ(bin->transform.localPosition.y, 0);

    // Called directly, without any piece being placed, so the way out is tested apart from the
    // counting.
    level->DoneGame();
    std::vector<float> out;
    // The limit of 200 samples ends the loop even if IEDone does not.
    while (level->IsRunning("IEDone") && out.size() < 200) {
        out.push_back(bin->transform.localPosition.x);
        h.Step();
    }
    ASSERT_GT(out.size(), 10u);
    EXPECT_TRUE(std::is_sorted(out.begin(), out.end())) << "the bin did not move steadily out";
    // The samples were taken while IEDone was still running, so the bin has to be back at 0.7 by
    // the last of them and not just after the sequence.
    EXPECT_NEAR(out.back(), 0.7f, 1e-3f);
}

}  // namespace
