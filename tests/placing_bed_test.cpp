// The bed level. On small fixture scenes: the blanket is armed when the things placed add up
// (by their _id) to exactly 3 and never otherwise, its three taps, the pillows that wait for
// it, the win that needs all ten, and bad scene data reported by name. On the shipped scene
// inside the game scene: what the level relies on, the ids adding up to 3 once in any order,
// a play-through by pointer to the win call, a fresh second entry and the scripted player.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "levels/placing/C_BedMananger.h"
#include "levels/placing/C_Blanket.h"
#include "levels/placing/C_Target.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Physics.h"
#include "shell/C_Arrows.h"
#include "shell/C_GameMananger.h"
#include "shell/C_Level.h"
#include "shell/C_Particle.h"
#include "shell/C_SaundMananger.h"
#include "support/Fakes.h"
#include "support/GameAssets.h"
#include "support/Harness.h"
#include "support/LevelRig.h"
#include "support/PlacingRig.h"
#include "support/SdkFakes.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using testing_support::Harness;

constexpr int kTakeSound = 6;
constexpr int kSparkleSound = 7;
constexpr int kReturnSound = 16;
constexpr int kBlanketSound = 18;
constexpr int kMoveSound = 23;
// ClipLengths walks this list, so a sound added to the tests needs an entry here to be given a
// length.
constexpr int kSounds[] = {kTakeSound, kSparkleSound, kReturnSound, kBlanketSound, kMoveSound};

// Names the two clips this file adds; the other ids are passed on to the shared placing rig.
std::string Clip(int id) {
    switch (id) {
        case kBlanketSound: return "Saund/Bedroom/Bed/Blanket";
        case kMoveSound: return "Saund/OtherSaund/Move";
        default: return placing_rig::LevelClip(id);
    }
}

// Looks for the name anywhere in the played path, so a folder before it or an ending after it does
// not matter. It counts from the start of the recording, so a test that cares about one step takes
// the number before it and compares the difference.
long Plays(const testing_support::FakeAudio& audio, int id) {
    const std::string clip = Clip(id);
    return std::count_if(audio.plays.begin(), audio.plays.end(),
                         [&](const auto& p) { return p.clip.find(clip) != std::string::npos; });
}

// One short length for each clip used here, keyed by the same name that Plays looks for.
std::map<std::string, double> ClipLengths() {
    std::map<std::string, double> lengths;
    for (int id : kSounds) lengths[Clip(id)] = 0.2;
    return lengths;
}

engine::EngineConfig Config() {
    engine::EngineConfig config = Harness::DefaultConfig();
    config.extraAssetRoots.push_back(testing_support::GeneratedAssets().string());
    return config;
}

// An arrow belongs to what it points at by being its child, so the parent tells where it is. The
// first check covers the time when there is no C_Arrows.
bool ArrowOn(const GameObject& target) {
    return C_Arrows::mc_this && C_Arrows::mc_this->mh_arrow.at(0)->Parent() == &target;
}

using testing_support::Carry;

// ---- fixture scenes ------------------------------------------------------------------------

// Ten movers (things 0 to 7 drop into the basket, 8 and 9 onto their places), a blanket whose
// stages stand at different x, and the basket on a screen-edge anchor.
struct Fixture {
    // The length of this list is also the number of movers in the scene, so taking one off makes a
    // level with nine. The three ones reach 3 with the third thing placed.
    std::vector<int> ids = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0};  // one mover per entry
    int sprites = 4;                                      // of the blanket
    bool blanket = true;
    // -1 leaves no entry empty. For an entry left empty the mover is still in the scene; the
    // reference to it alone is null.
    int unset = -1;  // the c_bedObjMuver entry left empty
};

const char* const kRise = R"({"keys": [[0, 0], [1, 1]]})";
// Zero from start to end, so curves given this shape add nothing and the movers go straight.
const char* const kStay = R"({"keys": [[0, 0], [1, 0]]})";

// Makes one mover with its resting place as parent, beginning with a comma because it follows
// other children in the list. Paths count from the Item: "../.." is the Bed, two levels up. The
// resting places stand 0.3 apart from x = -1.5, wider than the 0.2 colliders, so each can be
// pressed by itself. Things grow from nothing, but a pillow's curve begins and ends at 1, so it is
// in full view before it can be taken.
std::string MoverJson(std::size_t i, int id) {
    const std::string n = std::to_string(i);
    const bool pillow = i >= C_BedMananger::kFirstPillow;
    const std::string drop = pillow ? "Place" + n : "Basket";
    const std::string mark = pillow ? "../../Place" + n : "../../Edge/Basket";
    return R"(, {"name": "Rest)" + n + R"(", "position": [)" + std::to_string(-1.5 + 0.3 * static_cast<double>(i)) +
           R"(, -0.4, -0.5], "children": [
      {"name": "Item)" + n + R"(", "collider": {"size": [0.2, 0.2, 0.1]},
       "components": [{"type": "C_BedObjMuver", "fields": {"c_bedMananger": "../..", )" +
           (pillow ? R"("c_target": ")" + mark + R"(", )" : std::string()) + R"("mh_ray": "./Ray", "mh_trashcan": ")" +
           mark + R"(", "mh_parent": "..", "ac_startScale": )" +
           (pillow ? R"({"keys": [[0, 1], [0.5, 1.2], [1, 1]]})" : kRise) + R"(, "ac_returnX": )" + kStay +
           R"(, "ac_returnY": )" + kStay + R"(, "ac_usedX": )" + kStay + R"(, "ac_usedY": )" + kStay +
           R"(, "ac_usedZ": {"keys": [[0, -0.1], [1, -0.1]]}, "ac_usedScale": {"keys": [[0, 1], [1, 0.7]]},
         "nameTarget": ")" + drop + R"(", "_id": )" + std::to_string(id) + R"(}}],
       "children": [{"name": "Ray"}]}]})";
}

