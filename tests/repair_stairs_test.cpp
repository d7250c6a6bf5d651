// The stairs level inside the game scene: what the shipped scene gives the code, nothing to press
// under the banner, the three phases in order with their icons lit and dimmed, six fasteners of
// one kind, played through the pointer to its win, entered again, and won by its scripted player.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "levels/repair/C_StairsMananger.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Time.h"
#include "shell/C_GameMananger.h"
#include "shell/C_Level.h"
#include "shell/C_PlayerLevelDone.h"
#include "support/Fakes.h"
#include "support/LevelRig.h"

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr int kNail = C_MarkTarget::kNail;
constexpr int kBolt = C_MarkTarget::kBolt;
constexpr float kHeadAbove = 0.4f;  // the hammer's head above where it is held

// A rectangle in world units with both comparisons strict: boxes that share just an edge do not
// overlap, and a point on the edge is not held. For example, x ranges 0 to 1 and 1 to 2 are apart.
struct Box {
    float x0, y0, x1, y1;
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Holds(Vec3 p) const { return p.x > x0 && p.x < x1 && p.y > y0 && p.y < y1; }
};

// The world rectangle of an object's collision shape.
Box ShapeOf(const GameObject& o) {
    const auto* box = o.GetComponent<engine::BoxCollider>();
    // Starts inside out, so the first corner replaces all four limits. An object without a
    // collider gets this box back unchanged, and it neither overlaps nor holds anything.
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    if (!box) return b;
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f}) {
            // Each corner goes through the object's transform separately, so a turned or scaled
            // shape yields the upright rectangle around it.
            Vec3 p = o.transform.TransformPoint(box->center + Vec3{box->size.x * sx, box->size.y * sy, 0});
            b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
        }
    return b;
}

