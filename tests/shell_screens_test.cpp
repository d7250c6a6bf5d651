// Every screen of the game scene on every screen a child's device may have, from a 4:3 tablet
// to a 21:9 phone, with and without the banner: what the player presses or watches lies whole
// in the view, things waiting off the screen stay out of it, and what a finger presses is big
// enough for a child's finger. Taps anywhere while the intro, a switch or a celebration runs
// never keep the game from going on.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/AutoplayStrategy.h"
#include "levels/placing/C_ClothesTarget.h"
#include "levels/placing/C_Target.h"
#include "levels/placing/C_TragetPictures.h"
#include "levels/placing/PlacingMover.h"
#include "levels/repair/C_Nail.h"
#include "levels/repair/C_StepInstrument.h"
#include "levels/repair/PulsingTarget.h"
#include "levels/repair/WorkingTool.h"
#include "levels/wiping/DirtPiece.h"
#include "levels/wiping/RubbingTool.h"
#include "levels/wiping/SoapBubble.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Particles.h"
#include "platform/engine/Render.h"
#include "shell/C_ButtonHause.h"
#include "shell/C_DoneRoom.h"
#include "shell/C_GameMananger.h"
#include "shell/C_HauseMananger.h"
#include "shell/C_Player.h"
#include "shell/C_PlayerLevelDone.h"
#include "shell/C_ReturnButton.h"
#include "support/LevelRig.h"
#include "support/ScreenShapes.h"
#include "support/SpriteArt.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vec3;
using testing_support::ExpectWholeOnEveryScreen;
using testing_support::LevelRig;
using testing_support::Shown;
using testing_support::ShownOf;

// The 16:9 view the scenes are laid out for: what lies wholly outside it waits off the screen.
const Rect kWideView{-1.7778f, -1, 2 * 1.7778f, 2};

// A shape of no size (a thing grown in from nothing, not yet grown) takes no press.
bool Pressable(const GameObject& o) {
    const auto* box = o.GetComponent<engine::BoxCollider>();
    if (!o.ActiveInHierarchy() || !box || !box->enabled()) return false;
    engine::Rect r = testing_support::WorldBounds(*box);
    return r.w > 0 && r.h > 0;
}

std::vector<const engine::SpriteRenderer*> DrawingsUnder(const GameObject& root) {
    std::vector<const engine::SpriteRenderer*> out;
    std::vector<const GameObject*> todo{&root};
    while (!todo.empty()) {
        const GameObject* o = todo.back();
        todo.pop_back();
        if (!o->ActiveInHierarchy()) continue;
        for (const auto* s : o->GetComponents<engine::SpriteRenderer>())
            if (s->sprite) out.push_back(s);
        for (const GameObject* c : o->Children()) todo.push_back(c);
    }
    return out;
}

std::vector<const GameObject*> PressableUnder(const GameObject& root) {
    std::vector<const GameObject*> out;
    std::vector<const GameObject*> todo{&root};
    while (!todo.empty()) {
        const GameObject* o = todo.back();
        todo.pop_back();
        if (!o->ActiveInHierarchy()) continue;
        if (Pressable(*o)) out.push_back(o);
        for (const GameObject* c : o->Children()) todo.push_back(c);
    }
    return out;
}

// What things are dropped on, rubbed away or worked on, and the placing tools that follow the
// finger from their icon: the finger reaches them through something else, not by a press.
bool IsTarget(const GameObject& o) {
    return o.GetComponent<C_Target>() || o.GetComponent<C_TragetPictures>() || o.GetComponent<C_ClothesTarget>() ||
           o.GetComponent<SoapBubble>() || o.GetComponent<DirtPiece>() || o.GetComponent<PulsingTarget>() ||
           o.GetComponent<C_Nail>() || o.GetComponent<C_StepInstrument>();
}

// Carried or rubbed about by the finger rather than tapped.
bool IsDragged(const GameObject& o) {
    return o.GetComponent<PlacingMover>() || o.GetComponent<RubbingTool>() || o.GetComponent<WorkingTool>();
}

// Pressed by a finger: a collision shape with some behaviour of the game's own behind it; the
// shapes that only take drops are not pressed.
bool TakesPresses(const GameObject& o) {
    if (IsTarget(o)) return false;
    for (const auto& c : o.Components()) {
        const engine::Component* p = c.get();
        if (!dynamic_cast<const engine::BoxCollider*>(p) && !dynamic_cast<const engine::Drawable*>(p) &&
            !dynamic_cast<const engine::AudioSource*>(p) && !dynamic_cast<const engine::Animator*>(p))
            return true;
    }
    return false;
}

