#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/SettingsStore.h"
#include "platform/sdk/StandInAds.h"
#include "platform/sdk/StandInDispatcher.h"
#include "services/LoadingScreen.h"
#include "support/Fakes.h"
#include "support/Harness.h"
#include "support/SdkFakes.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::SettingsStore;
using engine::Vec3;
using testing_support::FakeSdks;
using testing_support::Harness;

// One name per process: ctest runs the cases side by side.
fs::path TempFile(const std::string& name) {
    // The same name gives the same path throughout a process, so a later write replaces the
    // earlier file.
    return fs::path(::testing::TempDir()) / (std::to_string(::getpid()) + "_" + name);
}

// A game scene to go to: one object that says it was loaded.
std::string WriteGameScene() {
    fs::path p = TempFile("loading_screen_next.json");
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // file is complete before its path is handed out.
    std::ofstream(p) << R"({"objects": [{"name": "GameScene"}]})";
    return p.string();
}

// Base of the cases that need a running scene. Its helpers lean on each other: Open sets `screen`,
// and BarSeconds, FillBar and OpenPicker depend on it.
class LoadingScreenTest : public ::testing::Test {
protected:
    LoadingScreenTest() {
        testing_support::ResetServicesForTests();
        SettingsStore::Open(TempFile("loading_screen_settings.json").string());
        // The settings file can be left over from an earlier case in this process; clearing it
        // makes every case start as a first run.
        SettingsStore::DeleteAll();
        sdks.device.followGameTime = true;
        // The numbers matter: the screen finds the next scene from the build number it was opened
        // by, so the game has to be 1 for a loading scene at 0.
        h.engine.Scenes().Register(0, "scenes/loading.json");
        h.engine.Scenes().Register(1, WriteGameScene());
    }
    // This body runs before the members are destroyed, so the store closes while the harness and
    // the SDK fakes still exist.
    ~LoadingScreenTest() override { SettingsStore::Close(); }

    // The loading scene as the app opens it, its first frame run and the ad SDK ready.
    void Open(float barMaximum = 0) {
        // A failed ASSERT returns from this helper alone; the case that called it is marked as
        // failed but still runs on.
        ASSERT_TRUE(h.engine.Scenes().LoadNow(0));
        h.camera = engine::Camera::Main();  // the scene's own camera replaced the harness's
        screen = h.engine.FindObjectOfType<LoadingScreen>();
        ASSERT_NE(screen, nullptr);
        // Zero keeps the maximum the scene file gives. Another value has to be in place before the
        // first frame, so that the whole fill runs against it.
        if (barMaximum > 0) screen->loadingProgress->maxValue = barMaximum;
        h.Step();
        sdks.ads.FinishInitialization();
    }

    // The bar's maximum doubles as its filling time in seconds, which FillsInItsMaximum checks. It
    // reads through `screen`, so it must not be called once the game has loaded.
    float BarSeconds() const { return screen->loadingProgress->maxValue; }
    // Goes 0.2 s past full so that frame rounding cannot leave the bar just short: a maximum of 3
    // steps 3.2 s.
    void FillBar() { h.StepSeconds(BarSeconds() + 0.2); }

    int Year() const { return sdk::ToDateTime(sdks.device.LocalNow()).year; }
    // A path that finds nothing reads as not active, so false does not tell a hidden object from
    // an absent one.
    bool Active(const std::string& path) const {
        engine::GameObject* o = h.Find(path);
        return o && o->ActiveInHierarchy();
    }
    // The object must exist and carry a TextLabel; unlike Active, this does not check.
    std::string Text(const std::string& path) const {
        return h.Find(path)->GetComponent<engine::TextLabel>()->text;
    }
    // Taps at the object's position instead of calling its handler, so the press has to find the
    // button as a player's would.
    void Tap(const std::string& path) { h.Tap(h.Find(path)->transform.Position()); }

    bool GameLoaded() { return h.engine.Scenes().ActiveScene() == 1 && h.Find("GameScene"); }
    // The pattern has to match the whole line, not a part of it; a caller that cares about the
    // beginning alone ends it with ".*".
    bool LoggedMatching(LogLevel level, const std::string& pattern) const {
        std::regex re(pattern);
        for (auto& l : h.log.Lines())
            if (l.level == level && std::regex_match(l.text, re)) return true;
        return false;
    }

