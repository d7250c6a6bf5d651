/*
 * Plays the part of an ad network: loads, shows and closes are answered through events posted on
 * the dispatcher, with outcomes chosen by the settings. A full-screen load marks its unit ready; a
 * show uses that up and takes showing_ through Opening, Up and Closing back to None, with the
 * engine paused while the ad is up. Banner and MREC units keep loaded and shown flags, which
 * together decide drawing, presses and impressions. Initialize must have completed before a load
 * can succeed.
 */
#include "platform/sdk/StandInAds.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/sdk/Device.h"
#include "platform/sdk/StandInDispatcher.h"

namespace sdk {

namespace {
void Warn(const std::string& text) { engine::Log::Warning("ads: " + text); }
}  // namespace

StandInAds::StandInAds(engine::Engine& engine, StandInDispatcher& dispatcher, const IDevice& device,
                       const std::string& dataDir, double defaultAutoClose)
    : engine_(engine),
      dispatcher_(dispatcher),
      device_(device),
      settings_(AdSettings::Load(dataDir, defaultAutoClose)),
      art_(engine.assets()) {
    // Each format points at the settings and events inside this same object, so the shared load
    // and show code needs no branch per format. These pointers would go wrong if the object were
    // copied or moved.
    interstitial_.code = "INTER";
    interstitial_.settings = &settings_.interstitial;
    interstitial_.kind = FullscreenFormat::Interstitial;
    interstitial_.loaded = &onInterstitialLoaded;
    interstitial_.loadFailed = &onInterstitialLoadFailed;
    interstitial_.displayed = &onInterstitialDisplayed;
    interstitial_.displayFailed = &onInterstitialDisplayFailed;
    interstitial_.hidden = &onInterstitialHidden;
    interstitial_.revenuePaid = &onInterstitialRevenuePaid;

    appOpen_.code = "APPOPEN";
    appOpen_.settings = &settings_.appOpen;
    appOpen_.kind = FullscreenFormat::AppOpen;
    appOpen_.loaded = &onAppOpenLoaded;
    appOpen_.loadFailed = &onAppOpenLoadFailed;
    appOpen_.displayed = &onAppOpenDisplayed;
    appOpen_.displayFailed = &onAppOpenDisplayFailed;
    appOpen_.hidden = &onAppOpenHidden;
    appOpen_.revenuePaid = &onAppOpenRevenuePaid;

    banner_.code = "BANNER";
    banner_.name = "Banner";
    banner_.settings = &settings_.banner;
    banner_.loaded = &onBannerLoaded;
    banner_.loadFailed = &onBannerLoadFailed;
    banner_.clicked = &onBannerClicked;
    banner_.revenuePaid = &onBannerRevenuePaid;

    mrec_.code = "MREC";
    mrec_.name = "MRec";
    mrec_.settings = &settings_.mrec;
    mrec_.loaded = &onMRecLoaded;
    mrec_.loadFailed = &onMRecLoadFailed;
    mrec_.clicked = &onMRecClicked;
    mrec_.revenuePaid = &onMRecRevenuePaid;

    engine_.AddOverlay(this);
}

// The engine was given a plain pointer to this object, so it has to be withdrawn before the object
// goes.
StandInAds::~StandInAds() { engine_.RemoveOverlay(this); }

void StandInAds::Initialize() {
    // Later calls do nothing, so onSdkInitialized is raised once.
    if (initializing_) return;
    initializing_ = true;
    if (sdkKey_.empty()) Warn("initialised without an SDK key");
    dispatcher_.Post(settings_.initDelay, [this] {
        // Set before the event, so that a handler can start loading straight away.
        initialized_ = true;
        onSdkInitialized.Invoke();
    });
}

AdInfo StandInAds::InfoFor(const Format& f, const std::string& unit) const {
    return {unit, f.code, f.settings->network, f.settings->placement, f.settings->revenue};
}

// ---- loading ----

// The number of this load among the format's loads, or 0 when it cannot start at all.
int StandInAds::StartLoad(Format& f, const std::string& unit) {
    // Counting starts at 1, which leaves 0 free as the refusal. Loads refused before
    // initialisation are not counted and so do not use up the configured failures.
    if (initialized_) return ++f.loadsStarted;
    Warn(std::string(f.code) + " unit \"" + unit + "\" was loaded before the SDK was initialised");
    return 0;
}

// The checks run in order: no network, then the configured failure, then the fill chance. With
// failures at 3, attempts 1 to 3 fail and attempt 4 goes on to the fill check. This runs when the
// answer is due, so the network state at that moment counts, not the one when the load began.
bool StandInAds::LoadFails(const Format& f, int attempt, AdError& error) const {
    const AdFormatSettings& s = *f.settings;
    if (!device_.InternetReachable()) {
        error = {AdErrorCode::NoNetwork, "No internet connection"};
        return true;
    }
    if (s.failLoads && (s.failures < 0 || attempt <= s.failures)) {
        error = {s.error, "Failure set in ads.json"};
        return true;
    }
    // Only a fill strictly between 0 and 1 draws from the run's random source.
    bool filled = s.fill >= 1 || (s.fill > 0 && engine::Random::Value() < s.fill);
    if (!filled) error = {AdErrorCode::NoFill, "No fill"};
    return !filled;
}

void StandInAds::LoadFullscreen(Fullscreen& f, const std::string& unit) {
    FullscreenSlot& u = f.units[unit];
    // A second request while one is under way is dropped and shares the first one's answer. It
    // does not count as another attempt.
    if (u.loading) return;
    int attempt = StartLoad(f, unit);
    if (attempt == 0) {
        dispatcher_.Post(0, [&f, unit] { f.loadFailed->Invoke(unit, {AdErrorCode::AdLoadFailed, "SDK not initialised"}); });
        return;
    }
    u.loading = true;
    dispatcher_.Post(f.settings->latency, [this, &f, unit, attempt] {
        FullscreenSlot& done = f.units[unit];
        // Cleared before any event, so that a handler of the failure can request the next load at
        // once.
        done.loading = false;
        AdError error;
        if (LoadFails(f, attempt, error)) {
            f.loadFailed->Invoke(unit, error);
            return;
        }
        done.ready = true;
        f.loaded->Invoke(unit, InfoFor(f, unit));
    });
}

bool StandInAds::Ready(const Fullscreen& f, const std::string& unit) const {
    auto it = f.units.find(unit);
    return it != f.units.end() && it->second.ready;
}

// ---- full-screen ads ----

void StandInAds::ShowFullscreen(Fullscreen& f, const std::string& unit) {
    AdInfo info = InfoFor(f, unit);
    auto fail = [&](AdErrorCode code, const char* message) {
        dispatcher_.Post(0, [&f, unit, info, error = AdError{code, message}] { f.displayFailed->Invoke(unit, error, info); });
    };
    // This check comes first, so a show refused because another ad is up leaves the unit ready for
    // later.
    if (showing_.phase != Phase::None) return fail(AdErrorCode::FullscreenAdAlreadyShowing, "A full-screen ad is already showing");
    if (!Ready(f, unit)) return fail(AdErrorCode::FullscreenAdNotReady, "The ad is not ready");
    // The ad is used up before the display failure is considered, so a failed display also needs a
    // new load.
    f.units[unit].ready = false;
    if (f.settings->displayFail) return fail(AdErrorCode::AdDisplayFailed, "Display failure set in ads.json");
    // Leaving None here, before the ad opens, is what refuses a second show in the meantime. The
    // new serial identifies this showing to its auto-close timer.
    showing_ = {Phase::Opening, &f, unit, info, ++showSerial_};
    dispatcher_.Post(0, [this] { OpenFullscreen(); });
}

void StandInAds::OpenFullscreen() {
    showing_.phase = Phase::Up;
    // A copy, so that the unit and info passed to the handlers stay valid whatever they do to
    // showing_.
    Showing opened = showing_;
    engine_.SetPaused(true);
    opened.format->displayed->Invoke(opened.unit, opened.info);
    opened.format->revenuePaid->Invoke(opened.unit, opened.info);
    if (double after = opened.format->settings->autoClose; after > 0) {
        // The serial stops an old timer from closing a newer ad. If ad 1 has a 5 second timer, is
        // closed after 2 seconds and ad 2 then opens, the timer finds serial 2 instead of 1 and
        // does nothing.
        dispatcher_.Post(after, [this, serial = opened.serial] {
            if (showing_.serial == serial) CloseFullscreen();
        });
    }
}

bool StandInAds::CloseFullscreen() {
    // The close button and the timer can both ask; only the first request finds the phase Up, so
    // FinishClose is posted once per showing.
    if (showing_.phase != Phase::Up) return false;
    showing_.phase = Phase::Closing;
    dispatcher_.Post(0, [this] { FinishClose(); });
    return true;
}

void StandInAds::FinishClose() {
    // Resetting showing_ first lets a handler of the hidden event show another ad immediately.
    Showing closed = std::exchange(showing_, {});
    // The game reads the resume before the closing: that is the order a phone reports them in.
    engine_.SetPaused(false);
    // A lost notification drops the event alone; the engine has already resumed.
    if (!closed.format->settings->closeLost) closed.format->hidden->Invoke(closed.unit, closed.info);
}

FullscreenFormat StandInAds::FullscreenShowing() const {
    // Opening and Closing report None here, although ShowFullscreen still refuses a new ad during
    // both.
    return showing_.phase == Phase::Up ? showing_.format->kind : FullscreenFormat::None;
}

std::string StandInAds::FullscreenUnit() const { return showing_.phase == Phase::Up ? showing_.unit : std::string(); }

PixelRect StandInAds::CloseButtonRect() const {
    if (showing_.phase != Phase::Up) return {};
    return CloseButtonFor({0, 0, ScreenW(), ScreenH()});
}

// ---- banner and MREC ----

void StandInAds::CreateView(View& v, const std::string& unit, AdPosition position) {
    ViewUnit& u = v.units[unit];
    // Creating a unit again starts it afresh: its loaded, shown and impressed flags and its
    // background go back to their defaults.
    u = ViewUnit{};
    u.position = position;
    LoadView(v, unit);
}

void StandInAds::LoadView(View& v, const std::string& unit) {
    int attempt = StartLoad(v, unit);
    if (attempt == 0) {
        dispatcher_.Post(0, [&v, unit] { v.loadFailed->Invoke(unit, {AdErrorCode::AdLoadFailed, "SDK not initialised"}); });
        return;
    }
    dispatcher_.Post(v.settings->latency, [this, &v, unit, attempt] {
        AdError error;
        if (LoadFails(v, attempt, error)) {
            v.loadFailed->Invoke(unit, error);
            return;
        }
        v.units[unit].loaded = true;
        v.loaded->Invoke(unit, InfoFor(v, unit));
        // Covers a view that was shown before its ad arrived. If a handler of the loaded event has
        // just shown it, impressed is already set and this adds nothing.
        CountImpression(v, unit, v.units[unit]);
    });
}

// An unknown unit gives a warning and nullptr, and callers then leave everything unchanged.
StandInAds::ViewUnit* StandInAds::FindView(View& v, const std::string& unit, const std::string& operation) {
    auto it = v.units.find(unit);
    if (it != v.units.end()) return &it->second;
    Warn(operation + " for the " + v.code + " unit \"" + unit + "\", which was never created");
    return nullptr;
}

void StandInAds::SetBannerBackgroundColor(const std::string& unit, engine::Color color) {
    if (ViewUnit* u = FindView(banner_, unit, "SetBannerBackgroundColor")) u->background = color;
}

void StandInAds::SetViewShown(View& v, const std::string& unit, bool shown) {
    ViewUnit* u = FindView(v, unit, std::string(shown ? "Show" : "Hide") + v.name);
    if (!u) return;
    u->shown = shown;
    // Showing a view that is already shown earns nothing more. Hiding it clears impressed, so the
    // next show counts again.
    if (shown) CountImpression(v, unit, *u);
    else u->impressed = false;
}

// Each time a view comes on screen with a loaded ad it earns one impression.
void StandInAds::CountImpression(View& v, const std::string& unit, ViewUnit& u) {
    if (!u.loaded || !u.shown || u.impressed) return;
    u.impressed = true;
    dispatcher_.Post(0, [&v, unit, info = InfoFor(v, unit)] { v.revenuePaid->Invoke(unit, info); });
}

bool StandInAds::ViewVisible(const View& v, const std::string& unit) const {
    auto it = v.units.find(unit);
    return it != v.units.end() && it->second.loaded && it->second.shown;
}

float StandInAds::ScreenW() const { return static_cast<float>(engine_.ScreenWidth()); }
float StandInAds::ScreenH() const { return static_cast<float>(engine_.ScreenHeight()); }

PixelRect StandInAds::ViewRect(const View& v, const std::string& unit) const {
    auto it = v.units.find(unit);
    if (it == v.units.end()) return {};
    float w, h;
    if (&v == &banner_) {
        h = BannerHeightFor(ScreenH());
        // On a narrow screen only the width is cut; the banner keeps its height.
        w = std::min(ScreenW(), h * StandInAdArt::kBannerAspect);
    } else {
        // The MREC fits within half the screen each way and keeps its aspect. A 1280 by 720 screen
        // gives 432 by 360; a 600 by 1000 screen limits the width to 300, so the height drops from
        // 500 to 250.
        h = 0.5f * ScreenH();
        w = std::min(0.5f * ScreenW(), h * StandInAdArt::kMRecAspect);
        h = w / StandInAdArt::kMRecAspect;
    }
    return PlaceOnScreen(it->second.position, w, h, ScreenW(), ScreenH());
}

float StandInAds::BannerStripHeight(const std::string& unit) const {
    return BannerVisible(unit) ? BannerStripRect(unit).h : 0.0f;
}

PixelRect StandInAds::BannerStripRect(const std::string& unit) const {
    PixelRect creative = BannerRect(unit);
    // The strip takes the creative's row and the full screen width, so the background and the
    // presses also cover the space beside the creative.
    return creative.Empty() ? creative : PixelRect{0, creative.y, ScreenW(), creative.h};
}

// ---- drawing and the pointer ----

void StandInAds::DrawOverlay(engine::IRenderer& r) {
    // Drawing order is stacking order: banners, then MRECs, then the full-screen ad over both.
    for (auto& [unit, u] : banner_.units)
        if (u.loaded && u.shown) art_.DrawBanner(r, BannerStripRect(unit), BannerRect(unit), u.background);
    for (auto& [unit, u] : mrec_.units)
        if (u.loaded && u.shown) art_.DrawMRec(r, MRecRect(unit));
    PixelRect screen{0, 0, ScreenW(), ScreenH()};
    if (showing_.phase != Phase::Up) {
        // A full-screen ad loading or loaded keeps its pictures made, as the SDK keeps its
        // creative: the frame that shows it does not make them.
        for (Fullscreen* f : {&interstitial_, &appOpen_})
            if (std::any_of(f->units.begin(), f->units.end(), [](const auto& u) { return u.second.loading || u.second.ready; }))
                art_.PrepareFullscreen(r, f->kind, FitInside(screen, StandInAdArt::kFullscreenAspect), CloseButtonFor(screen));
        return;
    }
    art_.DrawFullscreen(r, showing_.format->kind, screen, FitInside(screen, StandInAdArt::kFullscreenAspect), CloseButtonRect());
}

bool StandInAds::PressOnView(View& v, float x, float y) {
    for (auto& [unit, u] : v.units) {
        if (!u.loaded || !u.shown) continue;
        // A banner takes presses on its whole strip, but only those on the creative count as
        // clicks. With a creative from x 320 to 960 on a screen 1280 wide, a press at x 100 is
        // kept from the game and raises no event.
        PixelRect area = &v == &banner_ ? BannerStripRect(unit) : MRecRect(unit);
        if (!area.Contains(x, y)) continue;
        if (ViewRect(v, unit).Contains(x, y))
            dispatcher_.Post(0, [&v, unit = unit, info = InfoFor(v, unit)] { v.clicked->Invoke(unit, info); });
        return true;
    }
    return false;
}

bool StandInAds::OnPointer(const engine::PointerEvent& e) {
    using Kind = engine::PointerEvent::Kind;
    if (e.kind != Kind::Down) {
        // The rest of a gesture belongs to whoever took its press.
        bool taken = gestureTaken_;
        // The flag is read before it is cleared, so the release itself still goes to whoever took
        // the press.
        if (e.kind == Kind::Up) gestureTaken_ = false;
        return taken;
    }
    if (showing_.phase == Phase::Up) {
        // An ad on screen takes every press, on the close button or not. The flag outlives the ad,
        // so the release of the press that closed it does not reach the game.
        gestureTaken_ = true;
        if (CloseButtonRect().Contains(e.x, e.y)) CloseFullscreen();
        return true;
    }
    // The MREC is asked first because it is drawn over the banner.
    gestureTaken_ = PressOnView(mrec_, e.x, e.y) || PressOnView(banner_, e.x, e.y);
    return gestureTaken_;
}

}  // namespace sdk
