// The bedroom floor. On the shipped scene inside the game scene: what the level relies on, the
// vacuum and the dirt playable on every screen shape, the twelve pieces counted over stains
// and papers, a paper taken at exactly 0.04 from the nozzle, the celebration while the vacuum
// is still held, a play-through by pointer to the win call, a fresh second entry and the
// scripted player. On small scenes: bad scene data reported by name.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "levels/wiping/C_FloorMananger.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Time.h"
#include "shell/C_BorderAuto.h"
#include "shell/C_GameMananger.h"
#include "shell/C_Level.h"
#include "shell/C_PlayerLevelDone.h"
#include "support/Harness.h"
#include "support/LevelRig.h"
#include "support/SdkFakes.h"
#include "support/WipingRig.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using testing_support::FingerFor;
using testing_support::Harness;
using testing_support::LevelRig;
using testing_support::LevelSetup;
using testing_support::RubAway;

constexpr float kBannerTop = -0.78f;  // the banner ad covers the screen below this
// Both lists of the level, c_trashFloor and mh_mud, are checked against this number, and the
// level's _count is expected to start from it.
constexpr std::size_t kPieces = 12;
const char* const kVacuumSound = "Saund/Bedroom/Floor/Vacuum";
const char* const kSparkleSound = "Saund/OtherSaund/Magic_7";

// The seed and the two clip lengths are the same for each rig built here, so two runs of a test
// differ in nothing but the screen size.
LevelSetup Setup(int width, int height) {
    return LevelSetup().Seed(3).Screen(width, height).Clip(kVacuumSound, 1.5).Clip(kSparkleSound, 0.2);
}

using testing_support::ScreenSize;

// The game scene with the floor level's parts found, on a screen of the given size.
class FloorRig {
protected:
    // Building the rig is all that happens here. The checks wait for Attach(), because gtest's
    // ASSERT macros return from the function and cannot be used in a constructor.
    explicit FloorRig(ScreenSize size = {1280, 720}) : rig_(Setup(size.w, size.h)) {}

    // Fills gm_, level_ and vacuum_, which the other helpers dereference without a check, so it
    // has to run first. Both fixtures call it from SetUp(), where a fatal failure makes gtest skip
    // the test body.
    void Attach() {
        ASSERT_TRUE(rig_.Loaded());
        gm_ = rig_.gm();
        level_ = rig_.Manager<C_FloorMananger>("Levels/floor");
        ASSERT_TRUE(level_ && level_->c_vacuum && level_->c_vacuum->mh_ray);
        vacuum_ = level_->c_vacuum;
        // Later loops index c_trashFloor by numbers up to kPieces, so a wrong length has to stop
        // the test here.
        ASSERT_EQ(level_->c_trashFloor.size(), kPieces);
    }
    // Into the level, until the pieces have grown in and the vacuum has arrived.
    void Enter() {
        ASSERT_TRUE(rig_.Enter(E_Level::floor));
        // Two separate things are awaited: _activ tells that the vacuum can be taken, and the end
        // of IEStartGame that the growing is over. Either one alone could leave the scene still
        // moving.
        ASSERT_TRUE(rig_.StepUntil([&] { return vacuum_->_activ && !level_->IsRunning("IEStartGame"); }, 3));
    }

    // Keeps the order of c_trashFloor and does not look at whether a piece is active, so finished
    // pieces are in the result too.
    std::vector<C_TrashFloor*> Pieces(const char* tag) const {
        std::vector<C_TrashFloor*> out;
        for (C_TrashFloor* p : level_->c_trashFloor)
            if (p->gameObject().tag == tag) out.push_back(p);
        return out;
    }
    // Whatever does not carry this tag is treated as a stain by the helpers. The scene test makes
    // sure that no third tag exists.
    static bool IsPaper(const C_TrashFloor& p) { return p.gameObject().tag == "TrashPaper"; }
    // The nozzle is an object of its own, away from the vacuum's origin. A finger drags the
    // origin, so tests that aim the nozzle must allow for the distance between the two.
    Vec3 Tip() const { return vacuum_->mh_ray->transform.Position(); }
    // Pressing exactly on the vacuum's origin leaves no gap between finger and vacuum, so later
    // moves can be compared with its position directly. It stays held until Release().
    void TakeVacuum() { rig_.Press(vacuum_->transform().Position()); }
    // With the vacuum held: the nozzle over the piece until it is gone.
    int Clean(const C_TrashFloor& piece) { return RubAway(rig_, *vacuum_, piece.gameObject(), IsPaper(piece)); }
    // Finished without the pointer: a stain worn to its end, a paper taken at the nozzle.
    static void Finish(C_TrashFloor& piece) {
        // The nozzle is given as the paper's own position, a distance of 0 and so within 0.04. One
        // call takes the paper, and the loop below then finds it inactive and does nothing.
        if (IsPaper(piece)) piece.Clear(piece.transform().Position());
        // A stain needs 82 calls. The bound of 200 leaves room above that and still ends the loop
        // if a piece never goes inactive.
        for (int i = 0; i < 200 && piece.gameObject().ActiveSelf(); ++i) piece.Clear();
    }
    // Tests compare this value with an earlier reading and take a change as the sign that the
    // celebration has begun; the number itself has no meaning to them.
    float CelebrationX() const { return C_PlayerLevelDone::mc_thic->transform().localPosition.x; }
    bool Suction() const { return vacuum_->mh_spriteRenderer->sprite != nullptr; }