// Makes the place of a pillow with its ghost switched off. It begins with a comma too, so it must
// follow another child.
std::string PlaceJson(const std::string& name, double x) {
    return R"(, {"name": ")" + name + R"(", "position": [)" + std::to_string(x) +
           R"(, 0.6, 1], "collider": {"size": [0.3, 0.2, 0.2]},
       "components": [{"type": "C_Target", "fields": {"mh_target": "./Ghost", "ms_spriteRenderer": "./Ghost", "pos": [[0, 0, -0.1]]}}],
       "children": [{"name": "Ghost", "active": false, "components": [{"type": "SpriteRenderer"}]}]})";
}

std::string LevelJson(const Fixture& f) {
    std::string refs, movers, sprites;
    for (std::size_t i = 0; i < f.ids.size(); ++i) {
        const std::string n = std::to_string(i);
        // The references are written in the same order as the movers, since the level tells things
        // from pillows by their index.
        refs += std::string(i ? ", " : "") +
                (static_cast<int>(i) == f.unset ? std::string("null") : "\"./Rest" + n + "/Item" + n + "\"");
        movers += MoverJson(i, f.ids[i]);
    }
    // The number of sprites can be less than the four positions written below, which the test of a
    // short blanket uses.
    for (int k = 0; k < f.sprites; ++k)
        sprites += std::string(k ? ", " : "") + "\"sprites/levels/bed/blanket_" + std::to_string(k) + ".svg\"";
    return R"(
  {"name": "Bed", "components": [{"type": "C_BedMananger", "fields": {
     "c_borderAuto": "./Edge", "c_blanket": )" + std::string(f.blanket ? R"("./Blanket")" : "null") +
           R"(, "c_bedObjMuver": [)" + refs + R"(], "mh_basket": "./Edge/Basket",
     "ac_basketMove": {"keys": [[0, 1.0], [1, -0.3]]}}}],
   "children": [
     {"name": "Edge", "position": [1.2, 0.2, 0.5],
      "components": [{"type": "C_BorderAuto", "fields": {"me_position": "middleRight"}}],
      "children": [{"name": "Basket", "position": [1.0, 0, 0], "collider": {"center": [0, 0, -0.6], "size": [0.5, 0.5, 0.1]}}]},
     {"name": "Blanket", "position": [0.3, 0.4, 1], "collider": {"size": [0.3, 0.2, 0.1]},
      "components": [{"type": "SpriteRenderer"}, {"type": "C_Blanket", "fields": {
        "c_bedMananger": "..", "ms_spriteRenderer": "Bed/Blanket", "ms_sprite": [)" + sprites + R"(],
        "_pos": [[0.3, 0.4, 1], [0.4, 0.4, 1], [0.5, 0.4, 1], [0.6, 0.4, 1]]}}]})" +
           PlaceJson("Place8", -1.0) + PlaceJson("Place9", -0.4) + movers + "]}";
}

// A small bed level with the shell around it, ready to start. The members are destroyed from the
// last to the first, so the harness goes before the audio that its engine points to.
struct BedRig {
    testing_support::FakeSdks sdks;  // before the harness: the engine goes first
    testing_support::FakeAudio audio;
    std::unique_ptr<Harness> h;
    C_BedMananger* bed = nullptr;
    C_Blanket* blanket = nullptr;

    explicit BedRig(const Fixture& f = {}) {
        // Comes before the scene is made, so that nothing of an earlier test's services reaches
        // this one.
        testing_support::ResetServicesForTests();
        audio.lengths = ClipLengths();
        h = std::make_unique<Harness>(Config());
        h->engine.SetAudio(&audio);
        h->LoadText(R"({"objects": [)" + placing_rig::ShellObjects() + LevelJson(f) + "]}");
        // The sound, particle and arrow objects are initialised by hand, before the first frame
        // and before StartGame.
        h->Find("Sound")->GetComponent<C_SaundMananger>()->f_Init();
        h->Find("Effects/Particles")->GetComponent<C_Particle>()->f_Init();
        h->Find("Effects/Arrows")->GetComponent<C_Arrows>()->f_Init();
        bed = h->Find("Bed")->GetComponent<C_BedMananger>();
        blanket = h->Find("Bed/Blanket")->GetComponent<C_Blanket>();
        h->Step();
    }
    // The level started, its things grown in and the basket slid in.
    void Start() {
        bed->StartGame();
        // Enough for the curves to run out: after it the basket stands at its curve's last value,
        // -0.3, and the eight things can be taken.
        h->StepSeconds(1.5);
    }
    // Follows the entry without a check for null, so it is for fixtures in which each entry is
    // set.
    C_BedObjMuver& Mover(std::size_t i) const { return *bed->c_bedObjMuver.at(i); }
    // Read when asked for, because the basket slides; before Start it would still give the place
    // outside.
    Vec3 Basket() const { return bed->mh_basket->transform.Position(); }
    // Each stage moves the blanket, so its place is read anew for each tap. The extra frame lets
    // the tap take effect before a test looks.
    void Tap() {
        h->Tap(blanket->transform().Position());
        h->Step();
    }
    // True as soon as one pillow is armed, so an EXPECT_FALSE on it proves that neither is. It is
    // no test that both have come.
    bool PillowsArmed() const { return Mover(8)._activ || Mover(9)._activ; }
};

