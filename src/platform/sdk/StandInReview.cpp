/*
 * Plays a store review in two steps: a request that may grant a launch once its delay is over, and
 * a launch that shows a dialog over the scene. The stored launch callback doubles as the dialog's
 * visible state, so setting it opens the dialog and taking it out closes it. Presses arrive
 * through the engine's overlay hook, and results leave through the dispatcher, not from inside the
 * call that caused them. Settings are read once, at construction.
 */
#include "platform/sdk/StandInReview.h"

#include <array>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/sdk/StandInConfig.h"
#include "platform/sdk/StandInDispatcher.h"

namespace sdk {

namespace {
// The index is cast to ReviewErrorCode, so the order must match the values of that enum.
constexpr std::array<std::string_view, 6> kErrorNames = {"NoError", "NoPlayStore", "PlayStoreNotFound",
                                                         "ErrorRequestingFlow", "ErrorLaunchingFlow", "Unknown"};
constexpr float kCardAspect = 800.0f / 500.0f;
constexpr engine::Color kDim{0.1f, 0.06f, 0.03f, 0.55f};
constexpr engine::Color kInk{0.29f, 0.17f, 0.10f, 1};

// An empty sprite reference becomes a plain quad, so the dialog can be seen and pressed without
// its pictures.
void DrawSpriteOr(engine::IRenderer& r, const engine::SpriteRef& sprite, const PixelRect& rect, engine::Color fallback) {
    if (sprite) r.DrawSprite(*sprite, ToQuad(rect), engine::Color::White());
    else r.DrawQuad(ToQuad(rect), fallback);
}
}  // namespace

StandInReview::StandInReview(engine::Engine& engine, StandInDispatcher& dispatcher, const std::string& dataDir)
    : engine_(engine), dispatcher_(dispatcher) {
    ReadSettings(dataDir);
    engine::Assets& assets = engine_.assets();
    card_ = assets.LoadSprite("sprites/ads/review_card.svg");
    stars_ = assets.LoadSprite("sprites/ads/review_stars.svg");
    okButton_ = assets.LoadSprite("sprites/ads/review_ok.svg");
    close_ = assets.LoadSprite("sprites/ads/close.svg");
    // The engine gets a bare pointer that the destructor takes back, so the engine must outlive
    // this object.
    engine_.AddOverlay(this);
}

StandInReview::~StandInReview() { engine_.RemoveOverlay(this); }

void StandInReview::ReadSettings(const std::string& dataDir) {
    StandInConfig c = StandInConfig::Load(dataDir, "review.json");
    c.WarnUnknownKeys({"requestFails", "launchFails", "error", "delay"});
    requestFails_ = c.Bool("requestFails", requestFails_);
    launchFails_ = c.Bool("launchFails", launchFails_);
    delay_ = c.Number("delay", delay_, 0, 3600);
    std::string error = c.String("error", "ErrorRequestingFlow");
    // NoError is a known name but makes no sense for a failed request. Parsing has already stored
    // it by then, hence the reset below.
    if (!ParseErrorCode(error, requestError_) || requestError_ == ReviewErrorCode::NoError) {
        c.WarnBadValue("error", "is no review error code: \"" + error + "\"");
        requestError_ = ReviewErrorCode::ErrorRequestingFlow;
    }
}

bool StandInReview::ParseErrorCode(std::string_view name, ReviewErrorCode& out) {
    for (std::size_t i = 0; i < kErrorNames.size(); ++i) {
        if (kErrorNames[i] == name) {
            out = static_cast<ReviewErrorCode>(i);
            return true;
        }
    }
    return false;
}

void StandInReview::Finish(ReviewResult result, std::function<void(ReviewResult)> done) {
    if (done) dispatcher_.Post(0, [done = std::move(done), result] { done(result); });
}

void StandInReview::RequestReviewFlow(std::function<void(ReviewResult)> done) {
    ReviewResult result{!requestFails_, true, requestFails_ ? requestError_ : ReviewErrorCode::NoError};
    dispatcher_.Post(delay_, [this, done = std::move(done), result] {
        // Set when the delay ends, so a launch made before the answer is refused. A later request
        // that fails also withdraws a grant not yet used.
        granted_ = result.success;
        if (done) done(result);
    });
}

void StandInReview::LaunchReviewFlow(std::function<void(ReviewResult)> done) {
    // A refusal returns before the grant is cleared, so a launch turned down by the setting or an
    // open dialog does not use it up.
    if (!granted_ || launchFails_ || DialogVisible()) {
        if (!granted_) engine::Log::Warning("review: the review flow was launched without a successful request");
        Finish({false, true, ReviewErrorCode::ErrorLaunchingFlow}, std::move(done));
        return;
    }
    granted_ = false;  // a granted request serves one launch, as the store's does
    // DialogVisible tests this callback, so a caller without one gets a function that does
    // nothing; an empty one would leave the dialog hidden.
    launchDone_ = done ? std::move(done) : [](ReviewResult) {};
}

bool StandInReview::CloseDialog() {
    if (!DialogVisible()) return false;
    // The exchange empties the callback, which hides the dialog and keeps a second close from
    // reporting again.
    Finish({true, true, ReviewErrorCode::NoError}, std::exchange(launchDone_, nullptr));
    return true;
}

PixelRect StandInReview::DialogRect() const {
    float w = static_cast<float>(engine_.ScreenWidth()), h = static_cast<float>(engine_.ScreenHeight());
    // On a 1280 by 720 screen the area is 640 by 432 at (320, 144); the card's aspect of 1.6 makes
    // the dialog 640 by 400 at (320, 160).
    return FitInside({w * 0.25f, h * 0.2f, w * 0.5f, h * 0.6f}, kCardAspect);
}

PixelRect StandInReview::OkButtonRect() const {
    PixelRect d = DialogRect();
    // Drawing and hit testing share this rectangle, so the two cannot drift apart. For the 640 by
    // 400 dialog it is 192 by 72 at (544, 440).
    return {d.x + d.w * 0.35f, d.y + d.h * 0.70f, d.w * 0.30f, d.h * 0.18f};
}

PixelRect StandInReview::CloseButtonRect() const { return CloseButtonFor(DialogRect()); }

void StandInReview::DrawOverlay(engine::IRenderer& r) {
    if (!DialogVisible()) return;
    // Pieces are drawn back to front: the dimming first, then the card, then what lies on it.
    r.DrawQuad(ToQuad({0, 0, static_cast<float>(r.Width()), static_cast<float>(r.Height())}), kDim);
    PixelRect d = DialogRect();
    DrawSpriteOr(r, card_, d, engine::Color::White());
    r.DrawText("Enjoying Tidy House?", d.h * 0.10f, {d.x + d.w * 0.5f, d.y + d.h * 0.20f}, kInk, engine::TextAlign::Center);
    DrawSpriteOr(r, stars_, {d.x + d.w * 0.15f, d.y + d.h * 0.33f, d.w * 0.70f, d.w * 0.14f}, {1, 0.82f, 0.25f, 1});
    PixelRect ok = OkButtonRect();
    DrawSpriteOr(r, okButton_, ok, {0.49f, 0.79f, 0.42f, 1});
    r.DrawText("OK", ok.h * 0.5f, ok.Center(), engine::Color::White(), engine::TextAlign::Center);
    DrawSpriteOr(r, close_, CloseButtonRect(), kInk);
    r.DrawText("Store review (stand-in)", d.h * 0.055f, {d.x + d.w * 0.5f, d.y + d.h * 0.93f}, kInk, engine::TextAlign::Center);
}

bool StandInReview::OnPointer(const engine::PointerEvent& e) {
    using Kind = engine::PointerEvent::Kind;
    // Moves and releases follow the press that began them. The release after a press on OK is
    // still taken here though the dialog has already closed, so the game never sees half a
    // gesture.
    if (e.kind != Kind::Down) {
        bool taken = gestureTaken_;
        if (e.kind == Kind::Up) gestureTaken_ = false;
        return taken;
    }
    if (!DialogVisible()) return false;
    gestureTaken_ = true;  // the dialog is modal: a press anywhere is its own
    if (OkButtonRect().Contains(e.x, e.y) || CloseButtonRect().Contains(e.x, e.y)) CloseDialog();
    return true;
}

}  // namespace sdk