class GameScreens : public ::testing::Test {
protected:
    LevelRig rig_{testing_support::LevelSetup().Seed(5)};

    GameObject* Group(E_Level level) const {
        return rig_.Find("Levels/" + app::LevelName(level));
    }
    bool HasContent(E_Level level) const { return !Group(level)->Children().empty(); }
    // In a level, once its pieces have come in.
    bool EnterAndSettle(E_Level level) {
        if (!rig_.Enter(level)) return false;
        rig_.StepSeconds(3);
        return true;
    }
    std::vector<const GameObject*> InPlay(E_Level level) const {
        std::vector<const GameObject*> out;
        for (const GameObject* o : PressableUnder(*Group(level)))
            if (kWideView.Overlaps(ShownOf(*o).bounds)) out.push_back(o);
        return out;
    }
    std::vector<const GameObject*> Waiting(E_Level level) const {
        std::vector<const GameObject*> out;
        for (const GameObject* o : PressableUnder(*Group(level)))
            if (!kWideView.Overlaps(ShownOf(*o).bounds)) out.push_back(o);
        return out;
    }
    const GameObject& ReturnButton() const { return rig_.gm()->c_returnButton->gameObject(); }
};

TEST_F(GameScreens, TheMenusButtonsAreWholeOnEveryScreen) {
    rig_.StepSeconds(1.5);  // slid in
    std::vector<const GameObject*> buttons = PressableUnder(*rig_.Find("Menu"));
    ASSERT_EQ(buttons.size(), 4u);
    ExpectWholeOnEveryScreen(rig_.engine(), buttons);
}

// What a level shows is whole on every screen, the way home too; what waits off the screen
// for its turn never shows at the edge of a wide one.
TEST_F(GameScreens, EveryLevelIsWholeOnEveryScreenAndHidesWhatWaits) {
    for (int l = 1; l <= 20; ++l) {
        auto level = static_cast<E_Level>(l);
        if (!HasContent(level)) continue;
        SCOPED_TRACE(app::LevelName(level));
        ASSERT_TRUE(EnterAndSettle(level));
        std::vector<const GameObject*> shown = InPlay(level);
        EXPECT_FALSE(shown.empty()) << "nothing to press";
        rig_.ExpectClearOfTheWayHome([&] {
            std::vector<Shown> pressed;
            for (const GameObject* o : shown)
                if (TakesPresses(*o)) pressed.push_back(ShownOf(*o));
            return pressed;
        });
        shown.push_back(&ReturnButton());
        ExpectWholeOnEveryScreen(rig_.engine(), shown);
        std::vector<const GameObject*> waiting = Waiting(level);
        ExpectWholeOnEveryScreen(rig_.engine(), [&] {
            std::vector<Shown> out;
            engine::Rect view = rig_.engine().MainCamera()->WorldView();
            for (const GameObject* o : waiting)
                if (view.Overlaps(ShownOf(*o).bounds))
                    out.push_back({o->Path() + " waits, but shows", ShownOf(*o).bounds});
            return out;
        });
        ASSERT_TRUE(rig_.Leave());
    }
}

TEST_F(GameScreens, TheCelebratingCharacterIsWholeOnEveryScreen) {
    C_PlayerLevelDone* fox = rig_.gm()->c_playerLevelDone;
    ASSERT_TRUE(fox);
    fox->transform().localPosition.x = 0;  // where the run-in ends
    std::vector<const GameObject*> drawn;
    for (const auto* s : DrawingsUnder(fox->gameObject())) drawn.push_back(&s->gameObject());
    ASSERT_FALSE(drawn.empty());
    drawn.push_back(&fox->gameObject());
    fox->gameObject().GetComponent<engine::BoxCollider>()->SetEnabled(true);  // as while it waits for a tap
    ExpectWholeOnEveryScreen(rig_.engine(), drawn);
}

// ---- tap targets ------------------------------------------------------------------------

// About 2 cm on a 10-inch tablet: a button at least 120 pixels across on a 720-line screen,
// a thing to drag at least 80 and pressed anywhere on its drawing, measured with the banner on
// screen.
constexpr float kButtonPixels = 120;
constexpr float kDragPixels = 80;

class TapTargets : public GameScreens {
protected:
    void SetUp() override { rig_.ShowOn({1280, 720, true}); }