    LevelRig rig_;
    C_GameMananger* gm_ = nullptr;
    C_FloorMananger* level_ = nullptr;
    C_Vacuum* vacuum_ = nullptr;
};

// gtest builds a new fixture for each test, so each one gets its own game scene, here on the
// default 1280 by 720 screen.
class FloorLevel : public ::testing::Test, protected FloorRig {
protected:
    void SetUp() override { Attach(); }
};

// Checks the scene as loaded, before the level is entered. ASSERT is used where later lines
// dereference the value or index by it, EXPECT where the remaining checks can still say something
// useful.
TEST_F(FloorLevel, TheSceneHoldsWhatTheLevelNeeds) {
    EXPECT_EQ(gm_->c_floorMananger, level_);
    EXPECT_EQ(gm_->mh_floorLevel, &level_->gameObject());
    ASSERT_TRUE(level_->c_remuveHauseLevel);
    EXPECT_EQ(level_->c_remuveHauseLevel->e_level, E_Level::floor);
    ASSERT_TRUE(level_->c_borderAuto);
    EXPECT_EQ(level_->c_borderAuto->me_position, ScreenAnchor::middleRight);
    EXPECT_EQ(vacuum_->gameObject().Parent(), &level_->c_borderAuto->gameObject()) << "the vacuum must move with the edge";
    EXPECT_GT(level_->ac_scaleMud.Length(), 1);
    EXPECT_NEAR(level_->ac_scaleMud.Evaluate(0), 0, 1e-4) << "the pieces must grow in from nothing";
    EXPECT_NEAR(level_->ac_scaleMud.Evaluate(1), 1, 1e-4);
    // The curve may not swell past full size on its way to 1; the extra 0.0001 is room for float
    // rounding.
    EXPECT_LE(testing_support::Highest(level_->ac_scaleMud), 1.0001f);

    ASSERT_EQ(level_->mh_mud.size(), kPieces);
    EXPECT_FALSE(Pieces("Mud").empty()) << "no stains";
    EXPECT_FALSE(Pieces("TrashPaper").empty()) << "no papers";
    EXPECT_EQ(Pieces("Mud").size() + Pieces("TrashPaper").size(), kPieces) << "a piece with another tag";
    // The probe starts at the nozzle and runs towards greater z, so the depth of each piece is
    // measured against this value.
    const float tipZ = vacuum_->mh_ray->transform.Position().z;
    std::set<const C_TrashFloor*> distinct;
    for (std::size_t i = 0; i < kPieces; ++i) {
        const C_TrashFloor* piece = level_->c_trashFloor[i];
        ASSERT_TRUE(piece) << i;
        SCOPED_TRACE(piece->gameObject().Path());
        // insert() answers false for a pointer already in the set. Twelve entries with one
        // repeated would leave eleven real pieces to clean against a count of twelve.
        EXPECT_TRUE(distinct.insert(piece).second) << "listed twice";
        // The two lists describe the same pieces, one as components and one as game objects, and
        // entry i of one must belong to entry i of the other.
        EXPECT_EQ(level_->mh_mud[i], &piece->gameObject()) << "mh_mud is not in the order of c_trashFloor";
        // A piece reports to the manager through the PieceReport base, so the manager's pointer is
        // converted to that base before the comparison.
        EXPECT_EQ(piece->c_floorMananger, static_cast<PieceReport*>(level_));
        ASSERT_TRUE(piece->mh_spriteRenderer);
        EXPECT_TRUE(piece->mh_spriteRenderer->sprite != nullptr) << "a piece without a picture";
        if (IsPaper(*piece)) {
            EXPECT_GT(piece->ac_rotete.Length(), 1) << "a paper that does not wobble";
        }
        const auto* box = piece->gameObject().GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(box && box->enabled());
        // The nozzle's probe goes into the picture from the tip and must meet the piece.
        const float z = piece->gameObject().Parent()->transform.Position().z + box->center.z;
        // The near face lies half the thickness in front of the centre. It must be beyond the tip,
        // because a probe does not meet a shape that it starts inside.
        EXPECT_GT(z - box->size.z / 2, tipZ);
        EXPECT_LT(z - tipZ, 10);
    }
    // Spare places are allowed, too few are not: a piece without a place stays where it was, as
    // the first case of BadSceneDataIsReportedByName shows.
    EXPECT_GE(level_->_mudPos.size(), kPieces);
    // std::set needs an ordering, and a vector of floats brings one, comparing x, then y, then z.
    // Two places count as the same only if all three numbers are equal.
    std::set<std::vector<float>> places;
    for (Vec3 p : level_->_mudPos) places.insert({p.x, p.y, p.z});
    EXPECT_EQ(places.size(), level_->_mudPos.size()) << "two candidate places are the same";

    ASSERT_TRUE(vacuum_->mh_spriteRenderer);
    ASSERT_GE(vacuum_->ms_sprite.size(), 2u) << "the suction needs frames";
    for (const auto& frame : vacuum_->ms_sprite) EXPECT_TRUE(frame != nullptr) << "a suction frame without a picture";
    // Both curves give the vacuum's local x under the edge holder. With different ends its resting
    // place after a return would not be the one it was first taken from.
    EXPECT_EQ(vacuum_->ac_returnX.Evaluate(1), vacuum_->ac_startGame.Evaluate(1)) << "it flies home elsewhere than it arrived";
    EXPECT_GT(vacuum_->ac_startGame.Evaluate(0), 0.4f) << "it must start out of sight";
    const auto* vacuumBox = vacuum_->gameObject().GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(vacuumBox && vacuumBox->enabled());
}