// Plays the level the way a finger would: enter, fit the steps, place the fasteners, wait for the
// tools, use them, then expect the win. The helpers rely on that order, since each reads lists and
// icons that the stage before it has prepared. A failed ASSERT inside a helper ends that helper
// and not the test calling it.
class StairsLevel : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(rig_.Loaded());
        gm_ = rig_.gm();
        level_ = rig_.Manager<C_StairsMananger>("Levels/stairs");
        ASSERT_TRUE(level_);
        // The sizes are settled here because Icon and Resting index these lists without a check. A
        // fatal failure in SetUp keeps the test body from running.
        ASSERT_EQ(level_->c_instrumentSelection.size(), 5u);
        ASSERT_TRUE(level_->c_stepInstrument && level_->c_nail && level_->c_hammer && level_->c_screwdriver);
        ASSERT_EQ(level_->mh_instrumentSpriteRenderer.size(), 2u);
        hammer_ = level_->c_hammer;
        screwdriver_ = level_->c_screwdriver;
    }

    // Into the level until its panel 0 has slid in and the step icon is lit.
    void Enter() {
        ASSERT_TRUE(rig_.Enter(E_Level::stairs));
        ASSERT_TRUE(rig_.StepUntil([&] { return Icon(0)->_activ; }, 2)) << "the step icon never lit";
    }
    C_InstrumentSelection* Icon(int id) const { return level_->c_instrumentSelection[static_cast<std::size_t>(id)]; }
    static Vec3 At(const engine::Component* c) { return c->transform().Position(); }
    // True while the tool's picture is shown at its resting place on the panel. Index 0 is the
    // hammer and 1 the screwdriver, which is why callers subtract kHammerIcon from the icon's
    // number.
    bool Resting(int i) const { return level_->mh_instrumentSpriteRenderer[static_cast<std::size_t>(i)]->enabled(); }

    // The icon pressed and what it arms carried to `to`, as a finger does it.
    void PlaceFrom(int icon, Vec3 to) {
        // The start point is read once, so the press and the drag begin at the same place. After
        // the release 0.3 seconds are stepped before callers look at the counters.
        const Vec3 from = At(Icon(icon));
        rig_.Press(from);
        rig_.DragTo(from, to, 6);
        rig_.Release();
        rig_.StepSeconds(0.3);
    }
    void FitSteps() {
        for (int i = 0; i < C_StairsMananger::kSteps; ++i) {
            ASSERT_FALSE(level_->c_stepInstrument->l_allStep.empty());
            // Aims at the front of the list of open slots. A step that fits leaves the list, so
            // the front is a new slot each time round and the counter goes up by one.
            PlaceFrom(C_StairsMananger::kStepTool, At(level_->c_stepInstrument->l_allStep.front()));
            ASSERT_EQ(level_->_idStepWork, i + 1) << "the step did not fit";
        }
    }
    void PlaceFasteners(const std::vector<int>& kinds) {
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            ASSERT_FALSE(level_->c_nail->l_allMark.empty());
            // The kinds are matched with the open marks in order, front first. Anything other than
            // kNail is placed from the bolt icon.
            PlaceFrom(kinds[i] == kNail ? C_StairsMananger::kNailIcon : C_StairsMananger::kBoltIcon,
                      At(level_->c_nail->l_allMark.front()));
            ASSERT_EQ(level_->_idMark, static_cast<int>(i) + 1) << "the fastener did not go in";
        }
    }
    void WaitForToolsPanel() {
        // One panel slides out and the other slides in. Both must have finished, because Take
        // reads an icon's position once and taps there.
        ASSERT_TRUE(rig_.StepUntil([&] {
            return !level_->IsRunning("IEPanel_0_Diactiv") && !level_->IsRunning("IEPanel_1_Activ");
        }, 3));
    }
    // The tool called from its icon and taken with a press on it.
    void Take(const WorkingTool& tool, int icon) {
        rig_.Tap(At(Icon(icon)));
        ASSERT_FALSE(Resting(icon - C_StairsMananger::kHammerIcon)) << "the tool did not come out";
        const auto* box = tool.gameObject().GetComponent<engine::BoxCollider>();
        // Pressed at the middle of the collider rather than at the tool's position, as the shape
        // may be set off from it.
        rig_.Press(tool.transform().TransformPoint(box->center));
        ASSERT_TRUE(tool._activ) << "the press did not take it";
    }
    // Every nail held under the hammer's head until it is in, then the hammer let go.
    void HammerAll() {
        Take(*hammer_, C_StairsMananger::kHammerIcon);
        while (!hammer_->l_allMark.empty()) {
            C_MarkTarget* nail = hammer_->l_allMark.front();
            // The tool is held 0.4 below the nail so that its head meets it: for a nail at y 0.5
            // the finger stops at 0.1.
            rig_.DragTo(At(hammer_), At(nail) - Vec3{0, kHeadAbove, 0}, 5);
            // The pointer stays still while the hammer works. The nail is done when it leaves the
            // hammer's list, and the loop then moves on to the new front without letting go.
            ASSERT_TRUE(rig_.StepUntil([&] { return !std::count(hammer_->l_allMark.begin(), hammer_->l_allMark.end(), nail); }, 4))
                << nail->name() << " never went in";
        }
        rig_.Release();
        rig_.StepSeconds(0.6);
    }
    // Every bolt: the screwdriver seated on it and turned round until it is in.
    void TurnAll() {
        Take(*screwdriver_, C_StairsMananger::kScrewdriverIcon);
        while (!screwdriver_->l_allMark.empty()) {
            C_MarkTarget* bolt = screwdriver_->l_allMark.front();
            rig_.DragTo(At(screwdriver_), At(bolt), 5);
            // Turning counts from a seated tool, so the circling waits until the screwdriver
            // reports that it is in use.
            ASSERT_TRUE(rig_.StepUntil([&] { return screwdriver_->_used; }, 1)) << "never seated on " << bolt->name();
            float angle = 0;
            // The pointer circles the bolt at a radius of 0.12, moving 0.3 radians at a time. The
            // limit of 200 moves is 60 radians, about nine and a half turns, so a bolt that never
            // goes in fails the check below instead of hanging the test.
            for (int f = 0; f < 200 && std::count(screwdriver_->l_allMark.begin(), screwdriver_->l_allMark.end(), bolt); ++f) {
                angle += 0.3f;
                rig_.MoveTo(At(bolt) + Vec3{0.12f * std::cos(angle), 0.12f * std::sin(angle), 0});
            }
            ASSERT_FALSE(std::count(screwdriver_->l_allMark.begin(), screwdriver_->l_allMark.end(), bolt)) << bolt->name();
        }
        rig_.Release();
        rig_.StepSeconds(0.6);
    }
    // From the moment the last tool is back: panel 1 slides out, then the celebration and the win.
    void ExpectTheWin() {
        // Must be called straight after the last tool is put back, while the panel is leaving or
        // the win has just begun. Called later, both routines could already be over.
        ASSERT_TRUE(level_->IsRunning("IEPanel_1_Diactiv") || level_->IsRunning("IEWin"));
        // Taken before the win so that the check is for one more, which also holds for a second
        // win within the same test.
        const int wins = gm_->_countWinLevel;
        ASSERT_TRUE(rig_.StepUntil([&] { return level_->IsRunning("IEWin"); }, 2));
        EXPECT_NEAR(level_->mh_panel_1->transform.localPosition.x, level_->ac_panel_1_move.Evaluate(0), 0.01f)
            << "the win came before panel 1 was out";
        ASSERT_TRUE(rig_.StepUntil([&] { return gm_->e_level == E_Level::hause; }, 30)) << "the win never came";
        EXPECT_EQ(gm_->_countWinLevel, wins + 1);
        EXPECT_EQ(gm_->_idRoom, 4);
        EXPECT_EQ(gm_->_idLevel, 18);
        EXPECT_EQ(gm_->m_remuveLevel, level_->c_remuveHauseLevel);
    }

    // The fixed seed keeps random choices the same from run to run. Googletest builds a new
    // fixture for each test, so no test sees another's progress.
    testing_support::LevelRig rig_{testing_support::LevelSetup().Seed(3)};
    // These pointers are borrowed from the rig's scene and stay null until SetUp has found the
    // objects.
    C_GameMananger* gm_ = nullptr;
    C_StairsMananger* level_ = nullptr;
    C_Hammer* hammer_ = nullptr;
    C_Screwdriver* screwdriver_ = nullptr;
};