    // Into the year picker on a first run with no app-open ad.
    void OpenPicker() {
        Open();
        FillBar();
        ASSERT_EQ(screen->step(), LoadingStep::Selection);
    }

    // Declared ahead of the harness, the fakes are built before it and destroyed after it, so the
    // engine can use them for its whole life.
    FakeSdks sdks;
    testing_support::FakeRenderer renderer;
    Harness h;
    LoadingScreen* screen = nullptr;  // dangles once the game scene has loaded
};

TEST_F(LoadingScreenTest, FirstRunShowsThePicker) {
    Open();
    EXPECT_TRUE(h.Logged(">>>>>>Start register event......."));
    EXPECT_TRUE(LoggedMatching(LogLevel::Info, R"(Change state:Loading,time:\d\d:\d\d:\d\d)"));
    sdks.ads.MRecLoads();  // while loading: not shown yet
    EXPECT_EQ(sdks.ads.mrec.shows, 0);

    // Stops 0.3 s short of full; the 0.5 s further down then ends 0.2 s past it, so the change is
    // pinned between the two.
    h.StepSeconds(BarSeconds() - 0.3);
    EXPECT_EQ(screen->step(), LoadingStep::Loading);
    EXPECT_FALSE(Active("PanelSelectAge"));
    EXPECT_TRUE(Active("PanelLoading"));

    h.StepSeconds(0.5);
    EXPECT_EQ(screen->step(), LoadingStep::Selection);
    EXPECT_TRUE(Active("PanelSelectAge"));
    EXPECT_FALSE(Active("PanelLoading"));
    EXPECT_FALSE(Active("PanelSelectAge/ButtonComplete"));
    EXPECT_EQ(Text("PanelLoading/TxtProgress"), "100%");
    EXPECT_EQ(screen->yearStart, Year() - 15);
    EXPECT_EQ(Text("PanelSelectAge/TxtSelect"), std::to_string(Year() - 15));
    EXPECT_EQ(Text("PanelSelectAge/TxtPre"), std::to_string(Year() - 16));
    EXPECT_EQ(Text("PanelSelectAge/TxtNext"), std::to_string(Year() - 14));
    EXPECT_TRUE(sdks.ads.mrec.visible);
    EXPECT_TRUE(LoggedMatching(LogLevel::Info, R"(Change state:Selection,time:\d\d:\d\d:\d\d)"));
    EXPECT_TRUE(LoggedMatching(LogLevel::Info, R"(Time Selection:\d\d:\d\d:\d\d)"));

    // Counts from here because opening the picker has already shown the MREC; one more show must
    // come from the late load.
    int shows = sdks.ads.mrec.shows;
    sdks.ads.MRecLoads();  // a late MREC is shown while the picker is up
    EXPECT_EQ(sdks.ads.mrec.shows, shows + 1);
}

struct YearLimitCase {
    const char* button;
    int presses;
    int yearsFromNow;  // where yearStart ends: current year minus this
};

class LoadingScreenYearLimits : public LoadingScreenTest, public ::testing::WithParamInterface<YearLimitCase> {};

// The picker starts at 15 years ago and moves a year a tap, held between 2 and 80 years ago. Five
// taps on ButtonNext give 10; thirteen give 2, and thirty still give 2. ButtonPre gives 35 after
// twenty, 80 after sixty-five and stays there at ninety.
TEST_P(LoadingScreenYearLimits, StopAtLimits) {
    const YearLimitCase& c = GetParam();
    sdks.device.internet = false;  // no timeout while tapping
    OpenPicker();
    std::string path = std::string("PanelSelectAge/") + c.button;
    for (int i = 0; i < c.presses; ++i) Tap(path);
    int expected = Year() - c.yearsFromNow;
    EXPECT_EQ(screen->yearStart, expected);
    EXPECT_EQ(Text("PanelSelectAge/TxtSelect"), std::to_string(expected));
    // The neighbours are plain arithmetic even at a limit: at the youngest, the next label reads
    // last year, though it cannot be chosen.
    EXPECT_EQ(Text("PanelSelectAge/TxtPre"), std::to_string(expected - 1));
    EXPECT_EQ(Text("PanelSelectAge/TxtNext"), std::to_string(expected + 1));
}

