#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/Physics.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/sdk/StandIns.h"
#include "support/Fakes.h"
#include "support/Harness.h"
#include "support/TempDir.h"

using namespace engine;
using sdk::AdError;
using sdk::AdErrorCode;
using sdk::AdInfo;
using sdk::FullscreenFormat;
using testing_support::Harness;

namespace {

namespace fs = std::filesystem;

struct TempDir : testing_support::TempDir {
    TempDir() : testing_support::TempDir("tidy-standin-ads") {}
};

// Writes pauses into the same trace as the ad callbacks, which is what lets a test compare their
// order. The trace pointer must be set before the first pause, because it is used without a check.
struct PauseRecorder : Component {
    std::vector<std::string>* trace = nullptr;
    void OnApplicationPause(bool paused) override { trace->push_back(paused ? "pause" : "resume"); }
};

// Sits on an object with a collider placed beneath an ad, so a count above zero means a press got
// past the ad.
struct PressRecorder : Component {
    int downs = 0, ups = 0;
    void OnPointerDown() override { ++downs; }
    void OnPointerUp() override { ++ups; }
};

const std::string kUnit = "0123456789abcdef";

class StandInAdsTest : public ::testing::Test {
protected:
    TempDir dir;
    std::vector<std::string> trace;  // outlives the engine, whose components write to it
    Harness h;
    // Declared last and therefore destroyed first, while the engine it was created with still
    // exists.
    std::unique_ptr<sdk::StandIns> sdks;

    // Usable once sdks has been filled, by Make or directly; before that there is nothing to
    // dereference.
    sdk::StandInAds& ads() { return sdks->ads(); }