TEST_F(StairsLevel, TheSceneHoldsWhatTheLevelNeeds) {
    EXPECT_EQ(gm_->c_stairsMananger, level_);
    EXPECT_EQ(gm_->mh_stairsLevel, &level_->gameObject());
    ASSERT_TRUE(level_->c_remuveHauseLevel);
    EXPECT_EQ(level_->c_remuveHauseLevel->e_level, E_Level::stairs);
    for (int i = 0; i < 5; ++i) {
        const C_InstrumentSelection* icon = Icon(i);
        ASSERT_TRUE(icon) << i;
        // The number stored in the icon must equal its place in the list, because the tests pick
        // icons by place while the icon carries its own number.
        EXPECT_EQ(icon->_idInstrument, i);
        EXPECT_EQ(icon->c_stairsMananger, level_);
        EXPECT_TRUE(icon->mh_spriteRenderer && icon->mh_spriteRenderer->sprite) << icon->name();
        EXPECT_TRUE(icon->gameObject().GetComponent<engine::BoxCollider>()) << icon->name();
        // Icons 0 to 2 belong to the first panel and 3 and 4 to the second, so a panel's slide
        // carries its own icons along.
        EXPECT_EQ(icon->gameObject().Parent(), i < 3 ? level_->mh_panel_0 : level_->mh_panel_1) << icon->name();
    }
    for (const engine::SpriteRenderer* rest : level_->mh_instrumentSpriteRenderer) {
        ASSERT_TRUE(rest);
        EXPECT_TRUE(rest->sprite);
        EXPECT_EQ(rest->gameObject().Parent(), level_->mh_panel_1) << "a resting picture must slide with its panel";
    }

    const C_StepInstrument& step = *level_->c_stepInstrument;
    ASSERT_EQ(step.c_stepTarget.size(), static_cast<std::size_t>(C_StairsMananger::kSteps));
    EXPECT_TRUE(step.mh_stairs);
    for (const C_StepTarget* slot : step.c_stepTarget) {
        ASSERT_TRUE(slot);
        EXPECT_EQ(slot->gameObject().tag, "StepTarget");
        EXPECT_TRUE(slot->gameObject().GetComponent<engine::BoxCollider>());
        EXPECT_EQ(slot->ms_sprite.size(), 2u);
        EXPECT_TRUE(slot->mh_spriteRenderer);
    }
    const C_Nail& nail = *level_->c_nail;
    ASSERT_EQ(nail.c_markTarget.size(), static_cast<std::size_t>(C_StairsMananger::kFasteners));
    EXPECT_TRUE(nail.mh_ray && nail.mh_nail && nail.mh_SpriteRenderer);
    EXPECT_EQ(nail.ms_usedSprite.size(), 2u);
    EXPECT_EQ(nail.ms_markSprite.size(), 2u);
    for (const C_MarkTarget* mark : nail.c_markTarget) {
        ASSERT_TRUE(mark);
        SCOPED_TRACE(mark->name());
        EXPECT_EQ(mark->gameObject().tag, "MarkTarget");
        EXPECT_TRUE(mark->gameObject().GetComponent<engine::BoxCollider>());
        // Marks know both tools, and below the tools must know each other. These links are set in
        // the scene, so a lost one shows up here by name rather than halfway through a played
        // level.
        EXPECT_EQ(mark->c_hammer, hammer_);
        EXPECT_EQ(mark->c_screwdriver, screwdriver_);
        EXPECT_TRUE(mark->mh_bolt && mark->mh_arrows && mark->mh_spriteRenderer && mark->ms_sprite);
    }
    EXPECT_EQ(hammer_->c_screwdriver, screwdriver_);
    EXPECT_EQ(screwdriver_->c_hammer, hammer_);
    EXPECT_EQ(hammer_->ms_sprite.size(), 2u);
    EXPECT_EQ(screwdriver_->ms_sprite.size(), 2u);
    EXPECT_FALSE(hammer_->ms_molotokSprite.empty());
    EXPECT_TRUE(hammer_->mh_ray && hammer_->mh_molotok && hammer_->mh_molotokSpriteRenderer && hammer_->mh_usedSpriteRendere);
    EXPECT_TRUE(screwdriver_->mh_ray && screwdriver_->mh_usedSpriteRendere);
    EXPECT_TRUE(hammer_->gameObject().GetComponent<engine::BoxCollider>());
    EXPECT_TRUE(screwdriver_->gameObject().GetComponent<engine::BoxCollider>());

    // One turning area, round every mark, nearer than the tools so no probe of theirs meets it.
    std::vector<const GameObject*> areas;
    // Walks the whole level with a stack, starting at its root, and collects objects by tag
    // wherever they hang in the tree.
    std::vector<const GameObject*> stack{&level_->gameObject()};
    while (!stack.empty()) {
        const GameObject* o = stack.back();
        stack.pop_back();
        if (o->tag == "Dishes") areas.push_back(o);
        for (const GameObject* c : o->Children()) stack.push_back(c);
    }
    ASSERT_EQ(areas.size(), 1u);
    const Box area = ShapeOf(*areas[0]);
    for (const C_MarkTarget* mark : nail.c_markTarget) EXPECT_TRUE(area.Holds(At(mark))) << mark->name();
    const float areaZ = areas[0]->transform.Position().z;
    // The four tools are of different classes, and a braced list in a range loop needs one element
    // type, hence the casts. A smaller z is nearer to the camera.
    for (const engine::Component* tool : {static_cast<const engine::Component*>(hammer_), static_cast<const engine::Component*>(screwdriver_),
                                          static_cast<const engine::Component*>(&nail), static_cast<const engine::Component*>(&step)})
        EXPECT_LT(areaZ, At(tool).z) << tool->name();
}

