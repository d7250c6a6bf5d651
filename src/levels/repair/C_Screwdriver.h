#pragma once
// The screwdriver: taken from its home by a press on it, it drives the bolts. Held over a bolt
// it seats itself on it; from then on the bolt turns in every frame in which the held finger
// moves both across and up or down over the turning area, and after two seconds of that the
// bolt is in and the screwdriver is in hand again.

#include "levels/repair/WorkingTool.h"

class C_Hammer;

class C_Screwdriver : public WorkingTool {
public:
    C_Hammer* c_hammer = nullptr;
    engine::MotionCurve ac_usedX;  // onto the bolt, world
    engine::MotionCurve ac_usedY;
    bool _used = false;            // seated on a bolt; the turning gesture works it
    engine::Vec3 pos_0{};          // pointer world point at the last turning sample

    C_Screwdriver() : WorkingTool({2.5f, 1.5f}, {1, 1.5f}) {}

    void Fields(engine::FieldList& f) override;

    void Awake() override;
    void StartGame();
    void Update() override;
    void RemuveMark(C_MarkTarget* mark);

    engine::Sequence IEUsed();

protected:
    WorkingTool* Other() const override;
    int FastenerKind() const override { return C_MarkTarget::kBolt; }
    bool Working() const override { return _used; }
    void Seat(C_MarkTarget& mark, engine::Vec3 at) override;
    void ReturnStarts() override;

private:
    void Turning();
    void ShapeSize(engine::Vec3 size);

    engine::Vec3 inHandSize_{};  // the press area the scene gives it
};
