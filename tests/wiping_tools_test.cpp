// The rubbing tools and the dirt they wear away, on small fixture scenes driven through the
// pointer path: the guards, one contact a frame, the wear counts, the bubble pools, the
// thresholds at which a tool hands over, how each tool flies home and leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "levels/wiping/C_Broom.h"
#include "levels/wiping/C_Buble.h"
#include "levels/wiping/C_BubleMirror.h"
#include "levels/wiping/C_BubleWindow.h"
#include "levels/wiping/C_MudCleaning.h"
#include "levels/wiping/C_MudKithen.h"
#include "levels/wiping/C_RegKithen.h"
#include "levels/wiping/C_RegMirror.h"
#include "levels/wiping/C_RegWindow.h"
#include "levels/wiping/C_Spiderweb.h"
#include "levels/wiping/C_SpongeCleaning.h"
#include "levels/wiping/C_TrashFloor.h"
#include "levels/wiping/C_Vacuum.h"
#include "levels/wiping/C_WashingMirror.h"
#include "levels/wiping/C_WashingWindow.h"
#include "levels/wiping/C_WispMover.h"
#include "levels/wiping/WipingReports.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Registry.h"
#include "support/PlacingRig.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using placing_rig::Reports;
using placing_rig::Rig;

// The manager a tool or a piece of dirt reports to, whichever interface it needs.
struct FakeWiper : engine::Component, DishesReport, GlassReport, PieceReport, StainReport {
    // Each override adds one line to the shared list that Reports() returns, in call order, so a
    // test can compare the whole list or count one entry. The two AddCount overloads write
    // different text: a piece with id 4 gives "AddCount(4)", never plain "AddCount".
    void ActivCrane() override { Reports().push_back("ActivCrane"); }
    void ActivReg() override { Reports().push_back("ActivReg"); }
    void AddCount() override { Reports().push_back("AddCount"); }
    void AddCount(int id) override { Reports().push_back("AddCount(" + std::to_string(id) + ")"); }
};

// Matches the whole text, so Count("AddCount") leaves out entries such as "AddCount(2)".
int Count(const std::string& report) {
    return static_cast<int>(std::count(Reports().begin(), Reports().end(), report));
}

const char* const kSparkleClip = "Saund/OtherSaund/Magic_7";
const std::map<std::string, double> kClips = {
    {"Saund/Kitchen/Dishes/Wisp", 0.2},           {"Saund/Kitchen/Dishes/Soaping", 0.5},
    {"Saund/Kitchen/Table/Rub", 0.5},             {"Saund/Room/Window/Reg", 0.5},
    {"Saund/Room/Window/Washing", 0.5},           {"Saund/Bedroom/Floor/Vacuum", 0.5},
    {"Saund/Loft/Cleaning/ClearDusd", 0.5},       {"Saund/Loft/Cleaning/ClearFlor", 0.5}};

// Two keys, at times 0 and 1, as a JSON object ready to be pasted in as a field's value.
// Curve(2.5f, 0) gives {"keys": [[0, 2.500000], [1, 0.000000]]}.
std::string Curve(float from, float to) {
    return R"({"keys": [[0, )" + std::to_string(from) + "], [1, " + std::to_string(to) + "]]}";
}
// Both keys hold 1, for the scale curves whose motion a test does not want to see in its readings.
const std::string kFlat = Curve(1, 1);

// Where the tools arrive and rest, where the dirt lies and what else is about.
const Vec3 kHome{0, -0.5f, -3};
// Fixture shapes are 0.4 wide and high, so the one at kDirt covers x 0.4 to 0.8 and y 0 to 0.4,
// and the one at kOther x -0.8 to -0.4 over the same heights. kNothing, at y -0.6, is clear of
// both.
const Vec3 kDirt{0.6f, 0.2f, 1};
const Vec3 kOther{-0.6f, 0.2f, 1};
const Vec3 kNothing{-0.6f, -0.6f, 1};

// A tool of `type`, arriving at kHome from x 2.5 along `entry` (named as the tool names it),
// flying home along `home` curves, with its tip `Tool/Tip`.
std::string ToolObject(const std::string& type, const std::string& fields, const std::string& entry = "ac_startPosX",
                 const std::string& homeX = "ac_returnPosX", const std::string& homeY = "ac_returnPosY") {
    // `fields` is pasted straight after the last curve, so unless it is empty it must begin with a
    // comma. The object itself ends in a comma, ready for the next one. Spray starts inactive and
    // Dust carries a renderer, so a scene can hand either to its tool as "./Spray" or "./Dust".
    return R"(
  {"name": "Tool", "position": [2.5, -0.5, -3], "collider": {"size": [0.3, 0.3, 0.2]},
   "components": [{"type": ")" + type + R"(", "fields": {"mh_ray": "./Tip", ")" + entry + R"(": )" +
           Curve(2.5f, kHome.x) + R"(, ")" + homeX + R"(": )" + Curve(0, kHome.x) + R"(, ")" + homeY + R"(": )" +
           Curve(0, kHome.y) + fields + R"(}}],
   "children": [{"name": "Tip"}, {"name": "Spray", "active": false}, {"name": "Dust", "components": [{"type": "SpriteRenderer"}]}]},)";
}

// The wiper, an untagged shape of another tag and `dirt` (a comma-separated list of objects).
std::string Scene(const std::string& tool, const std::string& dirt) {
    // `tool` may be empty for tests that call the dirt directly. The object named Other has a
    // shape but a tag that no tool's dirt uses, which lets a probe hit something and still have
    // nothing to rub. `dirt` comes last, and Load trims the comma it may end with.
    return tool + R"(
  {"name": "Wiper", "components": [{"type": "FakeWiper"}]},
  {"name": "Other", "tag": "Other", "position": [)" + std::to_string(kOther.x) + ", " + std::to_string(kOther.y) +
           R"(, 1], "collider": {"size": [0.4, 0.4, 0.2]}},)" + dirt;
}

std::string DirtObject(const std::string& name, const std::string& tag, const std::string& type, const std::string& fields,
                       Vec3 at = kDirt) {
    // The renderer sits on the child Pic, apart from the object with the shape and the component,
    // so fields refer to it as "./Pic" and tests read the wear from "Dirt/Pic".
    return R"(
  {"name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [)" + std::to_string(at.x) + ", " +
           std::to_string(at.y) + ", " + std::to_string(at.z) + R"(], "collider": {"size": [0.4, 0.4, 0.2]},
   "components": [{"type": ")" + type + R"(", "fields": {)" + fields + R"(}}],
   "children": [{"name": "Pic", "components": [{"type": "SpriteRenderer"}]}]},)";
}

// A pool of `n` bubbles of `type` parked off screen behind the dirt, so a sponge's probe
// reaches the dirt where foam already lies.
std::string Pool(const std::string& type, const std::string& managerField, int n, bool shapes) {
    // With `shapes` each bubble gets a collider, which a rag's probe needs in order to hit it; the
    // dish bubbles go without. The bubbles lie at depth 2, behind the dirt at 1, while each Pic is
    // set 2.5 nearer, at -0.5.
    std::string bubbles;
    for (int i = 0; i < n; ++i)
        bubbles += std::string(i ? "," : "") + R"({"name": "B)" + std::to_string(i) + R"(", "tag": "Buble", )" +
                   (shapes ? R"("collider": {"size": [0.2, 0.2, 0.2]}, )" : "") +
                   R"("components": [{"type": ")" + type + R"(", "fields": {")" + managerField +
                   R"(": "Wiper", "mh_buble": "./Pic", "mh_spriteRenderer": "./Pic",
        "ms_sprite": ["sprites/effects/cloud_1.svg"], "ac_activBuble": )" + Curve(0, 1) +
                   R"(, "ac_workBuble": )" + kFlat + R"(}}],
      "children": [{"name": "Pic", "position": [0, 0, -2.5], "components": [{"type": "SpriteRenderer"}]}]})";
    // The bubbles are children of Pool, so a bubble whose local position is zero is back at x 10,
    // off to the side of the dirt.
    return R"(
  {"name": "Pool", "position": [10, 0, 2], "children": [)" + bubbles + "]},";
}

