/*
 * Moves a member of the row between its slot and the place it is dropped at. HandOut stores the
 * slot and starts the slide towards it. A refused drop looks the slot up again, so it returns to
 * the one handed out last, even if that changed during the drag.
 */
#include "levels/placing/SlotMover.h"

engine::Sequence SlotMover::IEActiv() {
    engine::Vec3 here = transform().Position();
    engine::Vec3 slot = SlotPosition();
    if (SlideAxis() == Axis::X) {
        Rekey(ac_startX, here.x, slot.x);
        return Appear(Along(false, &ac_startX, nullptr, 2));
    }
    Rekey(ac_startX, here.y, slot.y);
    return Appear(Along(false, nullptr, &ac_startX, 2));
}

void SlotMover::SetUpUnder(engine::GameObject* parent, std::string_view what) {
    RestUnder(parent, what);
    _zStart = transform().Position().z;
}

void SlotMover::HandOut(engine::GameObject* slot) {
    _usedPos = slot;
    StartSequence("IEActiv", IEActiv());
}

PlacingMover::Flight SlotMover::FlyTo(engine::Vec3 place) {
    StopSequence("IEActiv");
    Flight f = WorldTo(place.x, place.y, 5);
    f.depth = place.z;
    return f;
}

PlacingMover::Flight SlotMover::BeginReturn() {
    engine::Vec3 slot = SlotPosition();
    return WorldTo(slot.x, slot.y, 2);
}

void SlotMover::EndReturn() {
    engine::Vec3 p = transform().Position();
    // The return flight leaves z as the drag left it, so the resting depth is put back here.
    transform().SetPosition({p.x, p.y, _zStart});
}

engine::Vec3 SlotMover::SlotPosition() const {
    return Need(_usedPos, "_usedPos (no slot was handed out)") ? _usedPos->transform.Position() : transform().Position();
}
