#pragma once
// The cycle every rubbing tool shares: it slides into view and waits; a press takes it; while
// it is dragged it follows the finger and casts one probe a frame from its tip along its
// forward axis, and the tag of what the probe hits decides what the rub does; a let-go sends
// it flying home. Pointer input does nothing while the tool is not armed (`_activ`). Members
// say only what differs: what a press does, what a rub does, how they fly home and leave.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/Assets.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Render.h"

class RubbingTool : public engine::Component {
public:
    engine::GameObject* mh_ray = nullptr;  // the tip the probe starts from
    bool _activ = false;

    void OnPointerDown() final;
    void OnPointerDrag() final;
    void OnPointerUp() final;

protected:
    // Level click sounds and long sounds of the tools.
    static constexpr int kDishSponge = 0;
    static constexpr int kTakeItem = 6;
    static constexpr int kReturnItem = 16;
    static constexpr int kSoaping = 0;
    static constexpr int kTableRub = 2;
    static constexpr int kWindowRag = 3;
    static constexpr int kWindowWashing = 4;
    static constexpr int kVacuum = 5;
    static constexpr int kCobwebs = 6;
    static constexpr int kFloorSweeping = 7;

    // The tool's own curves: the entry (local x while it slides in; backwards it slides out)
    // and the flight home (local x and y; key 0 becomes the let-go point, key 1 is home).
    virtual engine::MotionCurve& EntryCurve() = 0;
    virtual engine::MotionCurve& HomeX() = 0;
    virtual engine::MotionCurve& HomeY() = 0;

    // A tool that has left the screen takes no pointer input, even a hold that began before
    // it left.
    virtual bool Gone() const { return false; }
    virtual void Pressed() {}
    virtual void BeforeFollowing() {}                  // before the tool moves to the finger
    virtual std::optional<float> DragDepth() const { return std::nullopt; }  // none: kept
    virtual void AfterFollowing() {}
    // One drag frame's rub: `hit` is the first object the probe hit, or null when it hit none.
    virtual void Rub(const engine::RaycastHit* hit) = 0;
    virtual void Released() = 0;

    // Movements in step form (the first advance in the frame they start, the end on the first
    // frame that finds the step at its end). Await them from the named sequence.
    engine::Sequence SlideIn(float k, std::optional<float> depth = std::nullopt);  // step 0 → 1
    engine::Sequence SlideOut(float k);  // along the entry curve from step 1 down to 0
    engine::Sequence FlyHome(float k = 2);  // from wherever the tool is now
    void AimHome();                      // key 0 of the home curves becomes the current point

    void Park(engine::Vec3 local);  // at rest there, not armed
    void PointAtMe();               // the hint arrow over the tool
    static void HideArrow();
    void SparkleAt(engine::Vec3 where, float zStep) const;
    void SparkleHere(float zStep) const { SparkleAt(transform().Position(), zStep); }
    engine::Vec3 Tip() const;
    static void Click(int id);
    static void Rubbing(int id);  // the long sound, asked for on every frame that rubs
    static void StopRubbing();
    static void Interstitial();

    // The component of type T on the hit object when the hit bears `tag`; null otherwise, with
    // an error when the tag is right but the object lacks the component.
    template <class T>
    T* Worked(const engine::RaycastHit* hit, std::string_view tag) const {
        if (!hit || hit->tag() != tag) return nullptr;
        T* piece = hit->object->GetComponent<T>();
        if (!piece) MissingOnHit(*hit);
        return piece;
    }

    // A reference the scene must set; a missing one is reported, naming the tool and field.
    template <class T>
    T* Need(T* ref, std::string_view field) const {
        if (!ref) Missing(field);
        return ref;
    }
    void Missing(std::string_view field) const;

    // Eight pictures a second from `frames` on `renderer`; the clock restarts at the count.
    static void AnimationStep(float& clock, engine::SpriteRenderer* renderer,
                              const std::vector<engine::SpriteRef>& frames);
    static void NoPicture(engine::SpriteRenderer* renderer);

private:
    void MissingOnHit(const engine::RaycastHit& hit) const;
};