// Paths to the bubbles in the order Pool names them: 2 gives ["Pool/B0","Pool/B1"]. Pass the same
// number to both, or the list names bubbles that the scene lacks.
std::string PoolRefs(int n) {
    std::string refs;
    for (int i = 0; i < n; ++i) refs += std::string(i ? "," : "") + "\"Pool/B" + std::to_string(i) + "\"";
    return "[" + refs + "]";
}

class WipingTools : public ::testing::Test {
public:
    // The rig before goes first: the shell's class-wide instances belong to one rig at a time.
    void Load(std::string objects) {
        // The object strings end in commas and white space so that they can be joined freely, but
        // a JSON list may not end in a comma. The cast is needed because isspace is undefined for
        // negative char values.
        while (!objects.empty() && (objects.back() == ',' || std::isspace(static_cast<unsigned char>(objects.back()))))
            objects.pop_back();
        // The assignment alone would build the new rig while the old one still lived, and only
        // then destroy the old one.
        rig_.reset();
        rig_ = std::make_unique<Rig>(objects, kClips);
    }
    testing_support::Harness& h() const { return *rig_->h; }
    template <class T>
    T* Get(const std::string& path) const { return rig_->Get<T>(path); }
    // Looked up afresh on each call, so it stays right after another Load.
    GameObject* Tool() const { return h().Find("Tool"); }

    // Takes the tool at its place, holds it over `at` for `frames` drag frames (one contact
    // each), and lets go there; the frame of the let-go is run.
    void Rub(Vec3 at, int frames) {
        // Press runs a frame of its own with the pointer still on the tool, away from the dirt, so
        // the contacts start with the first step after MoveTo and number exactly `frames`.
        Press();
        h().MoveTo(at);
        h().Step(frames);
        // Letting go adds no contact: the foam test expects a count of exactly 24 after 24 frames.
        h().Release();
        h().Step();
    }
    void Press() {
        // Aims at where the tool is now, so it also works for a tool that came to rest somewhere
        // other than kHome. The step lets the tool take the press before a caller moves the
        // pointer.
        h().Press(Tool()->transform.Position());
        h().Step();
    }
    bool ArrowOverTool() const {
        // rfind with start 0 matches only at the beginning, so this accepts a child whose name
        // starts with "Arrow" and goes on in some other way. The arrow counts only if its parents
        // are active too.
        for (GameObject* child : Tool()->Children())
            if (child->name.rfind("Arrow", 0) == 0 && child->ActiveInHierarchy()) return true;
        return false;
    }
    int Sparkles() const {
        int n = 0;
        // Counts repeats of the clip as well, because some tests expect the sparkle several times
        // in one rub.
        for (const auto& p : rig_->audio.plays) n += p.clip == kSparkleClip ? 1 : 0;
        return n;
    }
    bool LongSounding(const std::string& clip) const {
        // The clip pointer is tested before its path is read, since a source may have no clip. A
        // different long sound playing gives false.
        return Get<C_SaundMananger>("Sound")->mh_LevelsSaundLong_0->isPlaying() &&
               Get<C_SaundMananger>("Sound")->mh_LevelsSaundLong_0->clip &&
               Get<C_SaundMananger>("Sound")->mh_LevelsSaundLong_0->clip->path == clip;
    }
    bool Arrives(RubbingTool& tool) {
        // Tools name their slide-in differently, so all three routine names are checked, and
        // waiting for none of them to run as well as for _activ means the tool is taken at rest.
        // The result is false if that never happens within the limit of 5, which is why callers
        // assert it.
        return h().StepUntil([&] { return tool._activ && !tool.IsRunning("IEActivGame") && !tool.IsRunning("IEActiv") &&
                                          !tool.IsRunning("IEStartGame"); },
                             5);
    }

    // Empty until Load; h(), Get and Tool all go through it, so a test has to load a scene before
    // anything else.
    std::unique_ptr<Rig> rig_;
};

// The dirt is a bare shape with the tag Mud and no component: the sponge lays foam over it but
// wears nothing away. The number goes to both Pool and PoolRefs, which keeps the sponge's list and
// the bubbles in step.
std::string WindowSponge(int pool) {
    return Scene(ToolObject("C_WashingWindow", R"(, "c_WindowMananger": "Wiper", "mh_particle": "./Spray", "c_buble": )" + PoolRefs(pool)),
                 Pool("C_BubleWindow", "c_windowMananger", pool, true) +
                     R"({"name": "Dirt", "tag": "Mud", "position": [0.6, 0.2, 1], "collider": {"size": [0.4, 0.4, 0.2]}})");
}