// On a 16:9 window, a 4:3 tablet and a wide phone: the vacuum rests wholly on the screen above
// the banner and can be pressed there; every place a piece can be dealt lies on the screen
// above the banner, clear of the resting vacuum, and its nozzle reaches it with the finger on
// the screen.
class FloorOnScreen : public ::testing::TestWithParam<ScreenSize>, protected FloorRig {
protected:
    // gtest sets the parameter before it constructs the fixture, so GetParam() can already be used
    // here to open the rig at the wanted size.
    FloorOnScreen() : FloorRig(GetParam()) {}
    void SetUp() override { Attach(); }
};

TEST_P(FloorOnScreen, AllPlayable) {
    Enter();
    const auto screen = testing_support::ScreenRect();
    // Measured after Enter(), when the vacuum has arrived, and kept for the comparisons with all
    // the places below.
    const auto rest = testing_support::ShapeRect(vacuum_->gameObject());
    EXPECT_GT(rest.left, screen.left);
    EXPECT_LT(rest.right, screen.right) << "the vacuum is cut by the screen edge";
    EXPECT_GT(rest.bottom, kBannerTop) << "the vacuum lies under the banner";
    EXPECT_EQ(testing_support::PressedAt(vacuum_->transform().Position()), &vacuum_->gameObject());

    // The offset from vacuum to nozzle stays the same while the vacuum is dragged, so the finger
    // position for a target is the target minus this offset. Say the offset is (-0.3, 0.2): to
    // reach a piece at (0.5, 0.4) the finger goes to (0.8, 0.2).
    const Vec3 tipOffset = Tip() - vacuum_->transform().Position();
    for (C_TrashFloor* piece : level_->c_trashFloor) {
        GameObject& o = piece->gameObject();
        const Vec3 home = o.transform.localPosition;
        // Pieces are dealt to places by chance, so each piece is tried at each place, not just at
        // the one this seed gave it.
        for (Vec3 place : level_->_mudPos) {
            o.transform.localPosition = place;
            const auto r = testing_support::ShapeRect(o);
            SCOPED_TRACE(o.name + " at " + std::to_string(place.x) + ", " + std::to_string(place.y));
            EXPECT_GT(r.bottom, kBannerTop) << "under the banner";
            EXPECT_GT(r.left, screen.left);
            EXPECT_LT(r.right, screen.right);
            // Clear means wholly to the left of the vacuum or wholly above it; a piece level with
            // the vacuum but farther right would not pass.
            EXPECT_TRUE(r.right < rest.left || r.bottom > rest.top) << "under the resting vacuum";
            const Vec3 finger = o.transform.Position() - tipOffset;
            EXPECT_LT(finger.y, screen.top) << "the nozzle cannot reach it";
        }
        // Put back before the next piece is tried, so that the level is left as it was dealt.
        o.transform.localPosition = home;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FloorOnScreen, ::testing::ValuesIn(testing_support::kScreens),
                         testing_support::ScreenName);

// Stains and papers alternate; each one finished takes one off the count, a stain on its 82nd
// frame under the nozzle. Only the twelfth ends the level, once.
TEST_F(FloorLevel, TwelvePiecesOfEitherKindAreCountedOnceEach) {
    Enter();
    std::vector<C_TrashFloor*> stains = Pieces("Mud"), papers = Pieces("TrashPaper");
    std::vector<C_TrashFloor*> order;
    for (std::size_t i = 0; i < kPieces; ++i) {
        // Even turns take a stain while there are any, and the other turns a paper while there are
        // any; when one kind runs out the other fills the rest. With 3 stains and 9 papers the
        // order is stain, paper, stain, paper, stain and then seven papers.
        std::vector<C_TrashFloor*>& from = (i % 2 == 0 && !stains.empty()) || papers.empty() ? stains : papers;
        // The reference names the real list, so the erase below shortens it. It cannot be empty
        // here, since the two lists together hold exactly kPieces entries, one for each turn.
        order.push_back(from.front());
        from.erase(from.begin());
    }
    int left = static_cast<int>(kPieces);
    for (C_TrashFloor* piece : order) {
        SCOPED_TRACE(piece->name());
        if (IsPaper(*piece)) {
            piece->Clear(piece->transform().Position());
        } else {
            // Runs 81 times, for contacts 1 to 81. The single call after the checks is the 82nd,
            // so both sides of the limit are tested.
            for (int contact = 1; contact < 82; ++contact) piece->Clear();
            EXPECT_TRUE(piece->gameObject().ActiveSelf()) << "gone before its 82nd contact";
            EXPECT_EQ(level_->_count, left);
            piece->Clear();
        }
        EXPECT_FALSE(piece->gameObject().ActiveSelf());
        --left;
        EXPECT_EQ(level_->_count, left);
        // Checked after each piece and not just at the end, so a level that finishes early, say on
        // the last stain with papers still lying there, fails at the piece that caused it.
        EXPECT_EQ(level_->IsRunning("IEDone"), left == 0);
        EXPECT_EQ(vacuum_->_done, left == 0);
    }
    testing_support::ExpectOnlyExactlyZeroEnds(*level_);
}

// A paper is taken when the nozzle is 0.04 or less away (in x and y); farther off it turns on
// its wobble and drifts a frame's time of the way to the nozzle. Its wobble clock goes from
// just above 1 back to 0.
TEST_F(FloorLevel, APaperIsSuckedInAtExactly004FromTheNozzle) {
    Enter();
    C_TrashFloor& paper = *Pieces("TrashPaper").front();
    struct Case {
        Vec3 nozzle;
        bool taken;
    };
    // The depths -3 and 5 show that z plays no part. The third case lies off both axes: the root
    // of 0.03² + 0.02² is about 0.036, still within 0.04, while 0.0401 is just outside.
    const Case cases[] = {{{0.04f, 0, -3}, true},  {{0, -0.04f, 5}, true},  {{0.03f, 0.02f, 0}, true},
                          {{0.0401f, 0, 0}, false}, {{0, 0.3f, 0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nozzle.x) + ", " + std::to_string(c.nozzle.y));
        // The same paper serves all the cases. Starting the level again brings it back after it
        // was taken and sets its wobble clock to 0, which the check for 0.02 below relies on.
        level_->StartGame();
        const int count = level_->_count;
        const float z = paper.transform().Position().z;
        // With the paper at the origin the nozzle's x and y are also the distance to it. The depth
        // is kept, so that a change in z can be noticed afterwards.
        paper.transform().SetPosition({0, 0, z});
        paper.Clear(c.nozzle);
        EXPECT_EQ(paper.gameObject().ActiveSelf(), !c.taken);
        EXPECT_EQ(level_->_count, count - (c.taken ? 1 : 0));
        if (c.taken) continue;
        const Vec3 now = paper.transform().Position();
        const float t = engine::Time::DeltaTime();
        // The paper started at 0, so the drift is simply the nozzle's coordinate times the frame
        // time. With a frame of 1/60 s and the nozzle 0.3 away, it moves 0.005.
        EXPECT_NEAR(now.x, c.nozzle.x * t, 1e-6f);
        EXPECT_NEAR(now.y, c.nozzle.y * t, 1e-6f);
        EXPECT_FLOAT_EQ(now.z, z) << "it left the floor";
        EXPECT_FLOAT_EQ(paper._zRot, 0.02f);
        EXPECT_NE(paper.transform().localRotation.z, 0) << "it did not turn";
    }

    // One contact adds 0.02, and 0.99 + 0.02 = 1.01 passes 1. The clock is then set to exactly 0,
    // not to the remainder 0.01. The nozzle is about 0.5 away, so the paper is not taken
    // meanwhile.
    paper._zRot = 0.99f;
    paper.Clear(Vec3{0.5f, 0, 0});
    EXPECT_EQ(paper._zRot, 0) << "the wobble clock did not wrap";
    EXPECT_NEAR(paper.transform().localRotation.z, 0, 1e-6f);
    // After the wrap the clock counts on as from a fresh start, and does not stay at 0.
    paper.Clear(Vec3{0.5f, 0, 0});
    EXPECT_FLOAT_EQ(paper._zRot, 0.02f);
}

// The last piece goes while the player still holds the vacuum: the celebration starts at once;
// the vacuum keeps following the finger, humming but without its suction picture, and stays
// until it is let go; then it flies home, pauses for a second and slides out, disarmed.
TEST_F(FloorLevel, TheCelebrationStartsWhileTheVacuumIsStillHeld) {
    Enter();
    C_TrashFloor& last = *Pieces("Mud").back();
    // Eleven pieces are finished without the pointer, so the vacuum has not been touched yet and
    // the count stands at 1 when the held part begins.
    for (C_TrashFloor* piece : level_->c_trashFloor)
        if (piece != &last) Finish(*piece);
    ASSERT_EQ(level_->_count, 1);
    ASSERT_TRUE(C_PlayerLevelDone::mc_thic);
    // Read before the win, as the value to compare with once the celebration moves.
    const float resting = CelebrationX();

    TakeVacuum();
    ASSERT_GT(Clean(last), 0) << "the last stain did not go";
    EXPECT_EQ(level_->_count, 0);
    EXPECT_TRUE(vacuum_->_done);
    ASSERT_TRUE(level_->IsRunning("IEDone"));
    rig_.Step(3);
    EXPECT_NE(CelebrationX(), resting) << "the celebration did not start while the vacuum is held";
    // The game is kept on the level while the vacuum is watched.
    level_->StopSequence("IEDone");

    // Counted after the win, so that the drag below can show one hum going on: a restart would
    // raise this number.
    const long hums = rig_.Plays(kVacuumSound);
    // Sixty small moves carry the finger from x = -0.5 to 0.09. The checks are fatal, so a fault
    // is reported once and not sixty times.
    for (int i = 0; i < 60; ++i) {
        const Vec3 to{-0.5f + 0.01f * static_cast<float>(i), 0.1f, 0};
        rig_.MoveTo(to);
        ASSERT_NEAR(vacuum_->transform().Position().x, to.x, 1e-4) << "it stopped following the finger";
        ASSERT_NEAR(vacuum_->transform().Position().y, to.y, 1e-4);
        ASSERT_FALSE(Suction()) << "the suction goes on after the win";
        ASSERT_TRUE(testing_support::LongSoundOn(rig_)) << "the hum stopped while it is dragged";
    }
    EXPECT_EQ(rig_.Plays(kVacuumSound), hums) << "the hum started anew instead of going on";
    EXPECT_TRUE(vacuum_->_activ);

    rig_.Release();
    EXPECT_FALSE(vacuum_->_activ);
    EXPECT_FALSE(testing_support::LongSoundOn(rig_));
    // The time from here until the vacuum leaves home is made of about half a second of flight and
    // the one second of pause, hence the 1.5 below.
    const double letGo = engine::Time::Now();
    const float home = vacuum_->ac_returnX.Evaluate(1);
    // The arrival has to be awaited first. On release the vacuum is away from home, so the wait
    // for it to leave would otherwise be satisfied at once.
    ASSERT_TRUE(rig_.StepUntil([&] { return std::abs(vacuum_->transform().localPosition.x - home) < 1e-4f; }, 1));
    ASSERT_TRUE(rig_.StepUntil([&] { return std::abs(vacuum_->transform().localPosition.x - home) > 1e-4f; }, 3));
    EXPECT_NEAR(engine::Time::Now() - letGo, 1.5, 0.1) << "it did not pause for a second at home";
    ASSERT_TRUE(rig_.StepUntil([&] { return !vacuum_->IsRunning("IEReturn"); }, 3));
    EXPECT_FALSE(vacuum_->_activ);
    EXPECT_GT(testing_support::ShapeRect(vacuum_->gameObject()).left, testing_support::ScreenRect().right)
        << "it did not leave the screen";
}

// Held on through the win and the switch back to the house, the vacuum's hum must not go on in
// the house.
TEST_F(FloorLevel, TheHumStopsWhenTheLevelIsLeftWithTheVacuumHeld) {
    Enter();
    C_TrashFloor& last = *Pieces("Mud").back();
    for (C_TrashFloor* piece : level_->c_trashFloor)
        if (piece != &last) Finish(*piece);
    TakeVacuum();
    ASSERT_GT(Clean(last), 0);
    // The condition also does the dragging: whenever it is asked, it puts the finger a thousandth
    // to the right of the vacuum, which keeps the vacuum held and moving until the house is shown.
    ASSERT_TRUE(rig_.StepUntil([&] {
        rig_.h().MoveTo(vacuum_->transform().Position() + Vec3{0.001f, 0, 0});
        return gm_->e_level == E_Level::hause && !rig_.Switching();
    }, 30));
    EXPECT_FALSE(testing_support::LongSoundOn(rig_)) << "the vacuum hums on in the house";
    rig_.Release();
    EXPECT_EQ(gm_->_countWinLevel, 1);
}

TEST_F(FloorLevel, PlayedByPointerItIsWonWhenTheFloorIsClean) {
    Enter();
    ASSERT_EQ(level_->_count, static_cast<int>(kPieces));
    // Serves as the start of the drag and later as the place the vacuum must have returned to.
    const Vec3 rest = vacuum_->transform().Position();

    // Dragged over the bare floor and let go: nothing is counted, it flies home and is armed.
    TakeVacuum();
    EXPECT_EQ(rig_.Plays(kVacuumSound), 0) << "a press alone hums";
    rig_.DragTo(rest, {1.2f, 0.45f, 0}, 6);
    EXPECT_EQ(rig_.Plays(kVacuumSound), 1);
    EXPECT_TRUE(Suction()) << "no suction while it is dragged";
    rig_.Release();
    EXPECT_FALSE(testing_support::LongSoundOn(rig_));
    EXPECT_FALSE(Suction());
    EXPECT_FALSE(vacuum_->_activ) << "armed while it flies home";
    // Long enough for the flight home, which takes about half a second; after it the vacuum must
    // be ready to be taken again.
    rig_.StepSeconds(0.6);
    EXPECT_TRUE(vacuum_->_activ);
    EXPECT_NEAR(vacuum_->transform().Position().x, rest.x, 1e-4);
    EXPECT_EQ(level_->_count, static_cast<int>(kPieces));

    TakeVacuum();
    std::set<const engine::SpriteAsset*> frames;
    int cleaned = 0;
    while (cleaned < static_cast<int>(kPieces)) {
        const C_TrashFloor* next = nullptr;
        // There is no break, so the last active piece in the list is the one chosen. The check
        // below catches the case where none is active although the tally says some remain.
        for (const C_TrashFloor* piece : level_->c_trashFloor)
            if (piece->gameObject().ActiveSelf()) next = piece;
        ASSERT_TRUE(next);
        SCOPED_TRACE(next->name());
        const long sparkles = rig_.Plays(kSparkleSound);
        const int frames_taken = Clean(*next);
        ASSERT_GT(frames_taken, 0) << "it would not go";
        if (!IsPaper(*next)) {
            EXPECT_GE(frames_taken, 82);
        }
        // The picture is empty after the twelfth piece, because the suction stops with the win, so
        // it is collected only if there is one.
        if (vacuum_->mh_spriteRenderer->sprite) frames.insert(vacuum_->mh_spriteRenderer->sprite.get());
        ++cleaned;
        EXPECT_EQ(level_->_count, static_cast<int>(kPieces) - cleaned);
        EXPECT_EQ(rig_.Plays(kSparkleSound), sparkles + 1) << "no sparkle";
        if (cleaned < static_cast<int>(kPieces)) {
            ASSERT_TRUE(testing_support::LongSoundOn(rig_));
            // Aims the nozzle at the spot where it already is, which adds a frame of holding
            // still. The suction picture must be there in that frame, and it is skipped after the
            // last piece.
            rig_.MoveTo(FingerFor(*vacuum_, Tip()));
            frames.insert(vacuum_->mh_spriteRenderer->sprite.get());
        }
    }
    EXPECT_GE(frames.size(), 2u) << "the suction picture does not move";
    // One hum for the drag over the bare floor and one for the whole cleaning, however many pieces
    // were taken without letting go.
    EXPECT_EQ(rig_.Plays(kVacuumSound), 2) << "the hum is not one sound while it is held";
    rig_.Release();

    ASSERT_TRUE(rig_.StepUntil([&] { return gm_->e_level == E_Level::hause && !rig_.Switching(); }, 30));
    EXPECT_EQ(gm_->_countWinLevel, 1);
    EXPECT_EQ(gm_->_idRoom, 3);
    EXPECT_EQ(gm_->_idLevel, 15);
    EXPECT_EQ(gm_->m_remuveLevel, level_->c_remuveHauseLevel);
}

TEST_F(FloorLevel, EveryEntryStartsTheLevelAfresh) {
    Enter();
    std::vector<C_TrashFloor*> stains = Pieces("Mud"), papers = Pieces("TrashPaper");
    // What follows leaves the level as untidy as possible: a stain and a paper finished, a stain
    // partly worn, a paper moved and turned, and the vacuum let go away from home.
    Finish(*stains[0]);
    Finish(*papers[0]);
    // 30 of the 82 contacts: the stain has begun to wear but is still there, so it must not be
    // counted.
    for (int i = 0; i < 30; ++i) stains[1]->Clear();
    // A distance of 0.3 is too far to take the paper, so it drifts and turns instead. Place, turn
    // and wobble clock all need resetting afterwards.
    papers[1]->Clear(papers[1]->transform().Position() + Vec3{0.3f, 0, 0});
    ASSERT_EQ(level_->_count, static_cast<int>(kPieces) - 2);
    TakeVacuum();
    rig_.MoveTo({0.5f, 0.3f, 0});
    rig_.Release();
    ASSERT_TRUE(rig_.Leave());

    // The level is chosen directly, without Enter(), which would wait until the start is over. The
    // checks below need the moment when the pieces are still small and the vacuum is outside.
    C_GameMananger::f_ChoiseLevel(E_Level::floor);
    ASSERT_TRUE(rig_.StepUntil([&] { return level_->IsRunning("IEStartGame"); }, 20)) << "the level never started";
    EXPECT_EQ(level_->_count, static_cast<int>(kPieces));
    EXPECT_FALSE(vacuum_->_activ || vacuum_->_done);
    EXPECT_FALSE(Suction());
    EXPECT_GT(vacuum_->transform().localPosition.x, 0.3f) << "the vacuum did not start outside the screen";
    std::set<std::vector<float>> taken;
    for (C_TrashFloor* piece : level_->c_trashFloor) {
        SCOPED_TRACE(piece->name());
        EXPECT_TRUE(piece->gameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(piece->_color.a, 1);
        EXPECT_FLOAT_EQ(piece->mh_spriteRenderer->color.a, 1);
        EXPECT_EQ(piece->_zRot, 0);
        EXPECT_EQ(piece->transform().localRotation.z, 0);
        EXPECT_LT(piece->transform().localScale.x, 0.2f) << "it did not grow in again";
        const Vec3 at = piece->transform().localPosition;
        // Exact comparison is right here, because a piece is given a candidate's position
        // unchanged.
        EXPECT_NE(std::find(level_->_mudPos.begin(), level_->_mudPos.end(), at), level_->_mudPos.end())
            << "not at a candidate place";
        EXPECT_TRUE(taken.insert({at.x, at.y, at.z}).second) << "two pieces share a place";
    }
    ASSERT_TRUE(rig_.StepUntil([&] { return !rig_.Switching() && !level_->IsRunning("IEStartGame"); }, 20));
    for (C_TrashFloor* piece : level_->c_trashFloor) EXPECT_NEAR(piece->transform().localScale.x, 1, 1e-4);
    ASSERT_TRUE(rig_.StepUntil([&] { return vacuum_->_activ; }, 2));
    for (C_TrashFloor* piece : level_->c_trashFloor) Finish(*piece);
    // The count of wins must be 1, not 2: the first visit was left unfinished and may not add to
    // it.
    ASSERT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 1; }, 30));
}

