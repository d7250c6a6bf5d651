#pragma once
// The drag-and-place scheme of the placing levels: press to pick up, drag under the finger,
// release to probe what lies beneath. An accepted drop flies into place and reports to the
// level's manager; anything else flies back and re-arms. Members give their differences
// through the hooks below; pointer input does nothing while the mover is disarmed.

#include <optional>
#include <string_view>

#include "platform/engine/Fields.h"
#include "platform/engine/Physics.h"

class PlacingMover : public engine::Component {
public:
    bool _activ = false;
    engine::MotionCurve ac_returnX;
    engine::MotionCurve ac_returnY;

    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;

    engine::Sequence IEUsed();
    engine::Sequence IEReturn();

protected:
    // Level click sounds of the movers.
    static constexpr int kTakeItem = 6;
    static constexpr int kFridgeTake = 11;
    static constexpr int kFridgeDrop = 12;
    static constexpr int kWrongItem = 14;
    static constexpr int kShoesDrop = 15;
    static constexpr int kReturnItem = 16;
    static constexpr int kTrashDrop = 17;

    // What one movement sets at each step. A missing curve leaves its coordinate alone; with
    // no z curve, `depth` (when given) holds the depth.
    struct Flight {
        float speed = 2;
        bool local = false;  // coordinates relative to the parent, else world
        engine::MotionCurve* x = nullptr;
        engine::MotionCurve* y = nullptr;
        engine::MotionCurve* z = nullptr;
        std::optional<float> depth;
        engine::MotionCurve* scale = nullptr;  // uniform x and y scale
    };
    static Flight Along(bool local, engine::MotionCurve* x, engine::MotionCurve* y, float speed) {
        Flight f;
        f.speed = speed;
        f.local = local;
        f.x = x;
        f.y = y;
        return f;
    }

    // Pick-up and drag.
    virtual int PickUpSound() const { return kTakeItem; }
    virtual void PickUp() {}
    virtual std::optional<float> DragDepth() const = 0;  // none: the depth is kept

    // Drop probe.
    virtual void BeforeProbe() {}
    virtual engine::GameObject* ProbeAnchor() const { return &gameObject(); }
    virtual bool Accepts(const engine::RaycastHit& hit) const { return hit.name() == name(); }
    virtual void Accepted(const engine::RaycastHit&) {}
    virtual void Rejected(const engine::RaycastHit* /*hitOrNull*/) {}
    virtual void AfterProbe() {}

    // Placement flight: started disarmed; the member aims it and says what happens at its end.
    virtual Flight BeginPlacement() = 0;
    virtual void PlacementStepped(float /*before*/, float /*after*/) {}
    virtual void EndPlacement() = 0;

    // Return flight, K 2; the mover is armed again at its end.
    virtual bool ReturnPlaysSound() const { return true; }
    virtual Flight BeginReturn() = 0;
    virtual void EndReturn() {}

    // An appearance in step form; the mover is armed at its end unless `arms` is false (its
    // manager arms it instead).
    engine::Sequence Appear(Flight f, bool arms = true);
    engine::Sequence GrowIn(engine::MotionCurve& scale, bool arms = true);  // local scale (v, v, 1), K 0.8

    // Flights of ac_returnX and ac_returnY from the current point to (x, y), both keys written.
    Flight WorldTo(float x, float y, float speed);
    Flight LocalTo(float x, float y, float speed);
    // A local flight along authored curves whose key 0 becomes the current point.
    Flight LocalAlong(engine::MotionCurve& x, engine::MotionCurve& y, float speed);
    static void Rekey(engine::MotionCurve& curve, float from, float to);

    // Rest under `parent` (the field or argument `what`) at `local`, disarmed.
    void RestUnder(engine::GameObject* parent, std::string_view what, engine::Vec3 local = {});
    void SetScale(float s) { transform().localScale = {s, s, 1}; }
    void ResetWorldRotation() { transform().SetRotation({}); }
    void PutUnder(engine::GameObject* parent);  // keeps the world position
    // A thing at rest in its place is done with: off, its press area neither takes presses
    // nor stands in the way of the probes of what is dropped or rubbed beside it.
    void TakesPresses(bool on);
    void Sparkle(float zStep) const;
    static void Sound(int id);

    // A reference the scene must set; a missing one is reported, naming the mover and field.
    template <class T>
    T* Need(T* ref, std::string_view field) const {
        if (!ref) Missing(field);
        return ref;
    }
    void Missing(std::string_view field) const;

private:
    void Apply(const Flight& f, float step);
};
