#pragma once
// A room's celebration when its last tile is won: the room's character alone celebrates under
// sparkles, then the view scrolls to the nearest room that still has work. The game flow
// waits on m_doneWorkRoom while it runs; the celebration owns the cover meanwhile.

#include <deque>
#include <vector>

#include "platform/engine/Fields.h"
#include "shell/C_ButtonHause.h"
#include "shell/C_Player.h"

class C_DoneRoom : public engine::Component {
public:
    std::vector<C_Player*> c_player;  // 5, by room number
    C_ButtonHause* c_buttonHause = nullptr;
    static inline C_DoneRoom* mc_this = nullptr;
    static inline bool m_doneWorkRoom = true;  // false only while a celebration runs
    std::deque<bool> b_room = std::deque<bool>(5, false);  // room done, by room number

    void Fields(engine::FieldList& f) override {
        f("c_player", c_player);
        f("c_buttonHause", c_buttonHause);
        f("b_room", b_room);
    }

    void f_Init();
    // Class-wide: acts on mc_this; run nested by the house when a room's list empties.
    static engine::Sequence IERemuveRoom(int _idRoom);

    // The next room to show after idRoom (already marked done): the nearest with work, the
    // lower one at equal distance, idRoom itself when none is left.
    int f_SetID(int idRoom) const;
    int f_GetUpOffset(int idRoom) const;
    int f_GetDownOffset(int idRoom) const;

    // Also sets m_doneWorkRoom back, so that a scene unloaded mid-celebration leaves no
    // switch of the next run waiting.
    void OnDestroy() override;
};