INSTANTIATE_TEST_SUITE_P(Years, LoadingScreenYearLimits,
                         ::testing::Values(YearLimitCase{"ButtonNext", 5, 10},    // within the range
                                           YearLimitCase{"ButtonNext", 13, 2},    // exactly at the youngest
                                           YearLimitCase{"ButtonNext", 30, 2},    // held at it
                                           YearLimitCase{"ButtonPre", 20, 35},
                                           YearLimitCase{"ButtonPre", 65, 80},    // exactly at the oldest
                                           YearLimitCase{"ButtonPre", 90, 80}),   // held at it
                         [](const auto& tp) {
                             // The button alone would repeat, and test names must be unique, so
                             // the presses are added: "ButtonNextx13".
                             return std::string(tp.param.button) + "x" + std::to_string(tp.param.presses);
                         });

// What the child sees: drawn left to right, the three labels read the year before the chosen
// one, the chosen one and the year after, wherever the arrows have taken the picker.
TEST_F(LoadingScreenTest, TheLabelsShowTheYearsThePickerHolds) {
    sdks.device.internet = false;  // no timeout while tapping
    OpenPicker();
    h.engine.SetRenderer(&renderer);
    // The taps take the chosen year from 15 years ago to 14, then 13, then back to 14, and the
    // labels are compared after each one.
    for (const char* button : {"", "ButtonNext", "ButtonNext", "ButtonPre"}) {
        SCOPED_TRACE(button);
        if (*button) Tap(std::string("PanelSelectAge/") + button);
        // Drops what earlier frames drew, so that exactly one frame's texts are counted below.
        renderer.calls.clear();
        h.engine.Render();
        // The texts with a percent sign are left out: they belong to the progress label, not to
        // the picker.
        std::vector<std::pair<float, std::string>> drawn;  // x on the screen, text
        for (const auto& c : renderer.calls)
            if (c.kind == testing_support::FakeRenderer::Call::Kind::Text && c.text.find('%') == std::string::npos)
                drawn.emplace_back(c.anchor.x, c.text);
        // Pairs compare by x first, so this gives the order on the screen whatever order the
        // labels were drawn in.
        std::sort(drawn.begin(), drawn.end());
        ASSERT_EQ(drawn.size(), 3u);
        int year = screen->yearStart;
        EXPECT_EQ(drawn[0].second, std::to_string(year - 1));
        EXPECT_EQ(drawn[1].second, std::to_string(year));
        EXPECT_EQ(drawn[2].second, std::to_string(year + 1));
    }
    h.engine.SetRenderer(nullptr);
}

// The button's wait starts at the first change of year. 3 s and 1.9 s make 4.9 s, still hidden;
// another 0.1 s makes 5 s. The second tap brings the year back to where it began, and the button
// appears all the same.
TEST_F(LoadingScreenTest, ConfirmComesAfterFiveSeconds) {
    sdks.device.internet = false;
    OpenPicker();
    h.StepSeconds(30);
    EXPECT_FALSE(Active("PanelSelectAge/ButtonComplete")) << "never without a change";
    EXPECT_EQ(screen->step(), LoadingStep::Selection);

    Tap("PanelSelectAge/ButtonNext");
    h.StepSeconds(3);
    Tap("PanelSelectAge/ButtonPre");  // its own wait does not push the first one back
    h.StepSeconds(1.9);
    EXPECT_FALSE(Active("PanelSelectAge/ButtonComplete"));
    h.StepSeconds(0.1);
    EXPECT_TRUE(Active("PanelSelectAge/ButtonComplete"));
    EXPECT_FALSE(GameLoaded());

    // Confirming stores the choice, hides the MREC and has the game loaded by the time the tap
    // returns. The screen is gone from here, so the checks ask the settings and the SDK fake.
    Tap("PanelSelectAge/ButtonComplete");
    EXPECT_TRUE(GameLoaded());
    EXPECT_EQ(SettingsStore::GetInt("select_age"), 1);
    EXPECT_FALSE(sdks.ads.mrec.visible);
}