// What the player presses, where it is while it can be pressed, on a wide screen and a tablet:
// never under the banner (a tenth of the screen's height at the bottom), never off the screen,
// and never under the turning area, which would take the press.
TEST_F(StairsLevel, NothingToPressUnderBannerOrTurningArea) {
    struct Size {
        int w, h;
    };
    // The rig looks through the game's camera, with its hold on the width.
    engine::Camera* camera = engine::Camera::Main();
    // At 1024x768 the width is 4/3 of the height. Holding the half width at 1.7 or more therefore
    // means a half height of at least about 1.28, so the two screens show different heights of the
    // scene.
    ASSERT_GT(camera->minHalfWidth, 1.7f);
    for (Size size : {Size{1280, 720}, Size{1024, 768}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        // Lives for one round of the loop, so the engine must let go of it at the end of the round
        // before it is destroyed.
        testing_support::FakeRenderer screen;
        screen.width = size.w;
        screen.height = size.h;
        rig_.engine().SetRenderer(&screen);
        Enter();
        // Called directly, skipping the play, so that the icons of both panels and both tools are
        // in view and can be measured together. The wait that follows gives the slides time to
        // finish.
        level_->ActivPanel(1);
        level_->ChoiseInstrument(C_StairsMananger::kHammerIcon);
        level_->ChoiseInstrument(C_StairsMananger::kScrewdriverIcon);
        rig_.StepSeconds(1.1);

        const float halfH = camera->HalfHeight(), halfW = camera->HalfWidth();
        // The screen is twice halfH tall, so its tenth is 0.2 of halfH. With halfH at 1 the banner
        // ends at -0.8 and the limit used here is -0.78.
        const float bannerTop = -halfH + 0.22f * halfH;  // a little above the banner's tenth of the screen
        std::vector<const GameObject*> pressable;
        for (const C_InstrumentSelection* icon : level_->c_instrumentSelection) pressable.push_back(&icon->gameObject());
        pressable.push_back(&hammer_->gameObject());
        pressable.push_back(&screwdriver_->gameObject());
        const Box area = ShapeOf(*rig_.Find("Levels/stairs/TurningArea"));
        for (const GameObject* o : pressable) {
            const Box b = ShapeOf(*o);
            EXPECT_GT(b.y0, bannerTop) << o->name << " is under the banner";
            EXPECT_GT(b.x0, -halfW) << o->name << " is cut by the left edge";
            EXPECT_LT(b.x1, halfW) << o->name << " is cut by the right edge";
            EXPECT_LT(b.y1, halfH) << o->name << " is cut by the top";
            EXPECT_FALSE(b.Overlaps(area)) << o->name << " lies under the turning area";
        }
        for (const C_StepTarget* slot : level_->c_stepInstrument->c_stepTarget)
            EXPECT_GT(ShapeOf(slot->gameObject()).y0, bannerTop) << slot->name();
        for (const C_MarkTarget* mark : level_->c_nail->c_markTarget) {
            EXPECT_GT(ShapeOf(mark->gameObject()).y0, bannerTop) << mark->name();
            // The finger holds the hammer 0.4 below the mark, so that lower point must be on the
            // screen too, not just the mark.
            EXPECT_GT(At(mark).y - kHeadAbove, -halfH) << "the hammer would strike " << mark->name() << " from off the screen";
        }
        EXPECT_GT(area.y0, bannerTop);
        ASSERT_TRUE(rig_.Leave());
        rig_.engine().SetRenderer(nullptr);
    }
}

TEST_F(StairsLevel, ThePhasesComeInOrderAndTheWinIsReported) {
    // Enter is not used here because it returns once the first icon is lit, and this test needs
    // the moment the panel starts to move.
    C_GameMananger::f_ChoiseLevel(E_Level::stairs);
    ASSERT_TRUE(rig_.StepUntil([&] { return level_->IsRunning("IEPanel_0_Activ"); }, 20));
    const double started = engine::Time::Now();
    // The tools' panel waits off to the side at x 2.5 while the first panel comes in.
    EXPECT_NEAR(level_->mh_panel_1->transform.localPosition.x, 2.5f, 1e-4);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Icon(i)->_activ) << i;
    ASSERT_TRUE(rig_.StepUntil([&] { return Icon(0)->_activ; }, 2));
    // Lighting must coincide with the end of the slide, one second after it was first seen
    // running, with 0.05 seconds allowed for whole frames.
    EXPECT_NEAR(engine::Time::Now() - started, 1.0, 0.05) << "the step icon lit before its panel was in";
    EXPECT_NEAR(level_->mh_panel_0->transform.localPosition.y, level_->ac_panel_0_move.Evaluate(1), 1e-3);
    // The change of screens can outlast the slide, so it is waited for before anything is pressed.
    ASSERT_TRUE(rig_.StepUntil([&] { return !rig_.Switching(); }, 20));

    FitSteps();
    EXPECT_EQ(level_->_stepInstrument, C_StairsMananger::kPlaceFasteners);
    EXPECT_FALSE(Icon(0)->_activ);
    EXPECT_TRUE(Icon(1)->_activ && Icon(2)->_activ);

    // Three of each kind, mixed, so that both tools get work and a mark handed to the wrong tool
    // would upset the counts below.
    PlaceFasteners({kNail, kBolt, kNail, kBolt, kBolt, kNail});
    EXPECT_EQ(level_->_stepInstrument, C_StairsMananger::kWorkingTools);
    EXPECT_EQ(hammer_->l_allMark.size(), 3u);
    EXPECT_EQ(screwdriver_->l_allMark.size(), 3u);
    ASSERT_TRUE(rig_.StepUntil([&] { return level_->IsRunning("IEPanel_1_Activ"); }, 2));
    // Read when the second panel's slide is first seen: by then the first must already be at its
    // hidden height.
    EXPECT_NEAR(level_->mh_panel_0->transform.localPosition.y, -1.5f, 0.01f) << "panel 1 came before panel 0 was out";
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Icon(i)->_activ) << i;
    EXPECT_TRUE(Icon(3)->_activ && Icon(4)->_activ);
    WaitForToolsPanel();

    HammerAll();
    EXPECT_TRUE(Resting(0)) << "the hammer's resting picture is not back";
    EXPECT_FALSE(Icon(3)->_activ);
    EXPECT_TRUE(Icon(4)->_activ);
    // With bolts left, finishing the nails dims the hammer's icon but must not send the panel
    // away, or the screwdriver could not be reached.
    EXPECT_FALSE(level_->IsRunning("IEPanel_1_Diactiv")) << "panel 1 left with bolts to turn";
    EXPECT_NEAR(level_->mh_panel_1->transform.localPosition.x, level_->ac_panel_1_move.Evaluate(1), 1e-3);

    TurnAll();
    EXPECT_TRUE(Resting(1));
    EXPECT_FALSE(Icon(4)->_activ);
    ExpectTheWin();
}

