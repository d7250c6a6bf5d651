#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "platform/engine/Physics.h"
#include "platform/sdk/StandIns.h"
#include "support/Fakes.h"
#include "support/Harness.h"
#include "support/TempDir.h"

using namespace engine;
using sdk::ReviewErrorCode;
using sdk::ReviewResult;
using testing_support::Harness;

namespace {

namespace fs = std::filesystem;

struct TempDir : testing_support::TempDir {
    TempDir() : testing_support::TempDir("tidy-standin-review") {}
};

// Counts the presses that reach a scene object; the object also needs a collider for a press to
// hit.
struct PressRecorder : Component {
    int downs = 0;
    void OnPointerDown() override { ++downs; }
};

class StandInReviewTest : public ::testing::Test {
protected:
    TempDir dir;
    Harness h;
    std::unique_ptr<sdk::StandIns> sdks;

    sdk::StandInReview& review() { return sdks->review(); }
    void Make(const char* reviewJson) {
        if (reviewJson) dir.Write("review.json", reviewJson);
        sdks = sdk::StandIns::Create(h.engine, dir.path.string());
    }
    // Gives up after 100 steps with a failed expectation and a default result, so a lost callback
    // cannot hang the test.
    ReviewResult Await(std::optional<ReviewResult>& slot) {
        for (int i = 0; i < 100 && !slot; ++i) h.Step();
        EXPECT_TRUE(slot.has_value());
        return slot.value_or(ReviewResult{});
    }
    ReviewResult Request() {
        std::optional<ReviewResult> r;
        review().RequestReviewFlow([&](ReviewResult x) { r = x; });
        return Await(r);
    }
};

TEST_F(StandInReviewTest, LaunchShowsTheDialog) {
    Make(R"({"delay": 0.05})");
    ReviewResult request = Request();
    EXPECT_TRUE(request.success);
    EXPECT_EQ(request.error, ReviewErrorCode::NoError);

    std::optional<ReviewResult> launch;
    review().LaunchReviewFlow([&](ReviewResult x) { launch = x; });
    // The dialog is up as soon as the launch call returns, before any step.
    EXPECT_TRUE(review().DialogVisible());

    testing_support::FakeRenderer renderer;
    h.engine.SetRenderer(&renderer);
    h.engine.Render();
    // The card comes first in the drawing order so that the stars and the buttons appear on top of
    // it.
    EXPECT_EQ(renderer.SpriteOrder(), (std::vector<std::string>{"sprites/ads/review_card.svg", "sprites/ads/review_stars.svg",
                                                                "sprites/ads/review_ok.svg", "sprites/ads/close.svg"}));
    // The renderer is a local of this test and the engine outlives it, so the pointer must be
    // taken back.
    h.engine.SetRenderer(nullptr);

    // The dialog is modal: a press beside OK reaches neither the dialog's buttons nor the scene.
    sdk::PixelRect ok = review().OkButtonRect();
    // One button width to the left of ok.x, at the height of the button's centre: with x 300 and w
    // 100 the press lands at x 200.
    Vec2 beside{ok.x - ok.w, ok.Center().y};
    GameObject* below = h.engine.CreateObject("Below");
    // Pointer positions and ScreenToWorldPoint count y from opposite edges, hence the flip: on a
    // screen 1000 high, y 300 becomes 700. This puts the object exactly under the press, so a leak
    // would be counted.
    below->transform.localPosition = h.camera->ScreenToWorldPoint({beside.x, static_cast<float>(h.engine.ScreenHeight()) - beside.y});
    below->AddComponent<BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
    auto* presses = below->AddComponent<PressRecorder>();
    h.engine.QueuePointer({PointerEvent::Kind::Down, beside.x, beside.y});
    h.engine.QueuePointer({PointerEvent::Kind::Up, beside.x, beside.y});
    h.Step(3);
    EXPECT_TRUE(review().DialogVisible());
    EXPECT_EQ(presses->downs, 0);
    EXPECT_FALSE(launch.has_value());

    h.engine.QueuePointer({PointerEvent::Kind::Down, ok.Center().x, ok.Center().y});
    h.engine.QueuePointer({PointerEvent::Kind::Up, ok.Center().x, ok.Center().y});
    // The events are only queued above; the steps taken in here deliver them and bring the
    // callback.
    ReviewResult done = Await(launch);
    EXPECT_FALSE(review().DialogVisible());
    EXPECT_TRUE(done.success);
    EXPECT_TRUE(done.done);
    // Still zero after the dialog has closed, so the press it swallowed is not handed on late.
    EXPECT_EQ(presses->downs, 0);

    // A granted request serves one launch only.
    std::optional<ReviewResult> again;
    review().LaunchReviewFlow([&](ReviewResult x) { again = x; });
    EXPECT_EQ(Await(again).error, ReviewErrorCode::ErrorLaunchingFlow);
    EXPECT_FALSE(review().DialogVisible());
}

// The name in "error" selects the code of the failed request. The launch after it does not repeat
// that code: it fails with its own, opens no dialog and logs why.
TEST_F(StandInReviewTest, FailingRequest) {
    Make(R"({"requestFails": true, "error": "NoPlayStore", "delay": 0})");
    ReviewResult request = Request();
    EXPECT_FALSE(request.success);
    EXPECT_EQ(request.error, ReviewErrorCode::NoPlayStore);
    std::optional<ReviewResult> launch;
    review().LaunchReviewFlow([&](ReviewResult x) { launch = x; });
    EXPECT_FALSE(review().DialogVisible());
    EXPECT_EQ(Await(launch).error, ReviewErrorCode::ErrorLaunchingFlow);
    EXPECT_TRUE(h.log.ContainsPart("launched without a successful request"));
}

TEST_F(StandInReviewTest, AnUnknownErrorNameWarnsAndTheDefaultCodeStays) {
    Make(R"({"requestFails": true, "error": "Oops", "delay": 0})");
    EXPECT_TRUE(h.log.ContainsPart("review.json: \"error\" is no review error code: \"Oops\"; the default stays"));
    EXPECT_EQ(Request().error, ReviewErrorCode::ErrorRequestingFlow);
}

}  // namespace
