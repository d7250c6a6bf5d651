#pragma once
// A mud spot on the loft floor: each frame the broom sweeps it takes a little of its colour,
// until it is swept away.

#include "levels/wiping/DirtPiece.h"
#include "levels/wiping/WipingReports.h"

class C_MudCleaning : public DirtPiece {
public:
    PieceReport* c_cleaningMananger = nullptr;
    engine::SpriteRenderer* mh_spriteRenderer = nullptr;
    engine::Color _color = engine::Color::White();

    void Fields(engine::FieldList& f) override {
        f("c_cleaningMananger", c_cleaningMananger);
        f("mh_spriteRenderer", mh_spriteRenderer);
        f("_color", _color);
    }

    void StartGame();
    void Clear();
};
