// The house navigation as shipped, over the shipped house: the slide in, one room per arrow
// press, the overshoot and bounce at both ends, presses ignored while anything moves, the
// marker that follows only once a scroll is over, and the back control.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Physics.h"
#include "platform/engine/Render.h"
#include "shell/C_ButtonHause.h"
#include "shell/C_ButtonHauseArrow.h"
#include "shell/C_GameMananger.h"
#include "support/Harness.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using testing_support::Harness;

// Drives the shipped navigation and house through arrow taps and f_DoneLevel, then compares the
// view's height with the table of positions. Five rooms use seven positions: room r rests at
// position r + 1, while 0 and 6 are the overshoots past either end. The flag m_muveRoom is true
// when presses are accepted and false while something moves, so the helpers wait for it to turn
// true. StartGame has to run and its slide has to end before the first press counts.
const std::string kScene = std::string(R"({"include": [")") + TIDY_ASSETS + R"(/scenes/game/navigation.json", ")" +
                           TIDY_ASSETS + R"(/scenes/game/house.json"]})";

// The index is the room number that f_DoneLevel takes, and the names are the object names under
// House/View, from the bottom of the house to the top.
const std::vector<std::string> kRooms = {"Kitchen", "LivingRoom", "Cabinet", "Bedroom", "Loft"};

engine::EngineConfig Screen(int width, int height) {
    engine::EngineConfig c = Harness::DefaultConfig();
    c.screenWidth = width;
    c.screenHeight = height;
    return c;
}

class NavigationTest : public ::testing::Test {
protected:
    // The manager has to exist before LoadText, so that the reference to it can be resolved while
    // the scene loads.
    explicit NavigationTest(engine::EngineConfig config = Harness::DefaultConfig()) : h(std::move(config)) {
        // The house points at the game manager; this one never starts.
        h.engine.CreateObject("GameManager")->AddComponent<C_GameMananger>()->SetEnabled(false);
        h.LoadText(kScene, "navigation_fixture.json");
        nav = h.Find("HouseNavigation")->GetComponent<C_ButtonHause>();
        view = h.Find("House/View");
        up = h.Find("HouseNavigation/Right/Panel/Up")->GetComponent<C_ButtonHauseArrow>();
        down = h.Find("HouseNavigation/Right/Panel/Down")->GetComponent<C_ButtonHauseArrow>();
    }

    // A fatal assertion in a helper leaves only the helper; the calling test goes on and reports
    // its own failures after it.
    void StartAndSlideIn() {
        nav->StartGame();
        ASSERT_TRUE(h.StepUntil([this] { return nav->m_muveRoom; }, 0.6));
    }
    // The default limit covers the longest move, a bounce: 1 s out, 0.7 s of rest and two thirds
    // of a second back, about 2.37 s.
    bool WaitIdle(double seconds = 3) {
        return h.StepUntil([this] { return nav->m_muveRoom; }, seconds);
    }
    // Takes a room from 0 to 4, not a position. f_DoneLevel clears m_muveRoom before it returns,
    // so the wait cannot end on the old idle state.
    void GoToRoom(int room) {
        nav->f_DoneLevel(room);
        ASSERT_TRUE(WaitIdle());
    }
    void TapArrow(C_ButtonHauseArrow* arrow) { h.Tap(arrow->transform().Position()); }
    float ViewY() const { return view->transform.localPosition.y; }
    float PositionY(int position) const { return nav->m_posRoom[static_cast<std::size_t>(position)]; }
    // An arrow counts as on only if it is both drawn and able to take a tap; hiding one without
    // the other would leave an invisible button or a dead picture.
    static bool On(const C_ButtonHauseArrow* a) {
        return a->ms_spriteRenderer->enabled() && a->mh_collider->enabled();
    }
    // The marker is moved by giving it a new parent, so the name of its parent tells which dot it
    // is on.
    std::string MarkerDot() const { return nav->mh_activCircle->transform.Parent()->gameObject().name; }

    Harness h;
    C_ButtonHause* nav = nullptr;
    GameObject* view = nullptr;
    C_ButtonHauseArrow* up = nullptr;
    C_ButtonHauseArrow* down = nullptr;
};

