#pragma once
// A piece of dirt on the bedroom floor: a stain fades under the vacuum's nozzle frame by
// frame; a paper wobbles and is pulled towards the nozzle until it is close enough to be
// sucked in.

#include "levels/wiping/DirtPiece.h"
#include "levels/wiping/WipingReports.h"

class C_TrashFloor : public DirtPiece {
public:
    PieceReport* c_floorMananger = nullptr;
    engine::SpriteRenderer* mh_spriteRenderer = nullptr;
    engine::MotionCurve ac_rotete;  // the paper's wobble over its clock
    engine::Color _color = engine::Color::White();
    float _zRot = 0;  // the wobble clock, 0 to 1

    void Fields(engine::FieldList& f) override {
        f("c_floorMananger", c_floorMananger);
        f("mh_spriteRenderer", mh_spriteRenderer);
        f("ac_rotete", ac_rotete);
        f("_color", _color);
        f("_zRot", _zRot);
    }

    void StartGame();
    void Clear();                  // the nozzle over a stain
    void Clear(engine::Vec3 pos);  // the nozzle near a paper; pos is the nozzle's tip

private:
    void Finished();
};
