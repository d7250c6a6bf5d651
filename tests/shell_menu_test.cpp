// The start menu as shipped: its buttons slide in and react only once in place, each kind does
// its own thing (the quit, site and rating buttons only past the parents' gate), the play button
// hands over to the game flow and locks the menu at once; and the two layout helpers the menu
// uses first, the edge anchor and the width fit.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Physics.h"
#include "platform/engine/Render.h"
#include "platform/engine/SettingsStore.h"
#include "platform/sdk/Sdk.h"
#include "shell/C_BorderAuto.h"
#include "shell/C_GameMananger.h"
#include "shell/C_Preloader.h"
#include "shell/C_SaundMananger.h"
#include "shell/C_StartButton.h"
#include "shell/C_StartMananger.h"
#include "shell/ParentGate.h"
#include "shell/ViewFit.h"
#include "shell/WidthAuto.h"
#include "support/Fakes.h"
#include "support/Harness.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Vec3;
using testing_support::FakeAudio;
using testing_support::Harness;

// Loads the shipped menu into a simulated engine with recording audio and a counting review
// service. A press test calls StartGame, steps time past the slide-in, taps a button at its
// current world position, and then reads the effects from the played clips, the review count and
// the coroutines still running. StartGame has to come first and the slide has to finish, or the
// taps are ignored. The later tests build small engines of their own and check how edge anchors,
// background width and content margins follow the view.
constexpr const char* kPlayClick = "Saund/Meny/ButtonPlay";
constexpr const char* kQuitClick = "Saund/Meny/ButtonQuit";

// The generated-assets directory is looked for beside the TIDY_BINARY file and added to the roots
// the default config already has. The size is a parameter because the layout tests need the same
// sounds on other screen shapes.
engine::EngineConfig ConfigWithSounds(int width = 1280, int height = 720) {
    engine::EngineConfig c = Harness::DefaultConfig();
    c.extraAssetRoots.push_back((fs::path(TIDY_BINARY).parent_path() / "generated-assets").string());
    c.screenWidth = width;
    c.screenHeight = height;
    return c;
}

// Counts requests and never calls the callback, so no result comes back to the caller and a test
// sees just the request itself.
class FakeReview : public sdk::IReviewService {
public:
    int requests = 0;
    void RequestReviewFlow(std::function<void(sdk::ReviewResult)>) override { ++requests; }
    void LaunchReviewFlow(std::function<void(sdk::ReviewResult)>) override {}
};

// Swaps in one service for as long as the object lives. It starts from a copy of the current set,
// so the other services stay as they were, and puts the old set back at the end. The review object
// is not owned and has to outlive this one.
struct ReviewInstalled {
    explicit ReviewInstalled(sdk::IReviewService* review) : previous(sdk::Current()) {
        sdk::Services s = previous;
        s.review = review;
        sdk::Install(s);
    }
    ~ReviewInstalled() { sdk::Install(previous); }
    sdk::Services previous;
};

// The shipped menu with the sound manager and the cover it works with, and a game manager
// that only receives the switch: its own start (the whole shell's set-up) never runs.
class MenuTest : public ::testing::Test {
protected:
    // The config comes in as a parameter because the engine inside h is built before this body
    // runs; a derived fixture that wants another screen size has to pass it here.
    explicit MenuTest(engine::EngineConfig config = ConfigWithSounds()) : h(std::move(config)) {
        // Each test gets its own settings file in a fresh directory, so a gate setting written by
        // one test cannot change the next.
        engine::SettingsStore::Open((settingsDir.path / "settings.json").string());
        audio.lengths = {{kPlayClick, 0.2}, {kQuitClick, 0.2}};
        h.engine.SetAudio(&audio);
        h.LoadFile(TIDY_TEST_DATA "/scenes/shell/B/services.json");
        h.LoadFile("scenes/game/menu.json");
        h.Find("Sound")->GetComponent<C_SaundMananger>()->f_Init();
        h.Find("Preloader")->GetComponent<C_Preloader>()->f_Init();
        GameObject* gm = h.engine.CreateObject("GameManager");
        game = gm->AddComponent<C_GameMananger>();
        // Disabled before the first h.Step() below, since that frame would otherwise run its
        // start.
        game->SetEnabled(false);
        game->e_level = E_Level::hauseDone;  // anything but what the play button selects
        // The instance pointer is set by hand because the manager's own start does not run here;
        // the play button reaches the game flow through it.
        C_GameMananger::mc_this = game;
        menu = h.Find("Menu")->GetComponent<C_StartMananger>();
        gate = h.Find("Menu/ParentGate")->GetComponent<ParentGate>();
        h.Step();  // the game starts the menu from inside a frame, with its frame time
        // Drops whatever the set-up played, so Clicks() holds only what the test itself causes.
        audio.plays.clear();
    }