TEST_F(StairsLevel, SixOfOneKindOffersOnlyItsOwnTool) {
    struct Case {
        const char* name;
        int kind;
    };
    for (Case c : {Case{"six nails", kNail}, Case{"six bolts", kBolt}}) {
        SCOPED_TRACE(c.name);
        // The second case starts after the first one's win, so it leaves and waits a second before
        // entering again. This depends on the bolts being listed second.
        if (c.kind == kBolt) {
            ASSERT_TRUE(rig_.Leave());
            rig_.StepSeconds(1);
        }
        Enter();
        FitSteps();
        // Parentheses give six copies of the kind. Braces would make a list of two numbers, 6 and
        // the kind.
        PlaceFasteners(std::vector<int>(6, c.kind));
        WaitForToolsPanel();
        const int own = c.kind == kNail ? C_StairsMananger::kHammerIcon : C_StairsMananger::kScrewdriverIcon;
        const int other = c.kind == kNail ? C_StairsMananger::kScrewdriverIcon : C_StairsMananger::kHammerIcon;
        EXPECT_TRUE(Icon(own)->_activ);
        EXPECT_FALSE(Icon(other)->_activ);
        // A tap on the dimmed icon must leave its tool's picture resting on the panel, which shows
        // that the tool was not called.
        rig_.Tap(At(Icon(other)));
        EXPECT_TRUE(Resting(other - C_StairsMananger::kHammerIcon)) << "the dimmed icon brought its tool out";
        if (c.kind == kNail) HammerAll();
        else TurnAll();
        ExpectTheWin();
    }
}