    void Make(const std::string& adsJson, sdk::StandInOptions options = {}) {
        if (!adsJson.empty()) dir.Write("ads.json", adsJson);
        sdks = sdk::StandIns::Create(h.engine, dir.path.string(), options);
    }
    // Frames until pred holds; by frame count, since game time stands still under a full-screen ad.
    template <class Pred>
    bool StepUntil(Pred pred, int maxFrames = 500) {
        // The condition is tested before each step, so one that already holds costs no frame.
        for (int i = 0; i < maxFrames && !pred(); ++i) h.Step();
        // Asked once more so that a condition met by the very last step still counts. It may
        // therefore run twice in the same frame and should have no side effects.
        return pred();
    }
    void Initialize() {
        ads().SetSdkKey("key");
        ads().Initialize();
        // A failed ASSERT in a helper returns from the helper alone; the failure is recorded, but
        // the calling test runs on.
        ASSERT_TRUE(StepUntil([&] { return ads().IsInitialized(); }));
    }
    void Queue(PointerEvent::Kind kind, Vec2 pixel) { h.engine.QueuePointer({kind, pixel.x, pixel.y}); }
    // Pointer pixels count down from the top while the camera counts up from the bottom, hence the
    // flip: on a screen 720 high, a pixel y of 20 becomes 700.
    Vec3 WorldAt(Vec2 pixel) const {
        return h.camera->ScreenToWorldPoint({pixel.x, static_cast<float>(h.engine.ScreenHeight()) - pixel.y});
    }
};

// ---- the pause rule of full-screen ads ----

struct FullscreenCase {
    const char* name;
    FullscreenFormat format;
};

// Maps one set of steps onto the interstitial or the app-open calls according to the row, so that
// both formats are held to the same pause rule.
class StandInFullscreenTest : public StandInAdsTest, public ::testing::WithParamInterface<FullscreenCase> {
protected:
    bool interstitial() const { return GetParam().format == FullscreenFormat::Interstitial; }
    void Load() { interstitial() ? ads().LoadInterstitial(kUnit) : ads().LoadAppOpenAd(kUnit); }
    bool Ready() { return interstitial() ? ads().IsInterstitialReady(kUnit) : ads().IsAppOpenAdReady(kUnit); }
    void Show() { interstitial() ? ads().ShowInterstitial(kUnit) : ads().ShowAppOpenAd(kUnit); }
    void Listen() {
        // These must be references: a copy would take the handlers and leave the real events
        // without any.
        auto& displayed = interstitial() ? ads().onInterstitialDisplayed : ads().onAppOpenDisplayed;
        auto& hidden = interstitial() ? ads().onInterstitialHidden : ads().onAppOpenHidden;
        auto& revenue = interstitial() ? ads().onInterstitialRevenuePaid : ads().onAppOpenRevenuePaid;
        displayed.Add([this](const std::string&, const AdInfo&) { trace.push_back("displayed"); });
        hidden.Add([this](const std::string& unit, const AdInfo& info) {
            // Records the engine's state at the moment of the callback, so a hidden event that
            // comes before the resume shows up as a different trace entry.
            trace.push_back(h.engine.Paused() ? "hidden while paused" : "hidden");
            EXPECT_EQ(unit, kUnit);
            EXPECT_EQ(info.networkName, "Net");
        });
        revenue.Add([this](const std::string&, const AdInfo& info) {
            trace.push_back("revenue");
            EXPECT_DOUBLE_EQ(info.revenue, 0.5);
        });
    }
    // Leaves the ad on screen and the opening entries in the trace. The pause listener is created
    // before the show, or it would miss the pause.
    void OpenAd() {
        Make(R"({"initDelay": 0.02, "latency": 0.05, "network": "Net", "revenue": 0.5})");
        h.engine.CreateObject("Listener")->AddComponent<PauseRecorder>()->trace = &trace;
        Listen();
        Initialize();
        Load();
        ASSERT_TRUE(StepUntil([&] { return Ready(); }));
        Show();
        // Showing uses up the loaded ad at once, before any frame has passed and before it is
        // reported as on screen.
        EXPECT_FALSE(Ready());
        ASSERT_TRUE(StepUntil([&] { return ads().FullscreenShowing() == GetParam().format; }));
    }
};

// The game must be paused before it hears that the ad is displayed, and must be running again
// before it hears that the ad is hidden, so a handler for hidden can act on a live game.
TEST_P(StandInFullscreenTest, PauseOrder) {
    OpenAd();
    EXPECT_EQ(trace, (std::vector<std::string>{"pause", "displayed", "revenue"}));
    EXPECT_TRUE(h.engine.Paused());
    EXPECT_EQ(ads().FullscreenUnit(), kUnit);

    double gameTime = Time::Now(), realTime = Time::RealtimeSinceStartup();
    // Ten frames under the ad move real time by 10 * dt and leave game time where it was. Anything
    // that must run on under an ad therefore has to use real time.
    h.Step(10);
    EXPECT_DOUBLE_EQ(Time::Now(), gameTime);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), realTime + 10 * h.dt, 1e-6);

    // Drops the opening entries so that the comparison below covers the close alone.
    trace.clear();
    // The close takes effect at once for FullscreenShowing, but the resume and the hidden callback
    // wait for the next step.
    ASSERT_TRUE(ads().CloseFullscreen());
    EXPECT_EQ(ads().FullscreenShowing(), FullscreenFormat::None);
    h.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"resume", "hidden"}));
    EXPECT_FALSE(h.engine.Paused());
    // With no ad left on screen there is nothing to close, and the call says so by its result.
    EXPECT_FALSE(ads().CloseFullscreen());
}