    // A destructor body runs before the members are destroyed, so the store is closed while
    // settingsDir still exists.
    ~MenuTest() override { engine::SettingsStore::Close(); }

    GameObject* Button(const std::string& path) const { return h.Find(path); }
    // The position is read at the moment of the tap, so a button that is still sliding is hit
    // where it is now and not where it will end.
    void TapButton(const std::string& path) { h.Tap(Button(path)->transform.Position()); }
    // A parent's answer, tapped key by key.
    void AnswerTheGate() {
        // The answer is turned into text once, before the first tap, so the gate closing on the
        // last digit does not disturb the loop. An answer of 14 taps Key1 and then Key4.
        for (char digit : std::to_string(gate->Answer())) TapButton(std::string("Menu/ParentGate/Keys/Key") + digit);
    }

    // Clip names in the order they were played, repeats included, so comparing with a list also
    // proves that nothing else sounded.
    std::vector<std::string> Clicks() const {
        std::vector<std::string> out;
        for (auto& p : audio.plays) out.push_back(p.clip);
        return out;
    }
    // True only if every button has the given state. With a mixed set both AllButtons(true) and
    // AllButtons(false) are false, so neither is the negation of the other.
    bool AllButtons(bool active) const {
        for (C_StartButton* b : menu->c_startButton)
            if (b->_activ != active) return false;
        return true;
    }
    // The coroutine is looked up by its name; renaming it would make each EXPECT_FALSE on this
    // pass without checking anything.
    bool Switching() const { return game->IsRunning("IELoadLevel"); }

    testing_support::TempDir settingsDir{"tidy-menu"};
    FakeAudio audio;  // outlives the engine
    FakeReview review;
    // The member order matters. Declared after review, this puts the earlier services back before
    // the fake is destroyed; declared before h, it has the fake installed while the engine is
    // built and torn down.
    ReviewInstalled installed{&review};
    Harness h;
    C_GameMananger* game = nullptr;
    C_StartMananger* menu = nullptr;
    ParentGate* gate = nullptr;
};

// PlayLocksTheMenu uses the same index for this list, mh_button and ac_moveButton, so the order
// here has to follow the scene's.
const std::vector<std::string> kButtons = {"Menu/BorderLeft/Quit", "Menu/Border/Rate", "Menu/Border/Site", "Menu/Play"};

// The three lists on the menu run in parallel: entry i of c_startButton sits on the object in
// mh_button[i], which slides along curve i. Sizes are asserted first because the loop indexes
// them. The collider check matters since a tap needs something to hit.
TEST_F(MenuTest, ShippedMenuHasFourButtons) {
    ASSERT_EQ(menu->c_startButton.size(), 4u);
    ASSERT_EQ(menu->mh_button.size(), 4u);
    ASSERT_EQ(menu->ac_moveButton.size(), 4u);
    ASSERT_GE(menu->c_borderAuto.size(), 2u);
    EXPECT_EQ(menu->e_level, E_Level::start);
    std::vector<E_Button> kinds;
    for (std::size_t i = 0; i < 4; ++i) {
        C_StartButton* b = menu->c_startButton[i];
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->c_startMananger, menu) << b->gameObject().Path();
        EXPECT_NE(b->gameObject().GetComponent<engine::BoxCollider>(), nullptr) << b->gameObject().Path();
        EXPECT_EQ(&b->gameObject(), menu->mh_button[i]) << "button " << i << " is not the object that slides";
        kinds.push_back(b->e_butoon);
    }
    EXPECT_EQ(kinds, (std::vector<E_Button>{E_Button::quitButton, E_Button::ratingButton, E_Button::quiloButton,
                                            E_Button::playButton}));
    GameObject* border = h.Find("Menu/Border");
    ASSERT_NE(border, nullptr);
    EXPECT_NE(border->GetComponent<C_BorderAuto>(), nullptr);
}