// The positions must fall strictly, because the view has to move down to show a higher part of the
// house, while the dots rise from room to room. Each arrow must refer to its own renderer and
// collider, or switching one would affect another object.
TEST_F(NavigationTest, ShippedNavigationMatchesTheHouse) {
    ASSERT_EQ(nav->m_posRoom.size(), 7u);
    for (std::size_t i = 1; i < 7; ++i)
        EXPECT_LT(nav->m_posRoom[i], nav->m_posRoom[i - 1]) << "position " << i << " must show a higher part";
    EXPECT_EQ(nav->mh_room, view);
    EXPECT_FLOAT_EQ(ViewY(), PositionY(1)) << "the house starts showing the kitchen";
    ASSERT_EQ(nav->mh_circlePoint.size(), 5u);
    for (std::size_t i = 1; i < 5; ++i)
        EXPECT_GT(nav->mh_circlePoint[i]->transform.Position().y, nav->mh_circlePoint[i - 1]->transform.Position().y);
    EXPECT_EQ(MarkerDot(), nav->mh_circlePoint[0]->name);
    EXPECT_EQ(up->m_direction, 1);
    EXPECT_EQ(down->m_direction, -1);
    EXPECT_GT(up->transform().Position().y, down->transform().Position().y);
    for (C_ButtonHauseArrow* a : {up, down}) {
        EXPECT_EQ(&a->ms_spriteRenderer->gameObject(), &a->gameObject());
        EXPECT_EQ(&a->mh_collider->gameObject(), &a->gameObject());
    }
    ASSERT_EQ(nav->mh_button.size(), 2u);
    ASSERT_EQ(nav->ac_buttonMuve.size(), 2u);
}

// Starts with the loft because the house already shows the kitchen; going from 4 down to 0 makes
// each step a real scroll. A world y of 0 is the middle of the screen.
TEST_F(NavigationTest, EveryRoomPositionCentresThatRoomOnTheScreen) {
    StartAndSlideIn();
    for (int room = 4; room >= 0; --room) {
        GoToRoom(room);
        GameObject* r = h.Find("House/View/" + kRooms[static_cast<std::size_t>(room)]);
        ASSERT_NE(r, nullptr);
        EXPECT_NEAR(r->transform.Position().y, 0, 1e-4f) << kRooms[static_cast<std::size_t>(room)];
        EXPECT_EQ(MarkerDot(), "Dot" + std::to_string(room));
    }
}

TEST_F(NavigationTest, StartTakesPressesAfterSlide) {
    // A leftover value from before, which StartGame has to reset to position 1.
    nav->_idRoomButton = 4;
    nav->StartGame();
    EXPECT_TRUE(h.log.Contains("HouseNavigation"));
    EXPECT_EQ(nav->_idRoomButton, 1);
    EXPECT_FALSE(nav->m_muveRoom);
    EXPECT_NEAR(h.Find("HouseNavigation/Right")->transform.Position().x, h.camera->HalfWidth(), 1e-4f);
    h.StepSeconds(0.2);
    TapArrow(up);
    EXPECT_EQ(nav->_idRoomButton, 1);
    EXPECT_FALSE(nav->IsRunning("IEMuveRoom"));
    // The tap came 0.2 s into the slide; 0.4 s more makes 0.6 s, the same limit StartAndSlideIn
    // uses.
    ASSERT_TRUE(WaitIdle(0.4));
    EXPECT_FLOAT_EQ(ViewY(), PositionY(1));
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_FLOAT_EQ(nav->mh_button[i]->transform.localPosition.x, nav->ac_buttonMuve[i].Evaluate(1));
}

struct BounceCase {
    const char* name;
    int room;           // where the press is made
    bool pressUp;
    int overshoot;      // the position scrolled to first
    int back;           // the position it bounces back to
    const char* dot;    // the marker's dot all along
};
void PrintTo(const BounceCase& c, std::ostream* os) { *os << c.name; }

class NavigationBounceTest : public NavigationTest, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(NavigationBounceTest, Bounces) {
    const BounceCase& c = GetParam();
    StartAndSlideIn();
    // The kitchen is skipped because the navigation already starts there.
    if (c.room != 0) GoToRoom(c.room);
    C_ButtonHauseArrow* arrow = c.pressUp ? up : down;
    C_ButtonHauseArrow* other = c.pressUp ? down : up;
    ASSERT_TRUE(On(arrow));

    TapArrow(arrow);
    EXPECT_EQ(nav->_idRoomButton, c.overshoot);
    EXPECT_FALSE(On(arrow));
    EXPECT_TRUE(On(other));
    EXPECT_FALSE(nav->m_muveRoom);

    // The way there takes a second; the bounce back is chosen once it is over.
    ASSERT_TRUE(h.StepUntil([&] { return nav->_idRoomButton == c.back; }, 1.05));
    EXPECT_FLOAT_EQ(ViewY(), PositionY(c.overshoot));
    EXPECT_FALSE(On(arrow));
    // From the turn there are 0.7 s of rest and 0.667 s of travel, 1.367 s in all. The checks fall
    // at 0.6 s, still resting, and at 1.1 s, still on the way; the last wait runs to 1.5 s, by
    // which time it must be idle.
    h.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(ViewY(), PositionY(c.overshoot)) << "it rests 0.7 s at the overshoot";
    TapArrow(other);
    // The other arrow is visible and has its collider on, so it is the cleared m_muveRoom that
    // makes the tap do nothing.
    EXPECT_EQ(nav->_idRoomButton, c.back) << "presses are ignored during the bounce";

