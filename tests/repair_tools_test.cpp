// The repair tools on a small stairs scene, driven through the pointer: a placing tool armed by
// the press on its icon takes that same press, places into a target or drops away; the hammer
// drives a nail in four blows, the screwdriver turns a bolt in only with the turning gesture,
// each works only its own fastener kind, and each blocks the other while in hand.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "levels/repair/C_Hammer.h"
#include "levels/repair/C_InstrumentSelection.h"
#include "levels/repair/C_MarkTarget.h"
#include "levels/repair/C_Nail.h"
#include "levels/repair/C_Screwdriver.h"
#include "levels/repair/C_StairsMananger.h"
#include "levels/repair/C_StepInstrument.h"
#include "levels/repair/C_StepTarget.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Time.h"
#include "support/PlacingRig.h"

namespace {

using engine::GameObject;
using engine::Vec3;

const std::string kArt = "sprites/levels/stairs/";
const char* const kHammerClip = "Saund/Loft/Stairs/Hammer";
const char* const kScrewdriverClip = "Saund/Loft/Stairs/Screwdriver";
// Sound numbers in the form rig_.Plays takes them. The two clips above are counted by path
// instead, through the fixture's own Plays.
constexpr int kTake = 6;
constexpr int kSparkle = 7;
constexpr int kReturn = 16;
// The tests turn frame counts into seconds with this, so it has to match the length of one harness
// step. If the two differ, the blow tolerance and the sums for the turning bolt go wrong.
constexpr float kDt = 0.02f;

// Two columns and three rows, numbered left to right and then down. The values serve both as local
// positions in the scene and as finger positions in the tests. That works because Marks and Slots
// are shifted in depth only, so local and world x and y agree.
const Vec3 kMarkAt[6] = {{0.2f, 0.6f, 0}, {0.6f, 0.6f, 0}, {0.2f, 0.2f, 0}, {0.6f, 0.2f, 0}, {0.2f, -0.2f, 0}, {0.6f, -0.2f, 0}};
const Vec3 kSlotAt[3] = {{-0.5f, 0.6f, 0}, {-0.5f, 0.2f, 0}, {-0.5f, -0.2f, 0}};
// Below the turning area too, which spans y from -0.5 to 0.9 (centre 0.2, height 1.4).
const Vec3 kBare{-0.1f, -0.65f, 0};       // nothing to hit there
const Vec3 kOutsideArea{1.05f, 0.7f, 0};  // beyond the turning area, clear of the panels

std::string Q(const std::string& s) { return "\"" + s + "\""; }
// Writes a JSON position from the x and y of p. The depth comes from the z argument, and p.z is
// ignored.
std::string At(Vec3 p, float z) {
    return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(z) + "]";
}

// Builds one icon as JSON. The id has to equal the icon's place in the level's
// c_instrumentSelection list, because IconAt looks icons up by index while the icon itself carries
// _idInstrument.
std::string Icon(const std::string& name, int id, float y) {
    return R"({"name": ")" + name + R"(", "position": [0, )" + std::to_string(y) + R"(, -0.1], "sprite": ")" + kArt +
           R"(icon_step.svg", "collider": {"size": [0.3, 0.3, 0.2]},
      "components": [{"type": "C_InstrumentSelection", "fields": {"c_stairsMananger": "Stairs", "mh_spriteRenderer": ".",
        "ac_scale": {"keys": [[0, 1], [0.5, 1.3], [1, 1]]}, "_idInstrument": )" + std::to_string(id) + "}}]}";
}