// The taps fall at 0.5 s, in the middle of the slide. Another 0.6 s makes 1.1 s in all, by which
// time the buttons must be active; the other tests wait those 1.1 s in one go.
TEST_F(MenuTest, PressesDuringTheSlideInDoNothing) {
    menu->StartGame();
    EXPECT_TRUE(AllButtons(false));
    h.StepSeconds(0.5);
    for (const std::string& b : kButtons) TapButton(b);
    EXPECT_TRUE(Clicks().empty());
    EXPECT_EQ(review.requests, 0);
    EXPECT_FALSE(Switching());
    EXPECT_TRUE(AllButtons(false));
    h.StepSeconds(0.6);
    EXPECT_TRUE(AllButtons(true));
}

// Quit slides along x and play along y, so each test value is the curve's on one axis and the
// authored one on the other. The authored values are read before StartGame, which moves the
// buttons to their starting places at once: the two outside checks come before any step.
TEST_F(MenuTest, SlideInEndsOnTheCurves) {
    GameObject* quit = Button("Menu/BorderLeft/Quit");
    GameObject* play = Button("Menu/Play");
    float quitY = quit->transform.localPosition.y;
    float playX = play->transform.localPosition.x;
    menu->StartGame();
    EXPECT_LT(quit->transform.Position().x, -h.camera->HalfWidth()) << "quit starts outside the screen";
    EXPECT_LT(play->transform.Position().y, -1.0f) << "play starts below the screen";
    h.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(quit->transform.localPosition.x, menu->ac_moveButton[0].Evaluate(1));
    EXPECT_FLOAT_EQ(quit->transform.localPosition.y, quitY);
    EXPECT_FLOAT_EQ(play->transform.localPosition.y, menu->ac_moveButton[3].Evaluate(1));
    EXPECT_FLOAT_EQ(play->transform.localPosition.x, playX);
}

// One gated button: where to tap, the exact clips expected once the gate is answered, and how many
// review requests follow. The play button is not among the cases because it has no gate.
struct PressCase {
    const char* name;
    const char* button;
    std::vector<std::string> clicks;
    int reviewRequests;
};
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class MenuPressTest : public MenuTest, public ::testing::WithParamInterface<PressCase> {};

// The click sound is part of what the gate holds back, and the gate's keys add none of their own,
// so the list must equal c.clicks exactly. The level still being hauseDone, the value set by the
// fixture, shows that the game flow was not touched.
TEST_P(MenuPressTest, DoesItsOwnThing) {
    const PressCase& c = GetParam();
    menu->StartGame();
    h.StepSeconds(1.1);
    TapButton(c.button);
    ASSERT_TRUE(gate->IsOpen()) << "the button went past the parents' gate";
    AnswerTheGate();
    EXPECT_FALSE(gate->IsOpen());
    EXPECT_EQ(Clicks(), c.clicks);
    EXPECT_EQ(review.requests, c.reviewRequests);
    EXPECT_FALSE(Switching());
    EXPECT_EQ(game->e_level, E_Level::hauseDone);
    EXPECT_TRUE(AllButtons(true)) << "only the play button leaves the menu";
}

