/*
 * Runs the sequence that follows a finished room: it marks the room done, shows only that room's
 * player, uncovers the scene, waits, scrolls the house to the room f_SetID picks, covers the scene
 * again and brings back the players of unfinished rooms. The flags in b_room drive both that
 * choice and the final set of players. f_Init must come first, since the static sequence works on
 * the instance it registers.
 */
#include "shell/C_DoneRoom.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "shell/C_Particle.h"
#include "shell/C_Preloader.h"

namespace {

constexpr int kRooms = 5;
constexpr double kCelebrationSeconds = 4;
constexpr double kScrollSeconds = 2;

std::string Where(const C_DoneRoom& d) { return "C_DoneRoom on " + d.gameObject().Path(); }

C_Player* PlayerOf(const C_DoneRoom& d, int room) {
    if (room < 0 || room >= static_cast<int>(d.c_player.size()) || !d.c_player[static_cast<std::size_t>(room)]) {
        engine::Log::Error(Where(d) + ": c_player[" + std::to_string(room) + "] is not set");
        return nullptr;
    }
    return d.c_player[static_cast<std::size_t>(room)];
}

void SwitchPlayer(const C_DoneRoom& d, int room, bool on) {
    if (C_Player* p = PlayerOf(d, room)) p->f_DiactivPlaer(on);
}

bool ValidRoom(const C_DoneRoom& d, int room, const char* operation) {
    if (room >= 0 && room < static_cast<int>(d.b_room.size())) return true;
    engine::Log::Error(Where(d) + ": " + operation + " got room " + std::to_string(room) + ", expected 0 to " +
                       std::to_string(static_cast<int>(d.b_room.size()) - 1));
    return false;
}

}  // namespace

void C_DoneRoom::f_Init() {
    if (!mc_this) mc_this = this;
    b_room.assign(kRooms, false);
}

engine::Sequence C_DoneRoom::IERemuveRoom(int _idRoom) {
    C_DoneRoom* self = mc_this;
    if (!self) {
        engine::Log::Error("C_DoneRoom.IERemuveRoom: there is no room celebration (mc_this is not set)");
        co_return;
    }
    if (!ValidRoom(*self, _idRoom, "IERemuveRoom")) co_return;
    engine::Log::Info(std::to_string(_idRoom) + " StartCorotine");
    // Lowered only after the checks above, so an early exit there cannot leave the screen switch
    // in C_GameMananger waiting.
    m_doneWorkRoom = false;
    for (int r = 0; r < kRooms; ++r) SwitchPlayer(*self, r, false);
    // Must precede f_SetID, whose searches start at this room and would stop there with offset 0
    // if it still counted as unfinished.
    self->b_room[static_cast<std::size_t>(_idRoom)] = true;
    SwitchPlayer(*self, _idRoom, true);
    co_await C_Preloader::IEDiactivPreloader();
    // A celebration whose component went away (scene unloaded) has nothing left to show.
    if (mc_this != self) co_return;

    if (C_Player* p = PlayerOf(*self, _idRoom)) p->f_ActivAnimation(0);
    // The transparent cover goes back on, so taps do not reach the house during the celebration.
    C_Preloader::f_OnOffPreloader(true);
    C_Particle::f_NextLevel();
    co_await engine::WaitSeconds{kCelebrationSeconds};
    if (mc_this != self) co_return;

    if (self->c_buttonHause) self->c_buttonHause->f_DoneLevel(self->f_SetID(_idRoom));
    else engine::Log::Error(Where(*self) + ": c_buttonHause is not set");
    // f_DoneLevel starts the scroll without waiting for it; rooms 0 to 4 do not bounce, so it
    // takes about one second and fits in this wait.
    co_await engine::WaitSeconds{kScrollSeconds};
    if (mc_this != self) co_return;

    co_await C_Preloader::IEActivPreloader();
    if (mc_this != self) co_return;
    SwitchPlayer(*self, _idRoom, false);
    for (int r = 0; r < kRooms; ++r)
        if (!self->b_room[static_cast<std::size_t>(r)]) SwitchPlayer(*self, r, true);
    m_doneWorkRoom = true;
}

int C_DoneRoom::f_SetID(int idRoom) const {
    // With rooms 2 and 3 done and idRoom 2, up is 2 (room 4) and down is 1 (room 1), so the result
    // is 1. An offset of 0 means no unfinished room on that side; with both 0 the first branch
    // returns idRoom.
    int up = f_GetUpOffset(idRoom);
    int down = f_GetDownOffset(idRoom);
    engine::Log::Info(std::to_string(up) + "  =====  " + std::to_string(down) + "  ======  " + std::to_string(idRoom));
    if (up == 0) {
        engine::Log::Info("upOffset == 0");
        return idRoom - down;
    }
    if (down == 0) {
        engine::Log::Info("downOffset == 0");
        return idRoom + up;
    }
    if (up >= down) {
        engine::Log::Info("Down");
        return idRoom - down;
    }
    engine::Log::Info("Up");
    return idRoom + up;
}

int C_DoneRoom::f_GetUpOffset(int idRoom) const {
    if (!ValidRoom(*this, idRoom, "f_GetUpOffset")) return 0;
    for (int r = idRoom; r < static_cast<int>(b_room.size()); ++r)
        if (!b_room[static_cast<std::size_t>(r)]) return r - idRoom;
    return 0;
}

int C_DoneRoom::f_GetDownOffset(int idRoom) const {
    if (!ValidRoom(*this, idRoom, "f_GetDownOffset")) return 0;
    for (int r = idRoom; r >= 0; --r)
        if (!b_room[static_cast<std::size_t>(r)]) return idRoom - r;
    return 0;
}

void C_DoneRoom::OnDestroy() {
    if (mc_this == this) mc_this = nullptr;
    m_doneWorkRoom = true;
}

TIDY_COMPONENT(C_DoneRoom);
