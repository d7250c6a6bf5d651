#pragma once
// The house overview's tiles: which are still dirty in each room, and the pulse that walks
// one tile of every room at a time while the room's character plays that tile's idle. A won
// level cleans its tile and, when it was its room's last, runs the room's celebration.

#include <vector>

#include "platform/engine/Fields.h"
#include "shell/C_Level.h"
#include "shell/C_Player.h"
#include "shell/E_Level.h"

class C_GameMananger;

class C_HauseMananger : public engine::Component {
public:
    E_Level e_level = E_Level::start;
    C_GameMananger* c_gameMananger = nullptr;
    std::vector<C_Level*> c_levels;  // 20, by tile number
    std::vector<C_Player*> c_player;
    // Each room's tiles in the order in which they pulse.
    std::vector<C_Level*> mc_kitchen;
    std::vector<C_Level*> mc_room;
    std::vector<C_Level*> mc_cabinet;
    std::vector<C_Level*> mc_bedroom;
    std::vector<C_Level*> mc_loft;
    engine::MotionCurve ac_scaleLevel;  // a tile's scale over one pulse
    static inline C_HauseMananger* mc_this = nullptr;
    std::vector<C_Level*> l_dirtyKitchen;
    std::vector<C_Level*> l_dirtyRoom;
    std::vector<C_Level*> l_dirtyCabinet;
    std::vector<C_Level*> l_dirtyBedroom;
    std::vector<C_Level*> l_dirtyLoft;
    // Per room, the position in its dirty list of the tile that pulses now; -1 none.
    int _idKitchenAnim = -1;
    int _idRoomAnim = -1;
    int _idCabinetAnim = -1;
    int _idBedroomAnim = -1;
    int _idLoftAnim = -1;
    int _idRoom = 0;  // the room of the tile being removed

    void Fields(engine::FieldList& f) override;

    void f_Init();
    void RemuveList(int idRoom, C_Level* idLevelTransform, int idLevel);
    void ReturnHause();
    static void OffAnimations();  // acts on mc_this
    void ReloadedScaleLevel();

    engine::Sequence IEScaleLevel();
    engine::Sequence IERemuveList(C_Level* tile);

    void OnDestroy() override;
};

// The game manager points at the house: its class is completed here so that both are
// complete where the fields are listed.
#include "shell/C_GameMananger.h"

inline void C_HauseMananger::Fields(engine::FieldList& f) {
    f("e_level", e_level);
    f("c_gameMananger", c_gameMananger);
    f("c_levels", c_levels);
    f("c_player", c_player);
    f("mc_kitchen", mc_kitchen);
    f("mc_room", mc_room);
    f("mc_cabinet", mc_cabinet);
    f("mc_bedroom", mc_bedroom);
    f("mc_loft", mc_loft);
    f("ac_scaleLevel", ac_scaleLevel);
    f("l_dirtyKitchen", l_dirtyKitchen);
    f("l_dirtyRoom", l_dirtyRoom);
    f("l_dirtyCabinet", l_dirtyCabinet);
    f("l_dirtyBedroom", l_dirtyBedroom);
    f("l_dirtyLoft", l_dirtyLoft);
    f("_idKitchenAnim", _idKitchenAnim);
    f("_idRoomAnim", _idRoomAnim);
    f("_idCabinetAnim", _idCabinetAnim);
    f("_idBedroomAnim", _idBedroomAnim);
    f("_idLoftAnim", _idLoftAnim);
    f("_idRoom", _idRoom);
}