TEST_P(StandInFullscreenTest, AutoClose) {
    const char* key = interstitial() ? "interstitial" : "appOpen";
    // The autoClose time goes under the key of the format being tested; for an interstitial the
    // text ends with "interstitial": {"autoClose": 0.2}}.
    dir.Write("ads.json", std::string(R"({"initDelay": 0, "latency": 0, "network": "Net", "revenue": 0.5, ")") + key +
                                R"(": {"autoClose": 0.2}})");
    sdks = sdk::StandIns::Create(h.engine, dir.path.string());
    h.engine.CreateObject("Listener")->AddComponent<PauseRecorder>()->trace = &trace;
    Listen();
    Initialize();
    Load();
    ASSERT_TRUE(StepUntil([&] { return Ready(); }));
    Show();
    ASSERT_TRUE(StepUntil([&] { return ads().FullscreenShowing() != FullscreenFormat::None; }));
    // Taken after the frame that opened the ad, on the real clock, because game time is frozen
    // until the ad closes.
    double opened = Time::RealtimeSinceStartup();
    ASSERT_TRUE(StepUntil([&] { return !h.engine.Paused(); }));
    // The close comes at the first frame start 0.2 s on; the resume and hidden at the next.
    EXPECT_GE(Time::RealtimeSinceStartup() - opened, 0.2 + h.dt - 1e-6);
    // Time moves in whole frames, so the close lands between 0.2 and 0.2 + dt after opening. The
    // further frame before the resume adds one dt to both ends, and 1e-6 allows for rounding.
    EXPECT_LE(Time::RealtimeSinceStartup() - opened, 0.2 + 2 * h.dt + 1e-6);
    EXPECT_EQ(trace, (std::vector<std::string>{"pause", "displayed", "revenue", "resume", "hidden"}));
}

