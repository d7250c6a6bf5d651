#pragma once
// A DVD of the TV level: it rests with picture 0 or 1 as the manager chooses, shows picture 1
// while held and 2 once it stands on the shelf.

#include <string>
#include <vector>

#include "levels/placing/C_Target.h"
#include "levels/placing/PlacingMover.h"
#include "levels/placing/PlacingReports.h"
#include "platform/engine/Render.h"

class C_DVDMover : public PlacingMover {
public:
    TVReport* c_tvMananger = nullptr;
    C_Target* c_target = nullptr;
    engine::GameObject* mh_ray = nullptr;
    engine::SpriteRenderer* ms_spriteRenderer = nullptr;
    std::vector<engine::SpriteRef> ms_Sprite;  // 0 or 1 at rest, 1 held, 2 placed
    engine::MotionCurve ac_scaleStart;
    int _id = 0;  // the resting picture
    std::string nameTarget;

    void Fields(engine::FieldList& f) override {
        f("c_tvMananger", c_tvMananger);
        f("c_target", c_target);
        f("mh_ray", mh_ray);
        f("ms_spriteRenderer", ms_spriteRenderer);
        f("ms_Sprite", ms_Sprite);
        f("ac_scaleStart", ac_scaleStart);
        f("ac_returnX", ac_returnX);
        f("ac_returnY", ac_returnY);
        f("_id", _id);
        f("_activ", _activ);
        f("nameTarget", nameTarget);
    }

    void StartGame(engine::GameObject* parent, int id);
    engine::Sequence IEStartGame();

protected:
    void PickUp() override;
    std::optional<float> DragDepth() const override { return std::nullopt; }
    engine::GameObject* ProbeAnchor() const override { return Need(mh_ray, "mh_ray"); }
    bool Accepts(const engine::RaycastHit& hit) const override { return hit.name() == nameTarget; }
    void Accepted(const engine::RaycastHit& hit) override { PutUnder(hit.object); }
    void AfterProbe() override;
    Flight BeginPlacement() override;
    void EndPlacement() override;
    Flight BeginReturn() override;

private:
    void ShowSprite(int index);
};
