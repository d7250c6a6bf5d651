#pragma once
// The room dots of the house navigation show which rooms are finished: each dot has a done look
// that is shown while its room's celebration has run in this game.

#include <vector>

#include "platform/engine/Fields.h"
#include "shell/C_DoneRoom.h"

class RoomProgress : public engine::Component {
public:
    C_DoneRoom* c_doneRoom = nullptr;
    std::vector<engine::GameObject*> mh_done;  // 5, by room: the done look of each dot

    void Fields(engine::FieldList& f) override {
        f("c_doneRoom", c_doneRoom);
        f("mh_done", mh_done);
    }
    void Update() override;
};
