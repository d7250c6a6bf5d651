/*
 * Drives the plugin facade, its support router, its logging backend and its test panel against a
 * harness engine and fake SDKs, checking mostly log lines, stored settings and recorded calls. A
 * shared fixture opens an emptied settings store and swaps in a review service that holds its
 * callbacks until the test answers them. Time moves when a test steps the harness, so a call is
 * commonly followed by a step before its result is checked. Several facade and support fields are
 * static and outlive a test's objects, which is why fixtures and some tests put them back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/SettingsStore.h"
#include "plugin/common/C_OnGUI.h"
#include "plugin/common/QManager.h"
#include "plugin/common/QSupport.h"
#include "plugin/core/Dummy.h"
#include "plugin/core/QSDK.h"
#include "plugin/core/Support.h"
#include "services/AdsManager.h"
#include "support/Fakes.h"
#include "support/Harness.h"
#include "support/PluginRig.h"
#include "support/SdkFakes.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::SettingsStore;
using QPlugins::Common::QManager;
using QPlugins::Common::QSupport;
using testing_support::FakeSdks;
using testing_support::Harness;

// One name per process: ctest runs the cases side by side.
fs::path TempFile(const std::string& name) {
    return fs::path(::testing::TempDir()) / (std::to_string(::getpid()) + "_" + name);
}

// Needs the same level and the whole text to match, unlike the harness's ContainsPart, so a
// changed word or a different severity fails the test.
bool HasLine(const Harness& h, LogLevel level, const std::string& text) {
    for (auto& l : h.log.Lines())
        if (l.level == level && l.text == text) return true;
    return false;
}

// Ignores the level; the comparison adds 1 for an equal text and 0 otherwise. Tests use the count
// to tell one log line from a repeated one.
int CountLines(const Harness& h, const std::string& text) {
    int n = 0;
    for (auto& l : h.log.Lines()) n += l.text == text;
    return n;
}

// Looks at root objects alone, so a child with the same name would not add to the count.
int CountObjects(const Harness& h, const std::string& name) {
    int n = 0;
    for (engine::GameObject* o : h.engine.Roots()) n += o->name == name;
    return n;
}

// The store's review flow, answering only when the test says so.
class FakeReview : public sdk::IReviewService {
public:
    // Callbacks are kept, not run, so a test can look at the state between the request and its
    // answer, then call requests[0] or launches[0] itself.
    std::vector<std::function<void(sdk::ReviewResult)>> requests, launches;
    void RequestReviewFlow(std::function<void(sdk::ReviewResult)> done) override { requests.push_back(std::move(done)); }
    void LaunchReviewFlow(std::function<void(sdk::ReviewResult)> done) override { launches.push_back(std::move(done)); }
};

// Replaces just the review service for the lifetime of this object: the other services are copied
// from those current at construction. Instances can nest, as each puts back what it found,
// provided the inner one is destroyed first. The service passed in is not owned.
struct ReviewInstalled {
    explicit ReviewInstalled(sdk::IReviewService* review) : previous(sdk::Current()) {
        sdk::Services s = previous;
        s.review = review;
        sdk::Install(s);
    }
    ~ReviewInstalled() { sdk::Install(previous); }
    sdk::Services previous;
};

// Immediate-mode buttons as drawn; a label set in `click` is pressed on the next pass.
class FakeGui : public engine::IGui {
public:
    struct Drawn {
        std::string label;
        float x, y, w, h;
    };
    std::vector<Drawn> buttons;
    std::string click;

    // Dropping the previous pass keeps the list equal to one frame's buttons, so its size can be
    // compared with the expected grid.
    void BeginFrame() override { buttons.clear(); }
    bool Button(const std::string& label, float x, float y, float w, float h) override {
        buttons.push_back({label, x, y, w, h});
        // Acts as both recorder and pointer: the button is listed first, then reported as pressed
        // when its label equals the pending click.
        return label == click;
    }
    void Label(const std::string&, float, float) override {}
    // Ends the press with the pass that could see it, so one Click call gives one press even if
    // more frames follow.
    void EndFrame() override { click.clear(); }
    void Draw() override {}
    bool WantsPointer() const override { return false; }
    bool ShowsOwn() const override { return false; }
    // The result points into the vector, so it is good only until the next pass clears or refills
    // the list.
    const Drawn* Find(const std::string& label) const {
        for (auto& b : buttons)
            if (b.label == label) return &b;
        return nullptr;
    }
};

// The members are built before the constructor body runs, so the fakes and the engine already
// exist when the services are reset and the store is opened. On the way out the destructor body
// closes the store first, and then the harness goes before the review swap and the fakes.
class PluginFacadeTest : public ::testing::Test {
protected:
    PluginFacadeTest() {
        testing_support::ResetServicesForTests();
        SettingsStore::Open(TempFile("plugin_facade_settings.json").string());
        // The file name is the same for each case in a process, so values left by an earlier test
        // are removed here.
        SettingsStore::DeleteAll();
    }
    ~PluginFacadeTest() override {
        SettingsStore::Close();
        // The flag is static and hiding ads turns it off; without this, a later test in the same
        // process would start with interstitials blocked.
        QSupport::m_isAds = true;
    }

    // The step sits between creating the manager and the SDK's answer, giving the manager a frame
    // before initialization finishes. Tests that count ad calls run this first so that startup
    // calls fall outside their baseline.
    void StartAds() {
        AdsManager::Instance();
        h.Step();
        sdks.ads.FinishInitialization();
    }

    // Order matters: the review swap copies the services current at that point, so it follows the
    // SDK fakes, and it holds a pointer to the review fake declared just before it. The harness
    // comes last and is therefore destroyed first, while the fakes still exist.
    FakeSdks sdks;
    FakeReview review;
    ReviewInstalled installed{&review};
    Harness h;
};

TEST_F(PluginFacadeTest, CreateMakesOneFacadeThatSurvivesSceneLoads) {
    ASSERT_TRUE(QManager::Create());
    engine::GameObject* facade = h.Find("_QManager");
    ASSERT_NE(facade, nullptr);
    EXPECT_EQ(QManager::mc_this, facade->GetComponent<QManager>());
    EXPECT_TRUE(facade->Persistent());
    EXPECT_EQ(h.engine.SleepTimeout(), engine::Engine::kNeverSleep);
    EXPECT_TRUE(HasLine(h, LogLevel::Warning, "Create _QManager ..."));
    ASSERT_NE(QPlugins::Core::QSDK::mc_support, nullptr);
    auto* backend = dynamic_cast<QPlugins::Core::Dummy*>(QPlugins::Core::Support::mc_client);
    ASSERT_NE(backend, nullptr) << "the logging backend serves where there is no native support library";
    EXPECT_EQ(backend, QPlugins::Core::QSDK::m_dummy.get());

    // The address is kept so that the refused second call can be shown to leave the same router in
    // place, not an equal new one.
    const QPlugins::Core::Support* router = QPlugins::Core::QSDK::mc_support.get();
    EXPECT_FALSE(QManager::Create());
    h.Step();
    EXPECT_EQ(CountObjects(h, "_QManager"), 1);
    EXPECT_EQ(CountLines(h, "Create _QManager ..."), 1);
    EXPECT_EQ(QPlugins::Core::QSDK::mc_support.get(), router);

    fs::path scene = TempFile("plugin_facade_scene.json");
    // The temporary stream closes at the end of this statement, so the scene is fully written
    // before it is loaded below.
    std::ofstream(scene) << R"({"objects": [{"name": "Other"}]})";
    h.engine.Scenes().Register(0, scene.string());
    ASSERT_TRUE(h.engine.Scenes().LoadNow(0));
    EXPECT_EQ(h.Find("_QManager"), facade);
    EXPECT_EQ(QManager::mc_this, facade->GetComponent<QManager>());
}

// One broken template and the text its error line has to contain.
struct TemplateCase {
    const char* name;
    const char* contents;  // nullptr: no template file at all
    const char* error;     // part of the error line
};

class PluginFacadeTemplate : public ::testing::TestWithParam<TemplateCase> {};

// Each case gets its own asset root, named after the case. The expected outcome is a refusal that
// leaves no facade pointer, no object and no creation line, plus one error that names the template
// file.
TEST_P(PluginFacadeTemplate, BrokenMakesNone) {
    fs::path root = TempFile(std::string("plugin_template_") + GetParam().name);
    fs::remove_all(root);
    // An output stream does not create folders, so this one must exist before the template is
    // written. It is made in the missing-file case too, so there only the file is absent.
    fs::create_directories(root / "prefabs");
    if (GetParam().contents) std::ofstream(root / QManager::kTemplatePath) << GetParam().contents;
    engine::EngineConfig config;
    config.assetRoot = root.string();
    Harness h(config);

    EXPECT_FALSE(QManager::Create());
    h.Step();
    EXPECT_EQ(QManager::mc_this, nullptr);
    EXPECT_EQ(CountObjects(h, "_QManager"), 0);
    EXPECT_FALSE(h.log.ContainsPart("Create _QManager ..."));
    bool named = false;
    // One line has to meet all the conditions at once: error level, the prefix at position 0, the
    // file name and the case's text. Matches spread over several lines do not count.
    for (auto& l : h.log.Lines())
        named |= l.level == LogLevel::Error && l.text.find("QManager.Create: ") == 0 &&
                 l.text.find("_QManager.json") != std::string::npos && l.text.find(GetParam().error) != std::string::npos;
    EXPECT_TRUE(named);
}

INSTANTIATE_TEST_SUITE_P(
    Templates, PluginFacadeTemplate,
    ::testing::Values(TemplateCase{"missing", nullptr, ""},
                      TemplateCase{"no_component", R"({"objects": [{"name": "_QManager"}]})",
                                   "expected one object with a QManager component"},
                      TemplateCase{"two_objects",
                                   R"({"objects": [{"name": "A", "components": [{"type": "QManager"}]}, {"name": "B"}]})",
                                   "expected one object with a QManager component"}),
    [](const auto& tp) { return std::string(tp.param.name); });

// The launch fields matter only when the request answers NoError; in the other cases no launch is
// made and they go unread.
struct RateCase {
    const char* name;
    sdk::ReviewErrorCode requestError;
    bool launchSuccess;
    bool launchDone;
    LogLevel level;
    const char* line;
};

class PluginFacadeRate : public PluginFacadeTest, public ::testing::WithParamInterface<RateCase> {};

// Plays the two-stage flow by hand: the request is answered first, and a launch is answered only
// if that request succeeded.
TEST_P(PluginFacadeRate, StoresRate) {
    const RateCase& c = GetParam();
    QManager::RateApp();
    ASSERT_EQ(review.requests.size(), 1u);
    EXPECT_FALSE(SettingsStore::HasKey("rate")) << "stored on completion, not before";

    review.requests[0](sdk::ReviewResult{c.requestError == sdk::ReviewErrorCode::NoError, true, c.requestError});
    // The key is already 1 here, before a launch has been answered and also when the request
    // failed. It records that the player was asked, not that a rating was given.
    EXPECT_EQ(SettingsStore::GetInt("rate"), 1);
    if (c.requestError != sdk::ReviewErrorCode::NoError) {
        EXPECT_TRUE(review.launches.empty());
    } else {
        ASSERT_EQ(review.launches.size(), 1u);
        review.launches[0](sdk::ReviewResult{c.launchSuccess, c.launchDone, sdk::ReviewErrorCode::NoError});
    }
    // For LaunchNotShown the launch answer is {false, true, NoError}, which is logged as
    // "LaunchReviewFlow: False True NoError" at info level; a failed request gives an error line
    // instead.
    EXPECT_TRUE(HasLine(h, c.level, c.line));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PluginFacadeRate,
    ::testing::Values(
        RateCase{"RequestFails", sdk::ReviewErrorCode::ErrorRequestingFlow, false, false, LogLevel::Error,
                 "Handle error when loading review prompt"},
        RateCase{"NoPlayStore", sdk::ReviewErrorCode::NoPlayStore, false, false, LogLevel::Error,
                 "Handle error when loading review prompt"},
        RateCase{"Launched", sdk::ReviewErrorCode::NoError, true, true, LogLevel::Info,
                 "LaunchReviewFlow: True True NoError"},
        RateCase{"LaunchNotShown", sdk::ReviewErrorCode::NoError, false, true, LogLevel::Info,
                 "LaunchReviewFlow: False True NoError"}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(PluginFacadeTest, RateAppWithoutAReviewServiceSaysSo) {
    // Nested inside the fixture's own swap; it is destroyed at the end of the test and puts the
    // fake back before the fixture unwinds.
    ReviewInstalled none(nullptr);
    QManager::RateApp();
    EXPECT_TRUE(HasLine(h, LogLevel::Error, "QManager.RateApp: no in-app review service is installed"));
    EXPECT_FALSE(SettingsStore::HasKey("rate"));
}

TEST_F(PluginFacadeTest, QSupportDropsInterstitialsOnceAdsAreHidden) {
    StartAds();
    const std::string asked = ">>>>>>>>>ShowInterstial...........";
    QSupport::InterstitialShow();
    EXPECT_EQ(CountLines(h, asked), 1);

    // A baseline is taken so that the checks depend on the change made by AdsHide and not on hides
    // that came earlier.
    int hides = sdks.ads.banner.hides;
    // Passing false is a no-op here: the flag stays on, the banner is not hidden, and the next
    // interstitial request is still logged, bringing the count to 2.
    QSupport::AdsHide(false);
    EXPECT_TRUE(QSupport::m_isAds);
    EXPECT_EQ(sdks.ads.banner.hides, hides);
    QSupport::InterstitialShow();
    EXPECT_EQ(CountLines(h, asked), 2);

    QSupport::AdsHide(true);
    EXPECT_FALSE(QSupport::m_isAds);
    EXPECT_EQ(sdks.ads.banner.hides, hides + 1);
    QSupport::InterstitialShow();
    EXPECT_EQ(CountLines(h, asked), 2);
}

// What the player could see or the game could keep: objects, settings, SDK calls, log lines.
std::string Snapshot(const Harness& h, const FakeSdks& sdks, const FakeReview& review) {
    // Folds the state into one string, so a single comparison covers it. SDK calls, review
    // requests and log lines enter as counts, which is enough to notice an added one.
    std::ostringstream s;
    for (auto& o : h.engine.Objects())
        s << o->Path() << ' ' << o->ActiveSelf() << ' ' << o->transform.localPosition.x << ','
          << o->transform.localPosition.y << ';';
    // Reads the file itself, so the comparison covers what has reached the disk. The file needs
    // content: inserting a buffer that yields no characters puts the output stream in a failed
    // state, and the counts that follow would be dropped.
    std::ifstream settings(SettingsStore::FilePath());
    s << '|' << settings.rdbuf() << '|' << sdks.ads.calls.size() << '|' << review.requests.size() << '|'
      << h.log.Lines().size();
    return s.str();
}

// Setup that logs or changes state, such as starting ads and creating the facade, is done before
// the first snapshot. The step after the calls lets an effect put off to the next frame show up in
// the second one.
TEST_F(PluginFacadeTest, OperationsWithoutEffectChangeNothing) {
    StartAds();
    h.LoadText(R"({"objects": [{"name": "Menu", "position": [0.5, 0.2, 0],
                   "children": [{"name": "Quit", "active": false}]}]})");
    ASSERT_TRUE(QManager::Create());
    SettingsStore::SetInt("select_age", 1);
    h.Step();
    const std::string before = Snapshot(h, sdks, review);

    QManager::OpenSite();
    QManager::AppTryExit();
    QManager::MoreGames();
    QManager::AppExit();
    QManager::BannerSetGravity(QManager::BannerGravity::TopLeft);
    QManager::BannerSetBackground(true);
    QManager::BannerSetBackgroundColor({1, 0, 0, 1});
    QManager::InterstitialSetPeriod(5);
    QManager::RewardShow(h.Find("Menu"), "methodCallback", "k", "v");
    QManager::ToastShow(1, "Toast test");
    QManager::PopupsShow("p", "t", "m", "ok");
    QManager::PopupsShow("p", "t", "m", "ok", "no");
    QManager::PopupsShow("p", "t", "m", "ok", "no", "later");
    h.Step();
    EXPECT_EQ(Snapshot(h, sdks, review), before);
}

// The expected cells match a sixth of the screen, rounded down: 1280 / 6 gives 213 and 720 / 6
// gives 120, while 1000 x 601 gives 166 x 100. The second size checks that both remainders are
// dropped.
struct ScreenCase {
    int width, height;
    int cellWidth, cellHeight;
};

class PluginTestPanel : public PluginFacadeTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // The renderer carries the screen size, so it is filled in and attached before the panel is
    // added and stepped.
    PluginTestPanel() {
        renderer.width = GetParam().width;
        renderer.height = GetParam().height;
        h.engine.SetRenderer(&renderer);
        h.engine.SetGui(&gui);
        panel = h.engine.CreateObject("TestPanel")->AddComponent<QPlugins::C_OnGUI>();
        h.Step();
    }
    // The engine holds plain pointers to these two members, which are destroyed before the
    // fixture's harness. Detaching them here keeps the engine from reaching them during its
    // shutdown.
    ~PluginTestPanel() override {
        h.engine.SetGui(nullptr);
        h.engine.SetRenderer(nullptr);
    }
    void Click(const std::string& label) {
        gui.click = label;
        h.Step();  // the GUI runs with every frame, drawn or not
    }

    testing_support::FakeRenderer renderer;
    FakeGui gui;
    QPlugins::C_OnGUI* panel = nullptr;
};

TEST_P(PluginTestPanel, CellsReachTheFacade) {
    const int w = GetParam().cellWidth, hgt = GetParam().cellHeight;
    EXPECT_EQ(panel->m_width, w);
    EXPECT_EQ(panel->m_height, hgt);
    EXPECT_NE(QManager::mc_this, nullptr) << "the panel creates the facade when it starts";

    h.Step();
    struct Expected {
        const char* label;
        int column, row;
    };
    // Positions are in cells, not pixels. At 1280 x 720, popups_2 in column 5, row 1 is expected
    // at x = 5 * 213 = 1065 and y = 1 * 120 = 120.
    const Expected grid[] = {{"Rate", 0, 1},     {"Site", 0, 2},         {"MoreGames", 0, 3},  {"Toast", 0, 4},
                             {"b_Show", 1, 1},   {"b_Hide", 1, 2},       {"setBg", 1, 3},      {"SetBgColor", 1, 4},
                             {"Gravity", 1, 5},  {"i_Show", 2, 1},       {"r_Show", 3, 1},     {"popups_1", 5, 0},
                             {"popups_2", 5, 1}, {"popups_3", 5, 2},     {"popups _tryA", 5, 3}};
    // The labels in the grid are distinct, so equal counts plus finding each label below also rule
    // out extra buttons.
    EXPECT_EQ(gui.buttons.size(), std::size(grid));
    for (const Expected& e : grid) {
        const FakeGui::Drawn* b = gui.Find(e.label);
        ASSERT_NE(b, nullptr) << e.label;
        EXPECT_EQ(b->x, static_cast<float>(e.column * w)) << e.label;
        EXPECT_EQ(b->y, static_cast<float>(e.row * hgt)) << e.label;
        EXPECT_EQ(b->w, static_cast<float>(w)) << e.label;
        EXPECT_EQ(b->h, static_cast<float>(hgt)) << e.label;
    }

    // Two presses show that the button toggles the flag and that the first press does not carry
    // over into the second frame.
    Click("setBg");
    EXPECT_TRUE(panel->m_isBannerBackgraund);
    Click("setBg");
    EXPECT_FALSE(panel->m_isBannerBackgraund);
    Click("Rate");
    EXPECT_EQ(review.requests.size(), 1u);
    Click("b_Show");
    EXPECT_TRUE(h.log.Contains("Calling show banner..........."));
    Click("i_Show");
    EXPECT_TRUE(h.log.Contains(">>>>>>>>>ShowInterstial..........."));
}

INSTANTIATE_TEST_SUITE_P(Screens, PluginTestPanel,
                         ::testing::Values(ScreenCase{1280, 720, 213, 120}, ScreenCase{1000, 601, 166, 100}),
                         [](const auto& tp) {
                             return std::to_string(tp.param.width) + "x" + std::to_string(tp.param.height);
                         });

TEST_F(PluginFacadeTest, RewardCallbackLogsTheOutcome) {
    engine::GameObject* o = h.engine.CreateObject("TestPanel");
    o->AddComponent<QPlugins::C_OnGUI>();
    o->SendMessage("methodCallback", {true, std::string("rewardKeyTest"), std::string("rewardValueTest")});
    EXPECT_TRUE(HasLine(h, LogLevel::Info, "REWARDED FINISH -> key=rewardKeyTest value=rewardValueTest"));
    o->SendMessage("methodCallback", {false, std::string("k"), std::string("v")});
    EXPECT_TRUE(HasLine(h, LogLevel::Info, "NOT SHOW REWARDED -> key=k value=v"));
    // Leaves out the leading bool, so the handler must report the expected argument types instead
    // of logging an outcome.
    o->SendMessage("methodCallback", {std::string("k"), std::string("v")});
    EXPECT_TRUE(h.log.ContainsPart("C_OnGUI TestPanel: methodCallback expects (bool, text, text)"));
}

TEST_F(PluginFacadeTest, SupportRoutesAnswers) {
    using QPlugins::Core::Support;
    // Constructing a router points the static client at its argument, here a local object. The
    // earlier pointer is saved and put back below, so the static does not keep the address of a
    // dead local.
    QPlugins::Common::ISupport* kept = Support::mc_client;
    testing_support::RecordingSupport client;
    Support router(client);
    EXPECT_EQ(Support::mc_client, &client);
    client.OnDialogEscape("params");
    client.OnDialogClickBut(2, "params");
    // Set beforehand so that the later check proves the quit request cleared it, not that it was
    // false all along.
    Support::m_isFinish = true;
    client.OnAppTryExit(0);
    EXPECT_TRUE(HasLine(h, LogLevel::Info, "OnDialogEscape___params"));
    EXPECT_TRUE(HasLine(h, LogLevel::Info, "OnDialogClickBut___2___params"));
    EXPECT_TRUE(HasLine(h, LogLevel::Info, "OnTryQuitApp___0"));
    EXPECT_FALSE(Support::m_isFinish);
    Support::mc_client = kept;

    QPlugins::Core::Dummy dummy("Banner");
    EXPECT_TRUE(HasLine(h, LogLevel::Info, "Dummy <> Banner Dummy"));
    // The backend is called directly with handlers attached to its events. The counter staying at
    // 0 shows that these calls write a log line without raising the events.
    int raised = 0;
    dummy.DialogEscape.Add([&raised](const std::string&) { ++raised; });
    dummy.TryQuitApp.Add([&raised](int) { ++raised; });
    dummy.OnDialogEscape("p");
    dummy.OnAppTryExit(0);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(HasLine(h, LogLevel::Info, "Dummy <> Show Popups OnDialogEscape"));
    EXPECT_TRUE(HasLine(h, LogLevel::Info, "Dummy <> OnAppTryExit"));
}

}  // namespace