// The same scene under the mirror's field names. The bubble's manager field is spelled
// c_wirrorManager, unlike the sponge's c_mirrorMananger, and each string has to match its
// component exactly.
std::string MirrorSponge(int pool) {
    return Scene(ToolObject("C_WashingMirror", R"(, "c_mirrorMananger": "Wiper", "mh_particle": "./Spray", "c_buble": )" + PoolRefs(pool)),
                 Pool("C_BubleMirror", "c_wirrorManager", pool, true) +
                     R"({"name": "Dirt", "tag": "Mud", "position": [0.6, 0.2, 1], "collider": {"size": [0.4, 0.4, 0.2]}})");
}

// The foam sponges: let go with too little foam they fly home to be taken again, with
// enough they fly home, slide out and hand over; the count stops at the pool's size.
struct FoamCase {
    const char* label;
    bool mirror;
    int pool;
    // Drag frames over the dirt, one contact each.
    int frames;
    bool handsOver;
    // Expected sparkles by the end of the rub. With a pool of 25 the count stays at 25, so
    // contacts 25 to 30 each find it there and make six; with a pool of 30 it passes 25 once,
    // which makes one.
    int sparkles;
};

TEST_F(WipingTools, FoamSpongeHandsOverAtEnough) {
    // 24 and 25 frames stand on either side of the threshold, and the pool of 25 is the smallest
    // that can still reach it.
    for (FoamCase c : {FoamCase{"window, 24 frames", false, 30, 24, false, 0},
                       FoamCase{"window, 25 frames", false, 30, 25, true, 1},
                       FoamCase{"window, pool 30, 30 frames", false, 30, 30, true, 1},
                       FoamCase{"window, pool 25, 30 frames", false, 25, 30, true, 6},
                       FoamCase{"mirror, 24 frames", true, 30, 24, false, 0},
                       FoamCase{"mirror, pool 25, 30 frames", true, 25, 30, true, 6}}) {
        SCOPED_TRACE(c.label);
        Load(c.mirror ? MirrorSponge(c.pool) : WindowSponge(c.pool));
        // Both sponges share RubbingTool, which is enough for _activ and IsRunning; ActivGame and
        // _count are reached through the class itself.
        auto* sponge = c.mirror ? static_cast<RubbingTool*>(Get<C_WashingMirror>("Tool"))
                                : static_cast<RubbingTool*>(Get<C_WashingWindow>("Tool"));
        if (c.mirror) Get<C_WashingMirror>("Tool")->ActivGame();
        else Get<C_WashingWindow>("Tool")->ActivGame();
        ASSERT_TRUE(Arrives(*sponge));
        EXPECT_TRUE(ArrowOverTool());

        Rub(kDirt, c.frames);
        int count = c.mirror ? Get<C_WashingMirror>("Tool")->_count : Get<C_WashingWindow>("Tool")->_count;
        // 24 frames with a pool of 30 give 24, and 30 frames with a pool of 25 give 25.
        EXPECT_EQ(count, std::min(c.frames, c.pool));
        EXPECT_EQ(Sparkles(), c.sparkles);
        EXPECT_FALSE(sponge->_activ) << "a foam sponge is disarmed as it is let go";
        EXPECT_EQ(sponge->IsRunning("IEDoneWork"), c.handsOver);
        // Long enough for the flight home and, when there is enough foam, the slide out that
        // follows it. Only then is the report expected, and just once.
        h().StepSeconds(2);
        EXPECT_EQ(Count("ActivReg"), c.handsOver ? 1 : 0);
        // With too little foam the sponge is armed again at home, so the player can go on; after
        // handing over it stays disarmed.
        EXPECT_EQ(sponge->_activ, !c.handsOver);
        if (c.handsOver) EXPECT_NEAR(Tool()->transform.localPosition.x, 2.5f, 1e-3f) << "it slides back out";
        else EXPECT_NEAR(Tool()->transform.localPosition.x, kHome.x, 1e-3f);
        EXPECT_FALSE(ArrowOverTool()) << "the arrow is not shown again";
    }
}

TEST_F(WipingTools, FoamPoolIsUsedRoundRobin) {
    Load(WindowSponge(3));
    auto* sponge = Get<C_WashingWindow>("Tool");
    sponge->ActivGame();
    ASSERT_TRUE(Arrives(*sponge));
    Press();
    // All five points lie inside the dirt's shape, so each one is a contact, and they are 0.05
    // apart so that a bubble's x tells which contact placed it.
    std::vector<Vec3> points = {{0.5f, 0.1f, 0}, {0.55f, 0.15f, 0}, {0.6f, 0.2f, 0}, {0.65f, 0.25f, 0}, {0.7f, 0.3f, 0}};
    for (Vec3 p : points) {
        h().MoveTo(p);
        h().Step();
    }
    EXPECT_EQ(sponge->_count, 3) << "the count stops at the pool's size";
    // The index of the next bubble to lay: five contacts over three bubbles leave it at 5 - 3 = 2,
    // which is B2, now the oldest.
    EXPECT_EQ(sponge->_bubleCount, 2);
    // The fourth and fifth contacts moved the two oldest bubbles to the newest points.
    EXPECT_NEAR(h().Find("Pool/B0")->transform.Position().x, points[3].x, 1e-4f);
    // B1 was laid by the second contact and moved by the fifth; B2 still lies where the third put
    // it.
    EXPECT_NEAR(h().Find("Pool/B1")->transform.Position().x, points[4].x, 1e-4f);
    EXPECT_NEAR(h().Find("Pool/B2")->transform.Position().x, points[2].x, 1e-4f);
    EXPECT_FLOAT_EQ(h().Find("Pool/B0")->transform.Position().z, 2) << "a laid bubble keeps its own depth";
}

