#pragma once
// A cobweb in a loft corner: each frame the cobweb sponge rubs it, it shrinks a little, until
// it is gone.

#include "levels/wiping/DirtPiece.h"
#include "levels/wiping/WipingReports.h"

class C_Spiderweb : public DirtPiece {
public:
    PieceReport* c_cleaningMananger = nullptr;
    engine::GameObject* mh_spiderweb = nullptr;  // the cobweb picture, scaled
    float _scale = 1;
    float _startScale = 1;  // its full size, authored

    void Fields(engine::FieldList& f) override {
        f("c_cleaningMananger", c_cleaningMananger);
        f("mh_spiderweb", mh_spiderweb);
        f("_scale", _scale);
        f("_startScale", _startScale);
    }

    void StartGame();
    void Clear();

private:
    void ApplyScale();
};