// One row for the network and one for its outcome: an idle picker goes on to the game by itself
// when `finishes` is set.
struct IdleCase {
    bool online;
    bool finishes;
};

class LoadingScreenIdle : public LoadingScreenTest, public ::testing::WithParamInterface<IdleCase> {};

// Idle time counts from the last input. The 15 s press outlasts the 10 s limit without ending
// anything; after the release 9.8 s is too early and 10.2 s is enough. Offline, a further 60 s
// changes nothing.
TEST_P(LoadingScreenIdle, IdleEndsOnline) {
    sdks.device.internet = GetParam().online;
    OpenPicker();
    h.Press({-1.5f, 0.8f, 0});  // held on the sky: input, though it presses nothing
    h.StepSeconds(15);
    EXPECT_FALSE(GameLoaded());
    h.Release();
    h.StepSeconds(9.8);
    EXPECT_FALSE(GameLoaded());
    h.StepSeconds(GetParam().finishes ? 0.4 : 60);
    EXPECT_EQ(GameLoaded(), GetParam().finishes);
    EXPECT_EQ(LoggedMatching(LogLevel::Info, R"(>>>>>>>>>Time Selection timeout:\d\d:\d\d:\d\d)"), GetParam().finishes);
    // Timing out stores the same mark as confirming, so the next run skips the picker either way.
    EXPECT_EQ(SettingsStore::GetInt("select_age"), GetParam().finishes ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Network, LoadingScreenIdle,
                         ::testing::Values(IdleCase{true, true}, IdleCase{false, false}),
                         [](const auto& tp) { return std::string(tp.param.online ? "Online" : "Offline"); });

TEST_F(LoadingScreenTest, SecondRunShowsTheAppOpenAd) {
    SettingsStore::SetInt("select_age", 1);
    Open();
    EXPECT_FALSE(sdks.ads.mrec.created) << "no MREC once the year was confirmed";
    // Sets the ad ready without firing its loaded event, so the screen has to ask for it itself
    // when the bar is full.
    sdks.ads.appOpen.ready = true;  // loaded before this screen existed

    h.StepSeconds(BarSeconds() - 0.3);
    EXPECT_EQ(sdks.ads.Count("ShowAppOpenAd"), 0);
    h.StepSeconds(0.5);
    EXPECT_EQ(sdks.ads.Count("ShowAppOpenAd"), 1);
    sdks.ads.AppOpenDisplays();
    // An ad that did appear has no time limit, unlike the 5 s allowed in LostAppOpenGivenUpAt5s
    // for one that never does.
    h.StepSeconds(30);  // a child may look at it for long
    EXPECT_FALSE(GameLoaded());
    EXPECT_EQ(screen->step(), LoadingStep::Loading);

    sdks.ads.AppOpenCloses();
    // The closing event arrives between frames; one step is allowed for the game scene to be
    // loaded.
    h.Step();
    EXPECT_TRUE(GameLoaded());
    EXPECT_TRUE(h.Logged(">>>>>>>>>>>>>OnAppOpenHiddenEvent..........."));
    EXPECT_FALSE(LoggedMatching(LogLevel::Info, "Change state:Selection.*"));
    EXPECT_EQ(sdks.ads.Count("ShowAppOpenAd"), 1);
}

TEST_F(LoadingScreenTest, SecondRunWithoutAnAd) {
    SettingsStore::SetInt("select_age", 1);
    Open();
    FillBar();
    ASSERT_TRUE(GameLoaded());
    EXPECT_FALSE(LoggedMatching(LogLevel::Info, "Change state:Selection.*"));

    sdks.ads.AppOpenLoads();  // the destroyed screen no longer listens
    sdks.ads.AppOpenCloses();
    h.Step();
    EXPECT_EQ(sdks.ads.Count("ShowAppOpenAd"), 0);
    EXPECT_EQ(h.engine.Scenes().ActiveScene(), 1);
}

struct EarlyAdCase {
    int selectAge;
    bool pickerAfterClose;
};

class LoadingScreenEarlyAd : public LoadingScreenTest, public ::testing::WithParamInterface<EarlyAdCase> {};

// An ad that loads while the bar is still filling is shown at once and the bar jumps to full. The
// loading panel goes about 2 s after the ad appears: still there at 1.9 s, gone at 2.1 s.
TEST_P(LoadingScreenEarlyAd, FillsAndHides) {
    SettingsStore::SetInt("select_age", GetParam().selectAge);
    Open();
    h.StepSeconds(1);
    sdks.ads.AppOpenLoads();
    EXPECT_EQ(sdks.ads.Count("ShowAppOpenAd"), 1) << "shown at once";
    EXPECT_EQ(screen->loadingProgress->value, screen->loadingProgress->maxValue);
    EXPECT_EQ(Text("PanelLoading/TxtProgress"), "100%");
    EXPECT_TRUE(h.Logged(">>>>>>>>>ShowOpenAdsFirstOpen OnAppOpenLoadedEvent.........."));
    sdks.ads.AppOpenDisplays();

    h.StepSeconds(1.9);
    EXPECT_TRUE(Active("PanelLoading"));
    h.StepSeconds(0.2);
    EXPECT_FALSE(Active("PanelLoading"));
    // Runs another whole filling time under the ad; a bar that was still ticking would reach its
    // end here and change the step.
    h.StepSeconds(BarSeconds());
    EXPECT_EQ(screen->step(), LoadingStep::Loading) << "the ticks do not come back";
    EXPECT_EQ(Text("PanelLoading/TxtProgress"), "100%");

    sdks.ads.AppOpenLoads();  // the next one loading while this one is up is not shown again
    EXPECT_EQ(sdks.ads.Count("ShowAppOpenAd"), 1);
    sdks.ads.AppOpenCloses();
    h.Step();
    EXPECT_EQ(GameLoaded(), !GetParam().pickerAfterClose);
    // `screen` may be used in this branch alone: in the other the game scene has replaced it.
    if (GetParam().pickerAfterClose) {
        EXPECT_EQ(screen->step(), LoadingStep::Selection);
        EXPECT_TRUE(Active("PanelSelectAge"));
        EXPECT_TRUE(sdks.ads.mrec.visible);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, LoadingScreenEarlyAd,
                         ::testing::Values(EarlyAdCase{0, true}, EarlyAdCase{1, false}),
                         [](const auto& tp) { return std::string(tp.param.selectAge ? "SecondRun" : "FirstRun"); });

// The ad is asked for but never reports that it appeared. FillBar ends up to 0.2 s after the
// request, so 4.7 s more makes at most about 4.9 s of waiting, and the next 0.4 s passes the 5 s
// limit.
TEST_F(LoadingScreenTest, LostAppOpenGivenUpAt5s) {
    Open();
    sdks.ads.appOpen.ready = true;
    FillBar();
    ASSERT_EQ(sdks.ads.Count("ShowAppOpenAd"), 1);
    // The ending of this line names the way the ad was reached: here the full bar, in
    // FillsAndHides the loaded event.
    EXPECT_TRUE(h.Logged(">>>>>>>>>ShowOpenAdsFirstOpen UpdateLoadingProgress.........."));
    h.StepSeconds(4.7);
    EXPECT_EQ(screen->step(), LoadingStep::Loading);
    h.StepSeconds(0.4);
    EXPECT_EQ(screen->step(), LoadingStep::Selection);
    EXPECT_TRUE(Active("PanelSelectAge"));
    EXPECT_TRUE(h.Logged("LoadingScreen: the app-open ad did not appear; going on without it"));
}

TEST_F(LoadingScreenTest, FailedAppOpenGoesOn) {
    SettingsStore::SetInt("select_age", 1);
    Open();
    sdks.ads.appOpen.ready = true;
    FillBar();
    ASSERT_EQ(sdks.ads.Count("ShowAppOpenAd"), 1);
    // A reported failure needs no waiting: a single frame later the game is loaded, well before
    // the 5 s limit.
    sdks.ads.onAppOpenDisplayFailed.Invoke(sdks.ads.appOpen.id, sdk::AdError{sdk::AdErrorCode::AdDisplayFailed, ""},
                                           sdk::AdInfo{});
    h.Step();
    EXPECT_TRUE(GameLoaded());
}

// An app-open ad that closes without the SDK ever reporting it: once the app is back, the
// screen goes on by itself, on either run; while the ad is still up it waits, however long.
class LoadingScreenLostClose : public LoadingScreenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LoadingScreenLostClose, GoesOnWhenTheAppIsBack) {
    bool confirmed = GetParam();
    if (confirmed) SettingsStore::SetInt("select_age", 1);
    Open();
    sdks.ads.appOpen.ready = true;
    FillBar();
    ASSERT_EQ(sdks.ads.Count("ShowAppOpenAd"), 1);
    h.engine.SetPaused(true);  // the ad covers the app, as the SDK's own screen does
    sdks.ads.AppOpenDisplays();
    // With the app paused, stepping by seconds would not advance the clock, so the wait is counted
    // in frames.
    h.Step(3000);  // game time stands still under the ad: frames, not seconds
    EXPECT_EQ(screen->step(), LoadingStep::Loading) << "an ad still up is waited for";
    h.engine.SetPaused(false);  // closed, but no closing is reported
    // The screen allows about 2 s after the app returns for a late closing report: it still waits
    // at 1.8 s and has gone on by 2.2 s.
    h.StepSeconds(1.8);
    EXPECT_EQ(screen->step(), LoadingStep::Loading);
    EXPECT_FALSE(GameLoaded());
    h.StepSeconds(0.4);
    EXPECT_TRUE(h.Logged("LoadingScreen: the app is back from the app-open ad, which never reported that it closed; going on"));
    if (confirmed) {
        EXPECT_TRUE(GameLoaded());
    } else {
        EXPECT_EQ(screen->step(), LoadingStep::Selection);
        EXPECT_TRUE(Active("PanelSelectAge"));
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, LoadingScreenLostClose, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "Second" : "First"; });

TEST(LoadingScreenPercent, AtMostFourCharacters) {
    struct Case {
        double percent;
        const char* text;
    };
    // Digits are cut to four characters before the sign, not rounded: 200/3 gives "66.6%", not
    // "66.7%". Whole numbers carry no decimals, and a value a hair above 1 must read "1%", where
    // cutting its digits would give "1.00%".
    const Case cases[] = {
        {0, "0%"},          {2, "2%"},          {10, "10%"},        {12.5, "12.5%"},
        {100.0 / 3, "33.3%"}, {200.0 / 3, "66.6%"}, {10.0 / 3, "3.33%"}, {100, "100%"},
        {1.0000000149011612, "1%"},  // a float tenth seen as a double
        {0.0001, "0.00%"},
    };
    for (const Case& c : cases) EXPECT_EQ(LoadingScreen::PercentText(c.percent), c.text) << c.percent;
}

class LoadingScreenBarMaximum : public LoadingScreenTest, public ::testing::WithParamInterface<float> {};

// Steps frame by frame from the first frame to the picker and keeps each new progress text, then
// checks the time taken and that the percentages never fall, pass 100 or exceed four characters.
TEST_P(LoadingScreenBarMaximum, FillsInItsMaximum) {
    sdks.device.internet = false;
    Open(GetParam());
    std::vector<std::string> texts;
    double started = engine::Time::Now();
    // The 20 s cap ends the loop if the bar never fills; it has to stay above the largest maximum
    // in the list, 7.
    while (screen->step() == LoadingStep::Loading && engine::Time::Now() - started < 20) {
        h.Step();
        const std::string& t = Text("PanelLoading/TxtProgress");
        // A text repeated from the frame before is dropped, so the list holds just the changes.
        if (texts.empty() || texts.back() != t) texts.push_back(t);
    }
    ASSERT_EQ(screen->step(), LoadingStep::Selection);
    // Open has already run a frame before the clock is read, so the measured time may fall
    // slightly short; the tolerance covers it.
    EXPECT_NEAR(engine::Time::Now() - started, GetParam(), 0.1);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "100%");
    double last = 0;
    for (const std::string& t : texts) {
        ASSERT_EQ(t.back(), '%') << t;
        EXPECT_LE(t.size() - 1, 4u) << t;
        // std::stod stops at the percent sign, so "33.3%" reads as 33.3.
        double value = std::stod(t);
        EXPECT_LE(value, 100.0) << t;
        EXPECT_GE(value, last) << t;
        last = value;
    }
}