// The window's spray stays as it was over anything but dirt; the mirror's shows over any hit.
TEST_F(WipingTools, FoamSprayFollowsWhatTheProbeHits) {
    struct Step {
        Vec3 at;
        bool window, mirror;
    };
    // kOther comes twice on purpose. After the dirt the window's spray is on and stays on there;
    // after a miss has switched it off, the same place leaves it off. The mirror's spray is on
    // both times.
    const std::vector<Step> steps = {{kDirt, true, true}, {kOther, true, true}, {kNothing, false, false},
                                     {kOther, false, true}, {kDirt, true, true}};
    for (bool mirror : {false, true}) {
        SCOPED_TRACE(mirror ? "mirror" : "window");
        Load(mirror ? MirrorSponge(30) : WindowSponge(30));
        auto* sponge = mirror ? static_cast<RubbingTool*>(Get<C_WashingMirror>("Tool"))
                              : static_cast<RubbingTool*>(Get<C_WashingWindow>("Tool"));
        if (mirror) Get<C_WashingMirror>("Tool")->ActivGame();
        else Get<C_WashingWindow>("Tool")->ActivGame();
        ASSERT_TRUE(Arrives(*sponge));
        Press();
        for (const Step& s : steps) {
            h().MoveTo(s.at);
            h().Step();
            EXPECT_EQ(h().Find("Tool/Spray")->ActiveSelf(), mirror ? s.mirror : s.window);
        }
        // The last step was over the dirt, so the spray is on for both sponges when they are let
        // go.
        h().Release();
        h().Step();
        EXPECT_FALSE(h().Find("Tool/Spray")->ActiveSelf()) << "let go, the spray stops";
    }
}

std::string DishSponge() {
    // This pool has no shapes, and the thing to rub is tagged Dishes instead of Mud, though it
    // lies at the same place as kDirt.
    return Scene(ToolObject("C_WispMover", R"(, "c_dishesMananger": "Wiper", "c_buble": )" + PoolRefs(25)),
                 Pool("C_Buble", "c_dishesMananger", 25, false) +
                     R"({"name": "Plate", "tag": "Dishes", "position": [0.6, 0.2, 1], "collider": {"size": [0.4, 0.4, 0.2]}})");
}

TEST_F(WipingTools, DishSpongeOffersTheTapAtTwenty) {
    // One contact short of the threshold, and exactly on it.
    for (int frames : {19, 20}) {
        SCOPED_TRACE(frames);
        Load(DishSponge());
        auto* sponge = Get<C_WispMover>("Tool");
        sponge->ActivGame();
        ASSERT_TRUE(Arrives(*sponge));
        EXPECT_FLOAT_EQ(Tool()->transform.localPosition.z, -1) << "the sponge rests in front of the sink";
        Press();
        h().MoveTo(kDirt);
        h().Step();
        EXPECT_FLOAT_EQ(Tool()->transform.Position().z, -3) << "held, it is lifted in front of the plate";
        // The frame that showed the lift was already the first contact, so the rest makes up the
        // total: 1 + 19 = 20.
        h().Step(frames - 1);
        h().Release();
        h().Step();
        EXPECT_EQ(Count("ActivCrane"), frames >= 20 ? 1 : 0);
        EXPECT_TRUE(sponge->_activ) << "armed on its way home";
        // After a second the flight is over. Short of twenty the sponge stays armed and its arrow
        // shows again, unlike the foam sponges; at twenty it is disarmed, since the tap has been
        // offered.
        h().StepSeconds(1);
        EXPECT_EQ(sponge->_activ, frames < 20);
        EXPECT_EQ(ArrowOverTool(), frames < 20);
        EXPECT_FLOAT_EQ(Tool()->transform.localPosition.z, -1);
        EXPECT_EQ(Sparkles(), frames >= 20 ? 1 : 0);
    }
}

TEST_F(WipingTools, DishBubbleFadesThenReports) {
    Load(DishSponge());
    auto* bubble = Get<C_Buble>("Pool/B0");
    // The bubble is driven directly, without a sponge, so the times below are its own.
    bubble->ActivBuble({0.3f, 0.3f, 0});
    // Runs past the appearing curve, whose last key is at 1, so that the steady pulse has taken
    // over by the check.
    h().StepSeconds(1.5);
    EXPECT_TRUE(bubble->IsRunning("IEWorkBuble")) << "a laid bubble pulses";
    bubble->ClearBuble();
    // The two steps bracket the report: not yet after 3.2 s, there after 3.5 s.
    h().StepSeconds(3.2);
    EXPECT_EQ(Count("AddCount"), 0);
    h().StepSeconds(0.3);
    EXPECT_EQ(Count("AddCount"), 1);
    EXPECT_EQ(bubble->transform().localPosition, Vec3{}) << "parked for the next plate";
    // Another second shows that the report does not repeat and the pulse does not start again.
    h().StepSeconds(1);
    EXPECT_EQ(Count("AddCount"), 1);
    EXPECT_FALSE(bubble->IsRunning("IEWorkBuble"));
}

// Nothing a rub does while a tool is not armed, nor on a miss or another tag.
struct GuardCase {
    const char* label;
    std::string scene;
    std::function<void(WipingTools&)> arm;  // none: left disarmed
    // Has to give a number that falls as the dirt wears: the picture's alpha, or for the cobweb
    // its scale.
    std::function<float(WipingTools&)> wear;  // what a rub on the dirt would change
};

