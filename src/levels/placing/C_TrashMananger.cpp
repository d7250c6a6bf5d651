/*
 * Runs the trash level from entry to win. Entry stops leftover sequences, pins the bin's holder,
 * starts the slide-in, deals the start places and sets the count. AddCount lowers it, and the last
 * report starts the slide-out, the win animation and the win report, one after the other. Both
 * slides move the bin through SetBinX.
 */
#include "levels/placing/C_TrashMananger.h"

#include <string>

#include "levels/placing/StepForm.h"
#include "levels/placing/TakeRandom.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "shell/C_BorderAuto.h"
#include "shell/C_GameMananger.h"
#include "shell/C_PlayerLevelDone.h"
#include "shell/C_SaundMananger.h"

TIDY_COMPONENT(C_TrashMananger);

namespace {

constexpr int kCabinet = 2;
constexpr int kTrashTile = 11;
constexpr int kMoveSound = 23;
constexpr float kSlideIn = 1.5f;
constexpr float kSlideOut = 0.8f;

}  // namespace

void C_TrashMananger::Fields(engine::FieldList& f) {
    f("c_borderBox", c_borderBox);
    f("c_trashMover", c_trashMover);
    f("c_remuveHauseLevel", c_remuveHauseLevel);
    f("mh_box", mh_box);
    f("mh_pointStart", mh_pointStart);
    f("ac_boxMove", ac_boxMove);
    f("l_usedPoint", l_usedPoint);
    f("_count", _count);
}

void C_TrashMananger::StartGame() {
    // Both sequences write the bin's x, so one left from an earlier visit would fight the new
    // slide-in, and an old IEDone could also report a win.
    StopSequence("IEStartGame");
    StopSequence("IEDone");
    if (c_borderBox) c_borderBox->StartGame();
    else Missing("c_borderBox");
    if (!mh_box) Missing("mh_box");
    StartSequence("IEStartGame", IEStartGame());
    // The deal takes places out of this list, so it is refilled from mh_pointStart, which stays
    // whole for the next entry.
    l_usedPoint.clear();
    l_usedPoint = mh_pointStart;
    ShuffleStartPlaces();
    _count = static_cast<int>(c_trashMover.size());
}

void C_TrashMananger::ShuffleStartPlaces() {
    for (C_TrashMover* item : c_trashMover) {
        if (l_usedPoint.empty()) {
            engine::Log::Error("C_TrashMananger on " + gameObject().Path() + ": fewer start places (mh_pointStart, " +
                               std::to_string(mh_pointStart.size()) + ") than rubbish items (c_trashMover, " +
                               std::to_string(c_trashMover.size()) + ")");
            // Items from here on get no place and are not started; those dealt before keep theirs.
            return;
        }
        engine::GameObject* place = placing::TakeRandom(l_usedPoint);
        if (item) item->StartGame(place);
    }
}

engine::Sequence C_TrashMananger::IEStartGame() {
    C_SaundMananger::f_SaundLevelClick(kMoveSound);
    co_await placing::StepUp(kSlideIn, [this](float step) { SetBinX(step); });
}

void C_TrashMananger::AddCount() {
    _count -= 1;
    // The test is for exact zero, so two items give 1, 0 and one win; a report beyond that gives
    // -1 and starts nothing.
    if (_count == 0) DoneGame();
}

void C_TrashMananger::DoneGame() { StartSequence("IEDone", IEDone()); }

engine::Sequence C_TrashMananger::IEDone() {
    C_SaundMananger::f_SaundLevelClick(kMoveSound);
    // The bin's curve is run backwards here, and the animation waits until the bin is out.
    co_await placing::StepDown(kSlideOut, [this](float step) { SetBinX(step); });
    co_await C_PlayerLevelDone::IEActivAnimation();
    C_GameMananger::f_ReturnWinLevel(kCabinet, c_remuveHauseLevel, kTrashTile);
}

void C_TrashMananger::SetBinX(float step) {
    // Only x is written, so the bin keeps its height and depth during a slide.
    if (mh_box) mh_box->transform.localPosition.x = ac_boxMove.Evaluate(step);
}

void C_TrashMananger::Missing(std::string_view field) const {
    engine::Log::Error("C_TrashMananger on " + gameObject().Path() + ": " + std::string(field) + " is not set");
}