TEST_F(FloorLevel, TheScriptedPlayerWinsThroughTheFingerAlone) {
    Enter();
    // The script gets a limit of 6000 and has to finish the level within it; on failure the
    // message tells how many pieces were left.
    ASSERT_TRUE(rig_.RunStrategy(E_Level::floor, 6000)) << level_->_count << " pieces left";
    EXPECT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 1; }, 30));
    EXPECT_EQ(gm_->_idLevel, 15);
}

// ---- small scenes ------------------------------------------------------------------------

// A manager with three pieces, a vacuum on an edge holder and `fields` for the rest.
std::string SmallScene(const std::string& fields) {
    // In each piece, the path "../.." climbs from the piece over Dirt to Floor, where the manager
    // sits, and "." names the piece's own object.
    std::string pieces;
    for (int i = 0; i < 3; ++i)
        pieces += std::string(i ? ", " : "") + R"({"name": "P)" + std::to_string(i) +
                  R"(", "tag": "Mud", "collider": {"size": [0.2, 0.2, 0.1]}, "components": [{"type": "SpriteRenderer"},
          {"type": "C_TrashFloor", "fields": {"c_floorMananger": "../..", "mh_spriteRenderer": "."}}]})";
    // The vacuum is its own nozzle here, as mh_ray is ".". The `fields` text goes in between the
    // braces unchanged, so it must be a valid list of JSON members.
    return R"({"objects": [{"name": "Floor",
      "components": [{"type": "C_FloorMananger", "fields": {)" + fields + R"(}}],
      "children": [
        {"name": "Dirt", "children": [)" + pieces + R"(]},
        {"name": "Edge", "components": [{"type": "C_BorderAuto", "fields": {"me_position": "middleRight"}}],
         "children": [{"name": "Vacuum", "components": [{"type": "C_Vacuum", "fields": {"mh_ray": "."}}]}]}]}]})";
}

