/*
 * Sets up and ends a round of the TV level. StartGame deals start places to the loose DVDs, then
 * fills the shelf from one working list: the standing DVDs draw first and the targets take from
 * what is left. Count arms the button once no DVD is missing. It does not start the win itself;
 * that is done by DoneGame, which runs the win sequence.
 */
#include "levels/placing/C_TVMananger.h"

#include <string>

#include "levels/placing/C_DVDButton.h"
#include "levels/placing/TakeRandom.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "shell/C_GameMananger.h"
#include "shell/C_Level.h"
#include "shell/C_PlayerLevelDone.h"
#include "shell/C_SaundMananger.h"

TIDY_COMPONENT(C_TVMananger);

namespace {

constexpr int kLivingRoom = 1;
constexpr int kTVTile = 4;
constexpr float kTargetDepth = -0.1f;  // in front of the shelf places
constexpr double kSoundAfterWin = 2;

std::string Num(std::size_t n) { return std::to_string(n); }

}  // namespace

void C_TVMananger::Fields(engine::FieldList& f) {
    f("c_DVDMover", c_DVDMover);
    f("c_dvdButton", c_dvdButton);
    f("c_remuveHauseLevel", c_remuveHauseLevel);
    f("mh_pointStart", mh_pointStart);
    f("mh_pointStart_0", mh_pointStart_0);
    f("mh_pointTarget", mh_pointTarget);
    f("mh_dvdUsed", mh_dvdUsed);
    f("mh_target", mh_target);
    f("l_pointStart", l_pointStart);
    f("l_pointTarget", l_pointTarget);
    f("_count", _count);
}

void C_TVMananger::StartGame() {
    // Unset entries are logged before anything is dealt; setup then carries on and skips them one
    // by one.
    ReportUnset(c_DVDMover, "c_DVDMover");
    ReportUnset(mh_pointStart, "mh_pointStart");
    ReportUnset(mh_pointTarget, "mh_pointTarget");
    ReportUnset(mh_dvdUsed, "mh_dvdUsed");
    ReportUnset(mh_target, "mh_target");
    _count = static_cast<int>(c_DVDMover.size());
    l_pointStart.clear();
    l_pointStart = mh_pointStart;
    DealStartPlaces();
    l_pointTarget.clear();
    l_pointTarget = mh_pointTarget;
    // Both groups draw from the same shelf places, so their sizes are added: two standing DVDs and
    // six targets need eight places.
    if (mh_pointTarget.size() < mh_dvdUsed.size() + mh_target.size())
        Error("fewer shelf places (mh_pointTarget, " + Num(mh_pointTarget.size()) + ") than DVDs standing there (" +
              Num(mh_dvdUsed.size()) + ") and targets (" + Num(mh_target.size()) + ")");
    // This has to come after the refill and share its list with DealTargets, or a target could
    // land where a DVD already stands.
    StandUsedDVDs();
    DealTargets();
    if (c_dvdButton) c_dvdButton->StartGame();
    else Error("c_dvdButton is not set");
}

void C_TVMananger::DealStartPlaces() {
    if (!mh_pointStart_0) Error("mh_pointStart_0 is not set; every DVD rests with picture 0");
    if (mh_pointStart.size() < c_DVDMover.size())
        Error("fewer start places (mh_pointStart, " + Num(mh_pointStart.size()) + ") than DVDs (" +
              Num(c_DVDMover.size()) + ")");
    // The loop ends when either the DVDs or the places run out, so with five DVDs and four places
    // the fifth is not started.
    for (std::size_t i = 0; i < c_DVDMover.size() && !l_pointStart.empty(); ++i) {
        engine::GameObject* place = placing::TakeRandom(l_pointStart);
        // The first test on place matters when mh_pointStart_0 is unset: an unset place would then
        // compare equal to it and give picture 1.
        if (c_DVDMover[i]) c_DVDMover[i]->StartGame(place, place && place == mh_pointStart_0 ? 1 : 0);
    }
}

void C_TVMananger::StandUsedDVDs() {
    for (std::size_t i = 0; i < mh_dvdUsed.size() && !l_pointTarget.empty(); ++i) {
        engine::GameObject* place = placing::TakeRandom(l_pointTarget);
        engine::GameObject* dvd = mh_dvdUsed[i];
        if (!dvd || !place) continue;
        dvd->transform.SetParent(&place->transform, false);
        // With the shelf place as parent, a zero local position puts the DVD right on it.
        dvd->transform.localPosition = {};
    }
}

void C_TVMananger::DealTargets() {
    for (std::size_t i = 0; i < mh_target.size() && !l_pointTarget.empty(); ++i) {
        engine::GameObject* place = placing::TakeRandom(l_pointTarget);
        engine::GameObject* target = mh_target[i];
        if (!target || !place) continue;
        // The target keeps its own parent and takes over only the place's local x and y, so both
        // parents must share one frame for them to line up. A place at (2, 1, 0) puts the target
        // at (2, 1, -0.1).
        engine::Vec3 at = place->transform.localPosition;
        target->transform.localPosition = {at.x, at.y, kTargetDepth};
    }
}

void C_TVMananger::Count() {
    _count -= 1;
    // Only exact zero goes on to the button: three DVDs give 2, 1, 0.
    if (_count != 0) return;
    if (c_dvdButton) c_dvdButton->ActivButton();
    else Error("c_dvdButton is not set");
}

void C_TVMananger::DoneGame() { StartSequence("IEDone", IEDone()); }

engine::Sequence C_TVMananger::IEDone() {
    co_await C_PlayerLevelDone::IEActivAnimation();
    C_GameMananger::f_ReturnWinLevel(kLivingRoom, c_remuveHauseLevel, kTVTile);
    // The wait starts after the win is reported, so the sound follows that report by two seconds,
    // not the animation.
    co_await engine::WaitSeconds{kSoundAfterWin};
    C_SaundMananger::f_SaundClickDone();
}

template <class T>
void C_TVMananger::ReportUnset(const std::vector<T*>& list, const char* field) const {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!list[i]) Error(std::string(field) + "[" + Num(i) + "] is not set");
}

void C_TVMananger::Error(const std::string& what) const {
    engine::Log::Error("C_TVMananger on " + gameObject().Path() + ": " + what);
}