// The level: icons on two panels, the four tools, three slots, six marks and the turning
// area round the marks. `hammerHits` is the hammer's list of hit pictures.
std::string Stairs(const std::string& hammerHits) {
    std::string slots, marks, slotRefs, markRefs;
    // The comma goes in front of every entry but the first, since JSON allows none after the last.
    // slotRefs collects the matching scene paths in the same order for the step tool's
    // c_stepTarget.
    for (int i = 0; i < 3; ++i) {
        // The two pictures are ordered: entry 0 is the empty ghost and entry 1 the fitted step,
        // which is the one the first test expects after a placement.
        slots += std::string(i ? "," : "") + R"({"name": "Slot)" + std::to_string(i) + R"(", "tag": "StepTarget", "position": )" +
                 At(kSlotAt[i], 0) + R"(, "collider": {"size": [0.5, 0.2, 0.2]},
          "components": [{"type": "SpriteRenderer"}, {"type": "C_StepTarget", "fields": {"mh_spriteRenderer": ".",
            "ms_sprite": [")" + kArt + R"(step_ghost.svg", ")" + kArt + R"(step.svg"]}}]})";
        slotRefs += std::string(i ? "," : "") + Q("Stairs/Slots/Slot" + std::to_string(i));
    }
    for (int i = 0; i < 6; ++i) {
        // The tools turn and shrink the Bolt child, not the mark itself, so the mark's collider
        // keeps its size. Arrows starts hidden at scale 2, and the bolt test checks both its
        // showing and its shrinking to 1.5.
        marks += std::string(i ? "," : "") + R"({"name": "Mark)" + std::to_string(i) + R"(", "tag": "MarkTarget", "position": )" +
                 At(kMarkAt[i], 0) + R"(, "collider": {"size": [0.2, 0.2, 0.2]},
          "components": [{"type": "C_MarkTarget", "fields": {"c_hammer": "Stairs/HammerPlace/Hammer",
            "c_screwdriver": "Stairs/ScrewPlace/Screwdriver", "mh_arrows": "./Arrows", "mh_bolt": "./Bolt",
            "mh_spriteRenderer": "./Bolt", "ms_sprite": ")" + kArt + R"(mark.svg"}}],
          "children": [{"name": "Bolt", "components": [{"type": "SpriteRenderer"}]},
                       {"name": "Arrows", "active": false, "scale": [2, 2, 1]}]})";
        markRefs += std::string(i ? "," : "") + Q("Stairs/Marks/Mark" + std::to_string(i));
    }
    // A curve that stays at 0, shared by all the return and seating curves of the four tools.
    const std::string flat = R"({"keys": [[0, 0], [1, 0]]})";
    // The groups sit at separate depths: slots at 0.5, marks at 0.2, panels at -2, the tools near
    // -3 and the turning area at -4. The hammer's Head lies 0.4 above its pivot and the
    // screwdriver's Tip lies on its pivot, which sets how far from a mark the finger must go to
    // seat each tool. The tests also rely on the local resting places, such as 2.5 and 1.8 for the
    // hammer.
    return R"(
  {"name": "Stairs",
   "components": [{"type": "C_StairsMananger", "fields": {
     "c_instrumentSelection": ["./Panel0/IconStep", "./Panel0/IconNail", "./Panel0/IconBolt", "./Panel1/IconHammer",
                               "./Panel1/IconScrewdriver"],
     "c_stepInstrument": "./ToolRest/StepTool", "c_nail": "./ToolRest/NailTool",
     "c_hammer": "./HammerPlace/Hammer", "c_screwdriver": "./ScrewPlace/Screwdriver",
     "mh_instrumentSpriteRenderer": ["./Panel1/RestHammer", "./Panel1/RestScrewdriver"],
     "mh_panel_0": "./Panel0", "mh_panel_1": "./Panel1",
     "ac_panel_0_move": {"keys": [[0, -1.5], [1, 0]]}, "ac_panel_1_move": {"keys": [[0, 2.5], [1, 1.2]]}}}],
   "children": [
    {"name": "TurningArea", "tag": "Dishes", "position": [0.1, 0.2, -4], "collider": {"size": [1.6, 1.4, 0.1]}},
    {"name": "Slots", "position": [0, 0, 0.5], "children": [)" + slots + R"(]},
    {"name": "Marks", "position": [0, 0, 0.2], "children": [)" + marks + R"(]},
    {"name": "Panel0", "position": [-1.4, -1.5, -2], "children": [)" +
           Icon("IconStep", 0, 0.4f) + "," + Icon("IconNail", 1, 0) + "," + Icon("IconBolt", 2, -0.4f) + R"(]},
    {"name": "Panel1", "position": [2.5, 0, -2], "children": [)" +
           Icon("IconHammer", 3, 0.3f) + "," + Icon("IconScrewdriver", 4, -0.3f) + R"(,
       {"name": "RestHammer", "position": [0.3, 0.2, -0.1], "sprite": ")" + kArt + R"(rest_hammer.svg"},
       {"name": "RestScrewdriver", "position": [0.3, -0.5, -0.1], "sprite": ")" + kArt + R"(rest_screwdriver.svg"}]},
    {"name": "HammerPlace", "position": [0.5, -1.6, -3], "children": [
      {"name": "Hammer", "position": [2.5, 1.8, 0], "sprite": ")" + kArt + R"(hammer.svg",
       "collider": {"size": [0.3, 0.3, 0.2]},
       "components": [{"type": "C_Hammer", "fields": {"c_stairsMananger": "Stairs", "c_screwdriver": "Stairs/ScrewPlace/Screwdriver",
         "mh_ray": "./Head", "mh_molotok": "./Hit", "mh_usedSpriteRendere": ".",
         "ms_sprite": [")" + kArt + R"(hammer.svg", ")" + kArt + R"(hammer_seated.svg"], "mh_molotokSpriteRenderer": "./Hit",
         "ms_molotokSprite": [)" + hammerHits + R"(], "ac_returnX": )" + flat + R"(, "ac_returnY": )" + flat + R"(}}],
       "children": [{"name": "Head", "position": [0, 0.4, 0]},
                    {"name": "Hit", "position": [0, 0.4, -0.1], "components": [{"type": "SpriteRenderer"}]}]}]},
    {"name": "ScrewPlace", "position": [0.5, -2.0, -3], "children": [
      {"name": "Screwdriver", "position": [2.5, 1.5, 0], "sprite": ")" + kArt + R"(screwdriver.svg",
       "collider": {"size": [0.3, 0.3, 0.2]},
       "components": [{"type": "C_Screwdriver", "fields": {"c_stairsMananger": "Stairs", "c_hammer": "Stairs/HammerPlace/Hammer",
         "mh_ray": "./Tip", "mh_usedSpriteRendere": ".",
         "ms_sprite": [")" + kArt + R"(screwdriver.svg", ")" + kArt + R"(screwdriver_seated.svg"],
         "ac_returnX": )" + flat + R"(, "ac_returnY": )" + flat + R"(, "ac_usedX": )" + flat + R"(, "ac_usedY": )" + flat + R"(}}],
       "children": [{"name": "Tip"}]}]},
    {"name": "ToolRest", "position": [-3, 0, -3.3], "children": [
      {"name": "StepTool", "components": [{"type": "C_StepInstrument", "fields": {"c_stairsMananger": "Stairs",
         "c_stepTarget": [)" + slotRefs + R"(], "mh_stairs": "./Step", "ac_returnX": )" + flat + R"(, "ac_returnY": )" + flat + R"(}}],
       "children": [{"name": "Step", "sprite": ")" + kArt + R"(step.svg"}]},
      {"name": "NailTool", "components": [{"type": "C_Nail", "fields": {"c_stairsMananger": "Stairs",
         "c_markTarget": [)" + markRefs + R"(], "mh_ray": "./Ray", "mh_nail": "./Nail", "mh_SpriteRenderer": "./Nail",
         "ms_usedSprite": [")" + kArt + R"(nail.svg", ")" + kArt + R"(bolt.svg"],
         "ms_markSprite": [")" + kArt + R"(nail_in.svg", ")" + kArt + R"(bolt_in.svg"],
         "ac_returnX": )" + flat + R"(, "ac_returnY": )" + flat + R"(}}],
       "children": [{"name": "Nail", "components": [{"type": "SpriteRenderer"}]}, {"name": "Ray"}]}]}]})";
}