    void ExpectBigEnough(const std::vector<const GameObject*>& objects) {
        const engine::Camera& camera = *rig_.engine().MainCamera();
        for (const GameObject* o : objects) {
            if (!TakesPresses(*o)) continue;
            Rect r = ShownOf(*o).bounds;
            float pixels = std::min(r.w, r.h) * camera.PixelsPerUnit();
            bool drag = IsDragged(*o);
            EXPECT_GE(pixels, drag ? kDragPixels : kButtonPixels)
                << o->Path() << (drag ? " (dragged)" : " (pressed)") << " is " << pixels << " pixels across";
            // A forgiving press area: the whole drawing and more.
            const auto* drawn = o->GetComponent<engine::SpriteRenderer>();
            if (drag && drawn) {
                Rect art = testing_support::VisibleArt(*drawn);
                EXPECT_TRUE(r.Contains(art)) << o->Path() << " is drawn beyond where it can be pressed: "
                                             << testing_support::Describe(art) << " against " << testing_support::Describe(r);
            }
        }
    }
};

// Things waiting for their turn count too: each comes into play at its size.
TEST_F(TapTargets, EveryButtonAndThingToDragIsBigEnoughForAChildsFinger) {
    rig_.StepSeconds(1.5);
    ASSERT_GT(rig_.engine().SafeArea().bottom, 0) << "the banner is not on screen";
    ExpectBigEnough(PressableUnder(*rig_.Find("Menu")));
    ASSERT_TRUE(rig_.Enter(E_Level::hauseStart));
    rig_.StepSeconds(2);
    ExpectBigEnough(PressableUnder(*rig_.Find("HouseNavigation")));
    ExpectBigEnough(PressableUnder(*rig_.Find("House")));
    for (int l = 1; l <= 20; ++l) {
        auto level = static_cast<E_Level>(l);
        if (!HasContent(level)) continue;
        SCOPED_TRACE(app::LevelName(level));
        ASSERT_TRUE(EnterAndSettle(level));
        std::vector<const GameObject*> all = PressableUnder(*Group(level));
        all.push_back(&ReturnButton());
        ExpectBigEnough(all);
        ASSERT_TRUE(rig_.Leave());
    }
}

// ---- taps while the game is busy --------------------------------------------------------

// The game shown on one screen shape from its start. A child taps all over the screen,
// corners and edges too, while the game is busy with something that must not be interrupted.
class OnEachScreen : public GameScreens, public ::testing::WithParamInterface<testing_support::ScreenShape> {
protected:
    void SetUp() override { rig_.ShowOn(GetParam()); }

    // Taps the next point of a 5 x 5 grid over the whole screen, two pixels in from its edges.
    void TapSomewhere() {
        float w = static_cast<float>(GetParam().width) - 4, h = static_cast<float>(GetParam().height) - 4;
        int i = next_++ % 25;
        rig_.TapPixel({2 + w * static_cast<float>(i % 5) / 4, 2 + h * static_cast<float>(i / 5) / 4});
    }
    template <class Pred>
    bool TapUntil(Pred done, double maxSeconds) {
        double until = engine::Time::Now() + maxSeconds;
        while (!done()) {
            if (engine::Time::Now() > until) return false;
            TapSomewhere();
            rig_.StepSeconds(0.1);
        }
        return true;
    }
    // The house takes a tap on a dirty tile of the kitchen again and opens its level.
    void ExpectTheHouseStillOpensALevel() {
        rig_.StepSeconds(2);
        C_Level* tile = nullptr;
        for (C_Level* t : rig_.gm()->c_hauseMananger->mc_kitchen)
            if (!t->_clean) tile = t;
        ASSERT_TRUE(tile) << "no dirty tile left in the kitchen";
        rig_.Tap(rig_.engine().Find(tile->gameObject().Path())->transform.Position());
        ASSERT_TRUE(rig_.StepUntil([&] { return rig_.gm()->e_level == tile->e_level && !rig_.Switching(); }, 20))
            << "the tile did not open its level";
    }
    bool HouseShown() const {
        E_Level e = rig_.gm()->e_level;
        return !rig_.Switching() && (e == E_Level::hauseStart || e == E_Level::hause || e == E_Level::returnHause);
    }
    void ExpectNoBrokenHouse() const {
        EXPECT_FALSE(rig_.h().Logged("C_HauseMananger.OffAnimations: there is no house (mc_this is not set)"));
        EXPECT_FALSE(rig_.h().Logged("C_ButtonHause.f_ClikArrow: there is no C_ButtonHause instance"));
    }

