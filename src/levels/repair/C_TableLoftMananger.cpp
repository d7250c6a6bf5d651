/*
 * Runs the loft table level as a loop between the hand, the tools and the lid. The opened lid asks
 * for the hand, which slides in with a random tool; a placed tool sends the hand out, and the end
 * of that slide either fetches the next tool or activates the lid. The lid's closing report then
 * starts the win.
 */
#include "levels/repair/C_TableLoftMananger.h"

#include <string>

#include "levels/placing/StepForm.h"
#include "levels/placing/TakeRandom.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "shell/C_BorderAuto.h"
#include "shell/C_GameMananger.h"
#include "shell/C_Level.h"
#include "shell/C_PlayerLevelDone.h"

TIDY_COMPONENT(C_TableLoftMananger);

namespace {

constexpr int kLoft = 4;
constexpr int kTableLoftTile = 19;
constexpr float kHandOutX = 0.45f;
constexpr float kHandSlide = 1.2f;

}  // namespace

void C_TableLoftMananger::Fields(engine::FieldList& f) {
    f("c_handAnchor", c_handAnchor);
    f("c_cap", c_cap);
    f("c_instrument", c_instrument);
    f("c_remuveHauseLevel", c_remuveHauseLevel);
    f("mh_instrumentParent", mh_instrumentParent);
    f("mh_hand", mh_hand);
    f("ac_handMove", ac_handMove);
    f("l_instrument", l_instrument);
    f("_count", _count);
}

void C_TableLoftMananger::StartGame() {
    // A slide left over from the previous game would go on moving the hand after the reset below,
    // and a pending win would still be reported.
    StopSequence("IEActivHand");
    StopSequence("IEDiactivHand");
    StopSequence("IEWin");
    if (c_handAnchor) c_handAnchor->StartGame();
    else Missing("c_handAnchor");
    if (c_cap) c_cap->StartGame();
    else Missing("c_cap");
    if (mh_hand) mh_hand->transform.localPosition = {kHandOutX, 0, 0};
    else Missing("mh_hand");
    if (!mh_instrumentParent) Missing("mh_instrumentParent");
    l_instrument.clear();
    for (std::size_t i = 0; i < c_instrument.size(); ++i) {
        C_InstrumentMover* tool = c_instrument[i];
        if (!tool) {
            Missing("c_instrument[" + std::to_string(i) + "]");
            continue;
        }
        tool->StartGame();
        l_instrument.push_back(tool);
    }
    // Counted from the filtered list, not from c_instrument: with three entries of which one is
    // null, the count is 2 and the second placement ends the round.
    _count = static_cast<int>(l_instrument.size());
}

void C_TableLoftMananger::ActivHand() { StartSequence("IEActivHand", IEActivHand()); }

engine::Sequence C_TableLoftMananger::IEActivHand() {
    if (l_instrument.empty()) {
        engine::Log::Error("C_TableLoftMananger on " + gameObject().Path() + ": the hand has no tool left to bring");
        co_return;
    }
    placing::TakeRandom(l_instrument)->AcrivInstrument(mh_instrumentParent);
    // The slide speed is in steps per second, so 1.2 takes the hand from out to in within about
    // 0.83 s.
    co_await placing::StepUp(kHandSlide, [this](float step) { SetHandX(step); });
}

void C_TableLoftMananger::DiactivHand() {
    // Lowered before the slide out starts, because IEDiactivHand reads it at its end: going from 2
    // to 1 brings another tool, from 1 to 0 activates the lid.
    _count -= 1;
    StartSequence("IEDiactivHand", IEDiactivHand());
}

engine::Sequence C_TableLoftMananger::IEDiactivHand() {
    co_await placing::StepDown(kHandSlide, [this](float step) { SetHandX(step); });
    if (_count > 0) StartSequence("IEActivHand", IEActivHand());
    else if (c_cap) c_cap->ActivCap();
    else Missing("c_cap");
}

void C_TableLoftMananger::DoneGame() { StartSequence("IEWin", IEWin()); }

engine::Sequence C_TableLoftMananger::IEWin() {
    // The win is reported only after the animation has run to its end.
    co_await C_PlayerLevelDone::IEActivAnimation();
    C_GameMananger::f_ReturnWinLevel(kLoft, c_remuveHauseLevel, kTableLoftTile);
}

void C_TableLoftMananger::SetHandX(float step) {
    if (mh_hand) mh_hand->transform.localPosition.x = ac_handMove.Evaluate(step);
}

void C_TableLoftMananger::Missing(std::string_view field) const {
    engine::Log::Error("C_TableLoftMananger on " + gameObject().Path() + ": " + std::string(field) + " is not set");
}
