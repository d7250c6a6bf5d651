#pragma once
// The store's in-app review flow on the desktop: a request that completes after a short delay
// (it can be made to fail through <data-dir>/review.json:
//   {"requestFails": true, "error": "ErrorRequestingFlow", "delay": 0.3, "launchFails": false})
// and a small in-game dialog with stars, an OK button and a close button that stands in for
// the store's review sheet. The launch completes with success and done when the dialog closes.
// While the dialog is up it takes every press; the game behind it goes on.

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Assets.h"
#include "platform/engine/Backend.h"
#include "platform/sdk/Review.h"
#include "platform/sdk/StandInLayout.h"

namespace engine {
class Engine;
}

namespace sdk {

class StandInDispatcher;

class StandInReview : public IReviewService, public engine::IOverlay {
public:
    StandInReview(engine::Engine& engine, StandInDispatcher& dispatcher, const std::string& dataDir);
    ~StandInReview() override;

    void RequestReviewFlow(std::function<void(ReviewResult)> done) override;
    void LaunchReviewFlow(std::function<void(ReviewResult)> done) override;

    void DrawOverlay(engine::IRenderer& renderer) override;
    bool OnPointer(const engine::PointerEvent& e) override;

    // For tests and the inspector.
    bool DialogVisible() const { return static_cast<bool>(launchDone_); }
    PixelRect DialogRect() const;
    PixelRect OkButtonRect() const;
    PixelRect CloseButtonRect() const;
    bool CloseDialog();  // as a press on OK would; false when no dialog is up

    static bool ParseErrorCode(std::string_view name, ReviewErrorCode& out);

private:
    void ReadSettings(const std::string& dataDir);
    void Finish(ReviewResult result, std::function<void(ReviewResult)> done);

    engine::Engine& engine_;
    StandInDispatcher& dispatcher_;
    bool requestFails_ = false;
    bool launchFails_ = false;
    ReviewErrorCode requestError_ = ReviewErrorCode::ErrorRequestingFlow;
    double delay_ = 0.3;
    bool granted_ = false;  // a successful request not yet used by a launch
    bool gestureTaken_ = false;
    std::function<void(ReviewResult)> launchDone_;
    engine::SpriteRef card_, stars_, okButton_, close_;
};

}  // namespace sdk
