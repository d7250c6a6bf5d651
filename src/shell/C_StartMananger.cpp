/*
 * Runs the start menu: StartGame checks the set-up, places the edge anchors and slides the buttons
 * in, and ClickButton acts on the kind that a C_StartButton hands over. The buttons take presses
 * only between the end of the slide in and the start of the slide out. Play starts the slide out
 * and the level choice in the same call, while quitting, the site and the rating first go through
 * PastTheParentGate. Empty list entries are logged once by StartGame and skipped afterwards.
 */
#include "shell/C_StartMananger.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "plugin/common/QManager.h"
#include "shell/C_GameMananger.h"
#include "shell/C_SaundMananger.h"
#include "shell/ParentGate.h"

namespace {
constexpr std::size_t kButtons = 4;
constexpr std::size_t kPlacedAnchors = 2;
using QPlugins::Common::QManager;
}  // namespace

void C_StartMananger::StartGame() {
    ReportLayout();
    for (std::size_t i = 0; i < kPlacedAnchors && i < c_borderAuto.size(); ++i)
        if (c_borderAuto[i]) c_borderAuto[i]->StartGame();
    // Cleared before the slide starts, so that C_StartButton drops a press on a button still
    // moving in.
    SetButtonsActive(false);
    StartSequence("IEActivButton", IEActivButton());
}

void C_StartMananger::ClickButton(E_Button button) {
    switch (button) {
        case E_Button::quitButton:
            // The click sound is part of the action, so it is heard only once the gate has been
            // passed. The action captures nothing, so it can be kept and run after this call has
            // returned.
            PastTheParentGate([] {
                C_SaundMananger::f_ClickSaund(1);
                QManager::AppTryExit();
            });
            break;
        case E_Button::returnButton:
            break;
        case E_Button::quiloButton:
            PastTheParentGate([] {
                C_SaundMananger::f_ClickSaund(0);
                QManager::OpenSite();
            });
            break;
        case E_Button::ratingButton:
            PastTheParentGate([] {
                C_SaundMananger::f_ClickSaund(0);
                QManager::RateApp();
            });
            break;
        case E_Button::playButton:
            // The buttons go inactive in the slide out's first step, before the switch begins.
            StartSequence("IEDiactivButton", IEDiactivButton());
            C_SaundMananger::f_ClickSaund(0);
            C_GameMananger::f_ChoiseLevel(e_level);
            break;
    }
}

// Leaving the game and asking for a review are for grown-ups: a child's tap opens the gate,
// and the button's own action runs only once a parent has answered it.
void C_StartMananger::PastTheParentGate(std::function<void()> action) {
    // With the gate off the action runs at once; with the gate on but no c_parentGate it is
    // dropped, not run unasked.
    if (!ParentGate::Enabled()) {
        action();
    } else if (c_parentGate) {
        c_parentGate->Ask(std::move(action));
    } else {
        engine::Log::Error("C_StartMananger.ClickButton: " + gameObject().Path() + ": c_parentGate is not set");
    }
}

engine::Sequence C_StartMananger::IEActivButton() {
    float step = 0;
    while (step < 1) {
        step += engine::Time::DeltaTime();
        // The step is not clamped, so the curves may be read a little past 1 here, and below 0 in
        // the slide out.
        PlaceButtons(step);
        co_await engine::NextFrame{};
    }
    SetButtonsActive(true);
}

engine::Sequence C_StartMananger::IEDiactivButton() {
    SetButtonsActive(false);
    float step = 1;
    while (step > 0) {
        step -= engine::Time::DeltaTime();
        PlaceButtons(step);
        co_await engine::NextFrame{};
    }
}

void C_StartMananger::SetButtonsActive(bool active) {
    for (C_StartButton* button : c_startButton)
        if (button) button->_activ = active;
}

// Objects 0 to 2 slide along x, object 3 along y; the other coordinates stay.
void C_StartMananger::PlaceButtons(float step) {
    // The shortest list sets the count: with four objects but three curves n is 3, and object 3
    // stays where it is.
    std::size_t n = std::min({kButtons, mh_button.size(), ac_moveButton.size()});
    for (std::size_t i = 0; i < n; ++i) {
        if (!mh_button[i]) continue;
        float value = ac_moveButton[i].Evaluate(step);
        engine::Vec3& at = mh_button[i]->transform.localPosition;
        (i < 3 ? at.x : at.y) = value;
    }
}

void C_StartMananger::ReportLayout() const {
    const std::string where = "C_StartMananger.StartGame: " + gameObject().Path() + ": ";
    auto expect = [&where](std::size_t have, std::size_t want, const char* field, const char* what) {
        // More entries than expected are accepted; PlaceButtons uses the first four and StartGame
        // the first two anchors.
        if (have < want)
            engine::Log::Error(where + field + " has " + std::to_string(have) + " entries, expected " +
                               std::to_string(want) + " " + what);
    };
    expect(c_borderAuto.size(), kPlacedAnchors, "c_borderAuto", "edge anchors");
    expect(c_startButton.size(), kButtons, "c_startButton", "buttons");
    expect(mh_button.size(), kButtons, "mh_button", "sliding objects");
    expect(ac_moveButton.size(), kButtons, "ac_moveButton", "curves");
    auto nulls = [&where](const auto& list, const char* field) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (!list[i]) engine::Log::Error(where + field + "[" + std::to_string(i) + "] is not set");
    };
    nulls(c_borderAuto, "c_borderAuto");
    nulls(c_startButton, "c_startButton");
    nulls(mh_button, "mh_button");
    // Logged even when ParentGate::Enabled() is false and the gate would not be asked.
    if (!c_parentGate) engine::Log::Error(where + "c_parentGate is not set");
}

TIDY_COMPONENT(C_StartMananger);
