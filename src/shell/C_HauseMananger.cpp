/*
 * Keeps each room's list of dirty tiles and drives the pulse over them. f_Init resets the tiles,
 * fills the lists and starts IEScaleLevel, which moves each room with work to its next tile,
 * scales it and then starts its own successor. A won level arrives through RemuveList, which
 * cleans the tile and leaves IERemuveList to take it off its room's list, await the celebration if
 * the list is now empty, and start the pulse again. Tables of member pointers let one room number
 * select a room's tiles, dirty list and pulse position.
 */
#include "shell/C_HauseMananger.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "shell/C_ButtonHause.h"
#include "shell/C_DoneRoom.h"

namespace {

using TileList = std::vector<C_Level*> C_HauseMananger::*;

constexpr int kRooms = 5;
constexpr float kPulseSpeed = 0.17f;  // one pulse takes about 5.9 s

// Rooms in the order kitchen, living room, cabinet, bedroom, loft.
constexpr std::array<TileList, kRooms> kRoomTiles = {&C_HauseMananger::mc_kitchen, &C_HauseMananger::mc_room,
                                                     &C_HauseMananger::mc_cabinet, &C_HauseMananger::mc_bedroom,
                                                     &C_HauseMananger::mc_loft};
// The three tables share one index, so their room order must match. RemuveList's idRoom uses the
// same numbering, 0 for the kitchen to 4 for the loft.
constexpr std::array<TileList, kRooms> kDirtyTiles = {&C_HauseMananger::l_dirtyKitchen, &C_HauseMananger::l_dirtyRoom,
                                                      &C_HauseMananger::l_dirtyCabinet, &C_HauseMananger::l_dirtyBedroom,
                                                      &C_HauseMananger::l_dirtyLoft};
constexpr std::array<int C_HauseMananger::*, kRooms> kPulsePos = {
    &C_HauseMananger::_idKitchenAnim, &C_HauseMananger::_idRoomAnim, &C_HauseMananger::_idCabinetAnim,
    &C_HauseMananger::_idBedroomAnim, &C_HauseMananger::_idLoftAnim};

std::string Where(const C_HauseMananger& h) { return "C_HauseMananger on " + h.gameObject().Path(); }

// The tile pulsing in a room now, or nullptr when none does.
C_Level* PulsingTile(const C_HauseMananger& h, int room) {
    const std::vector<C_Level*>& dirty = h.*kDirtyTiles[room];
    int pos = h.*kPulsePos[room];
    // Covers both -1 and a position left over from a longer list, such as 3 when only three tiles
    // remain.
    if (pos < 0 || pos >= static_cast<int>(dirty.size())) return nullptr;
    return dirty[static_cast<std::size_t>(pos)];
}

void ResetPulsePositions(C_HauseMananger& h) {
    // AdvancePulse turns -1 into 0, so the next pulse starts at the first dirty tile of each room.
    for (int r = 0; r < kRooms; ++r) h.*kPulsePos[r] = -1;
}

void RefillDirtyLists(C_HauseMananger& h) {
    static constexpr std::array<const char*, kRooms> kNames = {"mc_kitchen", "mc_room", "mc_cabinet", "mc_bedroom",
                                                               "mc_loft"};
    for (int r = 0; r < kRooms; ++r) {
        std::vector<C_Level*>& dirty = h.*kDirtyTiles[r];
        const std::vector<C_Level*>& tiles = h.*kRoomTiles[r];
        // Emptied first so that another f_Init does not enter tiles twice.
        dirty.clear();
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            // Null entries stay out of the dirty lists, because AdvancePulse and ReturnHause use
            // the list's tiles without a check.
            if (tiles[i]) dirty.push_back(tiles[i]);
            else engine::Log::Error(Where(h) + ": " + kNames[r] + "[" + std::to_string(i) + "] is not set");
        }
    }
}

// The pulse's first step: each room with work moves on to its next dirty tile, wrapping.
void AdvancePulse(C_HauseMananger& h) {
    for (int r = 0; r < kRooms; ++r) {
        const std::vector<C_Level*>& dirty = h.*kDirtyTiles[r];
        if (dirty.empty()) continue;
        int& pos = h.*kPulsePos[r];
        // With three tiles the position runs -1, 0, 1, 2, 0; a single tile stays at 0 and pulses
        // every time. The result is in range, so PulsingTile finds a tile on the next line.
        pos = pos + 1 >= static_cast<int>(dirty.size()) ? 0 : pos + 1;
        PulsingTile(h, r)->f_ActivAnimation();
    }
}

}  // namespace

void C_HauseMananger::f_Init() {
    // The first house to be initialised keeps the slot, and OffAnimations acts on that one.
    if (!mc_this) mc_this = this;
    for (std::size_t i = 0; i < c_levels.size(); ++i) {
        if (c_levels[i]) c_levels[i]->StartGame();
        else engine::Log::Error(Where(*this) + ": c_levels[" + std::to_string(i) + "] is not set");
    }
    RefillDirtyLists(*this);
    StartSequence("IEScaleLevel", IEScaleLevel());
    if (C_DoneRoom* doneRoom = engine().FindObjectOfType<C_DoneRoom>(true)) doneRoom->f_Init();
    else engine::Log::Error(Where(*this) + ": f_Init found no C_DoneRoom in the scene");
}