INSTANTIATE_TEST_SUITE_P(Formats, StandInFullscreenTest,
                         ::testing::Values(FullscreenCase{"Interstitial", FullscreenFormat::Interstitial},
                                           FullscreenCase{"AppOpen", FullscreenFormat::AppOpen}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- the close button ----

TEST_F(StandInAdsTest, CloseButtonClosesTheAd) {
    // No autoClose is set here, so it is the press that has to take the ad down.
    Make(R"({"initDelay": 0, "latency": 0})");
    Initialize();
    ads().LoadInterstitial(kUnit);
    ASSERT_TRUE(StepUntil([&] { return ads().IsInterstitialReady(kUnit); }));
    ads().ShowInterstitial(kUnit);
    ASSERT_TRUE(StepUntil([&] { return ads().FullscreenShowing() == FullscreenFormat::Interstitial; }));

    sdk::PixelRect close = ads().CloseButtonRect();
    // The factor is a little under 120 / 720 to leave room for rounding: 0.166 * 720 is 119.52.
    // Taking the smaller side means both width and height must reach it.
    EXPECT_GE(std::min(close.w, close.h), 0.166f * static_cast<float>(h.engine.ScreenHeight())) << "120 pixels at 720";
    EXPECT_GT(close.x + close.w / 2, static_cast<float>(h.engine.ScreenWidth()) * 0.75f);  // top right
    EXPECT_LT(close.y + close.h / 2, static_cast<float>(h.engine.ScreenHeight()) * 0.25f);
    // Placed exactly behind the button, so that any press the ad lets through would land on it.
    GameObject* below = h.engine.CreateObject("Below");
    below->transform.localPosition = WorldAt(close.Center());
    below->AddComponent<BoxCollider>()->size = {0.3f, 0.3f, 0.3f};
    auto* presses = below->AddComponent<PressRecorder>();

    testing_support::FakeRenderer renderer;
    // The engine is given a pointer to a local object, so the renderer has to be taken away again
    // before the test ends; the engine outlives it.
    h.engine.SetRenderer(&renderer);
    h.engine.Render();
    bool drawn = false;
    // Both the picture and its first corner must match, which ties what the player sees to the
    // rectangle that takes the press.
    for (auto& c : renderer.Of(testing_support::FakeRenderer::Call::Kind::Sprite))
        drawn |= c.sprite == "sprites/ads/close.svg" && c.quad.p[0] == Vec2{close.x, close.y};
    EXPECT_TRUE(drawn) << "the close picture is drawn where the press is taken";

    // A press on the ad beside the button closes nothing.
    Queue(PointerEvent::Kind::Down, {close.x - close.w, close.y + close.h / 2});
    // This point is one button width to the left of the button's edge and at its middle height, so
    // it is on the ad but clear of the button.
    Queue(PointerEvent::Kind::Up, {close.x - close.w, close.y + close.h / 2});
    h.Step(2);
    EXPECT_EQ(ads().FullscreenShowing(), FullscreenFormat::Interstitial);

    // The press alone closes the ad, without waiting for the release.
    Queue(PointerEvent::Kind::Down, close.Center());
    h.Step();
    EXPECT_EQ(ads().FullscreenShowing(), FullscreenFormat::None);
    // The release arrives when the ad is already gone. It still belongs to the press the ad took,
    // so the object below must see neither half of it.
    Queue(PointerEvent::Kind::Up, close.Center());
    h.Step(3);
    EXPECT_FALSE(h.engine.Paused());
    EXPECT_EQ(presses->downs, 0);
    EXPECT_EQ(presses->ups, 0);

    // With the ad gone the same press reaches the object: it was under the button all along.
    Queue(PointerEvent::Kind::Down, close.Center());
    // Proves the zero counts above meant something: a misplaced object would have passed them too.
    h.Step();
    EXPECT_EQ(presses->downs, 1);
    h.engine.SetRenderer(nullptr);
}

// The frame that shows a full-screen ad does not make its pictures: from its load on they are
// asked for at the size they are drawn.
TEST_F(StandInAdsTest, AFullscreenAdHasItsPicturesMadeBeforeItShows) {
    // The latency leaves frames in which the ad is still loading, so the requests for its pictures
    // can be seen before it is ready.
    Make(R"({"initDelay": 0, "latency": 0.5})");
    Initialize();
    testing_support::FakeRenderer renderer;
    h.engine.SetRenderer(&renderer);
    h.engine.Render();
    EXPECT_TRUE(renderer.prepared.empty()) << "nothing loading, nothing asked for";
    ads().LoadAppOpenAd(kUnit);
    h.engine.Render();
    // A request counts if the path matches and both sides are within 0.01 pixel, since a picture
    // made at another size would have to be made again.
    auto asked = [&](const std::string& sprite, sdk::PixelRect rect) {
        return std::any_of(renderer.prepared.begin(), renderer.prepared.end(), [&](const SpriteWant& w) {
            return w.path == sprite && std::fabs(w.onScreen.x - rect.w) < 0.01f && std::fabs(w.onScreen.y - rect.h) < 0.01f;
        });
    };
    // Rebuilds the rectangle from the quad's corners: p[0] to p[1] is the width and p[0] to p[3]
    // the height. A picture that was not drawn gives an empty rectangle, which the width check
    // further down catches.
    auto drawnAt = [&](const std::string& sprite) {
        for (auto& c : renderer.Of(testing_support::FakeRenderer::Call::Kind::Sprite))
            if (c.sprite == sprite) return sdk::PixelRect{c.quad.p[0].x, c.quad.p[0].y, c.quad.p[1].x - c.quad.p[0].x, c.quad.p[3].y - c.quad.p[0].y};
        return sdk::PixelRect{};
    };
    EXPECT_FALSE(renderer.prepared.empty()) << "asked for while it loads";
    ASSERT_TRUE(StepUntil([&] { return ads().IsAppOpenAdReady(kUnit); }));
    // Forgets the requests made during loading, so that just the frame right before the show
    // counts. The ad must go on asking while it waits ready.
    renderer.prepared.clear();
    h.engine.Render();
    ads().ShowAppOpenAd(kUnit);
    ASSERT_TRUE(StepUntil([&] { return ads().FullscreenShowing() == FullscreenFormat::AppOpen; }));
    h.engine.Render();
    for (const char* sprite : {"sprites/ads/app_open.svg", "sprites/ads/close.svg"}) {
        SCOPED_TRACE(sprite);
        sdk::PixelRect at = drawnAt(sprite);
        EXPECT_GT(at.w, 0);
        EXPECT_TRUE(asked(sprite, at)) << "the frame before it showed asked for it at " << at.w << "x" << at.h;
    }
    // The interstitial picture is not drawn here and has no size of its own, so the check borrows
    // that of the app-open picture.
    EXPECT_FALSE(asked("sprites/ads/interstitial.svg", drawnAt("sprites/ads/app_open.svg"))) << "no interstitial loads";
    h.engine.SetRenderer(nullptr);
}

// ---- showing what cannot be shown ----

struct ShowFailureCase {
    const char* name;
    const char* adsJson;
    bool loadFirst;
    // The second show follows in the same frame, before the first has been reported as displayed.
    bool showTwice;
    AdErrorCode expected;
};

class StandInShowFailureTest : public StandInAdsTest, public ::testing::WithParamInterface<ShowFailureCase> {};

// One show too many must yield exactly one failure and must not disturb an ad that is already
// going up: in the AlreadyShowing row the first ad is still displayed and still pauses the game.
TEST_P(StandInShowFailureTest, ReportsTheReason) {
    const ShowFailureCase& c = GetParam();
    Make(c.adsJson);
    std::vector<AdErrorCode> failures;
    ads().onInterstitialDisplayFailed.Add(
        [&](const std::string&, const AdError& e, const AdInfo&) { failures.push_back(e.code); });
    int displayed = 0;
    ads().onInterstitialDisplayed.Add([&](const std::string&, const AdInfo&) { ++displayed; });
    Initialize();
    if (c.loadFirst) {
        ads().LoadInterstitial(kUnit);
        ASSERT_TRUE(StepUntil([&] { return ads().IsInterstitialReady(kUnit); }));
    }
    ads().ShowInterstitial(kUnit);
    if (c.showTwice) ads().ShowInterstitial(kUnit);
    // Gives the callbacks time to arrive, and lets a second, unwanted one show up before the
    // counts are compared.
    h.Step(3);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], c.expected);
    EXPECT_EQ(displayed, c.showTwice ? 1 : 0);
    EXPECT_EQ(h.engine.Paused(), c.showTwice);
    // Holds in each row for its own reason: the ad was not loaded, was spent on a display that
    // failed, or is on screen now.
    EXPECT_FALSE(ads().IsInterstitialReady(kUnit));
}

