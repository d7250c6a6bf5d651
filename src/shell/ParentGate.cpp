/*
 * Holds back an action until a sum is answered. Ask stores the action, draws a sum and activates
 * the gate's object; each ParentGateKey passes its digit to Press, which judges the taps once
 * there are as many as the answer has digits. A right answer closes the gate and runs the action,
 * while a wrong one draws a new sum and keeps the action waiting. There is no separate open flag:
 * the gate is open while its object is active in the hierarchy.
 */
#include "shell/ParentGate.h"

#include <cstddef>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Render.h"
#include "platform/engine/SettingsStore.h"

bool ParentGate::Enabled() { return engine::SettingsStore::GetInt(kSettingKey, 1) != 0; }

void ParentGate::Ask(std::function<void()> then) {
    if (!Enabled()) {
        // Calling an empty std::function throws, hence the test here and in Press.
        if (then) then();
        return;
    }
    then_ = std::move(then);
    NewSum();
    gameObject().SetActive(true);
}

// Both numbers from 3 to 9 and the sum at least 10, so the answer always takes two taps.
void ParentGate::NewSum() {
    first_ = engine::Random::Range(3, 10);
    // The lower bound depends on first_, so first_ must be drawn before it: a first_ of 4 gives a
    // bound of 6, and so a sum of at least 10.
    second_ = engine::Random::Range(10 - first_, 10);
    tapped_.clear();
    Show();
}

void ParentGate::Press(int digit) {
    // Beyond 0 to 9 the sum '0' + digit would no longer be a digit character.
    if (!IsOpen() || digit < 0 || digit > 9) return;
    tapped_ += static_cast<char>('0' + digit);
    const std::string answer = std::to_string(Answer());
    if (tapped_.size() < answer.size()) {
        Show();
        return;
    }
    if (tapped_ != answer) {
        NewSum();
        return;
    }
    // Close clears then_, so the action is moved out first. It runs after closing so that it may
    // call Ask itself without the new question being closed again.
    std::function<void()> then = std::move(then_);
    Close();
    if (then) then();
}

void ParentGate::Close() {
    then_ = nullptr;
    tapped_.clear();
    gameObject().SetActive(false);
}

bool ParentGate::IsOpen() const { return gameObject().ActiveInHierarchy(); }

void ParentGate::Show() {
    SetText(mh_question, std::to_string(first_) + " + " + std::to_string(second_));
    // One place a digit, spaced so that the empty places read as two.
    std::string shown;
    // With the answer 12 and only the 1 tapped, this builds "1 _".
    for (std::size_t i = 0; i < std::to_string(Answer()).size(); ++i) {
        if (i) shown += ' ';
        shown += i < tapped_.size() ? tapped_[i] : '_';
    }
    SetText(mh_answer, shown);
}

void ParentGate::SetText(engine::GameObject* label, const std::string& text) const {
    auto* t = label ? label->GetComponent<engine::TextLabel>() : nullptr;
    if (!t) {
        engine::Log::Error("ParentGate: " + gameObject().Path() + ": a text label of the gate is not set");
        return;
    }
    t->text = text;
}

void ParentGateKey::OnPointerDown() {
    if (!c_parentGate) {
        engine::Log::Error("ParentGateKey.OnPointerDown: " + gameObject().Path() + ": c_parentGate is not set");
        return;
    }
    if (m_digit < 0) {
        c_parentGate->Close();
    } else {
        c_parentGate->Press(m_digit);
    }
}

TIDY_COMPONENT(ParentGate);
TIDY_COMPONENT(ParentGateKey);