INSTANTIATE_TEST_SUITE_P(Buttons, MenuPressTest,
                         ::testing::Values(PressCase{"Quit", "Menu/BorderLeft/Quit", {kQuitClick}, 0},
                                           PressCase{"Site", "Menu/Border/Site", {kPlayClick}, 0},
                                           PressCase{"Rate", "Menu/Border/Rate", {kPlayClick}, 1}),
                         [](const auto& tp) { return std::string(tp.param.name); });

// A child's taps, anywhere on the gate or through it, never reach what the button does: not the
// veil, the card, the close button, nor a wrong answer (which brings a new sum).
TEST_P(MenuPressTest, TapsNeverPassTheParentGate) {
    const PressCase& c = GetParam();
    menu->StartGame();
    h.StepSeconds(1.1);
    TapButton(c.button);
    ASSERT_TRUE(gate->IsOpen());
    // The list includes the tapped button and the play button, which lie behind the open gate, so
    // it also checks that taps do not fall through to them.
    for (const char* where : {"Menu/ParentGate/Veil", "Menu/ParentGate/Card", "Menu/ParentGate/Question", c.button,
                              "Menu/Play", "Menu/ParentGate/Slot"})
        TapButton(where);
    const int sum = gate->Answer();
    // Stays a two-digit number next to the right one: a sum of 10 gives 11, and 18 gives 17
    // instead of 19, so the wrong answer is itself one the gate could have asked for.
    const std::string wrong = std::to_string(sum == 18 ? 17 : sum + 1);
    for (char digit : wrong) TapButton(std::string("Menu/ParentGate/Keys/Key") + digit);
    EXPECT_TRUE(gate->IsOpen()) << "a wrong answer leaves the gate up";
    // The label must still show a sum after the wrong answer, not an empty text or an error.
    EXPECT_TRUE(h.Find("Menu/ParentGate/Question")->GetComponent<engine::TextLabel>()->text.find('+') != std::string::npos);
    // Even k taps 9 and odd k taps 0, so the entries read 90 five times over. Neither 90 nor a
    // shifted 09 lies between 10 and 18, so mashing cannot hit the new sum by chance.
    for (int k = 0; k < 10; ++k) TapButton("Menu/ParentGate/Keys/Key" + std::to_string(k % 2 ? 0 : 9));  // mashing
    TapButton("Menu/ParentGate/Close");
    EXPECT_FALSE(gate->IsOpen());
    // Checked after the gate is closed as well, so closing it must not count as an answer.
    EXPECT_TRUE(Clicks().empty());
    EXPECT_EQ(review.requests, 0);
    EXPECT_FALSE(Switching());
    EXPECT_TRUE(AllButtons(true));

    TapButton(c.button);  // asked again, the gate is back with nothing carried over
    ASSERT_TRUE(gate->IsOpen());
    AnswerTheGate();
    EXPECT_EQ(Clicks(), c.clicks);
    EXPECT_EQ(review.requests, c.reviewRequests);
}

// With the gate's setting off a button acts at once, as without a gate.
TEST_P(MenuPressTest, WithTheSettingOffTheGateIsSkipped) {
    const PressCase& c = GetParam();
    // Written after the fixture has opened the store and before the tap, so the setting applies to
    // the gate that is already loaded.
    engine::SettingsStore::SetInt(ParentGate::kSettingKey, 0);
    menu->StartGame();
    h.StepSeconds(1.1);
    TapButton(c.button);
    EXPECT_FALSE(gate->IsOpen());
    EXPECT_EQ(Clicks(), c.clicks);
    EXPECT_EQ(review.requests, c.reviewRequests);
}

// Every two-digit answer, each sum from 10 to 18; the gate is on unless the setting says 0.
TEST_F(MenuTest, TheGateAsksSumsWithTwoDigitAnswersAndIsOnByDefault) {
    // Nothing has been written to the fresh store yet, so this reads the default; the next two
    // lines check an explicit 1.
    EXPECT_TRUE(ParentGate::Enabled());
    engine::SettingsStore::SetInt(ParentGate::kSettingKey, 1);
    EXPECT_TRUE(ParentGate::Enabled());
    // The sum changes from one Ask to the next, so many draws are needed to make a value outside
    // the range likely to show. Asking again while the gate is open simply brings another sum, and
    // the empty callback is never reached because no answer is given.
    for (int i = 0; i < 200; ++i) {
        gate->Ask({});
        ASSERT_GE(gate->Answer(), 10);
        ASSERT_LE(gate->Answer(), 18);
    }
    gate->Close();
}

