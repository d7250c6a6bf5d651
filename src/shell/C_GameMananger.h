#pragma once
// The one controller that decides what the game scene shows: the start menu, the house in
// its four variants or one of the twenty levels. Every change of screen runs through
// IELoadLevel, which hides it behind the cover, tears the old screen down, builds the new one,
// asks for an interstitial and uncovers the scene. At scene start it also initialises the
// other shell components in a fixed order, never leaving that to the engine's start order.

#include <string_view>

#include "platform/engine/Fields.h"
#include "shell/C_Arrows.h"
#include "shell/C_BorderAuto.h"
#include "shell/C_HauseAnimation.h"
#include "shell/C_LevelManagerBase.h"
#include "shell/C_Particle.h"
#include "shell/C_PlayerLevelDone.h"
#include "shell/C_SaundMananger.h"
#include "shell/C_StartAndEndHause.h"
#include "shell/C_StartMananger.h"
#include "shell/E_Level.h"

class C_HauseMananger;
class C_Level;
class C_ReturnButton;

class C_GameMananger : public engine::Component {
public:
    E_Level e_level = E_Level::start;  // the screen being switched to, then the one shown

    C_SaundMananger* c_saundMananger = nullptr;
    C_Arrows* c_arrows = nullptr;
    C_Particle* c_particle = nullptr;
    C_StartAndEndHause* c_startAndEndHause = nullptr;
    C_BorderAuto* c_borderAuto = nullptr;
    C_ReturnButton* c_returnButton = nullptr;
    C_StartMananger* c_startMananger = nullptr;
    C_HauseMananger* c_hauseMananger = nullptr;
    // The twenty level managers in level order; the build step calls their StartGame.
    LevelManager* c_dishesMananger = nullptr;
    LevelManager* c_fridgeMananger = nullptr;
    LevelManager* c_stoveMananger = nullptr;
    LevelManager* c_tableKithenMananger = nullptr;
    LevelManager* c_TVMananger = nullptr;
    LevelManager* c_windowMananger = nullptr;
    LevelManager* c_shoesMananger = nullptr;
    LevelManager* c_sofaMananger = nullptr;
    LevelManager* c_bookMananger = nullptr;
    LevelManager* c_picturesMananger = nullptr;
    LevelManager* c_tableCabinetMananger = nullptr;
    LevelManager* c_trashMananger = nullptr;
    LevelManager* c_bedMananger = nullptr;
    LevelManager* c_cupboardMananger = nullptr;
    LevelManager* c_mirrorMananger = nullptr;
    LevelManager* c_floorMananger = nullptr;
    LevelManager* c_cleaningMananger = nullptr;
    LevelManager* c_shelfMananger = nullptr;
    LevelManager* c_stairsMananger = nullptr;
    LevelManager* c_tableLoftMananger = nullptr;
    C_PlayerLevelDone* c_playerLevelDone = nullptr;
    C_HauseAnimation* c_hauseAnimation = nullptr;

    // Screen groups: switched off by every switch, the new screen's switched on.
    engine::GameObject* mh_buttonHause = nullptr;
    engine::GameObject* mh_startLevel = nullptr;
    engine::GameObject* mh_hauseLevel = nullptr;
    engine::GameObject* mh_dishesLevel = nullptr;
    engine::GameObject* mh_fridgeLevel = nullptr;
    engine::GameObject* mh_stoveLevel = nullptr;
    engine::GameObject* mh_tableKithenLevel = nullptr;
    engine::GameObject* mh_tvLevel = nullptr;
    engine::GameObject* mh_windowLevel = nullptr;
    engine::GameObject* mh_shoesLevel = nullptr;
    engine::GameObject* mh_sofaLevel = nullptr;
    engine::GameObject* mh_bookLevel = nullptr;
    engine::GameObject* mh_picturesLevel = nullptr;
    engine::GameObject* mh_tableCabinetMananger = nullptr;
    engine::GameObject* mh_trashLevel = nullptr;
    engine::GameObject* mh_bedLevel = nullptr;
    engine::GameObject* mh_cupboardLevel = nullptr;
    engine::GameObject* mh_mirrorLevel = nullptr;
    engine::GameObject* mh_floorLevel = nullptr;
    engine::GameObject* mh_cleaningLevel = nullptr;
    engine::GameObject* mh_shelfLevel = nullptr;
    engine::GameObject* mh_stairsLevel = nullptr;
    engine::GameObject* mh_tableLoftLevel = nullptr;

    // What the last won level reported, handed to the house when it is rebuilt.
    int _idRoom = 0;
    C_Level* m_remuveLevel = nullptr;
    int _idLevel = 0;
    int _countWinLevel = 0;  // levels won since the scene started
    int _idSaund = 1;        // the next level's music: 1, 2, 3, 1, ...
    static inline C_GameMananger* mc_this = nullptr;

    void Fields(engine::FieldList& f) override;

    void Start() override;

    // Class-wide: they act on mc_this.
    static void f_ChoiseLevel(E_Level level);
    static void f_ReturnWinLevel(int id, C_Level* remuveLevel, int idLevel);
    void Return();

