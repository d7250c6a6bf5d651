#pragma once
// What the hammer and the screwdriver share. Called to its home by its icon, a working tool is
// taken by a press on it, which blocks the other tool; in hand it follows the pointer and offers
// the marks of its own fastener kind, seats on one that passes under its probe and works it in.
// Going back it withdraws its offers, returns home and unblocks the other tool; with no work
// left it goes away and tells the level.

#include <vector>

#include "levels/repair/C_MarkTarget.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Render.h"

class C_StairsMananger;

class WorkingTool : public engine::Component {
public:
    C_StairsMananger* c_stairsMananger = nullptr;
    engine::GameObject* mh_ray = nullptr;  // anchor of the seating probe
    engine::SpriteRenderer* mh_usedSpriteRendere = nullptr;
    std::vector<engine::SpriteRef> ms_sprite;  // [0] idle, [1] seated
    engine::MotionCurve ac_returnX;            // the way home, local
    engine::MotionCurve ac_returnY;
    std::vector<C_MarkTarget*> l_allMark;      // fasteners still to be driven in
    C_MarkTarget* _usedTarget = nullptr;       // the one being worked
    bool _activ = false;                       // in hand
    bool _activInstrument = false;             // blocked: the other tool is in hand

    void ActivGame();
    void AddMark(C_MarkTarget* mark);

    engine::Sequence IEReturn();

    // A tool switched off while it works leaves no sound behind.
    void OnDisable() override;

protected:
    WorkingTool(engine::Vec2 away, engine::Vec2 home) : away_(away), home_(home) {}

    virtual WorkingTool* Other() const = 0;
    virtual int FastenerKind() const = 0;
    virtual bool Working() const = 0;  // seated on a fastener
    virtual void Taken() {}
    virtual void Seat(C_MarkTarget& mark, engine::Vec3 markAt) = 0;
    virtual void LetGo() {}
    virtual void ReturnStarts() {}

    // Away, out of hand, unblocked, with no work, showing its idle picture.
    void Restart();
    // A press on the tool itself takes it, unless the other tool has it blocked. True when it
    // was taken this frame.
    bool TakeIfPressed();
    // In hand and not seated: it follows the held finger and seats on a fastener of its kind
    // under its probe; let go, it goes back.
    void InHand();
    void ShowPicture(std::size_t index);
    void StartReturn() { StartSequence("IEReturn", IEReturn()); }
    void SetLocalXY(engine::Vec2 local);

private:
    engine::Vec2 away_;  // local, out of sight
    engine::Vec2 home_;  // local, where it waits to be taken
};
