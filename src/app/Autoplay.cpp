#include "app/Autoplay.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Time.h"
#include "platform/sdk/StandInAds.h"
#include "services/AdsManager.h"
#include "services/LoadingScreen.h"
#include "shell/C_ButtonHause.h"
#include "shell/C_GameMananger.h"
#include "shell/C_HauseMananger.h"
#include "shell/C_ReturnButton.h"
#include "shell/C_StartButton.h"

namespace app {

namespace {

using engine::Log;
using engine::Time;

constexpr double kReactSeconds = 0.3;  // a screen is ready this long before the player presses
constexpr double kAdLookSeconds = 1;   // real seconds an ad is looked at before it is closed
constexpr double kRepressSeconds = 3;  // a press that changed nothing is tried again after this
constexpr int kMaxArrowPresses = 8;    // per tile: more and the tile is given up on

// The longest wait of each phase, in game seconds (game time stands still under an ad).
constexpr double kLoadingLimit = 60;
constexpr double kMenuLimit = 20;
constexpr double kIntroLimit = 45;
constexpr double kHouseLimit = 30;
constexpr double kScrollLimit = 8;
constexpr double kOpenLimit = 25;
constexpr double kLevelLimit = 300;
constexpr double kWinLimit = 60;
constexpr double kLeaveLimit = 30;
constexpr double kFinaleLimit = 60;

const char* const kRoomNames[] = {"kitchen", "living room", "cabinet", "bedroom", "loft"};

bool Shown(const engine::GameObject* o) { return o && o->ActiveInHierarchy(); }

std::string Seconds(double s) { return std::to_string(static_cast<long>(std::lround(s))); }

const char* AdName(sdk::FullscreenFormat f) { return f == sdk::FullscreenFormat::AppOpen ? "app-open ad" : "interstitial"; }

// Points of an object's collision shape to press, its middle first.
std::vector<engine::Vec3> PressPoints(const engine::GameObject& o) {
    const auto* box = o.GetComponent<engine::BoxCollider>();
    if (!box) return {o.transform.Position()};
    std::vector<engine::Vec3> points;
    for (float fy : {0.0f, -0.3f, 0.3f})
        for (float fx : {0.0f, -0.3f, 0.3f})
            points.push_back(o.transform.TransformPoint(box->center + engine::Vec3{fx * box->size.x, fy * box->size.y, 0}));
    return points;
}

}  // namespace

Autoplay::Autoplay(engine::Engine& engine, const sdk::StandInAds* ads, int plays, std::uint64_t seed)
    : engine_(engine), ads_(ads), finger_(engine), view_(engine), choices_(seed), plays_(plays) {
    finger_.SetOverlayTest([this](engine::Vec2 pixel) { return AdViewAt(pixel); });
    Enter(Phase::Loading);
}

Autoplay::~Autoplay() = default;

std::string Autoplay::Summary() const {
    std::string plays = plays_ > 1 ? ", " + std::to_string(playsDone_) + " plays" : "";
    return "autoplay: " + std::to_string(won_) + " levels won, finale " + (finale_ ? "reached" : "not reached") + plays;
}

void Autoplay::BeforeFrame(std::vector<engine::PointerEvent>& out) {
    finger_.Advance(Time::RealtimeSinceStartup());
    if (phase_ != Phase::Done && !HandleAd(Time::RealtimeSinceStartup())) Decide();
    finger_.Flush(out);
}

// A full-screen ad covers everything: the player lets go of a drag, looks at the ad for a
// moment, then presses its close button. Nothing else happens meanwhile.
bool Autoplay::HandleAd(double realNow) {
    sdk::FullscreenFormat showing = ads_ ? ads_->FullscreenShowing() : sdk::FullscreenFormat::None;
    if (showing == sdk::FullscreenFormat::None) {
        adSeenAt_ = -1;
        return false;
    }
    finger_.Release();  // a tap under way lets go by itself
    if (adSeenAt_ < 0) adSeenAt_ = realNow;
    sdk::PixelRect close = ads_->CloseButtonRect();
    if (realNow - adSeenAt_ >= kAdLookSeconds && !finger_.Busy() && !close.Empty()) {
        Note(std::string("closing the ") + AdName(showing) + " with its close button");
        finger_.TapPixel(close.Center());
        adSeenAt_ = realNow;
    }
    return true;
}

void Autoplay::Decide() {
    if (view_.Loading()) return LoadingStep();
    if (!view_.Game()) {
        if (TimedOut(kLoadingLimit, "the loading screen or the game scene", "stopping")) GiveUp("no known scene");
        return;
    }
    switch (phase_) {
        case Phase::Loading: return Arrive();
        case Phase::Menu: return MenuStep();
        case Phase::Intro: return IntroStep();
        case Phase::House: return HouseStep();
        case Phase::Scrolling: return ScrollingStep();
        case Phase::Opening: return OpeningStep();
        case Phase::Level: return LevelStep();
        case Phase::Winning: return WinningStep();
        case Phase::Leaving: return LeavingStep();
        case Phase::Finale: return FinaleStep();
        case Phase::Done: return;
    }
}

// ---- the loading screen ----

void Autoplay::LoadingStep() {
    if (phase_ == Phase::Finale) {
        if (++playsDone_ >= plays_) return Finish("the finale has played and the game starts over");
        Note("play " + std::to_string(playsDone_) + " is over; playing again");
        tried_.clear();
        openedByRoom_ = {};
        Enter(Phase::Loading);
    }
    if (phase_ != Phase::Loading) {
        Note("the loading screen is up again; starting over");
        tried_.clear();
        Enter(Phase::Loading);
    }
    LoadingScreen* ls = view_.Loading();
    if (!finger_.Busy() && ls->step() == LoadingStep::Selection && Shown(ls->panelSelectAge)) PickYear();
    if (TimedOut(kLoadingLimit, "the loading screen to open the game", "stopping"))
        GiveUp("the loading screen never opened the game");
}

// The confirm button shows only some seconds after the year changes: change it once, then
// confirm when the button is there. Should the picker time out first, that is fine too.
void Autoplay::PickYear() {
    LoadingScreen* ls = view_.Loading();
    bool confirmShown = Shown(ls->buttonComplete);
    if (!Settled(confirmShown || !yearChosen_)) {
        // The next year may be out of range: then the year before instead.
        if (!yearBack_ && ls->yearStart == yearBefore_ && Time::Now() - pressedAt_ > 1) {
            engine::GameObject* pre = view_.PickerButton("ButtonPre");
            if (pre && TapObject(*pre)) Note("choosing the year before " + std::to_string(ls->yearStart) + " on the picker");
            yearBack_ = true;
        }
        return;
    }
    if (confirmShown) {
        if (TapObject(*ls->buttonComplete)) Note("confirming the year " + std::to_string(ls->yearStart));
        return;
    }
    engine::GameObject* next = view_.PickerButton("ButtonNext");
    if (next && TapObject(*next)) {
        Note("choosing the year after " + std::to_string(ls->yearStart) + " on the picker");
        yearChosen_ = true;
        yearBefore_ = ls->yearStart;
    }
}

// ---- the game scene ----

// The game as the player finds it: fresh from the loading screen on the menu, or wherever
// other hands left it (the monkey's), even in the middle of a switch. A level someone else
// has been at is left through its return button: opening its tile again starts it afresh.
void Autoplay::Arrive() {
    // Halfway through a switch the old screen still shows: what comes is known at its end.
    if (view_.Switching() && !TimedOut(kHouseLimit, "the switch under way to end", "looking anyway")) return;
    E_Level s = view_.Screen();
    if (view_.MenuShown()) return Enter(Phase::Menu);
    if (s == E_Level::start) return Enter(Phase::Intro);
    if (s == E_Level::hauseDone) return Enter(Phase::Finale);
    if (IsPlayLevel(s)) {
        level_ = s;
        Note("taking over in " + LevelLabel() + "; leaving it through the return button");
        return Enter(Phase::Leaving);
    }
    Enter(Phase::House);
}

// ---- menu and intro ----

void Autoplay::MenuStep() {
    // Other hands may have left the parents' gate open over the menu: the player shuts it.
    if (engine::GameObject* close = view_.OpenGateCloseKey()) {
        if (!finger_.Busy() && TapObject(*close)) Note("shutting the parents' gate");
        return;
    }
    if (!Settled(view_.MenuReady())) {
        if (TimedOut(kMenuLimit, "the menu's play button to take a press", "looking for the house")) Enter(Phase::Intro);
        return;
    }
    if (finger_.Busy()) return;
    if (TapObject(view_.PlayButton()->gameObject())) {
        Note("pressing play");
        Enter(Phase::Intro);
    } else if (TimedOut(kMenuLimit, "the menu's play button to be uncovered", "looking for the house")) {
        Enter(Phase::Intro);
    }
}

void Autoplay::IntroStep() {
    if (view_.HouseReady()) {
        ++housesEntered_;
        Note("the intro is over; the house takes taps");
        return Enter(Phase::House);
    }
    if (TimedOut(kIntroLimit, "the intro to hand over to the house", "trying the house")) Enter(Phase::House);
}

// ---- the house ----

void Autoplay::HouseStep() {
    if (!Settled(view_.HouseReady())) {
        if (TimedOut(kHouseLimit, "the house to take a tap", "stopping")) GiveUp("the house never took a tap");
        return;
    }
    if (finger_.Busy()) return;
    C_Level* tile = NextTile();
    if (!tile) {
        std::string rooms;
        for (int r = 0; r < AutoplayGameView::kRooms; ++r)
            rooms += std::string(r ? ", " : "") + kRoomNames[r] + " " + std::to_string(openedByRoom_[static_cast<std::size_t>(r)]);
        if (plays_ > 1) {
            engine::GameObject* home = view_.HomeButton();
            if (home && TapObject(*home)) {
                Note("every tile has been opened (" + rooms + "); back to the first scene through the home button");
                return Enter(Phase::Finale);
            }
        }
        return Finish("every tile has been opened (" + rooms + ")");
    }
    if (tile->e_level != target_) {
        target_ = tile->e_level;
        arrowPresses_ = 0;
    }
    int room = AutoplayGameView::RoomOf(tile->e_level), shown = view_.ShownRoom();
    if (room != shown) return PressArrow(room > shown ? 1 : -1, *tile);
    OpenTile(*tile);
}

void Autoplay::PressArrow(int direction, const C_Level& target) {
    const char* which = direction > 0 ? "up" : "down";
    C_ButtonHauseArrow* arrow = view_.Arrow(direction);
    if (!arrow || ++arrowPresses_ > kMaxArrowPresses || !TapObject(arrow->gameObject())) {
        Log::Warning("autoplay: the " + std::string(which) + " arrow does not bring " + LevelName(target.e_level) +
                     "'s room into view; trying the next tile");
        tried_.insert(target.e_level);
        return;
    }
    int shown = view_.ShownRoom();
    Note("pressing the " + std::string(which) + " arrow: from the " + kRoomNames[shown] + " to the " +
         kRoomNames[shown + direction]);
    Enter(Phase::Scrolling);
}

void Autoplay::OpenTile(const C_Level& tile) {
    int t = static_cast<int>(tile.e_level) - 1;
    if (!TapObject(tile.gameObject())) {
        Log::Warning("autoplay: no press reaches the tile " + LevelName(tile.e_level) + "; trying the next tile");
        tried_.insert(tile.e_level);
        return;
    }
    level_ = tile.e_level;
    Note("opening tile " + std::to_string(t) + " (" + LevelName(level_) + ") in room " +
         std::to_string(AutoplayGameView::RoomOf(level_)));
    Enter(Phase::Opening);
}

void Autoplay::ScrollingStep() {
    if (finger_.Busy()) return;
    if (view_.HouseReady()) return Enter(Phase::House);
    if (TimedOut(kScrollLimit, "the house to scroll", "looking again")) Enter(Phase::House);
}

// The first dirty tile, in tile order, not opened yet in this run of the game scene.
C_Level* Autoplay::NextTile() const {
    for (C_Level* tile : view_.Tiles())
        if (tile && !tile->_clean && IsPlayLevel(tile->e_level) && !tried_.count(tile->e_level)) return tile;
    return nullptr;
}

// ---- a level ----

void Autoplay::OpeningStep() {
    if (view_.Screen() == level_ && view_.LevelReady()) return StartLevel();
    if (TimedOut(kOpenLimit, LevelLabel() + " to open", "trying the next tile")) {
        tried_.insert(level_);
        Enter(Phase::House);
    }
}

void Autoplay::StartLevel() {
    tried_.insert(level_);
    ++openedByRoom_[static_cast<std::size_t>(AutoplayGameView::RoomOf(level_))];
    strategy_ = LevelStrategies::Create(level_);
    if (!strategy_) {
        Note("no strategy for " + LevelLabel() + "; leaving it through the return button");
        return Enter(Phase::Leaving);
    }
    context_.emplace(engine_, finger_, level_, Time::Now(), choices_);
    Note("playing " + LevelLabel());
    Enter(Phase::Level);
}

void Autoplay::LevelStep() {
    if (WonOrLeft()) return;
    if (strategy_->Step(*context_)) {
        Note(LevelLabel() + " played; waiting for its win");
        return Enter(Phase::Winning);
    }
    if (TimedOut(kLevelLimit, LevelLabel() + " to be won", "leaving it through the return button")) {
        finger_.Release();
        Enter(Phase::Leaving);
    }
}

// A celebration that waits for a tap on the character gets one.
void Autoplay::WinningStep() {
    if (WonOrLeft() || finger_.Busy()) return;
    if (engine::GameObject* fox = view_.Celebration(); fox && pressedAt_ < 0 && TapObject(*fox))
        Note("tapping the celebrating character");
    if (TimedOut(kWinLimit, LevelLabel() + " to report its win", "leaving it through the return button"))
        Enter(Phase::Leaving);
}

void Autoplay::LeavingStep() {
    if (WonOrLeft() || finger_.Busy()) return;
    const C_ReturnButton* back = view_.ReturnButton();
    bool canPress = back && back->_activ && !view_.Switching() && !view_.CoverUp();
    bool again = pressedAt_ < 0 || Time::Now() - pressedAt_ > kRepressSeconds;
    if (Settled(canPress) && again) TapObject(back->gameObject());
    if (TimedOut(kLeaveLimit, "the return button to take " + LevelLabel() + " back to the house", "stopping"))
        GiveUp("stuck in " + LevelLabel());
}

bool Autoplay::WonOrLeft() {
    E_Level s = view_.Screen();
    if (s == E_Level::returnHause) {
        Note("left " + LevelLabel() + " through the return button");
    } else if (s == E_Level::hause || s == E_Level::hauseDone) {
        ++won_;
        finale_ = finale_ || s == E_Level::hauseDone;
        Note("won " + LevelLabel() + " (" + std::to_string(won_) + " won)");
    } else if (s != level_) {
        Note(LevelLabel() + " gave way to " + LevelName(s));
    } else {
        return false;
    }
    finger_.Release();
    strategy_.reset();
    context_.reset();
    Enter(s == E_Level::hauseDone ? Phase::Finale : Phase::House);
    return true;
}

void Autoplay::FinaleStep() {
    if (TimedOut(kFinaleLimit, "the finale to open the loading screen", "stopping")) Finish("the finale has played");
}

// ---- helpers ----

void Autoplay::Enter(Phase phase) {
    phase_ = phase;
    phaseAt_ = Time::Now();
    readySince_ = -1;
    pressedAt_ = -1;
    if (phase == Phase::Loading) yearChosen_ = yearBack_ = false;
}

bool Autoplay::Settled(bool ready) {
    if (!ready) {
        readySince_ = -1;
        return false;
    }
    if (readySince_ < 0) readySince_ = Time::Now();
    return Time::Now() - readySince_ >= kReactSeconds;
}

bool Autoplay::TimedOut(double limit, const std::string& waitingFor, const std::string& then) {
    if (Time::Now() - phaseAt_ < limit) return false;
    Log::Warning("autoplay: waited " + Seconds(limit) + " s for " + waitingFor + "; " + then);
    phaseAt_ = Time::Now();  // the next limit counts from here
    return true;
}

void Autoplay::Finish(const std::string& why) {
    Note(why);
    Enter(Phase::Done);
}

void Autoplay::GiveUp(const std::string& why) {
    Log::Error("autoplay: gave up: " + why);
    gaveUp_ = true;
    Enter(Phase::Done);
}

void Autoplay::Note(const std::string& what) const { Log::Info("autoplay: " + what); }

bool Autoplay::TapObject(const engine::GameObject& object) {
    for (const engine::Vec3& p : PressPoints(object))
        if (finger_.ObjectAt(p) == &object && finger_.Tap(p)) {
            pressedAt_ = Time::Now();
            return true;
        }
    return false;
}

bool Autoplay::AdViewAt(engine::Vec2 px) const {
    // Looked up, not Instance(): reading must not create the service. Once there it stays
    // for the scene, so it is looked up again only after a load.
    if (ads_ && (!adsManager_ || adsManagerLoad_ != engine_.Scenes().LoadCount())) {
        adsManager_ = engine_.FindObjectOfType<AdsManager>();
        adsManagerLoad_ = engine_.Scenes().LoadCount();
    }
    const AdsManager* manager = ads_ ? adsManager_ : nullptr;
    if (!manager) return false;
    const AdsManager::Settings& s = manager->settings();
    return (ads_->BannerVisible(s.bannerUnit) && ads_->BannerStripRect(s.bannerUnit).Contains(px.x, px.y)) ||
           (ads_->MRecVisible(s.mrecUnit) && ads_->MRecRect(s.mrecUnit).Contains(px.x, px.y));
}

std::string Autoplay::LevelLabel() const { return LevelName(level_); }

}  // namespace app
