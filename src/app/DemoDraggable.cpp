/*
 * Runs a drag from press to landing. A press sets carried_, which the drag and release handlers
 * require; the release clears it and hands the object to IEFly, which ends either in the slot or
 * back at the start. While that flight runs, new presses are ignored, so the pointer and the
 * flight never move the object at the same time.
 */
#include "app/DemoDraggable.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"

using namespace engine;

TIDY_COMPONENT(DemoDraggable);

void DemoDraggable::Fields(FieldList& f) {
    f("targetName", targetName);
    f("slotName", slotName);
    f("dropAnchor", dropAnchor);
    f("ghost", ghost);
    f("arrivalBurst", arrivalBurst);
    f("pickClip", pickClip);
    f("dropClip", dropClip);
    f("returnClip", returnClip);
    f("heldZ", heldZ);
    f("heldScale", heldScale);
    f("flySpeed", flySpeed);
    f("flyCurve", flyCurve);
    f("hopCurve", hopCurve);
    f("hopHeight", hopHeight);
}

void DemoDraggable::Awake() {
    // Fixed once here: a thing taken out of its slot again and dropped elsewhere returns to this
    // place, not to the slot.
    start_ = transform().Position();
    restScale_ = transform().localScale;
    audio_ = gameObject().GetComponent<AudioSource>();
    if (!audio_) audio_ = gameObject().AddComponent<AudioSource>();
    if (ghost) ghost->SetActive(false);
}

void DemoDraggable::OnPointerDown() {
    // A flight in progress finishes first; small hands often tap twice.
    if (Flying()) return;
    Camera* cam = Camera::Main();
    if (!cam) return;
    carried_ = true;
    inPlace_ = false;
    Vec3 grab = cam->ScreenToWorldPoint(Pointer::Position());
    // Keeps the grabbed point under the finger; without the offset the object's origin would jump
    // to it.
    grabOffset_ = transform().Position() - grab;
    grabOffset_.z = 0;
    transform().localScale = restScale_ * heldScale;
    if (ghost) ghost->SetActive(true);
    Play(pickClip);
    FollowPointer();
}

void DemoDraggable::OnPointerDrag() {
    if (carried_) FollowPointer();
}

void DemoDraggable::OnPointerUp() {
    if (!carried_) return;
    // Moves to the release position first, so that the drop ray and the flight both start from
    // where the finger let go.
    FollowPointer();
    carried_ = false;
    if (ghost) ghost->SetActive(false);
    Vec3 here = transform().Position();
    if (Transform* slot = SlotUnderAnchor()) {
        StartSequence("IEFly", IEFly(here, slot->Position(), true));
    } else {
        Play(returnClip);
        StartSequence("IEFly", IEFly(here, start_, false));
    }
}

void DemoDraggable::FollowPointer() {
    Camera* cam = Camera::Main();
    if (!cam) return;
    Vec3 p = cam->ScreenToWorldPoint(Pointer::Position()) + grabOffset_;
    // The depth is fixed while carried, whatever depth the camera conversion gives.
    p.z = heldZ;
    transform().SetPosition(p);
}

Transform* DemoDraggable::SlotUnderAnchor() const {
    Transform& from = dropAnchor ? *dropAnchor : transform();
    RaycastHit hit;
    // The ray runs along +z, so the anchor has to be at a smaller z than the target, which heldZ
    // provides for.
    if (!Physics::Raycast(from.Position(), {0, 0, 1}, hit) || hit.name() != targetName) return nullptr;
    Transform* slot = slotName.empty() ? nullptr : hit.object->transform.Find(slotName);
    // A target without the named child still accepts the drop, at its own position.
    return slot ? slot : &hit.object->transform;
}

void DemoDraggable::Play(const ClipRef& clip) {
    if (!clip || !audio_) return;
    audio_->SetClip(clip);
    audio_->Play();
}

Sequence DemoDraggable::IEFly(Vec3 from, Vec3 to, bool intoSlot) {
    Vec3 bigScale = transform().localScale;
    // Step is the share of the flight done: at flySpeed 2.5 it takes 0.4 seconds.
    for (float step = 0; step < 1; step += Time::DeltaTime() * flySpeed) {
        Vec3 p = Vec3::Lerp(from, to, flyCurve.Evaluate(step));
        p.y += hopCurve.Evaluate(step) * hopHeight;
        transform().SetPosition(p);
        transform().localScale = Vec3::Lerp(bigScale, restScale_, step);
        co_await NextFrame{};
    }
    // The loop stops before placing step 1, so the exact end position and scale are set here.
    transform().SetPosition(to);
    transform().localScale = restScale_;
    if (intoSlot) {
        inPlace_ = true;
        Play(dropClip);
        if (arrivalBurst) arrivalBurst->Play();
    }
}