// None of the four shipped buttons has this kind, so ClickButton is called directly. The menu is
// active by then, which means the lack of effect comes from the kind and not from the lock.
TEST_F(MenuTest, ReturnButtonKindDoesNothingEvenWhenActive) {
    menu->StartGame();
    h.StepSeconds(1.1);
    menu->ClickButton(E_Button::returnButton);
    EXPECT_TRUE(Clicks().empty());
    EXPECT_EQ(review.requests, 0);
    EXPECT_FALSE(Switching());
    EXPECT_TRUE(AllButtons(true));
    EXPECT_FALSE(menu->IsRunning("IEDiactivButton"));
}

// The order checked is: one tap plays the click, sets the level, starts the switch and deactivates
// every button, all before further time passes. The slide away then runs on its own.
TEST_F(MenuTest, PlayLocksTheMenu) {
    menu->StartGame();
    h.StepSeconds(1.1);
    TapButton("Menu/Play");
    EXPECT_EQ(Clicks(), std::vector<std::string>{kPlayClick});
    EXPECT_EQ(game->e_level, E_Level::start);
    EXPECT_TRUE(Switching());
    EXPECT_TRUE(AllButtons(false));
    EXPECT_TRUE(h.Find("Preloader/Cover")->ActiveSelf()) << "the cover fades in while the buttons slide away";

    // Still sliding: no button reacts, the play button included.
    h.StepSeconds(0.3);
    // Asserted before the taps, because once the slide is over they would no longer test what
    // happens during it. The clip count staying at 1 shows that the play button did not fire
    // twice.
    ASSERT_TRUE(menu->IsRunning("IEDiactivButton"));
    for (const std::string& b : kButtons) TapButton(b);
    EXPECT_EQ(Clicks().size(), 1u);
    EXPECT_EQ(review.requests, 0);

    h.StepSeconds(0.8);
    EXPECT_FALSE(menu->IsRunning("IEDiactivButton"));
    EXPECT_TRUE(AllButtons(false));
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec3& at = menu->mh_button[i]->transform.localPosition;
        // The slide away plays the curves backwards and ends at their value for 0. The first three
        // buttons move along x and the fourth, play, along y.
        EXPECT_FLOAT_EQ(i < 3 ? at.x : at.y, menu->ac_moveButton[i].Evaluate(0)) << kButtons[i];
    }
}

// The instance is cleared only after the menu has started, so the tap itself meets the null. The
// buttons still lock, as in the ordinary case.
TEST_F(MenuTest, PlayWithoutAGameManagerSaysSoAndDoesNotCrash) {
    menu->StartGame();
    h.StepSeconds(1.1);
    C_GameMananger::mc_this = nullptr;
    TapButton("Menu/Play");
    EXPECT_TRUE(h.log.ContainsPart("C_GameMananger.f_ChoiseLevel"));
    EXPECT_TRUE(AllButtons(false));
}

// Removes one object from the middle of mh_button and the last curve. Both faults are reported
// from StartGame, and the buttons in c_startButton still become active, since that list is left
// whole.
TEST_F(MenuTest, MissingPiecesAreNamedAndTheRestStillSlides) {
    menu->mh_button[1] = nullptr;
    menu->ac_moveButton.pop_back();
    menu->StartGame();
    EXPECT_TRUE(h.log.Contains("C_StartMananger.StartGame: Menu: mh_button[1] is not set"));
    EXPECT_TRUE(h.log.Contains("C_StartMananger.StartGame: Menu: ac_moveButton has 3 entries, expected 4 curves"));
    h.StepSeconds(1.1);
    EXPECT_TRUE(AllButtons(true));
}