TEST_F(WipingTools, NoRubWhileDisarmedOrOffTarget) {
    const std::string stain = DirtObject("Dirt", "Mud", "C_MudKithen",
                                         R"("c_tableKithenMananger": "Wiper", "mh_SpriteRenderer": "./Pic", "_id": 3)");
    // The start size is 1 because the sponge's StartGame sets the cobweb to that size; any other
    // value would change the reading taken before the tool is armed.
    const std::string web = DirtObject("Dirt", "Spiderweb", "C_Spiderweb",
                                       R"("c_cleaningMananger": "Wiper", "mh_spiderweb": "./Pic", "_startScale": 1)");
    const std::string mud = DirtObject("Dirt", "Mud", "C_MudCleaning", R"("c_cleaningMananger": "Wiper", "mh_spriteRenderer": "./Pic")");
    const std::string floorStain = DirtObject("Dirt", "Mud", "C_TrashFloor", R"("c_floorMananger": "Wiper", "mh_spriteRenderer": "./Pic")");
    // Finds the picture on each call and keeps no pointer, so one lambda serves every scene that
    // is loaded.
    auto alpha = [](WipingTools& t) { return t.h().Find("Dirt/Pic")->GetComponent<engine::SpriteRenderer>()->color.a; };
    const std::vector<GuardCase> cases = {
        {"kitchen rag", Scene(ToolObject("C_RegKithen", "", "ac_startMove", "ac_returnX", "ac_returnY"), stain),
         [](WipingTools& t) { t.Get<C_RegKithen>("Tool")->StartGame(); t.Get<C_RegKithen>("Tool")->ActivGame(); },
         alpha},
        {"broom", Scene(ToolObject("C_Broom", R"(, "mh_dust": "./Dust", "c_mudCleaning": ["Dirt"], "mh_mud": ["Dirt"], "ac_mudScale": )" + kFlat,
                             "ac_startGame", "ac_returnX", "ac_returnY"), mud),
         [](WipingTools& t) { t.Get<C_Broom>("Tool")->StartGame(); t.Get<C_Broom>("Tool")->ActivGame(); }, alpha},
        {"cobweb sponge", Scene(ToolObject("C_SpongeCleaning", R"(, "c_spiderweb": ["Dirt"], "mh_spiderweb": ["Dirt"], "ac_scaleSpiderweb": )" + kFlat,
                                     "ac_startGame", "ac_returnX", "ac_returnY"), web),
         [](WipingTools& t) { t.Get<C_SpongeCleaning>("Tool")->StartGame(); t.Get<C_SpongeCleaning>("Tool")->ActivGame(); },
         [](WipingTools& t) { return t.h().Find("Dirt/Pic")->transform.localScale.x; }},
        {"vacuum", Scene(ToolObject("C_Vacuum", R"(, "mh_spriteRenderer": "./Dust")", "ac_startGame", "ac_returnX", "ac_returnY"), floorStain),
         [](WipingTools& t) { t.Get<C_Vacuum>("Tool")->StartGame(); }, alpha},
    };
    for (const GuardCase& c : cases) {
        SCOPED_TRACE(c.label);
        Load(c.scene);
        // Asks for the shared base, so the loop needs no knowledge of which tool the scene holds.
        auto* tool = Tool()->GetComponent<RubbingTool>();
        float before = c.wear(*this);
        Vec3 parked = Tool()->transform.localPosition;
        // At this point neither StartGame nor ActivGame has run, so the press lands on a tool that
        // is still parked at x 2.5.
        Rub(kDirt, 10);
        // Compared exactly, without a tolerance, because nothing may have touched the value.
        EXPECT_EQ(c.wear(*this), before) << "not armed: no rub";
        EXPECT_EQ(Tool()->transform.localPosition, parked) << "not armed: it does not follow";

        c.arm(*this);
        ASSERT_TRUE(Arrives(*tool));
        for (Vec3 at : {kOther, kNothing}) {
            Rub(at, 10);
            // Gives the tool time to fly home and be armed again; otherwise the next rub might
            // meet a disarmed tool and prove nothing.
            h().StepSeconds(1);
            EXPECT_EQ(c.wear(*this), before) << "a miss or another tag wears nothing";
        }
        Rub(kDirt, 10);
        EXPECT_LT(c.wear(*this), before) << "armed and over the dirt, it rubs";
        // Ten contacts are far short of the 41 or 82 that finish these pieces, so the dirt has
        // worn but nothing may have been reported.
        EXPECT_TRUE(Reports().empty());
    }
}

// How many contacts finish each kind of dirt, counted in single precision; the piece reports
// once and can no longer be hit.
struct WearCase {
    const char* label;
    std::string object;
    // Brings the piece to its starting state; it runs before the first contact.
    std::function<void(GameObject&)> reset;
    std::function<void(GameObject&)> contact;
    // The contact that must produce the report. All the contacts before it must leave the list
    // empty, so a change of even one contact in either direction fails.
    int finishingContact;
    const char* report;
};

TEST_F(WipingTools, WearCountsPerContact) {
    const std::vector<WearCase> cases = {
        {"window bubble, rag", Pool("C_BubleWindow", "c_windowMananger", 1, true),
         [](GameObject& o) { o.GetComponent<C_BubleWindow>()->StartGame(); },
         [](GameObject& o) { o.GetComponent<C_BubleWindow>()->ClearBuble(); }, 15, "AddCount"},
        {"table stain, rag", DirtObject("Dirt", "Mud", "C_MudKithen", R"("c_tableKithenMananger": "Wiper", "mh_SpriteRenderer": "./Pic", "_id": 4)"),
         [](GameObject& o) { o.GetComponent<C_MudKithen>()->StartGame(); },
         [](GameObject& o) { o.GetComponent<C_MudKithen>()->Used(); }, 41, "AddCount(4)"},
        {"loft mud, broom", DirtObject("Dirt", "Mud", "C_MudCleaning", R"("c_cleaningMananger": "Wiper", "mh_spriteRenderer": "./Pic")"),
         [](GameObject& o) { o.GetComponent<C_MudCleaning>()->StartGame(); },
         [](GameObject& o) { o.GetComponent<C_MudCleaning>()->Clear(); }, 82, "AddCount"},
        {"cobweb, sponge", DirtObject("Dirt", "Spiderweb", "C_Spiderweb", R"("c_cleaningMananger": "Wiper", "mh_spiderweb": "./Pic", "_startScale": 1)"),
         [](GameObject& o) { o.GetComponent<C_Spiderweb>()->StartGame(); },
         [](GameObject& o) { o.GetComponent<C_Spiderweb>()->Clear(); }, 82, "AddCount"},
        {"floor stain, vacuum", DirtObject("Dirt", "Mud", "C_TrashFloor", R"("c_floorMananger": "Wiper", "mh_spriteRenderer": "./Pic")"),
         [](GameObject& o) { o.GetComponent<C_TrashFloor>()->StartGame(); },
         [](GameObject& o) { o.GetComponent<C_TrashFloor>()->Clear(); }, 82, "AddCount"},
    };
    for (const WearCase& c : cases) {
        SCOPED_TRACE(c.label);
        // No tool is in the scene: the contacts are direct calls, so the count depends on the
        // piece alone and not on frames or probes.
        Load(Scene("", c.object));
        // The bubble case builds a pool with no object called Dirt, so its piece is the only
        // bubble in that pool.
        GameObject* piece = h().Find("Dirt") ? h().Find("Dirt") : h().Find("Pool/B0");
        ASSERT_TRUE(piece);
        c.reset(*piece);
        // Stops one short: for 15 it makes contacts 1 to 14, and the call after the check is the
        // fifteenth.
        for (int n = 1; n < c.finishingContact; ++n) c.contact(*piece);
        EXPECT_TRUE(Reports().empty()) << "not finished before contact " << c.finishingContact;
        c.contact(*piece);
        // Comparing the whole list also catches a second report or one of another kind.
        EXPECT_EQ(Reports(), std::vector<std::string>{c.report});
        // The window bubble goes without a sparkle; the other four pieces play it once as they
        // finish.
        EXPECT_EQ(Sparkles(), c.report == std::string("AddCount") && piece->name == "B0" ? 0 : 1);
        engine::RaycastHit hit;
        // The ray starts at depth -5 and runs 10 forward to depth 5, so it passes both the dirt at
        // 1 and a bubble at 2. Hitting nothing, or some other object, is fine.
        Vec3 at = piece->transform.Position();
        EXPECT_FALSE(engine::Physics::Raycast({at.x, at.y, -5}, {0, 0, 1}, hit, 10) && hit.object == piece)
            << "a finished piece can no longer be hit";
    }
}

