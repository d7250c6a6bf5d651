#pragma once
// A stain on the kitchen table: each frame the rag rubs it takes some of its colour; when it
// is nearly clear it sparkles, is counted by its id and goes, and an in-game advert may show.

#include <vector>

#include "levels/wiping/DirtPiece.h"
#include "levels/wiping/WipingReports.h"
#include "platform/engine/Assets.h"

class C_MudKithen : public DirtPiece {
public:
    StainReport* c_tableKithenMananger = nullptr;
    engine::SpriteRenderer* mh_SpriteRenderer = nullptr;
    std::vector<engine::SpriteRef> ms_sprite;  // stain pictures to choose from
    engine::Color _color = engine::Color::White();
    int _id = 0;  // which stain it is

    void Fields(engine::FieldList& f) override {
        f("c_tableKithenMananger", c_tableKithenMananger);
        f("mh_SpriteRenderer", mh_SpriteRenderer);
        f("ms_sprite", ms_sprite);
        f("_color", _color);
        f("_id", _id);
    }

    void StartGame();
    void Used();
};
