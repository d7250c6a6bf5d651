#pragma once
// Animation state machine driven by named triggers. A state shows sprite frames and/or moves
// the object's local transform along its curves; transitions fire on a trigger (from one state
// or from any) or when a state that does not loop has played to its end.
//
// A trigger stays set until a transition takes it or it is reset. Each update advances the
// state's time, then the first listed transition (from the current state or "Any") whose
// trigger is set is taken, entering its state at time 0. Enabling the animator enters the
// entry state again.

#include <string>
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/engine/Render.h"

namespace engine {

struct AnimationState {
    std::string name;
    std::vector<SpriteRef> frames;  // shown one after another
    float frameRate = 8;            // frames a second
    float length = 0;               // seconds; 0 means frames / frameRate or the curves' last key
    bool loop = true;
    std::string next;               // the state to go to at the end when not looping ("" stays)
    // Local transform while in the state; a curve with no keys leaves that value alone.
    MotionCurve posX, posY, rotZ, scaleX, scaleY, alpha;

    void Fields(FieldList& f) {
        f("name", name);
        f("frames", frames);
        f("frameRate", frameRate, Limits{0, 240});
        f("length", length, Limits{0, 3600});
        f("loop", loop);
        f("next", next);
        f("posX", posX);
        f("posY", posY);
        f("rotZ", rotZ);
        f("scaleX", scaleX);
        f("scaleY", scaleY);
        f("alpha", alpha);
    }
    float Length() const;
};

struct AnimationTransition {
    std::string from;  // a state name, or "Any"
    std::string trigger;
    std::string to;
    void Fields(FieldList& f) {
        f("from", from);
        f("trigger", trigger);
        f("to", to);
    }
};

class Animator : public Component {
public:
    std::vector<AnimationState> states;  // the first is the entry state, unless one is "Default"
    std::vector<AnimationTransition> transitions;
    SpriteRenderer* target = nullptr;  // the sprite it sets; the object's own when not given

    void Fields(FieldList& f) override {
        f("states", states);
        f("transitions", transitions);
        f("target", target);
    }
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    void Play(const std::string& state);  // jumps to a state at once
    const std::string& CurrentState() const;
    float StateTime() const { return time_; }

private:
    void Enter(int index);
    void Apply();
    void ApplyCurves(const AnimationState& s, float t);
    bool TakeTriggeredTransition();
    int Find(const std::string& name) const;
    int Entry() const;
    void Validate() const;
    SpriteRenderer* Target() const;
    std::vector<std::string> triggers_;
    int current_ = -1;
    float time_ = 0;
};

}  // namespace engine