INSTANTIATE_TEST_SUITE_P(Maxima, LoadingScreenBarMaximum, ::testing::Values(1.0f, 2.5f, 3.0f, 5.0f, 7.0f, 0.35f));

class LoadingScreenLayout : public LoadingScreenTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

// Compares in screen pixels where the ad stands and where the picker's board is drawn, for several
// screen shapes. The renderer's size is set first, since both the ad's rectangle and the camera's
// projection depend on it.
TEST_P(LoadingScreenLayout, PickerClearOfMrec) {
    h.engine.SetRenderer(&renderer);
    renderer.width = GetParam().first;
    renderer.height = GetParam().second;
    fs::path data = TempFile("loading_screen_layout");
    fs::create_directories(data);
    sdk::StandInDispatcher dispatcher(h.engine);
    sdk::StandInAds ads(h.engine, dispatcher, sdks.device, data.string());
    ads.CreateMRec("mrec", sdk::AdPosition::CenterLeft);
    const sdk::PixelRect mrec = ads.MRecRect("mrec");
    ASSERT_FALSE(mrec.Empty());

    ASSERT_TRUE(h.engine.Scenes().LoadNow(0));
    engine::Camera* cam = engine::Camera::Main();
    engine::GameObject* board = h.Find("PanelSelectAge");
    auto* sprite = board->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(sprite && sprite->sprite);
    Vec3 c = board->transform.Position();
    // Half the sprite's width on either side of the board's centre gives its left and right edges
    // in world units, which the scene's camera then turns into pixels.
    engine::Vec2 half = sprite->sprite->size * 0.5f;
    float left = cam->WorldToScreenPoint({c.x - half.x, c.y, 0}).x;
    float right = cam->WorldToScreenPoint({c.x + half.x, c.y, 0}).x;
    EXPECT_GT(left, mrec.x + mrec.w) << "the MREC would cover the picker";
    EXPECT_LT(right, static_cast<float>(renderer.width));
    h.engine.SetRenderer(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Screens, LoadingScreenLayout,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{2400, 1080}),
                         [](const auto& tp) {
                             return std::to_string(tp.param.first) + "x" + std::to_string(tp.param.second);
                         });