// The menu's buttons, in place, on screens of other shapes stay whole on the screen: the
// anchors follow the edges.
class MenuLayoutTest : public MenuTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // GetParam is a static member of the parameter interface, so it can be called here although
    // that base is constructed after MenuTest.
    MenuLayoutTest() : MenuTest(ConfigWithSounds(GetParam().first, GetParam().second)) {}
};

// The view spans -1 to 1 in height and minus to plus HalfWidth in width. Half of a sprite's size
// times its world scale gives its reach from the centre, so the scale of the parents counts too.
TEST_P(MenuLayoutTest, ButtonsEndInsideTheScreen) {
    menu->StartGame();
    h.StepSeconds(1.1);
    float half = h.camera->HalfWidth();
    for (GameObject* b : menu->mh_button) {
        auto* sprite = b->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        ASSERT_TRUE(sprite->sprite);
        Vec3 at = b->transform.Position();
        Vec3 scale = b->transform.LossyScale();
        float rx = sprite->sprite->size.x * scale.x / 2, ry = sprite->sprite->size.y * scale.y / 2;
        EXPECT_GE(at.x - rx, -half) << b->Path();
        EXPECT_LE(at.x + rx, half) << b->Path();
        EXPECT_GE(at.y - ry, -1.0f) << b->Path();
        EXPECT_LE(at.y + ry, 1.0f) << b->Path();
    }
}

// The open gate's keys and close button sit whole on the screen and above the banner.
TEST_P(MenuLayoutTest, GateKeysOnScreen) {
    // In world units, where the bottom of the screen is -1: the strip below this line is 0.22 of
    // the full height of 2, or 11 percent of the screen.
    constexpr float kBannerTop = -0.78f;
    menu->StartGame();
    h.StepSeconds(1.1);
    TapButton("Menu/Border/Rate");
    ASSERT_TRUE(gate->IsOpen());
    const float half = h.camera->HalfWidth();
    std::vector<GameObject*> keys = h.Find("Menu/ParentGate/Keys")->Children();
    keys.push_back(h.Find("Menu/ParentGate/Close"));
    ASSERT_EQ(keys.size(), 11u);
    for (GameObject* k : keys) {
        const Vec3 at = k->transform.Position();
        const float r = k->GetComponent<engine::SpriteRenderer>()->sprite->size.x * k->transform.LossyScale().x / 2;
        EXPECT_GE(at.x - r, -half) << k->Path();
        EXPECT_LE(at.x + r, half) << k->Path();
        EXPECT_GT(at.y - r, kBannerTop) << k->Path() << " is under the banner";
        EXPECT_LT(at.y + r, 1.0f) << k->Path();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuLayoutTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2340, 1080}),
                         [](const auto& tp) {
                             return std::to_string(tp.param.first) + "x" + std::to_string(tp.param.second);
                         });

// ---- the layout helpers ----

struct AnchorCase {
    ScreenAnchor anchor;
    int width, height;
    float expectedX;  // world x afterwards; NaN: not moved
};
void PrintTo(const AnchorCase& c, std::ostream* os) {
    *os << engine::EnumTraits<ScreenAnchor>::kNames[static_cast<std::size_t>(c.anchor)] << " " << c.width << "x"
        << c.height;
}

class BorderAutoTest : public ::testing::TestWithParam<AnchorCase> {};

