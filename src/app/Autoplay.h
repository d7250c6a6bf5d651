#pragma once
// The scripted player of --autoplay. Before every frame it looks at the scene and presses
// where a person would: it confirms a year on the loading screen's picker, presses play,
// waits through the intro, scrolls the house with its arrows, taps each dirty tile in turn,
// plays the level when a strategy for it is registered (AutoplayStrategy.h) or leaves it
// through the return button, and closes full-screen ads with their close button. It only
// reads the scene; every change comes from its presses, which take the path of live input.
//
// Every wait has a limit: past it the player logs what it waited for and goes on, or gives
// up when there is no way on. Its clocks are the engine's, so a run with --seed and --dt
// plays the same way every time.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/AutoplayFinger.h"
#include "app/AutoplayGameView.h"
#include "app/AutoplayStrategy.h"
#include "platform/engine/Backend.h"
#include "shell/E_Level.h"

namespace engine {
class Engine;
}

namespace sdk {
class StandInAds;
}

class C_Level;

class AdsManager;

namespace app {

class Autoplay {
public:
    // `ads` may be null (no full-screen ad can come up then). With more than one play, the
    // player starts over each time the game is back on its first scene: after the finale, or,
    // while the house cannot be finished, through the house's home button once every tile
    // has been opened. `seed` seeds the player's own choices (the run's seed, so a run plays
    // the same way every time).
    Autoplay(engine::Engine& engine, const sdk::StandInAds* ads, int plays = 1, std::uint64_t seed = 0);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    // Looks at the scene and appends the presses for the coming frame to `out`.
    void BeforeFrame(std::vector<engine::PointerEvent>& out);

    bool Finished() const { return phase_ == Phase::Done; }  // nothing left to do
    bool GaveUp() const { return gaveUp_; }                  // stopped where it could not go on
    int LevelsWon() const { return won_; }
    int PlaysDone() const { return playsDone_; }  // back on the first scene this many times
    int HousesEntered() const { return housesEntered_; }  // intros seen to their end
    bool FinaleReached() const { return finale_; }
    std::string Summary() const;  // "autoplay: N levels won, finale reached" (or not reached)

private:
    enum class Phase { Loading, Menu, Intro, House, Scrolling, Opening, Level, Winning, Leaving, Finale, Done };

    bool HandleAd(double realNow);
    void Decide();
    void Arrive();
    void LoadingStep();
    void PickYear();
    void MenuStep();
    void IntroStep();
    void HouseStep();
    void PressArrow(int direction, const C_Level& target);
    void OpenTile(const C_Level& tile);
    void ScrollingStep();
    void OpeningStep();
    void StartLevel();
    void LevelStep();
    void WinningStep();
    void LeavingStep();
    void FinaleStep();
    bool WonOrLeft();  // the level's screen has given way; true when it has

    void Enter(Phase phase);
    bool Settled(bool ready);  // ready for a moment, as a person's eye needs
    bool TimedOut(double limit, const std::string& waitingFor, const std::string& then);
    void Finish(const std::string& why);
    void GiveUp(const std::string& why);
    void Note(const std::string& what) const;
    bool TapObject(const engine::GameObject& object);  // at a point of it that a press reaches
    bool AdViewAt(engine::Vec2 pixel) const;           // the banner or the MREC takes presses there
    mutable const AdsManager* adsManager_ = nullptr;
    mutable int adsManagerLoad_ = -1;
    C_Level* NextTile() const;
    std::string LevelLabel() const;

    engine::Engine& engine_;
    const sdk::StandInAds* ads_;
    AutoplayFinger finger_;
    AutoplayGameView view_;
    Phase phase_ = Phase::Loading;
    double phaseAt_ = 0;       // game time the phase began
    double readySince_ = -1;   // game time the awaited screen became ready, -1 not yet
    double adSeenAt_ = -1;     // real time the full-screen ad came up or was last pressed
    double pressedAt_ = -1;    // game time of the last press in this phase
    bool yearChosen_ = false, yearBack_ = false;
    int yearBefore_ = 0;
    std::set<E_Level> tried_;  // tiles opened in this run of the game scene
    E_Level level_ = E_Level::start;  // the level being opened or shown
    E_Level target_ = E_Level::start;  // the tile the arrows scroll towards
    int arrowPresses_ = 0;
    std::array<int, AutoplayGameView::kRooms> openedByRoom_{};
    std::unique_ptr<LevelStrategy> strategy_;
    std::optional<AutoplayContext> context_;
    std::mt19937_64 choices_;
    int won_ = 0;
    bool finale_ = false;
    bool gaveUp_ = false;
    int plays_ = 1;
    int playsDone_ = 0;
    int housesEntered_ = 0;
};

}  // namespace app
