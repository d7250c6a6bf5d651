/*
 * Builds the game scene on a Harness and drives it for level tests. The constructor resets the
 * services, attaches a sound backend, loads the scene, swaps in the game's own camera and looks up
 * the game manager. Enter and Leave go through that manager and step frames until its load
 * sequence stops running; the pointer helpers send input and then run a frame so that the engine
 * takes it. Problems are recorded as gtest failures and the code carries on, so a test has to
 * check Loaded() before it calls Switching, Enter, Leave or WayHome, which use gm_ directly.
 */
#include "support/LevelRig.h"

#include <algorithm>
#include <random>
#include <vector>

#include "app/AutoplayFinger.h"
#include "app/AutoplayStrategy.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/sdk/StandInLayout.h"
#include "platform/sdl/SilentAudio.h"
#include "shell/C_BorderAuto.h"
#include "shell/C_GameMananger.h"
#include "shell/C_ReturnButton.h"
#include "support/GameAssets.h"

namespace testing_support {

using engine::Vec3;

namespace {

constexpr double kSwitchSeconds = 20;  // far longer than a level switch takes

}  // namespace

// The start is read once, before the press, so the path stays a straight line even when the mover
// follows the finger. From x = 0 to x = 10 the finger stops at 3, 7 and 10, with a frame after
// each.
void Drop(Harness& h, const engine::Component& mover, Vec3 to, const std::function<void()>& whileHeld) {
    Vec3 from = mover.transform().Position();
    h.Press(from);
    h.Step();
    for (float t : {0.3f, 0.7f, 1.0f}) {
        h.MoveTo(from + (to - from) * t);
        h.Step();
    }
    // The finger's last move has already had its frame, so the callback sees the mover held at the
    // target. Calling an empty std::function would throw, hence the test.
    if (whileHeld) whileHeld();
    h.Release();
    h.Step();
}

void Carry(Harness& h, const engine::Component& mover, Vec3 to) {
    Drop(h, mover, to);
    h.StepSeconds(1.2);
}

LevelRig::LevelRig(LevelSetup setup) {
    ResetServicesForTests();
    if (setup.seed) engine::Random::Seed(*setup.seed);
    audio_.lengths = std::move(setup.clipLengths);
    engine::EngineConfig config = Harness::DefaultConfig();
    config.extraAssetRoots.push_back(GeneratedAssets().string());
    // Both sizes have to be positive; with only one given the default screen stays.
    if (setup.screenWidth > 0 && setup.screenHeight > 0) {
        config.screenWidth = setup.screenWidth;
        config.screenHeight = setup.screenHeight;
    }
    h_ = std::make_unique<Harness>(config);
    h_->dt = setup.dt;
    // The backend is attached before the scene loads, so sounds from its first frame reach it.
    // With decoded sound audio_ is not attached, and Plays() then has nothing to count.
    if (setup.decodedAudio) {
        decoded_ = std::make_unique<sdlback::SilentAudio>();
        h_->engine.SetAudio(decoded_.get());
    } else {
        h_->engine.SetAudio(&audio_);
    }
    // Leaves gm_ null, which Loaded() reports as false.
    if (!h_->LoadFile("scenes/game.json").ok) return;
    // Whatever the screen, the game's own camera, as in the game.
    UseTheGameCamera();
    h_->Step();  // the scene's start
    engine::GameObject* manager = Find("GameManager");
    gm_ = manager ? manager->GetComponent<C_GameMananger>() : nullptr;
    if (!gm_) ADD_FAILURE() << "GameManager has no C_GameMananger";
}

// The harness's camera sees as much as the game's on a 16:9 screen without the banner only; on
// other shapes, and with the banner, the game's own keeps the wide scenes' full width in view.
void LevelRig::UseTheGameCamera() {
    for (engine::GameObject* root : h_->engine.Roots()) {
        if (root->name != "Main Camera" || root == &h_->camera->gameObject()) continue;
        if (auto* own = root->GetComponent<engine::Camera>()) {
            // Done while h_->camera still points at the harness's own camera, because the next
            // line drops that pointer.
            h_->camera->gameObject().SetActive(false);
            h_->camera = own;
            return;
        }
    }
    ADD_FAILURE() << "the game scene has no camera of its own";
}

LevelRig::~LevelRig() {
    // Resetting here, not in the members' own destruction, also ends the engine before the log
    // setting below changes.
    h_.reset();  // before the sound backends
    engine::Log::SetStderr(true);
}

// The failure does not stop the test, so callers still have to handle the null result.
engine::GameObject* LevelRig::Find(const std::string& path) const {
    engine::GameObject* o = h_->Find(path);
    if (!o) ADD_FAILURE() << "the game scene has no " << path;
    return o;
}

void LevelRig::ShowOn(const ScreenShape& shape) {
    // The fake ads and the safe area set by LayOutAs use the same height formula, so both agree on
    // the banner's strip.
    sdks_.ads.bannerHeight = shape.banner ? sdk::BannerHeightFor(static_cast<float>(shape.height)) : 0.0f;
    LayOutAs(engine(), shape);
    if (!shape.banner) engine().SetSafeArea({});
}

// Queues raw pixels instead of using h_->Press, which takes world points, so the place tapped does
// not depend on the camera.
void LevelRig::TapPixel(engine::Vec2 pixel) {
    engine().QueuePointer({engine::PointerEvent::Kind::Down, pixel.x, pixel.y});
    Step();
    engine().QueuePointer({engine::PointerEvent::Kind::Up, pixel.x, pixel.y});
    Step();
}

// Finds the button's resting place without playing the slide: its present bounds are shifted in x
// by the distance still to go, while y and size stay. With an unscaled edge at x = -10 and a curve
// ending at 2, the button ends at -8; if it now stands at -12, the shift is 4. Although const,
// this calls StartGame on the scene's edge anchor.
engine::Rect LevelRig::WayHome() const {
    const C_ReturnButton* button = gm_->c_returnButton;
    // The slide-in places the edge anchor first; from then on it follows the view.
    if (const engine::GameObject* parent = button->gameObject().Parent())
        if (auto* edge = parent->GetComponent<C_BorderAuto>()) edge->StartGame();
    const auto* box = button->gameObject().GetComponent<engine::BoxCollider>();
    engine::Rect r = WorldBounds(*box);
    // Where the slide ends, on the edge anchor as it is placed now.
    const engine::Transform* edge = button->transform().Parent();
    // The curve gives x in the parent's space, so it goes through the parent's transform. Without
    // a parent the shift is 0.
    float slidIn = edge ? edge->TransformPoint({button->ac_moved.Evaluate(1), 0, 0}).x : button->transform().Position().x;
    r.x += slidIn - button->transform().Position().x;
    return r;
}

void LevelRig::ExpectClearOfTheWayHome(const std::function<std::vector<Shown>()>& places) {
    int width = engine().ScreenWidth(), height = engine().ScreenHeight();
    engine::ScreenInsets safe = engine().SafeArea();
    for (const ScreenShape& shape : SupportedScreens()) {
        LayOutAs(engine(), shape);
        // Asked after the layout, since the edge anchor has to be placed for this shape first.
        // EXPECT lets the loop go on after an overlap, so the old layout is put back below.
        engine::Rect home = WayHome();
        for (const Shown& p : places())
            EXPECT_FALSE(home.Overlaps(p.bounds)) << p.what << " (" << Describe(p.bounds) << ") lies under the return button ("
                                                  << Describe(home) << ") at " << shape.Label();
    }
    engine().SetScreenSize(width, height);
    engine().SetSafeArea(safe);
}

// The sequence is found by its name; if the manager's sequence were renamed, the waits in Enter
// and Leave would end too early.
bool LevelRig::Switching() const { return gm_->IsRunning("IELoadLevel"); }

bool LevelRig::Enter(E_Level level) {
    C_GameMananger::f_ChoiseLevel(level);
    if (!StepUntil([&] { return !Switching(); }, kSwitchSeconds)) {
        ADD_FAILURE() << "the switch to " << app::LevelName(level) << " never ended";
        return false;
    }
    // A switch can end on another level, so its end alone is not enough.
    if (gm_->e_level != level) {
        ADD_FAILURE() << "the switch to " << app::LevelName(level) << " ended in " << app::LevelName(gm_->e_level);
        return false;
    }
    return true;
}

bool LevelRig::Leave() {
    gm_->Return();
    if (StepUntil([&] { return !Switching(); }, kSwitchSeconds)) return true;
    ADD_FAILURE() << "the return to the house never ended";
    return false;
}

void LevelRig::Press(Vec3 at) {
    h_->Press(at);
    Step();
}

void LevelRig::MoveTo(Vec3 at) {
    h_->MoveTo(at);
    Step();
}

// Counts from 1, so `from` itself is not sent and the last move lands on `to`: from 0 to 8 in 8
// frames gives 1, 2 up to 8. It neither presses nor releases.
void LevelRig::DragTo(Vec3 from, Vec3 to, int frames) {
    for (int i = 1; i <= frames; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
}

void LevelRig::Release() {
    h_->Release();
    Step();
}

// The release carries its own position with no move before it, so the finger can lift at a point
// it was not dragged to.
void LevelRig::Release(Vec3 at) {
    engine::Vec2 s = h_->ToScreen(at);
    engine().QueuePointer({engine::PointerEvent::Kind::Up, s.x, s.y});
    Step();
}

// Matches part of the path, so "Drop" counts both "Saund/Room/Shoes/Drop" and
// "Saund/Cabinet/Trash/DropTrash".
long LevelRig::Plays(const std::string& clipPart) const {
    return std::count_if(audio_.plays.begin(), audio_.plays.end(),
                         [&](const FakeAudio::PlayCall& p) { return p.clip.find(clipPart) != std::string::npos; });
}

bool LevelRig::RunStrategy(E_Level level, int maxFrames, const std::function<bool()>& until) {
    std::unique_ptr<app::LevelStrategy> strategy = app::LevelStrategies::Create(level);
    if (!strategy) {
        ADD_FAILURE() << "no scripted player for " << app::LevelName(level);
        return false;
    }
    app::AutoplayFinger finger(engine());
    // A fixed seed, so the player draws the same choices in each run.
    std::mt19937_64 choices(1);
    app::AutoplayContext ctx(engine(), finger, level, engine::Time::Now(), choices);
    for (int frame = 0; frame < maxFrames; ++frame) {
        // The finger is brought up to the current time before the strategy acts, and its events
        // are queued before the frame that takes them.
        finger.Advance(engine::Time::Now());
        const bool done = strategy->Step(ctx);
        std::vector<engine::PointerEvent> events;
        finger.Flush(events);
        for (const engine::PointerEvent& e : events) engine().QueuePointer(e);
        Step();
        // When `until` is given the strategy's own verdict is ignored, and it keeps being stepped
        // even after it says it is done.
        if (until ? until() : done) return true;
    }
    return false;
}

}  // namespace testing_support