// The tile is named twice: idLevel picks the entry of c_levels to clean, and idLevelTransform is
// the pointer searched for in the room's dirty list. A bad idLevel is logged, but the removal
// still goes ahead.
void C_HauseMananger::RemuveList(int idRoom, C_Level* idLevelTransform, int idLevel) {
    if (idLevel >= 0 && idLevel < static_cast<int>(c_levels.size()) && c_levels[static_cast<std::size_t>(idLevel)])
        c_levels[static_cast<std::size_t>(idLevel)]->Clear();
    else
        engine::Log::Error(Where(*this) + ": RemuveList has no tile c_levels[" + std::to_string(idLevel) + "]");
    // Erasing shifts the later tiles down, so an old position would point at another tile: in a,
    // b, c with position 1 on b, removing a leaves position 1 on c.
    ResetPulsePositions(*this);
    // Must be set before the sequence starts, since IERemuveList reads the room from this field.
    _idRoom = idRoom;
    StartSequence("IERemuveList", IERemuveList(idLevelTransform));
}

// Restarts the pulse without changing which tiles are dirty. StartGame clears the _clean flag that
// a tap set, so a tile whose level was not won can be tapped again; won tiles have left the lists
// and stay clean.
void C_HauseMananger::ReturnHause() {
    ResetPulsePositions(*this);
    for (TileList room : kDirtyTiles)
        for (C_Level* tile : this->*room) tile->StartGame();
    StartSequence("IEScaleLevel", IEScaleLevel());
}

void C_HauseMananger::OffAnimations() {
    if (!mc_this) {
        engine::Log::Error("C_HauseMananger.OffAnimations: there is no house (mc_this is not set)");
        return;
    }
    // Stopped before the tiles are restored, as another step of the pulse would scale them again.
    mc_this->StopSequence("IEScaleLevel");
    for (int r = 0; r < kRooms; ++r) {
        C_Level* tile = PulsingTile(*mc_this, r);
        if (!tile) continue;
        tile->f_DiactivAnimation();
        // A pulse cut short would leave the tile enlarged until its next turn.
        tile->f_Sacle(mc_this->ac_scaleLevel.Evaluate(0));
    }
}

void C_HauseMananger::ReloadedScaleLevel() { StartSequence("IEScaleLevel", IEScaleLevel()); }

// One pulse, with a single step shared by all rooms so that their tiles scale in time. Tiles are
// looked up anew each frame instead of being held, so once ResetPulsePositions has run, a pulse
// still under way finds nothing to scale.
engine::Sequence C_HauseMananger::IEScaleLevel() {
    AdvancePulse(*this);
    float step = 0;
    while (step < 1) {
        step += engine::Time::DeltaTime() * kPulseSpeed;
        for (int r = 0; r < kRooms; ++r)
            if (C_Level* tile = PulsingTile(*this, r)) tile->f_Sacle(ac_scaleLevel.Evaluate(step));
        co_await engine::NextFrame{};
    }
    // Only the characters are sent back to their default here; a tile keeps the curve's last
    // scale.
    for (int r = 0; r < kRooms; ++r)
        if (C_Level* tile = PulsingTile(*this, r)) tile->f_DiactivAnimation();
    ReloadedScaleLevel();  // the successor
}

// A tile that is not found, or a room outside 0 to 4, skips the removal only; the return to the
// house and the new pulse still follow.
engine::Sequence C_HauseMananger::IERemuveList(C_Level* tile) {
    const int room = _idRoom;
    if (room >= 0 && room < kRooms) {
        std::vector<C_Level*>& dirty = this->*kDirtyTiles[static_cast<std::size_t>(room)];
        auto found = std::find(dirty.begin(), dirty.end(), tile);
        if (found == dirty.end()) {
            engine::Log::Error(Where(*this) + ": the won tile " + (tile ? tile->gameObject().Path() : "(none)") +
                               " is not in the dirty list of room " + std::to_string(room));
        } else {
            dirty.erase(found);
            // Awaited, so the navigation returns and the pulse starts only after the celebration
            // has ended.
            if (dirty.empty()) co_await C_DoneRoom::IERemuveRoom(room);
        }
    }
    if (C_ButtonHause::mc_this) C_ButtonHause::mc_this->ReturnLevel();
    else engine::Log::Error(Where(*this) + ": IERemuveList found no house navigation (C_ButtonHause.mc_this)");
    StartSequence("IEScaleLevel", IEScaleLevel());
    co_await engine::NextFrame{};
}

void C_HauseMananger::OnDestroy() {
    // A second house that never held the slot must not clear it when destroyed.
    if (mc_this == this) mc_this = nullptr;
}

TIDY_COMPONENT(C_HauseMananger);