struct ArmCase {
    const char* name;
    std::vector<int> ids;  // of the eight things, placed in this order
    // Counted from 0, like the loop that places the things.
    int armedAt;           // the placement that arms the blanket, or -1
};

TEST(BedLevelCount, BlanketArmedAtExactlyThree) {
    // "a one, then a two" stands at 1 after index 1 and reaches 3 at index 4. "stepping past
    // three" goes from 2 to 4, which shows that the sum must equal 3 and not merely reach it.
    const ArmCase cases[] = {
        {"three ones", {1, 1, 1, 0, 0, 0, 0, 0}, 2},
        {"a one, then a two", {0, 1, 0, 0, 2, 0, 0, 0}, 4},
        {"a three last", {0, 0, 0, 0, 0, 0, 0, 3}, 7},
        {"stepping past three", {2, 2, 0, 0, 0, 0, 0, 0}, -1},
        {"short of three", {1, 1, 0, 0, 0, 0, 0, 0}, -1},
    };
    for (const ArmCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.ids = c.ids;
        // The pillows have no part in the sum, but without their two entries the level would
        // refuse the scene.
        f.ids.insert(f.ids.end(), {0, 0});
        BedRig rig(f);
        rig.Start();
        int sum = 0;
        for (std::size_t i = 0; i < C_BedMananger::kFirstPillow; ++i) {
            SCOPED_TRACE(i);
            Carry(*rig.h, rig.Mover(i), rig.Basket());
            sum += c.ids[i];
            // The count falls by one with each accepted drop, 9 after the first, so a drop the
            // basket refused is seen here before the sums are compared.
            ASSERT_EQ(rig.bed->_count, static_cast<int>(C_BedMananger::kMovers - i - 1)) << "the drop was refused";
            const bool armed = c.armedAt >= 0 && static_cast<int>(i) >= c.armedAt;
            EXPECT_EQ(rig.blanket->_activ, armed);
            // Arming sets the sum back to 0. That it stays there holds for these cases because
            // each id after the arming one is 0.
            EXPECT_EQ(rig.bed->_countID, armed ? 0 : sum);
            if (static_cast<int>(i) == c.armedAt) {
                EXPECT_TRUE(ArrowOn(rig.blanket->gameObject())) << "no arrow at the blanket";
            } else if (armed) {
                // The carry took the arrow away; the untapped blanket gets it back.
                EXPECT_TRUE(ArrowOn(rig.blanket->gameObject())) << "the hint did not come back to the blanket";
            }
        }
        if (c.armedAt >= 0) continue;
        // Never armed: taps change nothing and the pillows never come.
        rig.Tap();
        // Three seconds for something late to happen; a wait that ended too soon could not show
        // that the pillows stay away.
        rig.h->StepSeconds(3);
        EXPECT_EQ(rig.blanket->_id, 0);
        EXPECT_EQ(Plays(rig.audio, kBlanketSound), 0);
        EXPECT_FALSE(rig.PillowsArmed());
        // Eight things are placed and the two pillows are still out, so the level cannot be won
        // from here.
        EXPECT_EQ(rig.bed->_count, 2);
        EXPECT_FALSE(rig.bed->IsRunning("IEWin"));
    }
}

