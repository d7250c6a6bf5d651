/*
 * Declares a shelf thing as choices on top of SlotMover, with a drop rule of its own. The
 * manager's SlotRow hands it out through AcrivDishes; a drop counts when the object hit bears the
 * name in nameTarget, and NextProduct reports the finished placement.
 */
#pragma once
// A thing of the loft shelf level.

#include <string>

#include "levels/placing/C_Target.h"
#include "levels/placing/PlacingReports.h"
#include "levels/placing/SlotMover.h"
#include "platform/engine/Render.h"

class C_ShelfObjMuver : public SlotMover {
public:
    ShelfReport* c_shelfMananger = nullptr;
    C_Target* c_target = nullptr;
    engine::GameObject* mh_parent = nullptr;
    engine::SpriteRenderer* ms_targetSpriteRenderer = nullptr;  // the highlight's
    engine::SpriteRef ms_targetSprite;
    std::string nameTarget;

    void Fields(engine::FieldList& f) override {
        f("c_shelfMananger", c_shelfMananger);
        f("c_target", c_target);
        f("mh_parent", mh_parent);
        f("ms_targetSpriteRenderer", ms_targetSpriteRenderer);
        f("ms_targetSprite", ms_targetSprite);
        f("ac_startX", ac_startX);
        f("ac_returnX", ac_returnX);
        f("ac_returnY", ac_returnY);
        f("_usedPos", _usedPos);
        f("_activ", _activ);
        f("_zStart", _zStart);
        f("nameTarget", nameTarget);
    }

    void StartGame();
    // Passed to SlotRow as a member pointer by Row() in C_ShelfMananger, so the two signatures
    // must match.
    void AcrivDishes(engine::GameObject* pos) { HandOut(pos); }

protected:
    static constexpr float kRestScale = 0.5f;
    Axis SlideAxis() const override { return Axis::Y; }
    void PickUp() override;
    std::optional<float> DragDepth() const override { return -4.0f; }
    // An exact match, case included: renaming the target object without changing nameTarget makes
    // the drop fail.
    bool Accepts(const engine::RaycastHit& hit) const override { return hit.name() == nameTarget; }
    // Only the sparkle belongs here; the landing position is asked from c_target in
    // BeginPlacement.
    void Accepted(const engine::RaycastHit&) override { Sparkle(0.01f); }
    void AfterProbe() override;
    Flight BeginPlacement() override;
    void EndPlacement() override;
    Flight BeginReturn() override;
};