// The inside of a JSON array, without its brackets, because Stairs puts it between them. An empty
// string therefore gives an empty list.
const std::string kThreeHits = Q(kArt + "bang_0.svg") + ", " + Q(kArt + "bang_1.svg") + ", " + Q(kArt + "bang_2.svg");

// Builds a fresh scene for each test and starts the level, so a test body begins in the
// step-fitting stage with the first panel in place. The tool and mark pointers are borrowed from
// the scene that rig_ holds.
class RepairTools : public ::testing::Test {
protected:
    // The default argument lets TEST_F build the plain fixture without arguments, while a derived
    // fixture can pass another list of hit pictures.
    explicit RepairTools(const std::string& hammerHits = kThreeHits)
        : rig_(Stairs(hammerHits), {{kHammerClip, 3}, {kScrewdriverClip, 3}}) {
        level_ = rig_.Get<C_StairsMananger>("Stairs");
        hammer_ = level_->c_hammer;
        screwdriver_ = level_->c_screwdriver;
        nail_ = level_->c_nail;
        step_ = level_->c_stepInstrument;
        for (int i = 0; i < 6; ++i) marks_.push_back(rig_.Get<C_MarkTarget>("Stairs/Marks/Mark" + std::to_string(i)));
        for (int i = 0; i < 3; ++i) slots_.push_back(rig_.Get<C_StepTarget>("Stairs/Slots/Slot" + std::to_string(i)));
        // The game must be started before time is stepped. The panel curves run for 1 second, so
        // 1.1 seconds carries panel 0 past its end.
        level_->StartGame();
        rig_.h->StepSeconds(1.1);  // panel 0 in, the step icon lit
    }