TEST_F(StairsLevel, DimmedIconsChooseNothingAndLitOnesPop) {
    Enter();
    EXPECT_FLOAT_EQ(Icon(1)->mh_spriteRenderer->color.a, 0.5f);
    const Vec3 mark = At(level_->c_nail->c_markTarget[0]);
    rig_.Press(At(Icon(1)));
    // Checked at the press itself, before the drag. The full gesture is then finished over a real
    // mark, to show that nothing is placed by it either.
    EXPECT_FALSE(level_->c_nail->_activ) << "a dimmed icon armed its tool";
    rig_.DragTo(At(Icon(1)), mark, 6);
    rig_.Release();
    rig_.StepSeconds(0.4);
    EXPECT_EQ(level_->_idMark, 0);

    FitSteps();
    EXPECT_FLOAT_EQ(Icon(0)->mh_spriteRenderer->color.a, 0.5f);
    float widest = 0;
    for (int i = 0; i < 50; ++i) {
        // The pop is brief, so the largest scale over 50 steps is kept instead of one reading.
        // After those steps the scale must have settled at the end of its curve.
        widest = std::max(widest, Icon(1)->transform().localScale.x);
        rig_.Step();
    }
    EXPECT_GT(widest, 1.05f) << "the lit icon did not pop";
    EXPECT_FLOAT_EQ(Icon(1)->transform().localScale.x, Icon(1)->ac_scale.Evaluate(1));
    EXPECT_FLOAT_EQ(Icon(1)->mh_spriteRenderer->color.a, 1);
    rig_.Press(At(Icon(0)));
    EXPECT_FALSE(level_->c_stepInstrument->_activ) << "the dimmed step icon armed the step tool";
    rig_.Release();
}

