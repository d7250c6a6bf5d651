#pragma once
// A piece of clothing of the cupboard level. Its row (idPos) picks the row of the cupboard
// highlight; the hanging rows 0 and 1 ride with the cupboard's moving part once placed.
// Both highlights may be absent.

#include <string>

#include "levels/placing/C_ClothesTarget.h"
#include "levels/placing/C_Target.h"
#include "levels/placing/PlacingReports.h"
#include "levels/placing/SlotMover.h"
#include "platform/engine/Render.h"

class C_ClothesMover : public SlotMover {
public:
    CupboardReport* c_cupboardMananger = nullptr;
    C_Target* c_target = nullptr;
    C_ClothesTarget* c_clothesTarget = nullptr;
    engine::GameObject* mh_parent = nullptr;
    engine::GameObject* mh_ray = nullptr;
    engine::SpriteRenderer* ms_targetSpriteRenderer = nullptr;  // the highlight's
    engine::SpriteRef ms_targetSprite;                         // what the highlight shows for this item
    float scaleStart = 1;
    std::string nameTarget;
    int idPos = 0;

    void Fields(engine::FieldList& f) override {
        f("c_cupboardMananger", c_cupboardMananger);
        f("c_target", c_target);
        f("c_clothesTarget", c_clothesTarget);
        f("mh_parent", mh_parent);
        f("mh_ray", mh_ray);
        f("ms_targetSpriteRenderer", ms_targetSpriteRenderer);
        f("ms_targetSprite", ms_targetSprite);
        f("ac_startX", ac_startX);
        f("ac_returnX", ac_returnX);
        f("ac_returnY", ac_returnY);
        f("scaleStart", scaleStart);
        f("_usedPos", _usedPos);
        f("_activ", _activ);
        f("_zStart", _zStart);
        f("nameTarget", nameTarget);
        f("idPos", idPos);
    }

    void StartGame();
    void AcrivDishes(engine::GameObject* pos) { HandOut(pos); }

protected:
    Axis SlideAxis() const override { return Axis::X; }
    void PickUp() override;
    std::optional<float> DragDepth() const override { return -3.0f; }
    engine::GameObject* ProbeAnchor() const override { return Need(mh_ray, "mh_ray"); }
    bool Accepts(const engine::RaycastHit& hit) const override { return hit.name() == nameTarget; }
    void Accepted(const engine::RaycastHit& hit) override;
    void AfterProbe() override;
    Flight BeginPlacement() override;
    void EndPlacement() override;
    Flight BeginReturn() override;

private:
    bool Hangs() const { return idPos <= 1; }
};