// A rag held over a stain wears it once a frame, and a finished stain is counted once.
TEST_F(WipingTools, KitchenRagRubsOnceAFrameAndReturnsWhereItArrived) {
    Load(Scene(ToolObject("C_RegKithen", "", "ac_startMove", "ac_returnX", "ac_returnY"),
               DirtObject("Dirt", "Mud", "C_MudKithen", R"("c_tableKithenMananger": "Wiper", "mh_SpriteRenderer": "./Pic", "_id": 2)")));
    auto* rag = Get<C_RegKithen>("Tool");
    auto* stain = Get<C_MudKithen>("Dirt");
    // It waits, and leaves to, where its slide-in starts, off the left of the screen.
    constexpr float kOut = -2.9f;
    // Replaces the fixture's slide-in from x 2.5 with one from the left; this has to happen before
    // StartGame, which places the rag at the curve's start.
    rag->ac_startMove = engine::MotionCurve::Linear(0, kOut, 1, kHome.x);
    // The authored home is nonsense on purpose: the rag must come back to where it slid in.
    rag->ac_returnX = engine::MotionCurve::Linear(0, 0, 1, 5);
    rag->ac_returnY = engine::MotionCurve::Linear(0, 0, 1, 5);
    rag->StartGame();
    // StartGame also sets the depth: the scene puts the tool at -3, and the rag waits at -2.
    EXPECT_EQ(Tool()->transform.localPosition, (Vec3{kOut, -0.5f, -2}));
    stain->StartGame();
    rag->ActivGame();
    ASSERT_TRUE(Arrives(*rag));
    // Read after the slide-in, as the place that the flight home is measured against.
    Vec3 arrived = Tool()->transform.localPosition;
    EXPECT_FALSE(ArrowOverTool()) << "the kitchen rag comes without an arrow";

    Rub(kDirt, 10);
    // Ten contacts at 0.02 each take the alpha from 1 to 0.8.
    EXPECT_NEAR(stain->_color.a, 0.8f, 1e-5f);
    EXPECT_FALSE(rag->_activ) << "disarmed on its way home";
    h().StepSeconds(1);
    EXPECT_TRUE(rag->_activ);
    // Home is the place of arrival, not the 5 that both return curves end on.
    EXPECT_NEAR(Tool()->transform.localPosition.x, arrived.x, 1e-5f);
    EXPECT_NEAR(Tool()->transform.localPosition.y, arrived.y, 1e-5f);

    // Ten contacts before and up to 40 now pass the 41 that finish a stain, so the extra frames
    // also test that it is not reported again.
    Rub(kDirt, 40);
    EXPECT_EQ(Reports(), std::vector<std::string>{"AddCount(2)"});
    EXPECT_FALSE(h().Find("Dirt")->ActiveSelf());
    // Lets the flight home end first, so that DiactivGame starts from a rag at rest.
    h().StepSeconds(1);

    rag->DiactivGame();
    EXPECT_FALSE(rag->_activ);
    h().StepSeconds(1);
    EXPECT_NEAR(Tool()->transform.localPosition.x, kOut, 1e-5f) << "it slides out to the left";
}

// The window rag wipes a bubble on its fifteenth frame and never counts it twice; taken
// again on its way home, it keeps flying home until the flight ends.
TEST_F(WipingTools, WindowRagWipesEachBubbleOnce) {
    Load(Scene(ToolObject("C_RegWindow", R"(, "c_WindowMananger": "Wiper")"), Pool("C_BubleWindow", "c_windowMananger", 1, true)));
    auto* rag = Get<C_RegWindow>("Tool");
    auto* bubble = Get<C_BubleWindow>("Pool/B0");
    bubble->StartGame();
    // Lays the bubble over kDirt, where Rub will hold the rag. The z given here does not matter,
    // since a laid bubble keeps its own depth.
    bubble->ActivBuble({kDirt.x, kDirt.y, 0});
    rag->StartGame();
    // x is the start of the entry curve, while y is set by StartGame: the scene has the tool at
    // -0.5 and the rag waits at -0.6.
    EXPECT_EQ(Tool()->transform.localPosition, (Vec3{2.5f, -0.6f, -3}));
    rag->ActivGame();
    ASSERT_TRUE(Arrives(*rag));
    EXPECT_TRUE(ArrowOverTool());
    // Twice the fifteen contacts that a bubble needs, so a second count would show.
    Rub(kDirt, 30);
    EXPECT_EQ(Count("AddCount"), 1);
    EXPECT_TRUE(rag->_activ) << "the rag stays armed on its way home";
    EXPECT_TRUE(rag->IsRunning("IEReturn"));

    // Called while IEReturn is still running; the 1.2 s after it have to cover both the flight
    // home and the slide out.
    rag->DoneWork();
    EXPECT_FALSE(rag->_activ);
    h().StepSeconds(1.2);
    EXPECT_NEAR(Tool()->transform.localPosition.x, 2.5f, 1e-3f) << "done, it flies home and slides out";
    EXPECT_EQ(Sparkles(), 0);
}