TEST_F(StairsLevel, EveryEntryStartsTheLevelAfresh) {
    Enter();
    FitSteps();
    // Two of six fasteners are in when the player leaves, so the level is abandoned halfway
    // through a phase with marks both used and open.
    PlaceFasteners({kNail, kBolt});
    rig_.Press(At(Icon(1)));  // the nail tool armed and held when the player leaves
    ASSERT_TRUE(level_->c_nail->_activ);
    rig_.Release(At(Icon(1)));
    ASSERT_TRUE(rig_.Leave());

    // Entered without the Enter helper, so the state is read as the first panel begins to slide,
    // before anything can be played.
    C_GameMananger::f_ChoiseLevel(E_Level::stairs);
    ASSERT_TRUE(rig_.StepUntil([&] { return level_->IsRunning("IEPanel_0_Activ"); }, 20));
    EXPECT_LT(level_->mh_panel_0->transform.localPosition.y, -1.2f) << "panel 0 did not start out of sight";
    EXPECT_EQ(level_->_stepInstrument, C_StairsMananger::kFitSteps);
    EXPECT_EQ(level_->_idStepWork, 0);
    EXPECT_EQ(level_->_idMark, 0);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Icon(i)->_activ) << i;
    EXPECT_TRUE(Resting(0) && Resting(1));
    EXPECT_EQ(level_->c_stepInstrument->l_allStep.size(), 3u);
    for (const C_StepTarget* slot : level_->c_stepInstrument->c_stepTarget) {
        EXPECT_FALSE(slot->mh_spriteRenderer->sprite) << slot->name() << " keeps its step";
        // An empty slot must also have its collider switched off again, not just lose its picture.
        EXPECT_FALSE(slot->gameObject().GetComponent<engine::BoxCollider>()->enabled()) << slot->name();
    }
    EXPECT_EQ(level_->c_nail->l_allMark.size(), 6u);
    for (const C_MarkTarget* mark : level_->c_nail->c_markTarget) {
        EXPECT_FALSE(mark->mh_spriteRenderer->sprite) << mark->name() << " keeps its fastener";
        EXPECT_FALSE(mark->gameObject().GetComponent<engine::BoxCollider>()->enabled()) << mark->name();
    }
    EXPECT_FALSE(level_->c_nail->_activ);
    // The tools' lists start empty, as they are filled by placing fasteners. Marks left from the
    // earlier visit would ask for work on fasteners that are no longer there.
    EXPECT_TRUE(hammer_->l_allMark.empty() && screwdriver_->l_allMark.empty());
    EXPECT_NEAR(hammer_->transform().localPosition.x, 2.5f, 1e-5);
    EXPECT_NEAR(screwdriver_->transform().localPosition.x, 2.5f, 1e-5);
    ASSERT_TRUE(rig_.StepUntil([&] { return !rig_.Switching() && Icon(0)->_activ; }, 20));

    FitSteps();
    // The second play uses a different mix, one bolt and five nails, and takes the screwdriver
    // first. The win must not depend on which tool finishes last.
    PlaceFasteners({kBolt, kNail, kNail, kNail, kNail, kNail});
    WaitForToolsPanel();
    TurnAll();
    HammerAll();
    ExpectTheWin();
}

TEST_F(StairsLevel, TheScriptedPlayerWinsThroughTheFingerAlone) {
    Enter();
    // The failure message gives the phase the scripted player had reached, which tells where it
    // got stuck.
    ASSERT_TRUE(rig_.RunStrategy(E_Level::stairs, 6000)) << "phase " << level_->_stepInstrument;
    // The new fixture has no earlier wins, so the count is compared with 1 directly.
    EXPECT_TRUE(rig_.StepUntil([&] { return gm_->_countWinLevel == 1; }, 30));
    EXPECT_EQ(gm_->_idLevel, 18);
}

}  // namespace