// Both the parent and the object have offsets, so a mix-up of local and world x would show. On
// 1280x720 the right edge is at 1.7778, and with the parent at 0.5 the local x has to become
// 1.2778. World y stays 0.25 + 0.3 = 0.55 and z stays 3 - 1 = 2.
TEST_P(BorderAutoTest, MiddleAnchorsMoveAlongX) {
    const AnchorCase& c = GetParam();
    engine::EngineConfig config = Harness::DefaultConfig();
    config.screenWidth = c.width;
    config.screenHeight = c.height;
    Harness h(config);
    GameObject* parent = h.engine.CreateObject("Parent");
    parent->transform.localPosition = {0.5f, 0.25f, 3};
    GameObject* o = h.engine.CreateObject("Pinned", parent);
    o->transform.localPosition = {0.2f, 0.3f, -1};
    auto* border = o->AddComponent<C_BorderAuto>();
    border->me_position = c.anchor;
    Vec3 before = o->transform.Position();
    border->StartGame();
    Vec3 after = o->transform.Position();
    // NaN compares unequal to everything, itself included, so it has to be tested with isnan;
    // passing it to EXPECT_NEAR would fail.
    if (std::isnan(c.expectedX)) EXPECT_EQ(after, before);
    else EXPECT_NEAR(after.x, c.expectedX, 1e-4f);
    EXPECT_FLOAT_EQ(after.y, before.y);
    EXPECT_FLOAT_EQ(after.z, before.z);
}

constexpr float kStays = std::numeric_limits<float>::quiet_NaN();
INSTANTIATE_TEST_SUITE_P(
    Anchors, BorderAutoTest,
    ::testing::Values(AnchorCase{ScreenAnchor::middleRight, 1280, 720, 1280.0f / 720.0f},
                      AnchorCase{ScreenAnchor::middleLeft, 1280, 720, -1280.0f / 720.0f},
                      AnchorCase{ScreenAnchor::middleRight, 1024, 768, 1024.0f / 768.0f},
                      AnchorCase{ScreenAnchor::middleLeft, 1024, 768, -1024.0f / 768.0f},
                      AnchorCase{ScreenAnchor::upperLeft, 1280, 720, kStays},
                      AnchorCase{ScreenAnchor::upperRight, 1280, 720, kStays},
                      AnchorCase{ScreenAnchor::middleCenter, 1280, 720, kStays},
                      AnchorCase{ScreenAnchor::lowerLeft, 1280, 720, kStays},
                      AnchorCase{ScreenAnchor::lowerRight, 1280, 720, kStays}));

// A bare engine has no camera, so there is no edge to measure from. The anchor chosen is one that
// would otherwise move the object.
TEST(BorderAutoErrorTest, WithoutACameraItSaysSoAndLeavesTheObject) {
    engine::Engine eng;
    engine::LogCapture log;
    GameObject* o = eng.CreateObject("Pinned");
    o->transform.localPosition = {0.2f, 0.3f, 0};
    auto* border = o->AddComponent<C_BorderAuto>();
    border->me_position = ScreenAnchor::middleRight;
    border->StartGame();
    EXPECT_TRUE(log.Contains("C_BorderAuto.StartGame: no main camera to place Pinned by"));
    EXPECT_EQ(o->transform.localPosition, (Vec3{0.2f, 0.3f, 0}));
}

struct WidthCase {
    int width, height;
    float scale;
};
class WidthAutoTest : public ::testing::TestWithParam<WidthCase> {};

// The x scale is replaced, not multiplied: it starts at 2 and must end at the half width divided
// by that of a 16:9 view. For 1024x768 this is 1.3333 / 1.7778 = 0.75, and for 2340x1080 it is
// 2.1667 / 1.7778 = 1.21875.
TEST_P(WidthAutoTest, StretchesOnlyX) {
    engine::EngineConfig config = Harness::DefaultConfig();
    config.screenWidth = GetParam().width;
    config.screenHeight = GetParam().height;
    Harness h(config);
    GameObject* o = h.engine.CreateObject("Background");
    o->transform.localScale = {2, 3, 4};
    o->AddComponent<WidthAuto>();
    h.Step();
    EXPECT_NEAR(o->transform.localScale.x, GetParam().scale, 1e-4f);
    EXPECT_FLOAT_EQ(o->transform.localScale.y, 3);
    EXPECT_FLOAT_EQ(o->transform.localScale.z, 4);
}

INSTANTIATE_TEST_SUITE_P(Screens, WidthAutoTest,
                         ::testing::Values(WidthCase{1280, 720, 1.0f}, WidthCase{1024, 768, 0.75f},
                                           WidthCase{2340, 1080, 1.21875f}));

