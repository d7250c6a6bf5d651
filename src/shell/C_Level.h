#pragma once
// A level's tile in the house: dirty until its level is won, clean after. A tap (the release
// of a press that began on it) opens its level once; it stays untappable while that level runs.

#include <vector>

#include "platform/engine/Fields.h"
#include "shell/E_Level.h"

class C_Player;

class C_Level : public engine::Component {
public:
    E_Level e_level = E_Level::start;  // the level it opens
    C_Player* c_player = nullptr;      // its room's character
    std::vector<engine::GameObject*> mh_level;  // 0 the dirty look, 1 the clean look
    engine::Transform* mc_trans = nullptr;       // its own, taken by StartGame
    bool _clean = false;  // done, or tapped and waiting for its level
    int _idLevel = 0;     // the character's idle (1 to 4) that points at this tile

    void Fields(engine::FieldList& f) override;

    void StartGame();
    void Clear();
    void f_Sacle(float _scale);
    void f_ActivAnimation();
    void f_DiactivAnimation();
    void ActivLevel();

    void OnPointerUp() override;
};

// A character points at its tiles: its class is completed here so that both are complete
// where the fields are listed.
#include "shell/C_Player.h"

inline void C_Level::Fields(engine::FieldList& f) {
    f("e_level", e_level);
    f("c_player", c_player);
    f("mh_level", mh_level);
    f("mc_trans", mc_trans);
    f("_clean", _clean);
    f("_idLevel", _idLevel);
}