// Only AlreadyShowing ends with an ad on screen. DisplayFails loads normally and fails at the
// show, which separates it from NotLoaded, where no load was asked for.
INSTANTIATE_TEST_SUITE_P(
    Cases, StandInShowFailureTest,
    ::testing::Values(ShowFailureCase{"NotLoaded", R"({"initDelay": 0})", false, false, AdErrorCode::FullscreenAdNotReady},
                      ShowFailureCase{"DisplayFails", R"({"initDelay": 0, "latency": 0, "interstitial": {"displayFail": true}})",
                                      true, false, AdErrorCode::AdDisplayFailed},
                      ShowFailureCase{"AlreadyShowing", R"({"initDelay": 0, "latency": 0})", true, true,
                                      AdErrorCode::FullscreenAdAlreadyShowing}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- loads: latency, failures, fill ----

struct LoadCase {
    const char* name;
    const char* adsJson;
    bool offline;
    std::vector<std::string> expected;  // each load's outcome: "loaded" or the error code's name
};

class StandInLoadTest : public StandInAdsTest, public ::testing::WithParamInterface<LoadCase> {};

// Loads run one after another, each waiting for its answer, so that settings which count loads
// meet them in a known order.
TEST_P(StandInLoadTest, AnswersAsConfigured) {
    const LoadCase& c = GetParam();
    Make(c.adsJson, {.offline = c.offline});
    std::vector<std::string> outcomes;
    // Set by either handler, so the timing check applies to failures as much as to successful
    // loads.
    double answeredAt = -1;
    ads().onInterstitialLoaded.Add([&](const std::string& unit, const AdInfo& info) {
        EXPECT_EQ(unit, kUnit);
        EXPECT_EQ(info.format, "INTER");
        outcomes.push_back("loaded");
        answeredAt = Time::RealtimeSinceStartup();
    });
    ads().onInterstitialLoadFailed.Add([&](const std::string& unit, const AdError& e) {
        EXPECT_EQ(unit, kUnit);
        outcomes.push_back(std::string(sdk::ErrorCodeName(e.code)));
        answeredAt = Time::RealtimeSinceStartup();
    });
    Initialize();
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        double loadedAt = Time::RealtimeSinceStartup();
        ads().LoadInterstitial(kUnit);
        ads().LoadInterstitial(kUnit);  // a load in flight is not started twice
        // Outcome number i exists once the list is longer than i: the first load, i = 0, waits for
        // a size of 1.
        ASSERT_TRUE(StepUntil([&] { return outcomes.size() > i; }));
        // Each row sets a latency of 0.2, at the top level or under "interstitial". The answer
        // comes at the first frame at or after that, hence up to one dt late.
        EXPECT_GE(answeredAt - loadedAt, 0.2 - 1e-6);
        EXPECT_LE(answeredAt - loadedAt, 0.2 + h.dt + 1e-6);
    }
    // Frames with no new load, so that a stray extra answer would lengthen the list and fail the
    // comparison.
    h.Step(20);
    EXPECT_EQ(outcomes, c.expected);
    EXPECT_EQ(ads().IsInterstitialReady(kUnit), c.expected.back() == "loaded");
}

// An "error" without "failures" fails every load, while "failures": 2 fails the first two and lets
// the third succeed. A fill of 0 answers NoFill, and offline answers NoNetwork with no error
// configured.
INSTANTIATE_TEST_SUITE_P(
    Cases, StandInLoadTest,
    ::testing::Values(
        LoadCase{"EveryLoadFails", R"({"initDelay": 0, "interstitial": {"latency": 0.2, "error": "NetworkTimeout"}})", false,
                 {"NetworkTimeout", "NetworkTimeout", "NetworkTimeout"}},
        LoadCase{"FirstTwoFail", R"({"initDelay": 0, "interstitial": {"latency": 0.2, "error": "NoNetwork", "failures": 2}})",
                 false, {"NoNetwork", "NoNetwork", "loaded"}},
        LoadCase{"FillZero", R"({"initDelay": 0, "latency": 0.2, "fill": 0})", false, {"NoFill", "NoFill"}},
        LoadCase{"FillOne", R"({"initDelay": 0, "interstitial": {"latency": 0.2, "fill": 1}})", false, {"loaded", "loaded"}},
        LoadCase{"Offline", R"({"initDelay": 0, "latency": 0.2})", true, {"NoNetwork"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(StandInAdsTest, APartialFillRepeatsWithTheSameSeed) {
    dir.Write("ads.json", R"({"initDelay": 0, "latency": 0, "fill": 0.5})");
    auto run = [&] {
        Random::Seed(7);
        sdks = sdk::StandIns::Create(h.engine, dir.path.string());
        std::string fills;
        ads().onInterstitialLoaded.Add([&](const std::string&, const AdInfo&) { fills += '1'; });
        ads().onInterstitialLoadFailed.Add([&](const std::string&, const AdError&) { fills += '0'; });
        Initialize();
        // Counts from 1 so that i is the length fills must have after this load: one character is
        // added per answer.
        for (std::size_t i = 1; i <= 24; ++i) {
            ads().LoadInterstitial(kUnit);
            EXPECT_TRUE(StepUntil([&] { return fills.size() == i; }));
        }
        sdks.reset();
        return fills;
    };
    std::string first = run(), second = run();
    EXPECT_EQ(first, second);
    // Both outcomes must occur; otherwise two runs that ignored the fill rate would be equal as
    // well.
    EXPECT_NE(first.find('0'), std::string::npos);
    EXPECT_NE(first.find('1'), std::string::npos);
}

// Such a load is answered with a failure by the next step instead of being kept until the SDK is
// initialised. Initialize is deliberately left out here.
TEST_F(StandInAdsTest, ALoadBeforeInitialisingFailsWithAWarning) {
    Make(R"({"latency": 0})");
    std::vector<AdErrorCode> failures;
    ads().onInterstitialLoadFailed.Add([&](const std::string&, const AdError& e) { failures.push_back(e.code); });
    ads().LoadInterstitial(kUnit);
    h.Step();
    EXPECT_EQ(failures, std::vector<AdErrorCode>{AdErrorCode::AdLoadFailed});
    EXPECT_TRUE(h.log.ContainsPart("INTER unit \"" + kUnit + "\" was loaded before the SDK was initialised"));
}

TEST_F(StandInAdsTest, BadSettingsWarnNamingFileAndKeyAndKeepTheDefaults) {
    // Four mistakes in one file, each with its own warning, so reading has to go on past the
    // first. Nested keys are named with a dot, as in "interstitial.fill".
    Make(R"({"latncy": 1, "interstitial": {"fill": 2, "error": "Nope"}, "banner": 3})");
    std::string file = (dir.path / "ads.json").string();
    EXPECT_TRUE(h.log.ContainsPart(file + ": unknown key \"latncy\""));
    EXPECT_TRUE(h.log.ContainsPart(file + ": \"interstitial.fill\" must be a number from 0 to 1, not 2"));
    EXPECT_TRUE(h.log.ContainsPart(file + ": \"interstitial.error\" is no ad error code: \"Nope\""));
    EXPECT_TRUE(h.log.ContainsPart(file + ": \"banner\" must be an object"));
    EXPECT_EQ(ads().Settings().interstitial.fill, 1);
    // The unknown error name must not switch failing loads on, although the key was present.
    EXPECT_FALSE(ads().Settings().interstitial.failLoads);

    dir.Write("ads.json", "{ not json");
    // Cleared so that the warning checked next can come from the second reading alone.
    h.log.Clear();
    sdks = sdk::StandIns::Create(h.engine, dir.path.string());
    EXPECT_TRUE(h.log.ContainsPart(file + ": is not valid JSON"));
}

// ---- banner and MREC ----

TEST_F(StandInAdsTest, BannerShowsOnceLoaded) {
    // The latency leaves a gap between the show and the load's answer, in which the banner must
    // stay invisible.
    Make(R"({"initDelay": 0, "latency": 0.1})");
    int revenue = 0, clicks = 0;
    ads().onBannerRevenuePaid.Add([&](const std::string&, const AdInfo& info) {
        EXPECT_EQ(info.format, "BANNER");
        ++revenue;
    });
    ads().onBannerClicked.Add([&](const std::string&, const AdInfo&) { ++clicks; });
    Initialize();
    ads().CreateBanner(kUnit, sdk::AdPosition::BottomCenter);
    ads().SetBannerBackgroundColor(kUnit, Color::Black());
    ads().ShowBanner(kUnit);
    EXPECT_FALSE(ads().BannerVisible(kUnit));  // shown, but not loaded yet
    ASSERT_TRUE(StepUntil([&] { return ads().BannerVisible(kUnit); }));
    h.Step();

    float w = static_cast<float>(h.engine.ScreenWidth()), hgt = static_cast<float>(h.engine.ScreenHeight());
    // Two rectangles matter here: the strip spans the whole width at the bottom edge and carries
    // the background colour, and the narrower creative is centred in it.
    sdk::PixelRect strip = ads().BannerStripRect(kUnit), creative = ads().BannerRect(kUnit);
    EXPECT_EQ(strip.x, 0);
    EXPECT_EQ(strip.w, w);
    EXPECT_FLOAT_EQ(strip.y + strip.h, hgt);
    EXPECT_NEAR(creative.Center().x, w / 2, 0.5f);
    EXPECT_LT(creative.w, w);

    testing_support::FakeRenderer renderer;
    h.engine.SetRenderer(&renderer);
    h.engine.Render();
    auto quads = renderer.Of(testing_support::FakeRenderer::Call::Kind::Quad);
    ASSERT_FALSE(quads.empty());
    // The background has to be the first quad, so that it lies beneath whatever is drawn after it.
    EXPECT_EQ(quads[0].color, Color::Black());
    EXPECT_EQ(quads[0].quad.p[1], (Vec2{w, strip.y}));
    EXPECT_EQ(renderer.SpriteOrder(), std::vector<std::string>{"sprites/ads/banner.svg"});
    bool badge = false;
    for (auto& t : renderer.Of(testing_support::FakeRenderer::Call::Kind::Text)) badge |= t.text == "AD";
    EXPECT_TRUE(badge);

    // The banner takes presses on itself, the strip included; only the creative counts as a click.
    GameObject* below = h.engine.CreateObject("Below");
    // Ten pixels in from the left edge lies on the strip but outside the centred creative.
    below->transform.localPosition = WorldAt({strip.x + 10, strip.Center().y});
    below->AddComponent<BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
    auto* presses = below->AddComponent<PressRecorder>();
    Queue(PointerEvent::Kind::Down, {strip.x + 10, strip.Center().y});
    Queue(PointerEvent::Kind::Up, {strip.x + 10, strip.Center().y});
    Queue(PointerEvent::Kind::Down, creative.Center());
    Queue(PointerEvent::Kind::Up, creative.Center());
    // Both presses are handled here: the one on the strip is swallowed without a click, the one on
    // the creative gives the single click.
    h.Step(3);
    EXPECT_EQ(presses->downs, 0);
    EXPECT_EQ(clicks, 1);

    ads().HideBanner(kUnit);
    EXPECT_FALSE(ads().BannerVisible(kUnit));
    h.engine.Render();
    EXPECT_TRUE(renderer.calls.empty());
    ads().ShowBanner(kUnit);
    // The second show finds the banner already visible and must not pay again; the total is 1 for
    // the load plus 1 for the return after hiding.
    ads().ShowBanner(kUnit);
    h.Step();
    EXPECT_EQ(revenue, 2) << "one impression on load, one on showing again after hiding";
    h.engine.SetRenderer(nullptr);
}

TEST_F(StandInAdsTest, TheMRecSitsAtTheMiddleOfTheLeftEdge) {
    Make(R"({"initDelay": 0, "latency": 0})");
    Initialize();
    ads().CreateMRec(kUnit, sdk::AdPosition::CenterLeft);
    ads().ShowMRec(kUnit);
    ASSERT_TRUE(StepUntil([&] { return ads().MRecVisible(kUnit); }));
    sdk::PixelRect r = ads().MRecRect(kUnit);
    EXPECT_EQ(r.x, 0);
    EXPECT_NEAR(r.Center().y, static_cast<float>(h.engine.ScreenHeight()) / 2.0f, 0.5f);
    // The shape is checked as a ratio, 300 / 250 = 1.2, because the size in pixels depends on the
    // screen.
    EXPECT_NEAR(r.w / r.h, 300.0f / 250.0f, 1e-4);
    ads().HideMRec(kUnit);
    EXPECT_FALSE(ads().MRecVisible(kUnit));
    // Showing a unit that was not created is tolerated: it logs a warning naming the unit, and the
    // game goes on.
    ads().ShowMRec("never-created");
    EXPECT_TRUE(h.log.ContainsPart("ShowMRec for the MREC unit \"never-created\", which was never created"));
}

}  // namespace