    int next_ = 0;
};

// The house on this screen from the start, after the intro as a player meets it: each room
// scrolled into view shows its tiles, its character and the navigation whole, and no control
// covers a tile or a character.
TEST_P(OnEachScreen, EveryRoomOfTheHouseIsWhole) {
    C_GameMananger::f_ChoiseLevel(E_Level::start);
    ASSERT_TRUE(rig_.StepUntil([&] { return HouseShown(); }, 30));
    rig_.StepSeconds(2);
    auto* nav = C_ButtonHause::mc_this;
    auto* house = rig_.gm()->c_hauseMananger;
    ASSERT_TRUE(nav && house && nav->mh_room);
    const std::vector<C_Level*>* rooms[] = {&house->mc_kitchen, &house->mc_room, &house->mc_cabinet, &house->mc_bedroom,
                                            &house->mc_loft};
    std::vector<const GameObject*> controls = PressableUnder(*rig_.Find("HouseNavigation"));
    ASSERT_GE(controls.size(), 3u) << "the arrows and the way back";
    for (int r = 0; r < 5; ++r) {
        std::string where = GetParam().Label() + ", room " + std::to_string(r);
        nav->mh_room->transform.localPosition.y = nav->m_posRoom.at(static_cast<std::size_t>(r + 1));
        std::vector<Shown> shown, below;
        for (const GameObject* c : controls) shown.push_back(ShownOf(*c));
        for (const C_Level* tile : *rooms[r]) below.push_back(ShownOf(tile->gameObject()));
        const GameObject& character = house->c_player[static_cast<std::size_t>(r)]->gameObject();
        if (Pressable(character)) below.push_back(ShownOf(character));
        for (const auto* s : DrawingsUnder(character)) shown.push_back({s->gameObject().Path(), testing_support::WorldBounds(*s)});
        shown.insert(shown.end(), below.begin(), below.end());
        testing_support::ExpectWholeInTheView(rig_.engine(), shown, where);
        for (const GameObject* c : controls)
            for (const Shown& b : below)
                EXPECT_FALSE(ShownOf(*c).bounds.Overlaps(b.bounds)) << c->Path() << " covers " << b.what << " at " << where;
    }
}

TEST_P(OnEachScreen, DuringTheIntro) {
    C_GameMananger::f_ChoiseLevel(E_Level::start);
    ASSERT_TRUE(TapUntil([&] { return HouseShown(); }, 30)) << "the intro never handed over to the house";
    EXPECT_EQ(rig_.gm()->e_level, E_Level::hauseStart);
    ExpectNoBrokenHouse();
    ASSERT_TRUE(C_ButtonHause::mc_this) << "the navigation never started";
    ExpectTheHouseStillOpensALevel();
}

TEST_P(OnEachScreen, DuringSwitchAndCelebration) {
    ASSERT_TRUE(rig_.Enter(E_Level::hauseStart));
    C_HauseMananger* house = rig_.gm()->c_hauseMananger;
    for (int i = 0; i < 4; ++i) {
        C_Level* tile = house->mc_kitchen.at(static_cast<std::size_t>(i));
        C_GameMananger::f_ReturnWinLevel(0, tile, static_cast<int>(tile->e_level) - 1);
        ASSERT_TRUE(TapUntil([&] { return HouseShown() && C_DoneRoom::m_doneWorkRoom; }, 40))
            << "win " << i + 1 << " never came back to the house";
    }
    ExpectNoBrokenHouse();
    EXPECT_TRUE(C_DoneRoom::mc_this->b_room[0]) << "the kitchen's celebration did not run";
    // The kitchen is done: a level of the living room, through its tile.
    rig_.StepSeconds(2);
    C_Level* tile = house->mc_room.front();
    C_GameMananger::f_ChoiseLevel(tile->e_level);
    ASSERT_TRUE(TapUntil([&] { return !rig_.Switching(); }, 20));
    EXPECT_EQ(rig_.gm()->e_level, tile->e_level);
}

INSTANTIATE_TEST_SUITE_P(Screens, OnEachScreen, ::testing::ValuesIn(testing_support::SupportedScreens()),
                         [](const auto& shape) {
                             return std::to_string(shape.param.width) + "x" + std::to_string(shape.param.height) +
                                    (shape.param.banner ? "banner" : "");
                         });

}  // namespace