    // Each pointer helper runs exactly one frame after the input, so a test can check the state
    // right after the frame that saw it.
    void Press(Vec3 at) {
        rig_.h->Press(at);
        rig_.h->Step();
    }
    void MoveTo(Vec3 at) {
        rig_.h->MoveTo(at);
        rig_.h->Step();
    }
    void Release() {
        rig_.h->Release();
        rig_.h->Step();
    }
    // Moves in equal parts, one per frame: with 4 frames the finger stops at 1/4, 2/4, 3/4 and
    // then the full way. The start itself is not sent, so the caller must already have pressed
    // there.
    void DragTo(Vec3 from, Vec3 to, int frames = 4) {
        for (int i = 1; i <= frames; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
    }
    // Read afresh on each call because the panels slide. A position kept from before a panel moved
    // would miss the icon.
    Vec3 IconAt(int id) const { return level_->c_instrumentSelection[static_cast<std::size_t>(id)]->transform().Position(); }
    Vec3 MarkAt(int i) const { return marks_[static_cast<std::size_t>(i)]->transform().Position(); }
    // An enabled box is what lets a probe hit a target, so this tells whether the target is open.
    // An object without a box counts as closed.
    static bool ShapeOn(const engine::Component& c) {
        const auto* box = c.gameObject().GetComponent<engine::BoxCollider>();
        return box && box->enabled();
    }
    // Starts at 1 and falls as the fastener goes in, so the tests use it to notice blows and
    // turning frames.
    float BoltScale(int i) const { return marks_[static_cast<std::size_t>(i)]->mh_bolt->transform.localScale.x; }
    // Steps reported fitted until the level moves on to the fasteners, and the icons lit.
    void ToFasteners() {
        // The stage is checked before every report, so steps already fitted by hand are not made
        // up for twice. The first test arrives here with one step in.
        for (int i = 0; i < 3 && level_->_stepInstrument == C_StairsMananger::kFitSteps; ++i) level_->DoneWorkInstrument(0);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(level_->_stepInstrument, C_StairsMananger::kPlaceFasteners);
        rig_.h->StepSeconds(0.6);
    }
    // A fastener put straight into a mark, as the nail tool's placement does.
    void Fasten(int mark, int kind) {
        // The kind picks the picture and is also handed to the mark: 0 is a nail and 1 a bolt.
        // This skips the drag, so a test can set up fasteners without leaving the first stage.
        marks_[static_cast<std::size_t>(mark)]->Used(nail_->ms_markSprite[static_cast<std::size_t>(kind)], kind);
    }
    // The tool called home by its icon and taken with a press on it.
    void Take(WorkingTool& tool) {
        level_->ChoiseInstrument(&tool == hammer_ ? C_StairsMananger::kHammerIcon : C_StairsMananger::kScrewdriverIcon);
        // The position is read after the choice and with no frame between, so the press lands
        // where choosing the tool has put it.
        Press(tool.transform().Position());
    }
    // A missing sound manager or channel also reads as silence. A test that expects the sound to
    // stop should first see it playing, as the leaving test does.
    bool LongSoundPlaying() const {
        const auto* sound = C_SaundMananger::mc_this;
        return sound && sound->mh_LevelsSaundLong_0 && sound->mh_LevelsSaundLong_0->isPlaying();
    }
    long Plays(const std::string& clip) const {
        // Counts plays recorded since the rig was built, not since the last call.
        long n = 0;
        for (const auto& p : rig_.audio.plays) n += p.clip == clip ? 1 : 0;
        return n;
    }

    placing_rig::Rig rig_;
    C_StairsMananger* level_ = nullptr;
    C_Hammer* hammer_ = nullptr;
    C_Screwdriver* screwdriver_ = nullptr;
    C_Nail* nail_ = nullptr;
    C_StepInstrument* step_ = nullptr;
    std::vector<C_MarkTarget*> marks_;
    std::vector<C_StepTarget*> slots_;
};

// The press on an icon reaches the icon before the frame's updates, so the tool it arms sees
// that press as new in the same frame: its targets open before the finger can let go.
TEST_F(RepairTools, ThePressOnAnIconArmsItsToolInThatSameFrame) {
    struct Case {
        const char* name;
        int icon;
        int kind;  // -1: a step
    };
    // The order matters, because all three cases share one level. The step goes first while the
    // level is still fitting steps, and the nail case then moves it on to the fasteners for itself
    // and for the bolt.
    for (Case c : {Case{"step", 0, -1}, Case{"nail", 1, C_MarkTarget::kNail}, Case{"bolt", 2, C_MarkTarget::kBolt}}) {
        SCOPED_TRACE(c.name);
        if (c.icon == 1) ToFasteners();
        // The cast gives both branches a common pointer type. The two tools are different classes,
        // so the conditional would not compile without it.
        engine::Component* tool = c.kind < 0 ? static_cast<engine::Component*>(step_) : nail_;
        // Counted before the press because earlier cases have already added plays. Only the
        // difference belongs to this case.
        const int takes = rig_.Plays(kTake);
        Press(IconAt(c.icon));
        if (c.kind < 0) {
            ASSERT_TRUE(step_->_activ);
            // Checked while the finger is still down, one frame after the press. Targets that
            // opened a frame later would fail here.
            for (const C_StepTarget* slot : step_->l_allStep) EXPECT_TRUE(ShapeOn(*slot)) << slot->name();
        } else {
            ASSERT_TRUE(nail_->_activ);
            EXPECT_EQ(nail_->_idSprite, c.kind);
            EXPECT_EQ(nail_->mh_SpriteRenderer->sprite, nail_->ms_usedSprite[static_cast<std::size_t>(c.kind)]);
            for (const C_MarkTarget* mark : nail_->l_allMark) EXPECT_TRUE(ShapeOn(*mark)) << mark->name();
        }
        EXPECT_EQ(rig_.Plays(kTake), takes + 1);
        EXPECT_NEAR(tool->transform().Position().x, IconAt(c.icon).x, 1e-3) << "not under the finger at once";
        EXPECT_NEAR(tool->transform().Position().y, IconAt(c.icon).y, 1e-3);

        // The nail goes to mark 0 and the bolt to mark 1, since mark 0 is already filled when the
        // bolt's turn comes.
        const Vec3 target = c.kind < 0 ? kSlotAt[0] : kMarkAt[c.kind == C_MarkTarget::kNail ? 0 : 1];
        DragTo(IconAt(c.icon), target);
        Release();
        // Gives the tool time to fly into its target. The placement is counted when that flight
        // ends, not at the release.
        rig_.h->StepSeconds(0.3);
        if (c.kind < 0) {
            EXPECT_EQ(level_->_idStepWork, 1);
            EXPECT_EQ(slots_[0]->mh_spriteRenderer->sprite, slots_[0]->ms_sprite[1]) << "no step fitted";
            EXPECT_FALSE(ShapeOn(*slots_[0]));
            for (const C_StepTarget* slot : step_->l_allStep) EXPECT_FALSE(ShapeOn(*slot)) << slot->name();
            // The filled slot has left the list, so two of three remain. The loop above therefore
            // no longer covers slot 0, which is why that one is checked on its own.
            EXPECT_EQ(step_->l_allStep.size(), 2u);
            // The two placing tools rest at different local x values, -0.55 for this one and 0 for
            // the nail tool, although the scene gives neither of them a position.
            EXPECT_NEAR(step_->transform().localPosition.x, -0.55f, 1e-5) << "not back at its rest";
        } else {
            const C_MarkTarget* mark = marks_[c.kind == C_MarkTarget::kNail ? 0u : 1u];
            EXPECT_EQ(mark->_idBolt, c.kind);
            EXPECT_EQ(mark->mh_spriteRenderer->sprite, nail_->ms_markSprite[static_cast<std::size_t>(c.kind)]);
            EXPECT_FALSE(ShapeOn(*mark));
            for (const C_MarkTarget* m : nail_->l_allMark) EXPECT_FALSE(ShapeOn(*m)) << m->name() << " still open";
            const auto& list = c.kind == C_MarkTarget::kNail ? hammer_->l_allMark : screwdriver_->l_allMark;
            // Comparing the whole list shows that the mark was handed over once and that nothing
            // else came with it. The const_cast only matches the list's element type.
            EXPECT_EQ(list, std::vector<C_MarkTarget*>{const_cast<C_MarkTarget*>(mark)});
            EXPECT_NEAR(nail_->transform().localPosition.x, 0, 1e-5);
        }
        EXPECT_FALSE(c.kind < 0 ? step_->_activ : nail_->_activ) << "still armed after its placement";
    }
    EXPECT_EQ(level_->_idMark, 2);
    // One for each placement by hand: step, nail and bolt. The steps that ToFasteners reports
    // directly add none.
    EXPECT_EQ(rig_.Plays(kSparkle), 3);
}

TEST_F(RepairTools, ANailTakesExactlyFourBlows) {
    Fasten(0, C_MarkTarget::kNail);
    Take(*hammer_);
    ASSERT_TRUE(hammer_->_activ);
    // Despite its name, _activInstrument is true while a tool is blocked by the other one.
    EXPECT_TRUE(screwdriver_->_activInstrument) << "the screwdriver is not blocked";
    EXPECT_TRUE(ShapeOn(*marks_[0])) << "the nail is not offered";
    // The finger holds the pivot and the head is 0.4 above it, so the finger stops 0.4 below the
    // mark.
    MoveTo(MarkAt(0) - Vec3{0, 0.4f, 0});  // the head over the nail
    ASSERT_TRUE(hammer_->_usedInstrument);
    EXPECT_EQ(hammer_->mh_usedSpriteRendere->sprite, hammer_->ms_sprite[1]);
    const double seated = engine::Time::Now();
    Release();  // the hammering goes on without the finger

    std::vector<double> blows;
    std::vector<float> scales;
    float last = BoltScale(0);
    // The 5 second limit lies well past the 3 seconds that four blows take. A hammer that never
    // finishes then fails the count below instead of hanging the test.
    while (!hammer_->l_allMark.empty() && engine::Time::Now() - seated < 5) {
        rig_.h->Step();
        // The hit picture is showing and the timer has just gone back to 0, which marks the frame
        // of the blow and not the later frames that still show the picture.
        const bool hit = hammer_->mh_molotokSpriteRenderer->sprite != nullptr && hammer_->_time == 0;
        // Three signs are joined so that each blow is recorded once. The last blow does not shrink
        // the nail, and it is caught by the mark leaving the list.
        if (hit || hammer_->l_allMark.empty() || BoltScale(0) != last) {
            blows.push_back(engine::Time::Now() - seated);
            scales.push_back(BoltScale(0));
            last = BoltScale(0);
        }
    }
    // This has to be an ASSERT, because the lines below index entries 0 to 3.
    ASSERT_EQ(blows.size(), 4u);
    // Blows are expected at 0.75, 1.5, 2.25 and 3 seconds after seating, give or take 0.05
    // seconds, which is two and a half frames.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(blows[i], 0.75 * static_cast<double>(i + 1), 2.5 * kDt) << "blow " << i;
    EXPECT_FLOAT_EQ(scales[0], 0.9f);
    EXPECT_FLOAT_EQ(scales[1], 0.8f);
    EXPECT_LE(scales[2], 0.7f);
    EXPECT_FLOAT_EQ(scales[3], scales[2]) << "the fourth blow drives it in without shrinking it";
    EXPECT_FALSE(ShapeOn(*marks_[0]));
    EXPECT_EQ(rig_.Plays(kSparkle), 1);
    EXPECT_GE(Plays(kHammerClip), 1);
    EXPECT_FALSE(LongSoundPlaying()) << "the hammering sound outlives the nail";

    // Not held: home, then away, and the level hears that the hammer has nothing left.
    EXPECT_TRUE(hammer_->IsRunning("IEReturn"));
    // Long enough for the whole return. Until it has ended, the tool is not at its resting place
    // and the other tool stays blocked.
    rig_.h->StepSeconds(0.6);
    EXPECT_FALSE(hammer_->_activ);
    EXPECT_NEAR(hammer_->transform().localPosition.x, 2.5f, 1e-5);
    EXPECT_NEAR(hammer_->transform().localPosition.y, 1.8f, 1e-5);
    EXPECT_FALSE(screwdriver_->_activInstrument);
    EXPECT_TRUE(level_->mh_instrumentSpriteRenderer[0]->enabled());
    EXPECT_FALSE(level_->c_instrumentSelection[3]->_activ);
}

TEST_F(RepairTools, HeldOnTheHammerGoesToTheNextNail) {
    Fasten(0, C_MarkTarget::kNail);
    Fasten(2, C_MarkTarget::kNail);
    Take(*hammer_);
    MoveTo(MarkAt(0) - Vec3{0, 0.4f, 0});
    // Four blows at 0.75 seconds take 3 seconds, so the limit of 4 leaves room for them.
    ASSERT_TRUE(rig_.h->StepUntil([&] { return hammer_->l_allMark.size() == 1; }, 4));
    EXPECT_TRUE(hammer_->_activ) << "let go of while the finger is down";
    EXPECT_FALSE(hammer_->IsRunning("IEReturn"));
    MoveTo(MarkAt(2) - Vec3{0, 0.4f, 0});
    EXPECT_TRUE(hammer_->_usedInstrument);
    EXPECT_EQ(hammer_->_usedTarget, marks_[2]);
    ASSERT_TRUE(rig_.h->StepUntil([&] { return hammer_->l_allMark.empty(); }, 4));
    // Longer than the 0.6 seconds the tests allow for a return, so a return begun with the finger
    // down would have shown by now.
    rig_.h->StepSeconds(1);
    EXPECT_TRUE(hammer_->_activ) << "the last nail in, the finger down: still in hand";
    EXPECT_FALSE(level_->mh_instrumentSpriteRenderer[0]->enabled()) << "reported done before its return";
    Release();
    rig_.h->StepSeconds(0.6);
    EXPECT_NEAR(hammer_->transform().localPosition.x, 2.5f, 1e-5);
    EXPECT_TRUE(level_->mh_instrumentSpriteRenderer[0]->enabled());
}

TEST_F(RepairTools, ATakenToolSeatsOnlyOnItsOwnFastenerKind) {
    Fasten(0, C_MarkTarget::kNail);
    Fasten(1, C_MarkTarget::kBolt);
    struct Case {
        const char* name;
        WorkingTool* tool;
        int own, other;  // marks
        Vec3 offset;     // finger from the mark
    };
    // The offset puts the working end on the mark: the hammer is held 0.4 below it, the
    // screwdriver right on it.
    for (Case c : {Case{"hammer", hammer_, 0, 1, {0, -0.4f, 0}}, Case{"screwdriver", screwdriver_, 1, 0, {0, 0, 0}}}) {
        SCOPED_TRACE(c.name);
        Take(*c.tool);
        ASSERT_TRUE(c.tool->_activ);
        // Without this the wrong mark would be closed, and the tool would pass over it whatever
        // its kind. Opened, it can be hit, so refusing it has to come from the tool.
        marks_[static_cast<std::size_t>(c.other)]->ActivBolt();  // open to probes, as if offered
        MoveTo(MarkAt(c.other) + c.offset);
        EXPECT_TRUE(c.tool->_activ) << "dropped over the wrong kind";
        EXPECT_EQ(c.tool->_usedTarget, nullptr) << "seated on the wrong kind";
        MoveTo(MarkAt(c.own) + c.offset);
        EXPECT_EQ(c.tool->_usedTarget, marks_[static_cast<std::size_t>(c.own)]);
        marks_[static_cast<std::size_t>(c.other)]->DiactivBolt();
        Release();
        // Covers the hammer's 3 seconds of blows and its return, so the screwdriver is free to be
        // taken in the next case.
        rig_.h->StepSeconds(5);  // the nail goes in; the bolt waits seated
    }
    EXPECT_TRUE(hammer_->l_allMark.empty());
    EXPECT_TRUE(screwdriver_->_used);
    EXPECT_EQ(screwdriver_->l_allMark.size(), 1u);
}

// A turning frame is one in which the held finger, over the turning area, has moved both across
// and up or down since the last sample; the bolt is in after two seconds of them.
TEST_F(RepairTools, ABoltTurnsOnlyToMovesBothWaysOverItsArea) {
    int turning = 0;
    float last = 1;
    // Treats a frame as turning if the bolt shrank in it. It must be called after every single
    // frame, because two turning frames between calls would count as one.
    auto count = [&] {
        if (BoltScale(2) < last) ++turning;
        last = BoltScale(2);
    };
    Fasten(2, C_MarkTarget::kBolt);
    Take(*screwdriver_);
    MoveTo(MarkAt(2));
    count();
    EXPECT_TRUE(screwdriver_->IsRunning("IEUsed"));
    EXPECT_FALSE(screwdriver_->_activ);
    EXPECT_EQ(turning, 1) << "seating turns it once";
    // 0.4 seconds for the seating to finish. Any turning in these frames still has to be counted,
    // since the total at the end covers the whole life of the bolt.
    for (int i = 0; i < 20; ++i) {  // settling on; the finger still down where it seated it
        rig_.h->Step();
        count();
    }
    ASSERT_TRUE(screwdriver_->_used);
    const auto* own = screwdriver_->gameObject().GetComponent<engine::BoxCollider>();
    // The collider grows from 0.3 to 1 on each side while the tool is seated, so a press some way
    // from the handle still reaches it. It must shrink back afterwards, which is checked at the
    // end.
    EXPECT_EQ(own->size, (Vec3{1, 1, 0.2f}));
    Release();
    EXPECT_TRUE(screwdriver_->_used) << "lifting the finger unseated it";
    EXPECT_FALSE(LongSoundPlaying()) << "the turning sound goes on without the finger";

    const Vec3 centre = MarkAt(2);
    struct Gesture {
        const char* name;
        Vec3 from, step;  // the finger's start and its move each frame
    };
    const Gesture still{"still", centre + Vec3{0.1f, 0.1f, 0}, {0, 0, 0}};
    // 40 moves of 0.008 carry the finger 0.32 sideways while its height stays the same, so one of
    // the two needed directions is missing.
    const Gesture across{"across only", centre + Vec3{-0.2f, 0.1f, 0}, {0.008f, 0, 0}};
    const Gesture upDown{"up and down only", centre + Vec3{0.1f, -0.2f, 0}, {0, 0.008f, 0}};
    // 40 moves of 0.002 bring x from 1.05 down to 0.97. The area's right edge is at 0.9, so the
    // finger stays outside throughout and only the place can be the reason for not turning.
    const Gesture outside{"both ways, off the area", kOutsideArea, {-0.002f, -0.002f, 0}};
    for (const Gesture& g : {still, across, upDown, outside}) {
        SCOPED_TRACE(g.name);
        Press(g.from);  // a sample taken where the finger lands: it counts if both differ from the last
        count();
        // Taken after the press has been counted, so a turning frame caused by the landing is not
        // blamed on the gesture.
        const int before = turning;
        for (int i = 1; i <= 40; ++i) {
            MoveTo(g.from + g.step * static_cast<float>(i));
            count();
        }
        EXPECT_EQ(turning, before);
        Release();
    }

    Press(centre + Vec3{0.12f, 0, 0});
    count();
    float angle = 0;
    bool arrows = false;
    // 300 frames are 6 seconds, three times the turning time needed, so a bolt that never goes in
    // ends the loop.
    for (int frames = 0; !screwdriver_->l_allMark.empty() && frames < 300; ++frames) {
        // A circle changes x and y together, and steps of 0.3 radians never place two neighbouring
        // samples at the same x or the same y.
        angle += 0.3f;
        MoveTo(centre + Vec3{0.12f * std::cos(angle), 0.12f * std::sin(angle), 0});
        count();
        // Remembered over the loop, because the arrows are hidden again by the time the bolt is
        // in.
        arrows = arrows || marks_[2]->mh_arrows->ActiveSelf();
    }
    ASSERT_TRUE(screwdriver_->l_allMark.empty()) << "never in";
    // 100 turning frames of 0.02 seconds make the 2 seconds, and the tolerance lets the count be
    // off by one frame.
    EXPECT_NEAR(static_cast<float>(turning) * kDt, 2.0f, 1.5f * kDt) << "2 seconds of turning frames";
    EXPECT_TRUE(arrows) << "no turning arrows while it turned";
    EXPECT_FALSE(marks_[2]->mh_arrows->ActiveSelf());
    EXPECT_LE(BoltScale(2), 0.7f);
    EXPECT_NEAR(marks_[2]->mh_arrows->transform.localScale.x, 1.5f, 0.01f);
    // Clockwise by 240 degrees a second of turning: 480 in all, the last half turn showing.
    const float degrees = 240.0f * static_cast<float>(turning) * kDt;
    // Clockwise turning lowers the angle. For 100 turning frames, 480 degrees leave 120 after a
    // full turn, and 360 - 120 gives 240. The outer fmod turns a result of 360 into 0.
    const float expected = std::fmod(360.0f - std::fmod(degrees, 360.0f), 360.0f);
    EXPECT_NEAR(marks_[2]->mh_bolt->transform.localRotation.EulerAngles().z, expected, 2);
    EXPECT_GE(Plays(kScrewdriverClip), 1);
    EXPECT_FALSE(LongSoundPlaying()) << "the turning sound outlives the bolt";
    // The finger is still down at this point, so the tool goes back to following it instead of
    // returning home.
    EXPECT_TRUE(screwdriver_->_activ) << "in hand again once the bolt is in";
    EXPECT_FALSE(screwdriver_->_used);
    EXPECT_EQ(own->size, (Vec3{0.3f, 0.3f, 0.2f}));
    EXPECT_EQ(rig_.Plays(kSparkle), 1);
}

TEST_F(RepairTools, HammerAndScrewdriverBlockEachOther) {
    struct Case {
        const char* name;
        WorkingTool* first;
        WorkingTool* second;
    };
    Fasten(0, C_MarkTarget::kNail);
    Fasten(1, C_MarkTarget::kBolt);
    // Both tools are readied directly, not through their icons, so that both wait at home and
    // either could be taken first.
    hammer_->ActivGame();
    screwdriver_->ActivGame();
    for (Case c : {Case{"hammer first", hammer_, screwdriver_}, Case{"screwdriver first", screwdriver_, hammer_}}) {
        SCOPED_TRACE(c.name);
        // Both homes are read before the press, while the two tools are at rest. The tool that is
        // taken moves with the finger.
        const Vec3 firstHome = c.first->transform().Position();
        const Vec3 secondHome = c.second->transform().Position();
        Press(firstHome);
        ASSERT_TRUE(c.first->_activ);
        EXPECT_TRUE(c.second->_activInstrument);
        Release();
        EXPECT_TRUE(c.first->IsRunning("IEReturn"));
        // The first tool is on its way but not yet home, and the block has to last until it
        // arrives.
        Press(secondHome);
        EXPECT_FALSE(c.second->_activ) << "taken during the other's return";
        Release();
        rig_.h->StepSeconds(0.6);
        EXPECT_FALSE(c.second->_activInstrument) << "still blocked with the other at home";
        Press(secondHome);
        EXPECT_TRUE(c.second->_activ);
        EXPECT_TRUE(c.first->_activInstrument);
        Release();
        // Brings the second tool home as well, so the next case starts with both free and can try
        // the opposite order.
        rig_.h->StepSeconds(0.6);
    }
}

TEST_F(RepairTools, ATakenBackToolStaysTheOnlyOneInHand) {
    Fasten(0, C_MarkTarget::kNail);
    Fasten(1, C_MarkTarget::kBolt);
    hammer_->ActivGame();
    screwdriver_->ActivGame();
    Press(hammer_->transform().Position());
    Release();
    // Five frames are 0.1 seconds, so the tool is caught partway through its return.
    rig_.h->Step(5);
    ASSERT_TRUE(hammer_->IsRunning("IEReturn"));
    Press(hammer_->transform().Position());  // caught on its way home
    EXPECT_TRUE(hammer_->_activ);
    EXPECT_FALSE(hammer_->IsRunning("IEReturn"));
    // Longer than a full return. If the old one were still running, it would have finished by now
    // and lifted the block.
    rig_.h->StepSeconds(1);
    EXPECT_TRUE(screwdriver_->_activInstrument) << "the abandoned return unblocked the screwdriver";
    Release();
}

TEST_F(RepairTools, ADroppedToolStaysUnarmedUntilChosen) {
    ToFasteners();
    struct Case {
        const char* name;
        Vec3 at;
    };
    for (Case c : {Case{"over nothing", kBare}, Case{"over a step slot", kSlotAt[1]}}) {
        SCOPED_TRACE(c.name);
        const int returns = rig_.Plays(kReturn);
        Press(IconAt(1));
        // The slot is opened by hand because the nail tool opens only marks. The probe then really
        // finds something under the tool, and the drop must still count as a miss.
        if (c.at == kSlotAt[1]) slots_[1]->Activ();  // a shape with another tag, open to the probe
        DragTo(IconAt(1), c.at);
        Release();
        slots_[1]->Diactiv();
        EXPECT_EQ(rig_.Plays(kReturn), returns + 1);
        EXPECT_FALSE(nail_->_activ);
        for (const C_MarkTarget* m : nail_->l_allMark) EXPECT_FALSE(ShapeOn(*m)) << m->name();
        rig_.h->StepSeconds(0.6);
        // The fall is 2 units from where it was let go: from -0.65 to -2.65 in the first case,
        // from 0.2 to -1.8 in the second.
        EXPECT_NEAR(nail_->transform().Position().y, c.at.y - 2, 0.05) << "it did not fall away";

        // Unarmed, the finger moves nothing and places nothing.
        const Vec3 fallen = nail_->transform().Position();
        const int takes = rig_.Plays(kTake);
        Press(kMarkAt[3] + Vec3{0, 0.3f, 0});
        MoveTo(kMarkAt[3]);
        Release();
        rig_.h->StepSeconds(0.3);
        // An exact comparison, since an unarmed tool must not move at all, not even slightly.
        EXPECT_EQ(nail_->transform().Position(), fallen);
        EXPECT_EQ(rig_.Plays(kTake), takes);
        EXPECT_EQ(level_->_idMark, 0);
    }
    Press(IconAt(1));
    EXPECT_TRUE(nail_->_activ);
    // The fall turns the picture, so arming the tool again has to reset that rotation.
    EXPECT_EQ(nail_->mh_nail->transform.localRotation, engine::Quat{}) << "still turned from its fall";
    DragTo(IconAt(1), kMarkAt[3]);
    Release();
    rig_.h->StepSeconds(0.3);
    EXPECT_EQ(level_->_idMark, 1);
    EXPECT_EQ(marks_[3]->_idBolt, C_MarkTarget::kNail);
}

// While the tool flies into a mark it still holds the kind it carries; a press on an icon
// then must not swap the kind or send it off again.
TEST_F(RepairTools, AnIconPressedMidFlightIsIgnored) {
    ToFasteners();
    Press(IconAt(1));
    DragTo(IconAt(1), kMarkAt[0]);
    Release();
    ASSERT_TRUE(nail_->IsRunning("IEUsed"));
    // Presses the bolt icon while the tool is carrying a nail, so a swapped kind would show in the
    // mark and in the tool lists below.
    Press(IconAt(2));
    EXPECT_FALSE(nail_->_activ);
    Release();
    rig_.h->StepSeconds(0.4);
    EXPECT_EQ(marks_[0]->_idBolt, C_MarkTarget::kNail);
    EXPECT_EQ(level_->_idMark, 1);
    EXPECT_EQ(hammer_->l_allMark.size(), 1u);
    EXPECT_TRUE(screwdriver_->l_allMark.empty());
}

TEST_F(RepairTools, LeavingWhileHammeringStopsTheSound) {
    Fasten(0, C_MarkTarget::kNail);
    Take(*hammer_);
    MoveTo(MarkAt(0) - Vec3{0, 0.4f, 0});
    ASSERT_TRUE(LongSoundPlaying());
    // Switches off the stairs object with everything under it. No frame is stepped afterwards, so
    // the sound has to stop within this call and not in a later update.
    level_->gameObject().SetActive(false);
    EXPECT_FALSE(LongSoundPlaying());
}

// The same scene with an empty list of hit pictures.
class RepairToolsWithoutHits : public RepairTools {
protected:
    RepairToolsWithoutHits() : RepairTools("") {}
};

TEST_F(RepairToolsWithoutHits, IsReportedAndStillHammers) {
    // Already logged before the test touches the hammer, so the gap is reported when the level is
    // set up and not at the first blow.
    EXPECT_TRUE(rig_.h->Logged("C_Hammer on Stairs/HammerPlace/Hammer: ms_molotokSprite has no hit pictures"));
    Fasten(0, C_MarkTarget::kNail);
    Take(*hammer_);
    MoveTo(MarkAt(0) - Vec3{0, 0.4f, 0});
    Release();
    // The blows must not depend on having a picture to show. The limit is about the 3 seconds that
    // four blows normally take, so much slower hammering fails too.
    EXPECT_TRUE(rig_.h->StepUntil([&] { return hammer_->l_allMark.empty(); }, 3));
}

}  // namespace