// A banner that comes after the menu was laid out: the view widens, the background stretches
// to it and the pinned buttons move out to its new edges; an anchor never placed stays put.
TEST(ScreenLayout, FollowsTheViewWhenABannerComesAndGoes) {
    Harness h;
    h.camera->minHalfWidth = 1.7778f;
    GameObject* back = h.engine.CreateObject("Background");
    back->AddComponent<WidthAuto>();
    auto* right = h.engine.CreateObject("Right")->AddComponent<C_BorderAuto>();
    right->me_position = ScreenAnchor::middleRight;
    auto* unplaced = h.engine.CreateObject("Unplaced")->AddComponent<C_BorderAuto>();
    unplaced->me_position = ScreenAnchor::middleLeft;
    h.Step();
    right->StartGame();
    EXPECT_NEAR(back->transform.localScale.x, 1.0f, 1e-3f);
    EXPECT_NEAR(right->transform().Position().x, 1.7778f, 1e-3f);
    // The layout reacts inside this call, as no frame is stepped before the checks.
    h.engine.SetSafeArea({.bottom = 72});
    // The 72 pixels leave 720 - 72 = 648 of height, so the half width grows from 1.7778 to 1280 /
    // 648 = 1.9753 and the background scale to about 1.111.
    float halfWidth = 1280.0f / 648.0f;
    EXPECT_NEAR(back->transform.localScale.x, halfWidth / 1.77778f, 1e-3f);
    EXPECT_NEAR(right->transform().Position().x, halfWidth, 1e-3f);
    // StartGame was never called on this one; had it been placed, it would now sit at -1.9753.
    EXPECT_FLOAT_EQ(unplaced->transform().Position().x, 0);
    h.engine.SetSafeArea({});
    EXPECT_NEAR(right->transform().Position().x, 1.7778f, 1e-3f);
}

// The house keeps room for the navigation column on a 4:3 tablet: moved left just enough,
// and back where it was authored once the view is wide enough.
TEST(ScreenLayout, ViewFitMovesTheContentOnlyAsFarAsTheMarginsNeed) {
    engine::EngineConfig config = Harness::DefaultConfig();
    config.screenWidth = 1024;
    config.screenHeight = 768;
    Harness h(config);
    h.camera->minHalfWidth = 1.7778f;
    GameObject* house = h.engine.CreateObject("House");
    house->transform.localPosition.x = 0.1f;
    auto* fit = house->AddComponent<ViewFit>();
    fit->m_left = -1.5f;
    fit->m_right = 1.5f;
    fit->m_marginRight = 0.52f;
    h.Step();
    // The camera's minimum keeps the half width at 1.7778 although 1024x768 alone would give
    // 1.3333. At 0.1 the right edge would be at 1.6, past the limit of 1.7778 - 0.52 = 1.2578, so
    // the house moves to -0.2422.
    EXPECT_NEAR(house->transform.localPosition.x, 1.7778f - 0.52f - 1.5f, 1e-4f) << "its right edge at the margin";
    // The half width becomes 2.2222 and the limit 1.7022, which clears the right edge at 1.6.
    // Coming back to 0.1 shows that the authored place is remembered and not taken from the last
    // shift.
    h.engine.SetScreenSize(2400, 1080);
    EXPECT_NEAR(house->transform.localPosition.x, 0.1f, 1e-4f) << "room enough: where it was authored";
    // Set before the size changes, because that change is what makes the fit run again.
    fit->m_marginLeft = 2.0f;  // no room at all: centred in what there is
    h.engine.SetScreenSize(1280, 720);
    // The free space runs from -1.7778 + 2.0 = 0.2222 to 1.2578, far less than the content's width
    // of 3. Its centre is 0.74, and the half width cancels out of the formula.
    EXPECT_NEAR(house->transform.localPosition.x, (2.0f - 0.52f) / 2, 1e-4f);
}

}  // namespace
