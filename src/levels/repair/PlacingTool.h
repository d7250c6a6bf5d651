#pragma once
// The placing tools of the stairs level: armed by a selection icon, a tool follows the pointer
// wherever it is held (it need not be touched), offers its empty targets when the pointer goes
// down and, when it comes up, either flies into the target under its probe or drops away and
// stays unarmed until it is chosen again. The members say which targets, where the probe starts,
// which part spins as it falls, where the tool rests and what a placement does.

#include <algorithm>
#include <string>
#include <vector>

#include "levels/placing/StepForm.h"
#include "levels/repair/ToolPointer.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "services/AdsManager.h"
#include "shell/C_Particle.h"
#include "shell/C_SaundMananger.h"

class C_StairsMananger;

template <class Target>
class PlacingTool : public engine::Component {
public:
    C_StairsMananger* c_stairsMananger = nullptr;
    engine::MotionCurve ac_returnX;  // flight onto the chosen target
    engine::MotionCurve ac_returnY;
    Target* _usedTarget = nullptr;   // the target chosen by the last drop
    engine::Vec3 _posTarget{};       // its world position
    bool _activ = false;             // armed: follows the pointer

    // Press, hold and release of one frame are taken in that order, so a press and a release
    // in the same frame both count.
    void Update() override {
        if (!_activ) return;
        if (engine::Pointer::Pressed()) {
            C_SaundMananger::f_SaundLevelClick(repair::kTakeItem);
            for (Target* t : Waiting()) t->Activ();
        }
        if (engine::Pointer::Held()) repair::FollowPointer(*this);
        if (engine::Pointer::Released()) Drop();
    }

    engine::Sequence IEUsed() {
        _activ = false;
        const engine::Vec3 from = transform().Position();
        ac_returnX.MoveKey(0, 0, from.x);
        ac_returnX.MoveKey(1, 1, _posTarget.x);
        ac_returnY.MoveKey(0, 0, from.y);
        ac_returnY.MoveKey(1, 1, _posTarget.y);
        co_await placing::StepUp(kFlightSpeed, [this](float step) {
            engine::Vec3 p = transform().Position();
            transform().SetPosition({ac_returnX.Evaluate(step), ac_returnY.Evaluate(step), p.z});
        });
        for (Target* t : Waiting()) t->Diactiv();
        C_Particle::f_ActivParticle(transform().Position(), -0.1f);
        Target* placed = _usedTarget;
        if (placed) {
            Place(*placed);
            std::erase(Waiting(), placed);
        }
        _usedTarget = nullptr;
        transform().localPosition = RestPosition();
        Placed();
    }

    engine::Sequence IEReturn() {
        C_SaundMananger::f_SaundLevelClick(repair::kReturnItem);
        _activ = false;
        for (Target* t : Waiting()) t->Diactiv();
        const float spin = engine::Random::Range(-1.0f, 1.0f) * kFallSpin;
        co_await placing::StepUp(kFallSpeed, [this, spin](float) {
            const float dt = engine::Time::DeltaTime();
            engine::Vec3 p = transform().Position();
            transform().SetPosition({p.x, p.y - kFallDrop * dt, p.z});
            if (engine::GameObject* part = Spinning()) {
                engine::Quat& r = part->transform.localRotation;
                r = engine::Quat::AngleAxis(spin * dt, {0, 0, 1}) * r;
            }
        });
    }

protected:
    virtual std::vector<Target*>& Waiting() = 0;              // targets still empty
    virtual const std::vector<Target*>& AllTargets() const = 0;  // every target, in array order
    virtual const char* AllTargetsField() const = 0;
    virtual const char* TargetTag() const = 0;
    virtual const engine::GameObject* ProbeAnchor() const = 0;  // null: the tool itself
    virtual engine::GameObject* Spinning() const = 0;           // the visible part, spun as it falls
    virtual engine::Vec3 RestPosition() const = 0;              // local, after set-up and each placement
    virtual void Place(Target& target) = 0;
    virtual void Placed() = 0;                                  // tells the level

    // At its rest, unarmed, every target empty and hidden again.
    void Restart() {
        StopSequence("IEUsed");
        StopSequence("IEReturn");
        transform().localPosition = RestPosition();
        _activ = false;
        _usedTarget = nullptr;
        std::vector<Target*>& waiting = Waiting();
        waiting.clear();
        for (Target* t : AllTargets()) {
            if (!t) {
                repair::Missing(*this, std::string(AllTargetsField()) + " entry");
                continue;
            }
            waiting.push_back(t);
            t->Diactiv();
        }
    }

    // Armed again: a drop-away ends and the visible part stands upright. Refused while the tool
    // flies into a target, whose placement still needs what the tool holds.
    bool Arm() {
        if (IsRunning("IEUsed")) return false;
        StopSequence("IEReturn");
        if (engine::GameObject* part = Spinning()) part->transform.localRotation = {};
        _activ = true;
        return true;
    }

private:
    static constexpr float kFlightSpeed = 5;  // 0.2 s into the target
    static constexpr float kFallSpeed = 2;    // 0.5 s of falling
    static constexpr float kFallDrop = 4;     // units a second
    static constexpr float kFallSpin = 500;   // degrees a second at most

    void Drop() {
        engine::RaycastHit hit;
        Target* target = nullptr;
        if (repair::Probe(*this, ProbeAnchor(), hit) && hit.tag() == TargetTag()) {
            target = hit.object->GetComponent<Target>();
            if (!target)
                engine::Log::Error(std::string(TypeName()) + " on " + gameObject().Path() + ": " + hit.object->Path() +
                                   " carries the tag \"" + TargetTag() + "\" but no target component");
        }
        if (!target) {
            StartSequence("IEReturn", IEReturn());
            return;
        }
        _posTarget = hit.object->transform.Position();
        _usedTarget = target;
        StartSequence("IEUsed", IEUsed());
        if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstialInGame();
    }
};
