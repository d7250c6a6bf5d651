#pragma once
// A mover of the sequential levels: its manager hands it a slot, it slides there along one
// world axis, it flies to the place its highlight gives, and back to its slot when refused.

#include "levels/placing/PlacingMover.h"

class SlotMover : public PlacingMover {
public:
    engine::MotionCurve ac_startX;  // the slide-in, whichever axis it moves
    engine::GameObject* _usedPos = nullptr;
    float _zStart = 0;

    // The slide does not disarm: a mover moved on to another slot stays draggable.
    engine::Sequence IEActiv();

protected:
    enum class Axis { X, Y };
    virtual Axis SlideAxis() const = 0;

    // Under `parent` at its origin, disarmed, remembering the resting depth.
    void SetUpUnder(engine::GameObject* parent) { SetUpUnder(parent, "mh_parent"); }
    void SetUpUnder(engine::GameObject* parent, std::string_view what);
    void HandOut(engine::GameObject* slot);
    // The placement flight. It stops a slide still under way (the row moved on while the mover
    // was held), which would otherwise pull the mover back towards its slot, off its place.
    Flight FlyTo(engine::Vec3 place);
    Flight BeginReturn() override;
    void EndReturn() override;
    engine::Vec3 SlotPosition() const;
};
