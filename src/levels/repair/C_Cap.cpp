/*
 * Runs a lid that is pressed twice, once to open it and, after ActivCap, once to close it. Each
 * press switches off the arrow and the lid's box, then starts a sequence that moves the height
 * along ac_moveCap, swaps the picture half-way and moves the height back. When the turn is over
 * the manager is told, through ActivHand after opening and DoneGame after closing. _activ and
 * _doneWork say which press is awaited; with both false a press does nothing.
 */
#include "levels/repair/C_Cap.h"

#include <string>

#include "levels/placing/StepForm.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Registry.h"
#include "shell/C_Arrows.h"
#include "shell/C_SaundMananger.h"

TIDY_COMPONENT(C_Cap);

namespace {

constexpr std::size_t kClosed = 0;
constexpr std::size_t kOpen = 1;
constexpr int kOpenSound = 20;
constexpr int kCloseSound = 24;
constexpr float kOpenSquash = 1.5f;
constexpr float kOpenGrow = 2;
constexpr float kCloseSquash = 2;
constexpr float kCloseGrow = 1.5f;

}  // namespace

void C_Cap::StartGame() {
    // A turn left over from an earlier round would otherwise go on changing the height and report
    // to the manager after this reset.
    StopSequence("IEOpen");
    StopSequence("IEClose");
    ShowPicture(kClosed);
    _activ = true;
    _doneWork = false;
    transform().localScale = {1, 1, 1};
    if (mh_arrowParent) C_Arrows::f_ActivArrow(mh_arrowParent);
    else Missing("mh_arrowParent");
    TakePresses(true);
}

void C_Cap::ActivCap() {
    TakePresses(true);
    if (mh_arrowParent) C_Arrows::f_ActivArrow(mh_arrowParent);
    else Missing("mh_arrowParent");
    _doneWork = true;
}

void C_Cap::OnPointerDown() {
    if (_activ) {
        C_SaundMananger::f_SaundLevelClick(kOpenSound);
        C_Arrows::f_DiectivArrow();
        TakePresses(false);
        StartSequence("IEOpen", IEOpen());
    }
    // Set by ActivCap, which must not come while _activ is still true, or one press would start
    // both turns.
    if (_doneWork) {
        C_SaundMananger::f_SaundLevelClick(kCloseSound);
        C_Arrows::f_DiectivArrow();
        TakePresses(false);
        StartSequence("IEClose", IEClose());
    }
}

engine::Sequence C_Cap::IEOpen() {
    _activ = false;
    co_await Turn(kOpenSquash, kOpen, kOpenGrow);
    if (c_tableLoftMananger) c_tableLoftMananger->ActivHand();
    else Missing("c_tableLoftMananger");
}

engine::Sequence C_Cap::IEClose() {
    _doneWork = false;
    co_await Turn(kCloseSquash, kClosed, kCloseGrow);
    if (c_tableLoftMananger) c_tableLoftMananger->DoneGame();
    else Missing("c_tableLoftMananger");
}

engine::Sequence C_Cap::Turn(float squash, std::size_t picture, float grow) {
    // Opening takes about 0.67 seconds up (K 1.5) and 0.5 down (K 2); closing has the two speeds
    // the other way round.
    co_await placing::StepUp(squash, [this](float step) { SetHeight(step); });
    ShowPicture(picture);
    co_await placing::StepDown(grow, [this](float step) { SetHeight(step); });
}

// The step can overrun its ends: with frames of 0.1 seconds at K 1.5 it goes from 0.9 to 1.05. The
// turn ends at 0 or just below, and the curve's value there stays as the lid's height.
void C_Cap::SetHeight(float step) { transform().localScale = {1, ac_moveCap.Evaluate(step), 1}; }

// A missing renderer or picture is logged and the old picture stays, so the turn still finishes
// and reports to the manager.
void C_Cap::ShowPicture(std::size_t index) const {
    if (!mh_capSpriteRenderer) {
        Missing("mh_capSpriteRenderer");
        return;
    }
    if (index >= ms_capSprite.size()) {
        engine::Log::Error("C_Cap on " + gameObject().Path() + ": ms_capSprite has no picture " +
                           std::to_string(index) + " (it has " + std::to_string(ms_capSprite.size()) + ")");
        return;
    }
    mh_capSpriteRenderer->sprite = ms_capSprite[index];
}

void C_Cap::TakePresses(bool on) const {
    if (auto* box = gameObject().GetComponent<engine::BoxCollider>()) box->SetEnabled(on);
    else engine::Log::Error("C_Cap on " + gameObject().Path() + ": the lid has no box shape to take the press");
}

void C_Cap::Missing(const char* field) const {
    engine::Log::Error("C_Cap on " + gameObject().Path() + ": " + field + " is not set");
}
