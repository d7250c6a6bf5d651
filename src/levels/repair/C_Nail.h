#pragma once
// The placing tool for nails and bolts: armed for one kind at a time, it carries a nail or a
// bolt to an empty mark on the stairs.

#include <vector>

#include "levels/repair/C_MarkTarget.h"
#include "levels/repair/PlacingTool.h"
#include "platform/engine/Render.h"

class C_Nail : public PlacingTool<C_MarkTarget> {
public:
    std::vector<C_MarkTarget*> c_markTarget;  // every mark of the level
    engine::GameObject* mh_ray = nullptr;      // anchor of the drop probe
    engine::GameObject* mh_nail = nullptr;     // the visible nail or bolt
    engine::SpriteRenderer* mh_SpriteRenderer = nullptr;
    std::vector<engine::SpriteRef> ms_usedSprite;  // the tool's picture: [0] nail, [1] bolt
    std::vector<engine::SpriteRef> ms_markSprite;  // put into the mark: [0] nail, [1] bolt
    std::vector<C_MarkTarget*> l_allMark;          // marks still empty
    int _idSprite = C_MarkTarget::kNail;           // kind being placed

    void Fields(engine::FieldList& f) override;

    void StartGame();
    void ActivGame(int idBolt);

protected:
    std::vector<C_MarkTarget*>& Waiting() override { return l_allMark; }
    const std::vector<C_MarkTarget*>& AllTargets() const override { return c_markTarget; }
    const char* AllTargetsField() const override { return "c_markTarget"; }
    const char* TargetTag() const override { return "MarkTarget"; }
    const engine::GameObject* ProbeAnchor() const override;
    engine::GameObject* Spinning() const override { return mh_nail; }
    engine::Vec3 RestPosition() const override { return {0, 0, 0}; }
    void Place(C_MarkTarget& mark) override;
    void Placed() override;

private:
    engine::SpriteRef Kind(const std::vector<engine::SpriteRef>& sprites, const char* field, int kind) const;
};