TEST(BedLevelCount, ThreeTapsSmoothTheBlanketAndTheLastCallsThePillows) {
    BedRig rig;
    rig.Start();
    // One call with 3 arms the blanket straight away, without carrying anything. It counts as a
    // placement as well.
    rig.bed->AddCount(3);
    ASSERT_TRUE(rig.blanket->_activ);
    ASSERT_TRUE(ArrowOn(rig.blanket->gameObject()));
    // Taken after arming, so that sparkles played up to now do not count towards the taps.
    const long sparkles = Plays(rig.audio, kSparkleSound);

    // What is expected around one tap: the arrow before it, the sounds counted up to it, and
    // whether the blanket takes another.
    struct Tap {
        bool arrowBefore;
        long blanketSounds;
        long sparkles;
        bool armedAfter;
    };
    // The arrow goes with the first tap. The first two taps play the blanket's sound; the third
    // plays the sparkle instead and disarms the blanket.
    const Tap taps[] = {{true, 1, 0, true}, {false, 2, 0, true}, {false, 2, 1, false}};
    for (int stage = 1; stage <= 3; ++stage) {
        SCOPED_TRACE(stage);
        const Tap& t = taps[stage - 1];
        EXPECT_EQ(ArrowOn(rig.blanket->gameObject()), t.arrowBefore);
        rig.Tap();
        EXPECT_FALSE(ArrowOn(rig.blanket->gameObject()));
        EXPECT_EQ(rig.blanket->_id, stage);
        // Sprite and position 0 belong to the unmade blanket, so tap number one shows entry 1.
        EXPECT_EQ(rig.blanket->ms_spriteRenderer->sprite, rig.blanket->ms_sprite[static_cast<std::size_t>(stage)]);
        Vec3 at = rig.blanket->transform().localPosition;
        EXPECT_FLOAT_EQ(at.x, rig.blanket->_pos[static_cast<std::size_t>(stage)].x);
        EXPECT_EQ(Plays(rig.audio, kBlanketSound), t.blanketSounds);
        EXPECT_EQ(Plays(rig.audio, kSparkleSound) - sparkles, t.sparkles);
        EXPECT_EQ(rig.blanket->_activ, t.armedAfter);
        for (std::size_t i = 0; i < C_BedMananger::kMovers; ++i) {
            // The pillows must begin right after the third tap and not before, while the eight
            // things, long grown in, must not start again.
            EXPECT_EQ(rig.Mover(i).IsRunning("IEStartGame"), stage == 3 && i >= C_BedMananger::kFirstPillow)
                << "mover " << i << " grows in at the wrong time";
        }
    }
    ASSERT_TRUE(rig.h->StepUntil([&] { return rig.Mover(8)._activ && rig.Mover(9)._activ; }, 2))
        << "the pillows never armed";

    // The made bed takes no more taps.
    rig.Tap();
    EXPECT_EQ(rig.blanket->_id, 3);
    EXPECT_EQ(Plays(rig.audio, kBlanketSound), 2);
}

TEST(BedLevelCount, TapsOnTheBlanketBeforeItIsArmedDoNothing) {
    BedRig rig;
    rig.Start();
    const Vec3 before = rig.blanket->transform().localPosition;
    // Three taps would finish an armed blanket, so a blanket that wrongly listened would show it
    // in its stage, sprite, place and sound.
    for (int i = 0; i < 3; ++i) rig.Tap();
    EXPECT_EQ(rig.blanket->_id, 0);
    EXPECT_EQ(rig.blanket->ms_spriteRenderer->sprite, rig.blanket->ms_sprite[0]);
    EXPECT_FLOAT_EQ(rig.blanket->transform().localPosition.x, before.x);
    EXPECT_EQ(Plays(rig.audio, kBlanketSound), 0);
    EXPECT_FALSE(rig.PillowsArmed());
    EXPECT_FALSE(rig.Mover(8).IsRunning("IEStartGame"));
}

TEST(BedLevelCount, ThePillowsStayUnarmedUntilActivPillow) {
    BedRig rig;
    rig.Start();
    // Waiting alone must not arm the pillows.
    rig.h->StepSeconds(2);
    for (std::size_t i = 0; i < C_BedMananger::kMovers; ++i) {
        SCOPED_TRACE(i);
        const C_BedObjMuver& m = rig.Mover(i);
        EXPECT_EQ(m._activ, i < C_BedMananger::kFirstPillow);
        EXPECT_EQ(m.gameObject().Parent(), m.mh_parent);
        // Holds for the pillows too: they lie there at full size although they cannot be taken
        // yet.
        EXPECT_NEAR(m.transform().localScale.x, 1, 1e-4);
    }
    // A pillow carried to its place before it has come stays where it lies.
    C_BedObjMuver& pillow = rig.Mover(8);
    const Vec3 rest = pillow.transform().Position();
    Carry(*rig.h, pillow, pillow.c_target->transform().Position());
    EXPECT_NEAR(pillow.transform().Position().x, rest.x, 1e-5);
    // Still ten, so the refused carry was not counted as a placement either.
    EXPECT_EQ(rig.bed->_count, 10);

    // Called directly, which leaves the blanket out: this call is what frees the pillows.
    rig.bed->ActivPillow();
    ASSERT_TRUE(rig.h->StepUntil([&] { return rig.Mover(8)._activ && rig.Mover(9)._activ; }, 2));
    Carry(*rig.h, pillow, pillow.c_target->transform().Position());
    EXPECT_EQ(rig.bed->_count, 9);
    // An accepted pillow becomes a child of its place, which tells it from one that was merely let
    // go there.
    EXPECT_EQ(pillow.gameObject().Parent(), &pillow.c_target->gameObject());
}

