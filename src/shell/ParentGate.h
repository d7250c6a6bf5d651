#pragma once
// The parents' gate in front of everything that leaves the game or asks for a review: a sum of
// two numbers, shown as digits, whose two-digit answer is tapped on a row of number keys. A
// young child tapping at random gets through about once in a hundred tries, and a wrong answer
// brings a new sum. Whether the gate is asked at all is the "parent_gate" setting (on unless it
// is stored as 0).

#include <functional>
#include <string>

#include "platform/engine/Fields.h"

class ParentGate : public engine::Component {
public:
    static constexpr const char* kSettingKey = "parent_gate";

    engine::GameObject* mh_question = nullptr;  // a text label: "7 + 5"
    engine::GameObject* mh_answer = nullptr;    // a text label: the digits tapped so far

    void Fields(engine::FieldList& f) override {
        f("mh_question", mh_question);
        f("mh_answer", mh_answer);
    }

    static bool Enabled();
    // Runs `then` at once when the gate is off; otherwise opens the gate, and runs `then` only
    // once the right answer has been tapped. Asking again while open replaces what waits.
    void Ask(std::function<void()> then);
    void Press(int digit);
    void Close();  // leaves without running what waited

    bool IsOpen() const;
    int Answer() const { return first_ + second_; }

private:
    void NewSum();
    void Show();
    void SetText(engine::GameObject* label, const std::string& text) const;

    std::function<void()> then_;
    int first_ = 0, second_ = 0;
    std::string tapped_;
};

// One key of the gate: a number key passes its digit to the gate; the key with digit -1 closes
// the gate.
class ParentGateKey : public engine::Component {
public:
    ParentGate* c_parentGate = nullptr;
    int m_digit = 0;

    void Fields(engine::FieldList& f) override {
        f("c_parentGate", c_parentGate);
        f("m_digit", m_digit);
    }
    void OnPointerDown() override;
};