// A LoadingScreen with none of its fields set must name each one in the log and still run to its
// end without a crash.
TEST_F(LoadingScreenTest, BareScreenNamesWhatIsMissing) {
    fs::path p = TempFile("loading_screen_bare.json");
    std::ofstream(p) << R"({"objects": [{"name": "Bare", "components": [{"type": "LoadingScreen"}]}]})";
    // Loaded by path and not through a registered number, which is why the screen cannot tell
    // which scene comes next.
    h.LoadFile(p.string());
    for (const char* field : {"panelLoading", "panelSelectAge", "buttonComplete", "loadingProgress", "txtPre",
                              "txtNext", "txtSelect", "txtProgress"})
        EXPECT_TRUE(h.Logged(std::string("LoadingScreen Bare: ") + field + " is not set")) << field;
    h.Step();
    sdks.ads.FinishInitialization();
    h.StepSeconds(12);  // no bar: full at the first tick, then the picker times out
    EXPECT_TRUE(h.Logged("LoadingScreen Bare: the scene was not opened by build number, so the next scene is unknown"));
    // The timeout still stores the choice although there is no scene to go to, and no load is left
    // pending.
    EXPECT_EQ(SettingsStore::GetInt("select_age"), 1);
    EXPECT_FALSE(h.engine.Scenes().LoadPending());
}

}  // namespace