// The mirror's bubbles wear by the time they are rubbed: about 0.16 s of contact whatever
// the frame time.
TEST_F(WipingTools, MirrorBubbleWearsByTime) {
    // Halving the frame time should double the contacts: 0.16 s is 8 frames of 0.02 or 16 of 0.01.
    for (float dt : {0.02f, 0.01f}) {
        SCOPED_TRACE(dt);
        Load(Scene(ToolObject("C_RegMirror", R"(, "c_mirrorMananger": "Wiper")"), Pool("C_BubleMirror", "c_wirrorManager", 1, true)));
        // Set after Load, because each Load brings a new harness.
        h().dt = dt;
        auto* bubble = Get<C_BubleMirror>("Pool/B0");
        bubble->StartGame();
        bubble->ActivBuble({kDirt.x, kDirt.y, 0});
        Get<C_RegMirror>("Tool")->ActivGame();
        ASSERT_TRUE(Arrives(*Get<C_RegMirror>("Tool")));
        Press();
        h().MoveTo(kDirt);
        int contacts = 0;
        // The limit of 100 ends the loop if no report ever comes, and the check below then fails
        // instead of hanging.
        while (Reports().empty() && contacts < 100) {
            h().Step();
            ++contacts;
        }
        EXPECT_EQ(Reports(), std::vector<std::string>{"AddCount"});
        EXPECT_GE(static_cast<float>(contacts) * dt, 0.16f - 1e-4f);
        // The upper bound leaves some room for rounding and whole frames: at most 10 contacts at
        // 0.02, or 20 at 0.01.
        EXPECT_LE(static_cast<float>(contacts) * dt, 0.2f + 1e-4f);
        EXPECT_FALSE(h().Find("Pool/B0/Pic")->ActiveSelf()) << "a wiped mirror bubble is hidden";
        // The rag is still held over the bubble for these frames, so a wiped bubble that went on
        // reporting would be caught.
        h().Step(10);
        EXPECT_EQ(Reports().size(), 1u);
    }
}

// A paper drifts towards the nozzle and wobbles until it is within 0.04 of the tip.
TEST_F(WipingTools, PaperIsSuckedInWithinReach) {
    // The component is the one that floor stains use, here under the tag TrashPaper and driven by
    // the Clear that takes the nozzle's position.
    Load(Scene("", DirtObject("Dirt", "TrashPaper", "C_TrashFloor",
                              R"("c_floorMananger": "Wiper", "mh_spriteRenderer": "./Pic", "ac_rotete": )" + Curve(0, 0.5f))));
    auto* paper = Get<C_TrashFloor>("Dirt");
    paper->StartGame();
    // At the origin the nozzle's offsets below are exact in single precision.
    const Vec3 start{0, 0, 1};
    paper->transform().SetPosition(start);

    // The nozzle is 0.05 away across the screen, just out of reach, and 4 nearer in depth. Depth
    // counts neither for the distance nor for the pull, so the paper moves only in x.
    paper->Clear(start + Vec3{0.05f, 0, -4});
    EXPECT_EQ(Count("AddCount"), 0);
    EXPECT_NEAR(paper->transform().Position().x, start.x + 0.05f * h().dt, 1e-6f) << "pulled by the frame time's share";
    EXPECT_FLOAT_EQ(paper->transform().Position().z, start.z);
    EXPECT_FLOAT_EQ(paper->_zRot, 0.02f);
    EXPECT_NE(paper->transform().localRotation.z, 0) << "it wobbles";

    // One more step of 0.02 takes the clock to 1.01, past the end. The nozzle is 0.3 away so that
    // the paper wobbles instead of being taken in.
    paper->_zRot = 0.99f;
    paper->Clear(paper->transform().Position() + Vec3{0.3f, 0, 0});
    EXPECT_FLOAT_EQ(paper->_zRot, 0) << "the wobble clock wraps past 1";

    // Back to the origin, where the difference to 0.04 is exact; from the place it had drifted to,
    // rounding could put it on either side of the limit.
    paper->transform().SetPosition(start);
    paper->Clear({0.04f, 0, -4});
    EXPECT_EQ(Count("AddCount"), 1) << "exactly 0.04 away is close enough";
    EXPECT_FALSE(paper->gameObject().ActiveSelf());
}

// The floor tools share these names for their entry and return curves, which differ from
// ToolObject's defaults.
std::string FloorToolScene(const std::string& type, const std::string& fields, const std::string& dirt) {
    return Scene(ToolObject(type, fields, "ac_startGame", "ac_returnX", "ac_returnY"), dirt);
}

