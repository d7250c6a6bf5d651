#pragma once
// Something a child picks up and carries to its place. Taking it pops; it follows the finger
// while held; on release a ray from its drop anchor into the scene decides: over the target it
// flies into the target's slot and chimes, anywhere else it whooshes back to where it started.

#include <string>

#include "platform/engine/Audio.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Particles.h"

class DemoDraggable : public engine::Component {
public:
    std::string targetName = "Basket";           // the object it belongs on
    std::string slotName = "Slot";               // the target's child it settles at
    engine::Transform* dropAnchor = nullptr;     // where the drop ray starts; the object when none
    engine::GameObject* ghost = nullptr;         // the highlight of its place, shown while carried
    engine::ParticleEmitter* arrivalBurst = nullptr;
    engine::ClipRef pickClip;
    engine::ClipRef dropClip;
    engine::ClipRef returnClip;
    float heldZ = -2.0f;                         // in front of the scene while carried
    float heldScale = 1.1f;
    float flySpeed = 2.5f;                       // flights a second
    engine::MotionCurve flyCurve = engine::MotionCurve::EaseInOut(0, 0, 1, 1);  // share of the way
    engine::MotionCurve hopCurve{{{0, 0, 0, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, 0}}};  // lift, of hopHeight
    float hopHeight = 0.15f;

    void Fields(engine::FieldList& f) override;
    void Awake() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;

    bool Carried() const { return carried_; }
    bool InPlace() const { return inPlace_; }
    bool Flying() const { return IsRunning("IEFly"); }
    engine::Vec3 StartPosition() const { return start_; }

private:
    void FollowPointer();
    engine::Transform* SlotUnderAnchor() const;
    void Play(const engine::ClipRef& clip);
    engine::Sequence IEFly(engine::Vec3 from, engine::Vec3 to, bool intoSlot);

    engine::AudioSource* audio_ = nullptr;
    engine::Vec3 start_{};
    engine::Vec3 restScale_{1, 1, 1};
    engine::Vec3 grabOffset_{};
    bool carried_ = false;
    bool inPlace_ = false;
};