TEST(BedLevelCount, TenthPlacementWins) {
    BedRig rig;
    rig.Start();
    EXPECT_EQ(rig.bed->_count, 10);
    EXPECT_NEAR(rig.bed->mh_basket->transform.localPosition.x, -0.3, 1e-4) << "the basket is not in";
    for (int placed = 1; placed < 10; ++placed) {
        // An id of 0 lowers the count and leaves the sum alone, so no blanket is needed to reach
        // the win.
        rig.bed->AddCount(0);
        EXPECT_FALSE(rig.bed->IsRunning("IEWin")) << placed;
    }
    const long moves = Plays(rig.audio, kMoveSound);
    rig.bed->AddCount(0);
    EXPECT_EQ(rig.bed->_count, 0);
    EXPECT_TRUE(rig.bed->IsRunning("IEWin"));
    EXPECT_EQ(Plays(rig.audio, kMoveSound), moves + 1);
    // The way out is the way in reversed: the basket ends at 1.0, the first value of its curve.
    rig.h->StepSeconds(1.4);
    EXPECT_NEAR(rig.bed->mh_basket->transform.localPosition.x, 1.0, 1e-4) << "the basket did not slide out";

    // Past zero nothing starts again.
    rig.bed->StopSequence("IEWin");
    rig.bed->AddCount(0);
    EXPECT_FALSE(rig.bed->IsRunning("IEWin"));
}

