/*
 * Compares each dot's done look with its room's flag every frame and switches only those that
 * differ.
 */
#include "shell/RoomProgress.h"

#include <cstddef>

#include "platform/engine/Registry.h"

void RoomProgress::Update() {
    if (!c_doneRoom) return;
    for (std::size_t room = 0; room < mh_done.size(); ++room) {
        // A room past the end of b_room counts as unfinished.
        const bool done = room < c_doneRoom->b_room.size() && c_doneRoom->b_room[room];
        if (mh_done[room] && mh_done[room]->ActiveSelf() != done) mh_done[room]->SetActive(done);
    }
}

TIDY_COMPONENT(RoomProgress);
