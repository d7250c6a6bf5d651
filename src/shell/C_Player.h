#pragma once
// A room's character in the house. Each idle animation points at one of the room's tiles; a
// tap on the character opens the tile of the idle it played last. Idle 0 is the room's
// celebration and points at no tile.

#include <string>
#include <vector>

#include "platform/engine/Animator.h"
#include "platform/engine/Fields.h"

class C_Level;

class C_Player : public engine::Component {
public:
    engine::Animator* mh_animator = nullptr;
    std::vector<C_Level*> c_level;  // element i belongs to idle i + 1
    int _id = 0;                    // the idle played last
    std::string _iddle_0;           // trigger names of idles 0 to 4
    std::string _iddle_1;
    std::string _iddle_2;
    std::string _iddle_3;
    std::string _iddle_4;

    void Fields(engine::FieldList& f) override;

    void f_ActivAnimation(int id);
    void f_DiactivAnimation();
    void f_DiactivPlaer(bool _activ);  // switches the character's object on or off

    void OnPointerUp() override;
};

// A tile points at its character: its class is completed here so that both are complete
// where the fields are listed.
#include "shell/C_Level.h"

inline void C_Player::Fields(engine::FieldList& f) {
    f("mh_animator", mh_animator);
    f("c_level", c_level);
    f("_id", _id);
    f("_iddle_0", _iddle_0);
    f("_iddle_1", _iddle_1);
    f("_iddle_2", _iddle_2);
    f("_iddle_3", _iddle_3);
    f("_iddle_4", _iddle_4);
}