    h.StepSeconds(0.5);
    EXPECT_FALSE(nav->m_muveRoom) << "the way back takes two thirds of a second";
    EXPECT_EQ(MarkerDot(), c.dot);
    ASSERT_TRUE(WaitIdle(0.4));
    EXPECT_FLOAT_EQ(ViewY(), PositionY(c.back));
    EXPECT_TRUE(On(arrow));
    EXPECT_TRUE(On(other));
    EXPECT_EQ(MarkerDot(), c.dot);
}

INSTANTIATE_TEST_SUITE_P(Ends, NavigationBounceTest,
                         ::testing::Values(BounceCase{"DownInTheKitchen", 0, false, 0, 1, "Dot0"},
                                           BounceCase{"UpInTheLoft", 4, true, 6, 5, "Dot4"}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(NavigationTest, PressesDuringAScrollAreIgnored) {
    StartAndSlideIn();
    TapArrow(up);
    EXPECT_EQ(nav->_idRoomButton, 2);
    h.StepSeconds(0.3);
    // Both directions are tried, since an up press alone would not show whether a down press can
    // cancel the scroll.
    TapArrow(up);
    TapArrow(down);
    EXPECT_EQ(nav->_idRoomButton, 2);
    ASSERT_TRUE(WaitIdle());
    EXPECT_FLOAT_EQ(ViewY(), PositionY(2));
    EXPECT_EQ(MarkerDot(), "Dot1");
}

TEST_F(NavigationTest, TheMarkerMovesOnlyWhenTheScrollIsOver) {
    StartAndSlideIn();
    float z = nav->mh_activCircle->transform.localPosition.z;
    nav->f_DoneLevel(3);
    h.StepSeconds(0.9);
    EXPECT_EQ(MarkerDot(), "Dot0");
    ASSERT_TRUE(WaitIdle(0.3));
    EXPECT_EQ(MarkerDot(), "Dot3");
    // After the change of parent the marker sits in the middle of its new dot but keeps its own
    // depth, which is why z was read beforehand.
    EXPECT_EQ(nav->mh_activCircle->transform.localPosition, (Vec3{0, 0, z}));
}

class NavigationDoneLevelTest : public NavigationTest, public ::testing::WithParamInterface<int> {};

// Rooms run from 0 to 4, so -1 and 5 are the nearest values outside. The stored position stays 3,
// for room 2, yet a scroll still runs: it brings the displaced view back from 1.5.
TEST_P(NavigationDoneLevelTest, RoomOutsideKeepsPosition) {
    StartAndSlideIn();
    GoToRoom(2);
    view->transform.localPosition.y = 1.5f;  // somewhere else, so the scroll shows
    nav->f_DoneLevel(GetParam());
    EXPECT_EQ(nav->_idRoomButton, 3);
    EXPECT_FALSE(nav->m_muveRoom);
    ASSERT_TRUE(WaitIdle());
    EXPECT_FLOAT_EQ(ViewY(), PositionY(3));
    EXPECT_EQ(MarkerDot(), "Dot2");
}

INSTANTIATE_TEST_SUITE_P(Rooms, NavigationDoneLevelTest, ::testing::Values(-1, 5, 9));

TEST_F(NavigationTest, DoneLevelScrollsEvenWhileTheNavigationSlidesIn) {
    nav->StartGame();
    nav->f_DoneLevel(1);
    EXPECT_EQ(nav->_idRoomButton, 2);
    EXPECT_TRUE(nav->IsRunning("IEMuveRoom"));
    // Waits on the view and not on m_muveRoom, because the end of the slide-in sets that flag too.
    // The exact comparison requires the scroll to land on the table's value.
    ASSERT_TRUE(h.StepUntil([this] { return ViewY() == PositionY(2); }, 1.1));
}

TEST_F(NavigationTest, ReturnLevelSlidesInAgainAndKeepsTheRoom) {
    StartAndSlideIn();
    GoToRoom(3);
    nav->ReturnLevel();
    EXPECT_FALSE(nav->m_muveRoom);
    // The call itself already makes the first step of the slide. The curve is read at twice the
    // frame time, so the slide runs at double speed and takes half a second, within the 0.6 s
    // allowed below.
    EXPECT_NEAR(nav->mh_button[0]->transform.localPosition.x, nav->ac_buttonMuve[0].Evaluate(2 * h.dt), 1e-5f);
    ASSERT_TRUE(WaitIdle(0.6));
    EXPECT_EQ(nav->_idRoomButton, 4);
    EXPECT_FLOAT_EQ(ViewY(), PositionY(4));
}

TEST_F(NavigationTest, TheBackControlLoadsTheFirstSceneAtOnce) {
    h.engine.Scenes().Register(0, TIDY_TEST_DATA "/scenes/shell/B/loading_standin.json");
    StartAndSlideIn();
    // The scene change removes the navigation, so the fixture's pointers into it must not be used
    // afterwards; the checks look objects up by path again.
    h.Press(h.Find("HouseNavigation/Right/Home")->transform.Position());
    h.Step();
    EXPECT_EQ(h.engine.Scenes().ActiveScene(), 0);
    EXPECT_NE(h.Find("LoadingStandIn"), nullptr);
    EXPECT_EQ(h.Find("HouseNavigation"), nullptr);
}

TEST_F(NavigationTest, BrokenReferencesAreNamedAndNothingMoves) {
    StartAndSlideIn();
    nav->mh_room = nullptr;
    TapArrow(up);
    EXPECT_TRUE(h.log.Contains("C_ButtonHause.f_Muve: HouseNavigation: mh_room is not set"));
    EXPECT_FALSE(nav->IsRunning("IEMuveRoom"));

    // The first reference is repaired before the next one is broken, so that the second message
    // can only be about the size of m_posRoom.
    nav->mh_room = view;
    nav->m_posRoom.resize(6);
    nav->f_DoneLevel(4);
    EXPECT_TRUE(h.log.Contains("C_ButtonHause.f_Muve: HouseNavigation: m_posRoom has 6 entries, expected 7"));
    EXPECT_FALSE(nav->IsRunning("IEMuveRoom"));

    C_ButtonHause::mc_this = nullptr;
    // Calls the handler directly, so the check depends only on the missing instance and not on a
    // tap finding the arrow.
    up->OnPointerDown();
    EXPECT_TRUE(h.log.Contains("C_ButtonHause.f_ClikArrow: there is no C_ButtonHause instance"));
}

TEST_F(NavigationTest, AMissingArrowIsNamedWhenItWouldBeSwitched) {
    StartAndSlideIn();
    // Only the navigation's reference is cleared; the arrow object and the fixture's pointer stay
    // valid, so it can still be tapped. A down press in the kitchen has to hide this arrow, which
    // brings out the message, and the bounce must still end at position 1.
    nav->c_downButton = nullptr;
    TapArrow(down);
    EXPECT_TRUE(h.log.Contains("C_ButtonHause.f_OnOffButton: HouseNavigation: c_downButton is not set"));
    ASSERT_TRUE(WaitIdle());
    EXPECT_FLOAT_EQ(ViewY(), PositionY(1));
}

// In place, the navigation stays whole on the screen whatever its shape: it hangs on the
// right edge.
class NavigationLayoutTest : public NavigationTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    NavigationLayoutTest() : NavigationTest(Screen(GetParam().first, GetParam().second)) {}
};

TEST_P(NavigationLayoutTest, InsideTheScreen) {
    StartAndSlideIn();
    float half = h.camera->HalfWidth();
    std::vector<GameObject*> pending = {h.Find("HouseNavigation")};
    int checked = 0;
    while (!pending.empty()) {
        GameObject* o = pending.back();
        pending.pop_back();
        for (GameObject* c : o->Children()) pending.push_back(c);
        auto* sprite = o->GetComponent<engine::SpriteRenderer>();
        // The children were queued before this, so an object without a sprite is skipped but what
        // hangs below it is still checked.
        if (!sprite || !sprite->sprite) continue;
        ++checked;
        Vec3 at = o->transform.Position();
        Vec3 scale = o->transform.LossyScale();
        float rx = sprite->sprite->size.x * scale.x / 2, ry = sprite->sprite->size.y * scale.y / 2;
        EXPECT_GE(at.x - rx, -half) << o->Path();
        EXPECT_LE(at.x + rx, half) << o->Path();
        EXPECT_GE(at.y - ry, -1.0f) << o->Path();
        EXPECT_LE(at.y + ry, 1.0f) << o->Path();
    }
    // Without this count the test would pass on a tree where no sprite was found.
    EXPECT_GE(checked, 10) << "panel, two arrows, five dots, the marker and the back control";
}

INSTANTIATE_TEST_SUITE_P(Screens, NavigationLayoutTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2340, 1080}),
                         [](const auto& tp) {
                             return std::to_string(tp.param.first) + "x" + std::to_string(tp.param.second);
                         });

}  // namespace
