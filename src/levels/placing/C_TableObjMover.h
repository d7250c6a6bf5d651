/*
 * Fits the shared PlaceMover to a desk thing with its own report receiver, pick-up step and drop
 * test. Which target takes the thing is decided by name, so the scene's object names are part of
 * the level's data.
 */
#pragma once
// A thing of the cabinet table level; the highlight shows this thing's own ghost.

#include <string>

#include "levels/placing/PlaceMover.h"
#include "platform/engine/Render.h"

class C_TableObjMover : public PlaceMover {
public:
    CountReport* c_tableCabinetMananger = nullptr;
    engine::SpriteRenderer* ms_targetSpriteRenderer = nullptr;  // the highlight's
    engine::SpriteRef ms_sprite;                               // what the highlight shows for this thing
    // Has to match the name of the hit object exactly; renaming that object without changing this
    // makes every drop on it fail the test.
    std::string targetName;

    void Fields(engine::FieldList& f) override {
        f("c_tableCabinetMananger", c_tableCabinetMananger);
        f("c_target", c_target);
        f("mh_ray", mh_ray);
        f("ms_targetSpriteRenderer", ms_targetSpriteRenderer);
        f("ms_sprite", ms_sprite);
        f("ac_scaleStart", ac_scaleStart);
        f("ac_returnX", ac_returnX);
        f("ac_returnY", ac_returnY);
        f("_pos", _pos);
        f("_activ", _activ);
        f("targetName", targetName);
    }

    void StartGame(engine::GameObject* parenObj) { SetUpAt(parenObj); }

protected:
    CountReport* Manager() const override { return Need(c_tableCabinetMananger, "c_tableCabinetMananger"); }
    void PickUp() override;
    bool Accepts(const engine::RaycastHit& hit) const override { return hit.name() == targetName; }
};