    void PrepareScreen();
    void OffLevels();
    void OnLevels();
    engine::Sequence IELoadLevel();

    void OnDestroy() override;

private:
    void InitShell();
    void BuildScreen();
    void BuildLevel();
    void BuildIntro();
    void BuildHouseAfterWin();
    void BuildHouseAfterReturn();
    void BuildHouseAfterIntro();
    void BuildFinale();
    void PlayScreenMusic() const;
    void SwitchOn(engine::GameObject* group, std::string_view field) const;
    template <class T>
    T* Needed(T* value, std::string_view field, std::string_view operation) const;
};

// The house and the return button point back at this manager, and the reported tile is a
// house class: they are completed here so that all are complete where the fields are listed.
#include "shell/C_HauseMananger.h"
#include "shell/C_Level.h"
#include "shell/C_ReturnButton.h"

inline void C_GameMananger::Fields(engine::FieldList& f) {
    f("e_level", e_level);
    f("c_saundMananger", c_saundMananger, engine::kNeeded);
    f("c_arrows", c_arrows, engine::kNeeded);
    f("c_particle", c_particle, engine::kNeeded);
    f("c_startAndEndHause", c_startAndEndHause, engine::kNeeded);
    f("c_borderAuto", c_borderAuto, engine::kNeeded);
    f("c_returnButton", c_returnButton, engine::kNeeded);
    f("c_startMananger", c_startMananger, engine::kNeeded);
    f("c_hauseMananger", c_hauseMananger, engine::kNeeded);
    f("c_dishesMananger", c_dishesMananger);
    f("c_fridgeMananger", c_fridgeMananger);
    f("c_stoveMananger", c_stoveMananger);
    f("c_tableKithenMananger", c_tableKithenMananger);
    f("c_TVMananger", c_TVMananger);
    f("c_windowMananger", c_windowMananger);
    f("c_shoesMananger", c_shoesMananger);
    f("c_sofaMananger", c_sofaMananger);
    f("c_bookMananger", c_bookMananger);
    f("c_picturesMananger", c_picturesMananger);
    f("c_tableCabinetMananger", c_tableCabinetMananger);
    f("c_trashMananger", c_trashMananger);
    f("c_bedMananger", c_bedMananger);
    f("c_cupboardMananger", c_cupboardMananger);
    f("c_mirrorMananger", c_mirrorMananger);
    f("c_floorMananger", c_floorMananger);
    f("c_cleaningMananger", c_cleaningMananger);
    f("c_shelfMananger", c_shelfMananger);
    f("c_stairsMananger", c_stairsMananger);
    f("c_tableLoftMananger", c_tableLoftMananger);
    f("c_playerLevelDone", c_playerLevelDone, engine::kNeeded);
    f("c_hauseAnimation", c_hauseAnimation, engine::kNeeded);
    f("mh_buttonHause", mh_buttonHause, engine::kNeeded);
    f("mh_startLevel", mh_startLevel, engine::kNeeded);
    f("mh_hauseLevel", mh_hauseLevel, engine::kNeeded);
    f("mh_dishesLevel", mh_dishesLevel, engine::kNeeded);
    f("mh_fridgeLevel", mh_fridgeLevel, engine::kNeeded);
    f("mh_stoveLevel", mh_stoveLevel, engine::kNeeded);
    f("mh_tableKithenLevel", mh_tableKithenLevel, engine::kNeeded);
    f("mh_tvLevel", mh_tvLevel, engine::kNeeded);
    f("mh_windowLevel", mh_windowLevel, engine::kNeeded);
    f("mh_shoesLevel", mh_shoesLevel, engine::kNeeded);
    f("mh_sofaLevel", mh_sofaLevel, engine::kNeeded);
    f("mh_bookLevel", mh_bookLevel, engine::kNeeded);
    f("mh_picturesLevel", mh_picturesLevel, engine::kNeeded);
    f("mh_tableCabinetMananger", mh_tableCabinetMananger, engine::kNeeded);
    f("mh_trashLevel", mh_trashLevel, engine::kNeeded);
    f("mh_bedLevel", mh_bedLevel, engine::kNeeded);
    f("mh_cupboardLevel", mh_cupboardLevel, engine::kNeeded);
    f("mh_mirrorLevel", mh_mirrorLevel, engine::kNeeded);
    f("mh_floorLevel", mh_floorLevel, engine::kNeeded);
    f("mh_cleaningLevel", mh_cleaningLevel, engine::kNeeded);
    f("mh_shelfLevel", mh_shelfLevel, engine::kNeeded);
    f("mh_stairsLevel", mh_stairsLevel, engine::kNeeded);
    f("mh_tableLoftLevel", mh_tableLoftLevel, engine::kNeeded);
    f("_idRoom", _idRoom);
    f("m_remuveLevel", m_remuveLevel);
    f("_idLevel", _idLevel);
    f("_countWinLevel", _countWinLevel);
    f("_idSaund", _idSaund);
}