// Marked done, the broom and the cobweb sponge fly home and slide out, ending armed; the
// vacuum leaves only after it is next let go, after a second's pause, and ends disarmed.
TEST_F(WipingTools, FloorToolsLeaveWhenDone) {
    // The broom.
    Load(FloorToolScene("C_Broom", R"(, "mh_dust": "./Dust", "c_mudCleaning": ["Dirt"], "mh_mud": ["Dirt"], "ac_mudScale": )" + kFlat,
                        DirtObject("Dirt", "Mud", "C_MudCleaning", R"("c_cleaningMananger": "Wiper", "mh_spriteRenderer": "./Pic")")));
    auto* broom = Get<C_Broom>("Tool");
    broom->StartGame();
    broom->ActivGame();
    ASSERT_TRUE(Arrives(*broom));
    broom->DoneGame();
    EXPECT_FALSE(broom->_activ);
    // This check falls inside the 1.8 s that the flight and slide take together; the next one
    // comes after both have ended.
    h().StepSeconds(0.6);
    EXPECT_FALSE(broom->_activ) << "disarmed while it flies home and leaves";
    h().StepSeconds(1.2);
    EXPECT_FALSE(broom->IsRunning("IEReturn"));
    EXPECT_TRUE(broom->_activ);
    EXPECT_NEAR(Tool()->transform.localPosition.x, 2.5f, 1e-3f);

    // The cobweb sponge.
    Load(FloorToolScene("C_SpongeCleaning", R"(, "c_spiderweb": ["Dirt"], "mh_spiderweb": ["Dirt"], "ac_scaleSpiderweb": )" + kFlat,
                        DirtObject("Dirt", "Spiderweb", "C_Spiderweb", R"("c_cleaningMananger": "Wiper", "mh_spiderweb": "./Pic", "_startScale": 0.8)")));
    auto* sponge = Get<C_SpongeCleaning>("Tool");
    sponge->StartGame();
    EXPECT_FLOAT_EQ(h().Find("Dirt/Pic")->transform.localScale.x, 0.8f) << "each cobweb starts at its own size";
    sponge->ActivGame();
    ASSERT_TRUE(Arrives(*sponge));
    // Far fewer contacts than finish a cobweb, so this let-go is an ordinary one: the sponge goes
    // home and waits to be taken again.
    Rub(kDirt, 5);
    h().StepSeconds(1);
    EXPECT_TRUE(sponge->_activ) << "not done: armed again at home";
    sponge->DoneGame();
    h().StepSeconds(1.8);
    EXPECT_TRUE(sponge->_activ);
    EXPECT_NEAR(Tool()->transform.localPosition.x, 2.5f, 1e-3f);

    // The vacuum.
    Load(FloorToolScene("C_Vacuum", R"(, "mh_spriteRenderer": "./Dust", "ms_sprite": ["sprites/effects/cloud_1.svg", "sprites/effects/cloud_2.svg"])",
                        DirtObject("Dirt", "Mud", "C_TrashFloor", R"("c_floorMananger": "Wiper", "mh_spriteRenderer": "./Pic")")));
    auto* vacuum = Get<C_Vacuum>("Tool");
    auto* suction = h().Find("Tool/Dust")->GetComponent<engine::SpriteRenderer>();
    // Nothing calls ActivGame for the vacuum: StartGame alone starts the slide-in and leads to it
    // being armed.
    vacuum->StartGame();
    EXPECT_TRUE(vacuum->IsRunning("IEStartGame")) << "the vacuum slides in by itself";
    ASSERT_TRUE(Arrives(*vacuum));
    Press();
    h().MoveTo(kNothing);
    h().Step();
    EXPECT_TRUE(LongSounding("Saund/Bedroom/Floor/Vacuum")) << "it hums on every drag frame, over nothing too";
    EXPECT_TRUE(suction->sprite);
    // Marked done while it is still held. The drag goes on, and only the let-go below starts the
    // way out.
    vacuum->DoneGame();
    h().MoveTo(kDirt);
    h().Step(5);
    EXPECT_FALSE(suction->sprite) << "done: no suction picture";
    EXPECT_NEAR(Tool()->transform.Position().x, kDirt.x, 1e-4f) << "it still follows the finger";
    h().Release();
    h().Step();
    EXPECT_FALSE(LongSounding("Saund/Bedroom/Floor/Vacuum"));
    // 0.5 s for the flight home and 0.9 s into the pause, so the vacuum must still be standing
    // there. One second more covers the rest of the pause and the slide out.
    h().StepSeconds(0.5 + 0.9);
    EXPECT_NEAR(Tool()->transform.localPosition.x, kHome.x, 1e-3f) << "home, it pauses for a second";
    h().StepSeconds(1.0);
    EXPECT_NEAR(Tool()->transform.localPosition.x, 2.5f, 1e-3f);
    EXPECT_FALSE(vacuum->IsRunning("IEReturn"));
    EXPECT_FALSE(vacuum->_activ);
}

// The broom's dust shows eight pictures a second while it sweeps and restarts at the count,
// however long a frame is; off the mud the dust stops.
TEST_F(WipingTools, BroomDustAnimatesOnlyOverMud) {
    Load(FloorToolScene("C_Broom",
                        R"(, "mh_dust": "./Dust", "c_mudCleaning": ["Dirt"], "mh_mud": ["Dirt"], "ac_mudScale": )" + kFlat +
                            R"(, "ms_dustSprite": ["sprites/effects/cloud_1.svg", "sprites/effects/cloud_2.svg", "sprites/effects/cloud_3.svg"])",
                        DirtObject("Dirt", "Mud", "C_MudCleaning", R"("c_cleaningMananger": "Wiper", "mh_spriteRenderer": "./Pic")")));
    auto* broom = Get<C_Broom>("Tool");
    auto* dust = h().Find("Tool/Dust")->GetComponent<engine::SpriteRenderer>();
    broom->StartGame();
    broom->ActivGame();
    ASSERT_TRUE(Arrives(*broom));
    Press();
    EXPECT_TRUE(broom->IsRunning("IEActivMud")) << "taking the broom pulses the mud";
    // A long frame makes the dust skip within its count: at eight pictures a second, 0.1 s is 0.8
    // of a picture.
    h().dt = 0.1f;
    h().MoveTo(kDirt);
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        h().Step();
        ASSERT_TRUE(dust->sprite);
        shown.push_back(dust->sprite->path);
    }
    // The clock stands at 0.8, 1.6 and 2.4 pictures for the first three frames, which show the
    // first, second and third. The fourth reaches 3.2, past the three there are, so it restarts at
    // zero with the first; the fifth is at 0.8 and shows the first again.
    EXPECT_EQ(shown, (std::vector<std::string>{"sprites/effects/cloud_1.svg", "sprites/effects/cloud_2.svg",
                                               "sprites/effects/cloud_3.svg", "sprites/effects/cloud_1.svg",
                                               "sprites/effects/cloud_1.svg"}));
    EXPECT_TRUE(LongSounding("Saund/Loft/Cleaning/ClearFlor"));
    // Still held, but over another tag: the picture and the sound stop, and the clock goes back to
    // zero, so the next sweep begins with the first picture.
    h().MoveTo(kOther);
    h().Step();
    EXPECT_FALSE(dust->sprite);
    EXPECT_FLOAT_EQ(broom->_time, 0);
    EXPECT_FALSE(LongSounding("Saund/Loft/Cleaning/ClearFlor"));
}

}  // namespace

// The scenes name the type as the string "FakeWiper", so the name given here has to stay the same
// as in Scene.
TIDY_COMPONENT_NAMED(FakeWiper, "FakeWiper");