const char* const kThree = R"("c_trashFloor": ["./Dirt/P0", "./Dirt/P1", "./Dirt/P2"], "mh_mud": ["./Dirt/P0", "./Dirt/P1", "./Dirt/P2"])";
// All three x values are well below 5, the limit by which the test tells a piece that was placed
// from one that was not.
const char* const kPlaces = R"("_mudPos": [[0, 0, 0], [0.5, 0, 0], [1, 0, 0]])";

TEST(FloorManager, BadSceneDataIsReportedByName) {
    struct Case {
        const char* name;
        std::string fields;
        const char* error;
        int placed;  // pieces moved to a candidate place
    };
    // Everything but the places, for the case in which the places are what is wrong.
    const std::string full = std::string(R"("c_borderAuto": "./Edge", "c_vacuum": "./Edge/Vacuum", )") + kThree;
    const Case cases[] = {
        {"two places for three pieces", full + R"(, "_mudPos": [[0, 0, 0], [0.5, 0, 0]])",
         "C_FloorMananger on Floor: fewer places (_mudPos, 2) than spots (mh_mud, 3)", 2},
        {"no vacuum", std::string(R"("c_borderAuto": "./Edge", )") + kThree + ", " + kPlaces,
         "C_FloorMananger on Floor: c_vacuum is not set", 3},
        {"no edge holder", std::string(R"("c_vacuum": "./Edge/Vacuum", )") + kThree + ", " + kPlaces,
         "C_FloorMananger on Floor: c_borderAuto is not set", 3},
        {"an unset piece",
         std::string(R"("c_borderAuto": "./Edge", "c_vacuum": "./Edge/Vacuum", "c_trashFloor": ["./Dirt/P0", null, "./Dirt/P2"],
           "mh_mud": ["./Dirt/P0", "./Dirt/P1", "./Dirt/P2"], )") + kPlaces,
         "C_FloorMananger on Floor: c_trashFloor[1] is not set", 3},
        {"lists of different lengths",
         std::string(R"("c_borderAuto": "./Edge", "c_vacuum": "./Edge/Vacuum", "c_trashFloor": ["./Dirt/P0", "./Dirt/P1"],
           "mh_mud": ["./Dirt/P0", "./Dirt/P1", "./Dirt/P2"], )") + kPlaces,
         "C_FloorMananger on Floor: c_trashFloor holds 2 pieces and mh_mud 3", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs before the new Harness is built, so that a case does not see what an earlier one
        // logged or left behind.
        testing_support::ResetServicesForTests();
        Harness h;
        h.LoadText(SmallScene(c.fields));
        auto* level = h.Find("Floor")->GetComponent<C_FloorMananger>();
        ASSERT_TRUE(level);
        // Puts the pieces far from all candidate places. With two places for three pieces, two of
        // them end at x = 0 and 0.5 and the third stays at 9, which gives the expected 2.
        for (GameObject* p : level->mh_mud) p->transform.localPosition = {9, 9, 9};
        level->StartGame();
        EXPECT_TRUE(h.Logged(c.error)) << c.error;
        // The count follows mh_mud, so it is 3 even where c_trashFloor is shorter or has an unset
        // entry.
        EXPECT_EQ(level->_count, 3);
        int placed = 0;
        for (GameObject* p : level->mh_mud) placed += p->transform.localPosition.x < 5 ? 1 : 0;
        EXPECT_EQ(placed, c.placed);
        h.StepSeconds(2);
        EXPECT_FALSE(level->IsRunning("IEStartGame"));
        // Three reports for a count of 3 bring the level to its end, and that end has to run
        // through even when the vacuum or the edge holder is not set.
        for (int i = 0; i < 3; ++i) level->AddCount();
        EXPECT_TRUE(h.StepUntil([&] { return !level->IsRunning("IEDone"); }, 3)) << "the end never finished";
    }
}

}  // namespace