// A scene that leaves references out: each is reported with the component, the object and the
// field, and the level goes on without them.
TEST(RepairToolsScene, MissingReferencesAreReportedByName) {
    // Each case pairs a small scene with calls that reach its missing references and the messages
    // those calls must leave. A crash on a missing reference would also end the test here.
    struct Case {
        const char* name;
        const char* object;
        std::function<void(testing_support::Harness&)> act;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"a bare manager", R"({"name": "Stairs", "components": [{"type": "C_StairsMananger"}]})",
         [](testing_support::Harness& h) {
             auto* level = h.Find("Stairs")->GetComponent<C_StairsMananger>();
             level->StartGame();
             // Ids 0 to 4 are the five icons, and 5 is one past the last.
             for (int id = 0; id < 6; ++id) level->ChoiseInstrument(id);
             for (int i = 0; i < 6; ++i) level->DoneWorkInstrument(1);
             level->DiactivPanel(1);
             h.StepSeconds(2.5);
         },
         {"C_StairsMananger on Stairs: c_nail is not set", "C_StairsMananger on Stairs: c_hammer is not set",
          "C_StairsMananger on Stairs: c_instrumentSelection entry 4 is not set",
          "C_StairsMananger on Stairs: mh_instrumentSpriteRenderer entry 1 is not set",
          "C_StairsMananger on Stairs: mh_panel_0 is not set"}},
        {"a bare mark", R"({"name": "Mark", "tag": "MarkTarget", "collider": {"size": [0.2, 0.2, 0.2]},
                            "components": [{"type": "C_MarkTarget"}]})",
         [](testing_support::Harness& h) {
             auto* mark = h.Find("Mark")->GetComponent<C_MarkTarget>();
             mark->Diactiv();
             mark->Activ();
             mark->Used(nullptr, C_MarkTarget::kNail);
             mark->UsedBolt();
             // One past the two known kinds. It must be reported, not treated as a nail or a bolt.
             mark->Used(nullptr, 2);
         },
         {"C_MarkTarget on Mark: mh_arrows is not set", "C_MarkTarget on Mark: mh_bolt is not set",
          "C_MarkTarget on Mark: mh_spriteRenderer is not set", "C_MarkTarget on Mark: c_hammer is not set",
          "C_MarkTarget on Mark: Used with fastener kind 2, which is neither a nail (0) nor a bolt (1)"}},
        {"a nail tool with an empty entry", R"({"name": "Tool", "components": [{"type": "C_Nail", "fields": {"c_markTarget": [null]}}]})",
         [](testing_support::Harness& h) {
             auto* tool = h.Find("Tool")->GetComponent<C_Nail>();
             tool->StartGame();
             tool->ActivGame(C_MarkTarget::kBolt);
             // The tool is armed but has no marks or ray. The press and the release each get a
             // frame, so following the finger and probing for a target both run without them.
             h.Press({0, 0, 0});
             h.Step();
             h.Release();
             h.Step();
         },
         {"C_Nail on Tool: c_markTarget entry is not set", "C_Nail on Tool: mh_SpriteRenderer is not set",
          "C_Nail on Tool: mh_ray is not set"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the services kept from the previous case. It has to come before the new
        // harness is built and the scene loaded.
        testing_support::ResetServicesForTests();
        testing_support::Harness h;
        h.LoadText(std::string(R"({"objects": [)") + c.object + "]}");
        c.act(h);
        // Looks only for the listed messages, so further reports from the same scene do not fail
        // the case. EXPECT lets every absent message be named in one run.
        for (const std::string& e : c.errors) EXPECT_TRUE(h.Logged(e)) << e;
    }
}
