/*
 * Runs the sofa level from entry to win. Entry stops leftover sequences, checks the box lists,
 * pins the holders, starts the slide-in and then starts and counts the toys. AddCount lowers that
 * count, and the last report starts the slide-out, the win animation and the win report, in that
 * order. Both slides write the same box positions through SetBoxesX.
 */
#include "levels/placing/C_SofaMananger.h"

#include <algorithm>
#include <string>

#include "levels/placing/StepForm.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "shell/C_BorderAuto.h"
#include "shell/C_GameMananger.h"
#include "shell/C_PlayerLevelDone.h"
#include "shell/C_SaundMananger.h"

TIDY_COMPONENT(C_SofaMananger);

namespace {

constexpr int kLivingRoom = 1;
constexpr int kSofaTile = 7;
constexpr int kMoveSound = 23;
constexpr float kSlideIn = 1.5f;
constexpr float kSlideOut = 0.8f;

}  // namespace

void C_SofaMananger::Fields(engine::FieldList& f) {
    f("c_borderBox", c_borderBox);
    f("c_toyMover", c_toyMover);
    f("c_remuveHauseLevel", c_remuveHauseLevel);
    f("mh_box", mh_box);
    f("ac_boxMove", ac_boxMove);
    f("_count", _count);
}

void C_SofaMananger::StarGame() {
    // A level left half-way may still have its slide running when it is entered again.
    StopSequence("IEStartGame");
    // A win sequence left over from the last visit could otherwise push the boxes out and report a
    // win during the new round.
    StopSequence("IEDone");
    CheckBoxes();
    PinBoxHolders();
    StartSequence("IEStartGame", IEStartGame());
    StartToys();
}

void C_SofaMananger::PinBoxHolders() {
    for (std::size_t i = 0; i < c_borderBox.size(); ++i) {
        if (c_borderBox[i]) c_borderBox[i]->StartGame();
        else Error("c_borderBox[" + std::to_string(i) + "] is not set");
    }
}

// A toy that is not set could never be placed, so it is not counted either.
void C_SofaMananger::StartToys() {
    // The count is built from the toys really started, so four entries with one unset give 3 and
    // the level can still be won.
    _count = 0;
    for (std::size_t i = 0; i < c_toyMover.size(); ++i) {
        if (!c_toyMover[i]) {
            Error("c_toyMover[" + std::to_string(i) + "] is not set");
            continue;
        }
        c_toyMover[i]->StartGame();
        _count += 1;
    }
}

engine::Sequence C_SofaMananger::IEStartGame() {
    C_SaundMananger::f_SaundLevelClick(kMoveSound);
    co_await placing::StepUp(kSlideIn, [this](float step) { SetBoxesX(step); });
}

void C_SofaMananger::AddCount() {
    _count -= 1;
    if (_count == 0) DoneGame();
}

void C_SofaMananger::DoneGame() { StartSequence("IEDone", IEDone()); }

engine::Sequence C_SofaMananger::IEDone() {
    C_SaundMananger::f_SaundLevelClick(kMoveSound);
    // The same curves are run from step 1 back to 0, so the boxes leave along the path they came
    // in on.
    co_await placing::StepDown(kSlideOut, [this](float step) { SetBoxesX(step); });
    co_await C_PlayerLevelDone::IEActivAnimation();
    C_GameMananger::f_ReturnWinLevel(kLivingRoom, c_remuveHauseLevel, kSofaTile);
}

void C_SofaMananger::SetBoxesX(float step) {
    // The shorter list sets the limit, which keeps both indexes in range: with two boxes and one
    // curve, only box 0 moves.
    std::size_t n = std::min(mh_box.size(), ac_boxMove.size());
    for (std::size_t i = 0; i < n; ++i)
        if (mh_box[i]) mh_box[i]->transform.localPosition.x = ac_boxMove[i].Evaluate(step);
}

// This only logs; a wrong list size or an unset box does not stop the level from starting.
void C_SofaMananger::CheckBoxes() const {
    auto count = [this](std::string_view field, std::size_t n) {
        if (n != kBoxes)
            Error(std::string(field) + " has " + std::to_string(n) + " entries, needs " + std::to_string(kBoxes));
    };
    count("c_borderBox", c_borderBox.size());
    count("mh_box", mh_box.size());
    count("ac_boxMove", ac_boxMove.size());
    for (std::size_t i = 0; i < mh_box.size(); ++i)
        if (!mh_box[i]) Error("mh_box[" + std::to_string(i) + "] is not set");
}

void C_SofaMananger::Error(std::string_view what) const {
    engine::Log::Error("C_SofaMananger on " + gameObject().Path() + ": " + std::string(what));
}
