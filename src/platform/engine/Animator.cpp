/*
 * Plays sprite frames and transform curves as a state machine. Each Update advances time_, lets a
 * set trigger change the state first, and otherwise wraps a looping state or sends a finished one
 * to its next; then it writes the pose. State changes go through Enter, which restarts time_ and
 * shows the new pose at once. Triggers wait in triggers_ until a transition uses them or they are
 * reset.
 */
#include "platform/engine/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"

namespace engine {

TIDY_COMPONENT(Animator);

namespace {
const char* const kAny = "Any";

float LastKeyTime(const MotionCurve& c) { return c.Keys().empty() ? 0.0f : c.Keys().back().time; }
}  // namespace

// A positive length set on the state wins; otherwise the longest track decides. Twelve frames at 8
// a second last 1.5 s, but an alpha curve whose last key is at 2 makes the state 2 s long.
float AnimationState::Length() const {
    if (length > 0) return length;
    float frameTime = frameRate > 0 ? static_cast<float>(frames.size()) / frameRate : 0.0f;
    return std::max({frameTime, LastKeyTime(posX), LastKeyTime(posY), LastKeyTime(rotZ), LastKeyTime(scaleX),
                     LastKeyTime(scaleY), LastKeyTime(alpha)});
}

// A scene's animator has its states when it wakes; one built by code gets them after, and is
// checked and entered at its first update instead.
void Animator::Awake() {
    if (!states.empty()) Validate();
}

// Enabling the animator again restarts it from the entry state instead of resuming.
void Animator::OnEnable() {
    if (!states.empty()) Enter(Entry());
}

void Animator::Update() {
    if (states.empty()) return;
    if (current_ < 0 || current_ >= static_cast<int>(states.size())) {
        Validate();
        Enter(Entry());
    }
    time_ += Time::DeltaTime();
    if (!TakeTriggeredTransition()) {
        const AnimationState& s = states[current_];
        float len = s.Length();
        if (s.loop) {
            // Keeping the remainder stops loops from drifting: with a length of 1, a time of 1.05
            // becomes 0.05. The test for a positive length matters because fmod by zero gives NaN.
            if (len > 0 && time_ >= len) time_ = std::fmod(time_, len);
        } else if (time_ >= len && !s.next.empty()) {
            int next = Find(s.next);
            // With no known next state, time_ keeps growing and Apply holds the last frame.
            if (next >= 0) Enter(next);
        }
    }
    Apply();
}

bool Animator::TakeTriggeredTransition() {
    const std::string& from = states[current_].name;
    // List order is the priority: the first transition that fits wins, and at most one is taken
    // per update. Other set triggers stay set, even if the current state has no use for them, and
    // can fire from a later state.
    for (const AnimationTransition& t : transitions) {
        if (t.from != from && t.from != kAny) continue;
        if (!IsTriggerSet(t.trigger)) continue;
        int to = Find(t.to);
        if (to < 0) continue;  // reported when the animator was checked
        ResetTrigger(t.trigger);
        Enter(to);
        return true;
    }
    return false;
}

void Animator::SetTrigger(const std::string& name) {
    // Setting a trigger twice before it is used counts once.
    if (!IsTriggerSet(name)) triggers_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) { std::erase(triggers_, name); }

bool Animator::IsTriggerSet(const std::string& name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

void Animator::Play(const std::string& state) {
    int index = Find(state);
    if (index < 0) {
        Log::Warning("Animator on " + gameObject().Path() + ": no state named '" + state + "'");
        return;
    }
    Enter(index);
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return current_ >= 0 && current_ < static_cast<int>(states.size()) ? states[current_].name : none;
}

void Animator::Enter(int index) {
    current_ = index;
    time_ = 0;
    Apply();
}

void Animator::Apply() {
    if (current_ < 0 || current_ >= static_cast<int>(states.size())) return;
    const AnimationState& s = states[current_];
    SpriteRenderer* sr = Target();
    if (sr && !s.frames.empty()) {
        int n = static_cast<int>(s.frames.size());
        int frame = s.frameRate > 0 ? static_cast<int>(std::floor(time_ * s.frameRate)) : 0;
        // At 8 frames a second, time 1.3 gives frame 10; with four frames a loop shows 10 % 4 = 2,
        // while a state that plays once stays on 3. A loop can thus repeat its frames when its
        // curves run longer.
        frame = s.loop ? frame % n : std::clamp(frame, 0, n - 1);
        sr->sprite = s.frames[frame];
    }
    ApplyCurves(s, time_);
}

void Animator::ApplyCurves(const AnimationState& s, float t) {
    Transform& tr = transform();
    // A channel whose curve has zero Length() is not written, so it keeps the value an earlier
    // state left there.
    if (s.posX.Length() > 0) tr.localPosition.x = s.posX.Evaluate(t);
    if (s.posY.Length() > 0) tr.localPosition.y = s.posY.Evaluate(t);
    if (s.rotZ.Length() > 0) {
        Vec3 e = tr.LocalEulerAngles();
        tr.SetLocalEulerAngles({e.x, e.y, s.rotZ.Evaluate(t)});
    }
    if (s.scaleX.Length() > 0) tr.localScale.x = s.scaleX.Evaluate(t);
    if (s.scaleY.Length() > 0) tr.localScale.y = s.scaleY.Evaluate(t);
    if (s.alpha.Length() > 0)
        if (SpriteRenderer* sr = Target()) sr->color.a = Clamp01(s.alpha.Evaluate(t));
}

int Animator::Find(const std::string& name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int Animator::Entry() const {
    // Falls back to the first state, so callers must make sure that states is not empty.
    int d = Find("Default");
    return d >= 0 ? d : 0;
}

SpriteRenderer* Animator::Target() const { return target ? target : gameObject().GetComponent<SpriteRenderer>(); }

// Only warns and changes nothing; at run time transitions to unknown states are passed over.
void Animator::Validate() const {
    std::string where = "Animator on " + gameObject().Path();
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        const AnimationTransition& t = transitions[i];
        std::string at = where + ": transition " + std::to_string(i) + " (" + t.from + " -" + t.trigger + "-> " + t.to + ")";
        if (t.from != kAny && Find(t.from) < 0) Log::Warning(at + " starts from an unknown state");
        if (Find(t.to) < 0) Log::Warning(at + " goes to an unknown state");
    }
    bool hasFrames = false;
    for (const AnimationState& s : states) {
        if (!s.next.empty() && Find(s.next) < 0)
            Log::Warning(where + ": state '" + s.name + "' goes on to unknown state '" + s.next + "'");
        hasFrames = hasFrames || !s.frames.empty();
    }
    if (hasFrames && !Target()) Log::Warning(where + ": sprite frames but no SpriteRenderer to show them");
}

}  // namespace engine