TEST(BedLevelScene, BadDataIsReported) {
    struct Case {
        const char* name;
        Fixture fixture;
        const char* error;
    };
    Fixture nine;
    // Leaves nine ids and with them nine movers.
    nine.ids.pop_back();
    Fixture hole;
    hole.unset = 3;
    Fixture noBlanket;
    noBlanket.blanket = false;
    const Case cases[] = {
        {"nine movers", nine, "c_bedObjMuver has 9 entries, the level needs exactly 10 (8 things, then 2 pillows)"},
        {"an empty entry", hole, "c_bedObjMuver[3] is not set"},
        {"no blanket", noBlanket, "c_blanket is not set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BedRig rig(c.fixture);
        rig.Start();
        EXPECT_TRUE(rig.h->Logged(std::string("C_BedMananger on Bed: ") + c.error));
        // The report comes from StartGame, which must then begin nothing: the count stays 0 and no
        // mover is armed.
        EXPECT_EQ(rig.bed->_count, 0);
        EXPECT_FALSE(rig.bed->IsRunning("IEStartGame"));
        for (C_BedObjMuver* m : rig.bed->c_bedObjMuver) {
            // The fixture with an empty entry holds a null here.
            if (m) {
                EXPECT_FALSE(m->_activ) << m->gameObject().Path();
            }
        }
    }
}

TEST(BedLevelScene, ShortBlanketIsReported) {
    Fixture f;
    // One sprite short of the four stages. The level reports it but must still be playable to the
    // end.
    f.sprites = 3;
    BedRig rig(f);
    rig.Start();
    EXPECT_TRUE(rig.h->Logged("C_Blanket on Bed/Blanket: ms_sprite has 3 sprites, it needs one for each of the 4 stages"));
    rig.bed->AddCount(3);
    for (int i = 0; i < 3; ++i) rig.Tap();
    EXPECT_EQ(rig.blanket->_id, 3);
    // Index 2 is the last sprite there is. Stage 3 has a position but no picture, and the pillows
    // are called all the same.
    EXPECT_EQ(rig.blanket->ms_spriteRenderer->sprite, rig.blanket->ms_sprite[2]) << "a stage without a sprite keeps the last";
    EXPECT_TRUE(rig.Mover(8).IsRunning("IEStartGame"));

    // Ids that reach 3 a second time must not take the made blanket past its last stage.
    rig.bed->AddCount(3);
    EXPECT_FALSE(rig.blanket->_activ);
    // The second arming is reported and refused, and the tap after it leaves the stage at 3.
    EXPECT_TRUE(rig.h->log.ContainsPart("C_Blanket on Bed/Blanket: armed again after its last stage"));
    rig.Tap();
    EXPECT_EQ(rig.blanket->_id, 3);
}

// ---- the shipped level -----------------------------------------------------------------------

class BedLevel : public ::testing::Test {
protected:
    // Finds the level in the shipped game scene for each test. The pointers belong to the scene in
    // rig_. A failed ASSERT here keeps GoogleTest from running the test body, so the tests use the
    // pointers without checking again.
    void SetUp() override {
        ASSERT_TRUE(rig_.Loaded());
        gm_ = rig_.gm();
        level_ = rig_.Manager<C_BedMananger>("Levels/bed");
        tile_ = rig_.Get<C_Level>("House/View/Bedroom/Bed");
        ASSERT_TRUE(level_ && tile_);
        ASSERT_EQ(level_->c_bedObjMuver.size(), C_BedMananger::kMovers);
        ASSERT_TRUE(level_->c_blanket);
        blanket_ = level_->c_blanket;
    }

    // Into the level and on until the basket is in and the things have grown in.
    void Enter() {
        ASSERT_TRUE(rig_.Enter(E_Level::bed));
        // Both conditions are needed: the things may be armed while the start sequence is still
        // moving the basket, and a drop aimed at it would then miss.
        ASSERT_TRUE(rig_.StepUntil([&] { return ThingsArmed() && !level_->IsRunning("IEStartGame"); }, 5));
    }
    // Looks at the eight things alone. The pillows stay unarmed until the blanket is made, so
    // waiting for all ten would not end.
    bool ThingsArmed() const {
        for (std::size_t i = 0; i < C_BedMananger::kFirstPillow; ++i)
            if (!Mover(i)._activ) return false;
        return true;
    }
    C_BedObjMuver& Mover(std::size_t i) const { return *level_->c_bedObjMuver.at(i); }
    // A mover with a highlight goes to that place, one without to the basket. Read it just before
    // a carry, since the basket moves.
    static Vec3 DropPoint(const C_BedObjMuver& m) {
        return m.c_target ? m.c_target->transform().Position() : m.mh_trashcan->transform.Position();
    }
    void TapBlanket() {
        rig_.Tap(blanket_->transform().Position());
        rig_.Step();
    }
    // True when both pillows can be taken, unlike the function of the same name in BedRig, which
    // asks for either.
    bool PillowsArmed() const { return Mover(8)._activ && Mover(9)._activ; }
    void PlayAll() {
        // The order is the level's own: the things first, because their ids arm the blanket, then
        // its three taps, which call the pillows.
        for (std::size_t i = 0; i < C_BedMananger::kFirstPillow; ++i) rig_.Carry(Mover(i), DropPoint(Mover(i)));
        for (int i = 0; i < 3; ++i) TapBlanket();
        ASSERT_TRUE(rig_.StepUntil([&] { return PillowsArmed(); }, 3));
        for (std::size_t i = C_BedMananger::kFirstPillow; i < C_BedMananger::kMovers; ++i)
            rig_.Carry(Mover(i), DropPoint(Mover(i)));
    }
    // What a press at the world point reaches.
    GameObject* PressedAt(Vec3 world) const {
        // Goes the way a finger does, from the screen point along a ray, so a collider lying in
        // front of the wanted one is what comes back. Null means that nothing is there.
        engine::Camera* cam = engine::Camera::Main();
        engine::RaycastHit hit;
        return engine::Physics::Raycast(cam->ScreenPointToRay(cam->WorldToScreenPoint(world)), hit) ? hit.object : nullptr;
    }

    // Made anew for each test, so progress in the game scene does not pass from one to the next.
    testing_support::LevelRig rig_{testing_support::LevelSetup().Clips(ClipLengths())};
    C_GameMananger* gm_ = nullptr;
    C_BedMananger* level_ = nullptr;
    C_Blanket* blanket_ = nullptr;
    C_Level* tile_ = nullptr;
};

TEST_F(BedLevel, TheSceneHoldsWhatTheLevelNeeds) {
    EXPECT_EQ(gm_->c_bedMananger, static_cast<LevelManager*>(level_));
    EXPECT_EQ(gm_->mh_bedLevel, &level_->gameObject());
    EXPECT_EQ(level_->c_remuveHauseLevel, tile_);
    EXPECT_EQ(tile_->e_level, E_Level::bed);
    ASSERT_TRUE(level_->c_borderAuto && level_->mh_basket);
    EXPECT_TRUE(level_->mh_basket->GetComponent<engine::BoxCollider>());

    EXPECT_EQ(blanket_->c_bedMananger, level_);
    ASSERT_EQ(blanket_->ms_sprite.size(), 4u);
    for (const auto& s : blanket_->ms_sprite) EXPECT_TRUE(s != nullptr) << "a stage without a picture";
    EXPECT_EQ(blanket_->_pos.size(), 4u);
    EXPECT_TRUE(blanket_->ms_spriteRenderer);
    EXPECT_TRUE(blanket_->gameObject().GetComponent<engine::BoxCollider>());

    std::set<const C_BedObjMuver*> movers;
    for (std::size_t i = 0; i < C_BedMananger::kMovers; ++i) {
        const C_BedObjMuver* m = level_->c_bedObjMuver[i];
        ASSERT_TRUE(m) << i;
        SCOPED_TRACE(m->gameObject().Path());
        // A mover listed twice would still leave ten entries, but another one could then be
        // missing from the level.
        EXPECT_TRUE(movers.insert(m).second) << "listed twice";
        EXPECT_EQ(m->c_bedMananger, static_cast<BedReport*>(level_));
        EXPECT_TRUE(m->mh_ray && m->mh_parent);
        EXPECT_TRUE(m->gameObject().GetComponent<engine::BoxCollider>());
        if (i < C_BedMananger::kFirstPillow) {
            // DropPoint goes by this field as well: a thing for the basket that had one would be
            // carried to the wrong place.
            EXPECT_FALSE(m->c_target) << "a thing for the basket has a highlight";
            EXPECT_EQ(m->mh_trashcan, level_->mh_basket) << "the arrow must point at the basket";
            // The drop is given by name, so renaming the basket in the scene without the movers
            // would break the match.
            EXPECT_EQ(m->nameTarget, level_->mh_basket->name);
        } else {
            ASSERT_TRUE(m->c_target && m->c_target->mh_target && m->c_target->ms_spriteRenderer);
            EXPECT_TRUE(m->c_target->ms_spriteRenderer->sprite != nullptr) << "the ghost has no picture";
            EXPECT_EQ(m->c_target->gameObject().name, m->nameTarget);
            EXPECT_TRUE(m->c_target->gameObject().GetComponent<engine::BoxCollider>());
            EXPECT_EQ(m->_id, 0) << "a pillow would count towards the blanket";
        }
    }

    // On every screen, every mover can be pressed where it rests, and the basket is whole.
    Enter();
    std::vector<const GameObject*> shown;
    for (const C_BedObjMuver* m : level_->c_bedObjMuver) {
        SCOPED_TRACE(m->gameObject().Path());
        // Fails when another collider covers the mover at rest, which the checks of fields above
        // cannot see.
        EXPECT_EQ(PressedAt(m->transform().Position()), &m->gameObject());
        shown.push_back(&m->gameObject());
    }
    Vec3 basket = level_->mh_basket->transform.Position();
    EXPECT_GT(basket.x, 0.8f) << "the basket did not slide in";
    // Added once the basket is in, so that its place of play is judged and not the one outside the
    // view.
    shown.push_back(level_->mh_basket);
    testing_support::ExpectWholeOnEveryScreen(rig_.engine(), shown);
}

TEST_F(BedLevel, TheThingsAddUpToThreeExactlyOnceInEveryOrder) {
    Enter();
    std::vector<int> ids;
    for (std::size_t i = 0; i < C_BedMananger::kFirstPillow; ++i) ids.push_back(Mover(i)._id);
    // next_permutation reaches every order only from the sorted one. It takes equal ids as the
    // same, so three ones and five zeros, for example, would give 56 orders and not 40320.
    std::sort(ids.begin(), ids.end());
    int orders = 0;
    do {
        SCOPED_TRACE(::testing::PrintToString(ids));
        // Sets the count and the sum back, so that each order starts from ten and nothing without
        // loading the scene again.
        level_->StartGame();
        std::vector<int> placed = ids;
        placed.push_back(Mover(8)._id);  // the pillows come last, after the blanket
        placed.push_back(Mover(9)._id);
        int arms = 0;
        for (int id : placed) {
            blanket_->_activ = false;  // so that arming it again would show
            level_->AddCount(id);
            // Arming sets the sum back to 0, so ids with too large a total could arm twice; 3 and
            // 3 would. Counting shows that as well as a sum that is stepped over.
            arms += blanket_->_activ ? 1 : 0;
        }
        EXPECT_EQ(arms, 1);
        ++orders;
    } while (std::next_permutation(ids.begin(), ids.end()));
    EXPECT_GT(orders, 1) << "the ids are all alike; the test would not see an order";
}

TEST_F(BedLevel, PlayedThroughThePointerItWinsAfterTheTenth) {
    Enter();
    EXPECT_EQ(level_->_count, 10);
    EXPECT_GE(Plays(rig_.audio(), kMoveSound), 1) << "the basket slid in without its sound";
    EXPECT_FALSE(Mover(8)._activ || Mover(9)._activ);

    // Let go over the wall: it flies back and can be taken again.
    C_BedObjMuver& first = Mover(0);
    // No target lies there, so the thing goes back to its parent, is armed again and leaves the
    // count at ten.
    rig_.Carry(first, {-0.2f, 0.6f, 0});
    EXPECT_EQ(Plays(rig_.audio(), kReturnSound), 1);
    EXPECT_TRUE(first._activ);
    EXPECT_EQ(first.gameObject().Parent(), first.mh_parent);
    EXPECT_EQ(level_->_count, 10);

    int sum = 0;
    bool armed = false;
    for (std::size_t i = 0; i < C_BedMananger::kFirstPillow; ++i) {
        C_BedObjMuver& m = Mover(i);
        SCOPED_TRACE(m.name());
        rig_.Carry(m, DropPoint(m));
        ASSERT_EQ(level_->_count, static_cast<int>(C_BedMananger::kMovers - i - 1)) << "refused";
        EXPECT_EQ(m.gameObject().Parent(), level_->mh_basket);
        EXPECT_FALSE(m._activ);
        sum += m._id;
        // Works out the arming moment from the ids in the scene, so the test holds for other ids
        // that still add up.
        if (!armed && sum == C_BedMananger::kSumToArm) {
            armed = true;
            EXPECT_TRUE(ArrowOn(blanket_->gameObject()));
        }
        // Once armed the blanket must stay so through the remaining things, since nobody has
        // tapped it yet.
        EXPECT_EQ(blanket_->_activ, armed);
        EXPECT_FALSE(Mover(8)._activ || Mover(9)._activ);
    }
    ASSERT_TRUE(armed);

    // Before the blanket is made the pillows stay where they lie.
    C_BedObjMuver& white = Mover(8);
    const Vec3 rest = white.transform().Position();
    rig_.Carry(white, DropPoint(white));
    EXPECT_NEAR(white.transform().Position().x, rest.x, 1e-5);
    EXPECT_EQ(level_->_count, 2);

    for (int stage = 1; stage <= 3; ++stage) {
        // Asked anew at each stage, because the blanket moves and could slip behind another
        // collider.
        ASSERT_EQ(PressedAt(blanket_->transform().Position()), &blanket_->gameObject());
        TapBlanket();
        EXPECT_EQ(blanket_->_id, stage);
    }
    // Two for three taps: the last one has a different sound.
    EXPECT_EQ(Plays(rig_.audio(), kBlanketSound), 2);
    EXPECT_FALSE(blanket_->_activ);
    ASSERT_TRUE(rig_.StepUntil([&] { return PillowsArmed(); }, 3)) << "the pillows never came";

    rig_.Carry(Mover(8), DropPoint(Mover(8)));
    EXPECT_EQ(level_->_count, 1);
    EXPECT_FALSE(level_->IsRunning("IEWin"));
    const long moves = Plays(rig_.audio(), kMoveSound);
    rig_.Carry(Mover(9), DropPoint(Mover(9)));
    EXPECT_EQ(level_->_count, 0);
    for (std::size_t i = C_BedMananger::kFirstPillow; i < C_BedMananger::kMovers; ++i) {
        Vec3 at = Mover(i).transform().Position();
        Vec3 place = Mover(i).c_target->transform().Position();
        // x and y alone, since a pillow may lie at another depth than its place.
        EXPECT_NEAR(at.x, place.x, 1e-3);
        EXPECT_NEAR(at.y, place.y, 1e-3);
    }
    EXPECT_TRUE(level_->IsRunning("IEWin"));
    EXPECT_EQ(Plays(rig_.audio(), kMoveSound), moves + 1);
    // The win sequence runs, but the game has not been told yet; that waits for the basket to
    // slide out.
    EXPECT_EQ(gm_->_countWinLevel, 0) << "the win came before the basket left";
    ASSERT_TRUE(rig_.StepUntil([&] { return gm_->e_level == E_Level::hause; }, 30));
    // Back at the curve's first value, which is where the next entry starts it from.
    EXPECT_NEAR(level_->mh_basket->transform.localPosition.x, level_->ac_basketMove.Evaluate(0), 1e-4);
    EXPECT_EQ(gm_->_countWinLevel, 1);
    EXPECT_EQ(gm_->_idRoom, 3);
    EXPECT_EQ(gm_->_idLevel, 12);
    EXPECT_EQ(gm_->m_remuveLevel, tile_);
}

TEST_F(BedLevel, EveryEntryStartsTheLevelAfresh) {
    Enter();
    // Stops as soon as the blanket is armed, so the level is left half played: some things in the
    // basket and, after the tap, a blanket at stage 1.
    for (std::size_t i = 0; i < C_BedMananger::kFirstPillow && !blanket_->_activ; ++i)
        rig_.Carry(Mover(i), DropPoint(Mover(i)));
    ASSERT_TRUE(blanket_->_activ);
    TapBlanket();
    ASSERT_EQ(blanket_->_id, 1);
    // Leaving without a win and coming back must undo all of that: counts, parents, places, sizes
    // and the blanket's picture.
    ASSERT_TRUE(rig_.Leave());
    Enter();

    EXPECT_EQ(level_->_count, 10);
    EXPECT_EQ(level_->_countID, 0);
    EXPECT_EQ(blanket_->_id, 0);
    EXPECT_FALSE(blanket_->_activ);
    EXPECT_EQ(blanket_->ms_spriteRenderer->sprite, blanket_->ms_sprite[0]);
    EXPECT_FLOAT_EQ(blanket_->transform().localPosition.x, blanket_->_pos[0].x);
    for (std::size_t i = 0; i < C_BedMananger::kMovers; ++i) {
        const C_BedObjMuver& m = Mover(i);
        SCOPED_TRACE(m.name());
        EXPECT_EQ(m.gameObject().Parent(), m.mh_parent);
        EXPECT_NEAR(m.transform().localPosition.x, 0, 1e-5);
        EXPECT_NEAR(m.transform().localPosition.y, 0, 1e-5);
        EXPECT_NEAR(m.transform().localScale.x, 1, 1e-3);
        EXPECT_EQ(m._activ, i < C_BedMananger::kFirstPillow);
        if (m.c_target) {
            EXPECT_FALSE(m.c_target->mh_target->ActiveSelf());
        }
    }

    // A full play shows what the fields above cannot, that nothing left from the first entry
    // blocks the second. The single win also shows that the abandoned entry was not counted.
    PlayAll();
    EXPECT_EQ(level_->_count, 0);
    ASSERT_TRUE(rig_.StepUntil([&] { return gm_->e_level == E_Level::hause; }, 30));
    EXPECT_EQ(gm_->_countWinLevel, 1);
}

TEST_F(BedLevel, TheScriptedPlayerWinsThroughTheFingerAlone) {
    Enter();
    // After Enter the test itself moves nothing; the strategy has to finish within its limit. The
    // count and the stage are read to say how far it came.
    ASSERT_TRUE(rig_.RunStrategy(E_Level::bed, 3000))
        << "the strategy never finished; " << level_->_count << " left, blanket stage " << blanket_->_id;
    EXPECT_EQ(blanket_->_id, 3);
    // The strategy is done before the win is counted, because the win sequence still has to run.
    EXPECT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 1; }, 20));
}

}  // namespace
