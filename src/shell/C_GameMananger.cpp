#include "shell/C_GameMananger.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "plugin/common/QManager.h"
#include "services/AdsManager.h"
#include "services/FirebaseLogger.h"
#include "shell/C_ButtonHause.h"
#include "shell/C_DoneRoom.h"
#include "shell/C_Preloader.h"

TIDY_COMPONENT(C_GameMananger);

namespace {

// Each level's manager and group, in level order (dishes = 1 ... tableLoft = 20).
struct LevelSlot {
    LevelManager* C_GameMananger::*manager;
    engine::GameObject* C_GameMananger::*group;
    const char* managerField;
    const char* groupField;
};

#define TIDY_LEVEL_SLOT(manager, group) \
    LevelSlot { &C_GameMananger::manager, &C_GameMananger::group, #manager, #group }
constexpr std::array<LevelSlot, 20> kLevels = {
    TIDY_LEVEL_SLOT(c_dishesMananger, mh_dishesLevel),
    TIDY_LEVEL_SLOT(c_fridgeMananger, mh_fridgeLevel),
    TIDY_LEVEL_SLOT(c_stoveMananger, mh_stoveLevel),
    TIDY_LEVEL_SLOT(c_tableKithenMananger, mh_tableKithenLevel),
    TIDY_LEVEL_SLOT(c_TVMananger, mh_tvLevel),
    TIDY_LEVEL_SLOT(c_windowMananger, mh_windowLevel),
    TIDY_LEVEL_SLOT(c_shoesMananger, mh_shoesLevel),
    TIDY_LEVEL_SLOT(c_sofaMananger, mh_sofaLevel),
    TIDY_LEVEL_SLOT(c_bookMananger, mh_bookLevel),
    TIDY_LEVEL_SLOT(c_picturesMananger, mh_picturesLevel),
    TIDY_LEVEL_SLOT(c_tableCabinetMananger, mh_tableCabinetMananger),
    TIDY_LEVEL_SLOT(c_trashMananger, mh_trashLevel),
    TIDY_LEVEL_SLOT(c_bedMananger, mh_bedLevel),
    TIDY_LEVEL_SLOT(c_cupboardMananger, mh_cupboardLevel),
    TIDY_LEVEL_SLOT(c_mirrorMananger, mh_mirrorLevel),
    TIDY_LEVEL_SLOT(c_floorMananger, mh_floorLevel),
    TIDY_LEVEL_SLOT(c_cleaningMananger, mh_cleaningLevel),
    TIDY_LEVEL_SLOT(c_shelfMananger, mh_shelfLevel),
    TIDY_LEVEL_SLOT(c_stairsMananger, mh_stairsLevel),
    TIDY_LEVEL_SLOT(c_tableLoftMananger, mh_tableLoftLevel),
};
#undef TIDY_LEVEL_SLOT

constexpr int kWinsToFinish = 20;
constexpr int kLoadingScene = 0;  // the build scene the house leads back to

bool IsLevel(E_Level level) { return level >= E_Level::dishes && level <= E_Level::tableLoft; }

std::string NameOf(E_Level level) {
    const auto& names = engine::EnumTraits<E_Level>::kNames;
    auto i = static_cast<std::size_t>(level);
    return i < names.size() ? std::string(names[i]) : "value " + std::to_string(static_cast<int>(level));
}

C_GameMananger* Instance(std::string_view operation) {
    if (!C_GameMananger::mc_this)
        engine::Log::Error("C_GameMananger." + std::string(operation) +
                           ": there is no game manager (its Start has not run)");
    return C_GameMananger::mc_this;
}

}  // namespace

// A reference the flow needs, or nullptr after one error naming the object and the field.
template <class T>
T* C_GameMananger::Needed(T* value, std::string_view field, std::string_view operation) const {
    if (!value)
        engine::Log::Error("C_GameMananger." + std::string(operation) + ": " + gameObject().Path() + " has no " +
                           std::string(field));
    return value;
}

void C_GameMananger::SwitchOn(engine::GameObject* group, std::string_view field) const {
    if (engine::GameObject* g = Needed(group, field, "OnLevels")) g->SetActive(true);
}

// ---- scene start ----

void C_GameMananger::Start() {
    if (!mc_this) mc_this = this;
    OffLevels();
    SwitchOn(mh_startLevel, "mh_startLevel");
    if (engine::GameObject* nav = Needed(mh_buttonHause, "mh_buttonHause", "Start")) nav->SetActive(false);
    InitShell();
    _idLevel = 0;
    _countWinLevel = 0;
    _idSaund = 1;
    _idRoom = 0;
    if (FirebaseLogger* logger = FirebaseLogger::Instance()) logger->Init();
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
}

// The other shell components are initialised here, in this order, never by the engine's
// start order.
void C_GameMananger::InitShell() {
    if (auto* s = Needed(c_saundMananger, "c_saundMananger", "Start")) s->f_Init();
    if (auto* s = Needed(c_startMananger, "c_startMananger", "Start")) s->StartGame();
    if (auto* b = Needed(c_borderAuto, "c_borderAuto", "Start")) b->StartGame();
    if (auto* p = Needed(c_particle, "c_particle", "Start")) p->f_Init();
    if (auto* r = Needed(c_returnButton, "c_returnButton", "Start")) r->f_Init();
    if (auto* a = Needed(c_arrows, "c_arrows", "Start")) a->f_Init();
    if (auto* p = Needed(c_playerLevelDone, "c_playerLevelDone", "Start")) p->f_Intit();
    if (C_Preloader* cover = engine().FindObjectOfType<C_Preloader>(true))
        cover->f_Init();
    else
        engine::Log::Error("C_GameMananger.Start: the scene has no C_Preloader");
}

// ---- entry points ----

void C_GameMananger::f_ChoiseLevel(E_Level level) {
    C_GameMananger* m = Instance("f_ChoiseLevel");
    if (!m) return;
    m->e_level = level;
    m->StartSequence("IELoadLevel", m->IELoadLevel());
}

void C_GameMananger::f_ReturnWinLevel(int id, C_Level* remuveLevel, int idLevel) {
    C_GameMananger* m = Instance("f_ReturnWinLevel");
    if (!m) return;
    ++m->_countWinLevel;
    m->e_level = m->_countWinLevel == kWinsToFinish ? E_Level::hauseDone : E_Level::hause;
    m->_idRoom = id;
    m->_idLevel = idLevel;
    m->m_remuveLevel = remuveLevel;
    m->StartSequence("IELoadLevel", m->IELoadLevel());
}

void C_GameMananger::Return() {
    e_level = E_Level::returnHause;
    StartSequence("IELoadLevel", IELoadLevel());
}

// ---- the switch ----

engine::Sequence C_GameMananger::IELoadLevel() {
    PrepareScreen();
    co_await C_Preloader::IEActivPreloader();
    if (C_HauseAnimation* ambient = Needed(c_hauseAnimation, "c_hauseAnimation", "IELoadLevel")) {
        ambient->_activ = false;
        ambient->StopAllSequences();
    }
    OffLevels();
    C_Particle::f_DoneWork();
    C_PlayerLevelDone::f_OffPlayer();
    C_SaundMananger::f_SaundClickDone();
    // A long sound belongs to the screen that asked for it: a tool made inactive while the
    // finger still holds it never ends its own looping rub.
    C_SaundMananger::f_SaundLongDone();
    OnLevels();
    engine().ScreenSwitched();
    // A room celebration started by the build owns the cover until it ends.
    co_await engine::WaitUntil{[] { return C_DoneRoom::m_doneWorkRoom; }};
    if (e_level != E_Level::start && e_level != E_Level::hauseStart) QPlugins::Common::QManager::InterstitialShow();
    co_await C_Preloader::IEDiactivPreloader();
    // After the intro's switch the transparent cover stays on, so no tap reaches the house
    // while it rises.
    C_Preloader::f_OnOffPreloader(e_level == E_Level::start);
    if (IsLevel(e_level)) C_ReturnButton::f_ActivButton();
}

// The next screen's pictures are made ready while the cover fades in, so the switch itself
// binds ready textures.
void C_GameMananger::PrepareScreen() {
    if (IsLevel(e_level)) {
        engine().PrepareToShow(this->*kLevels[static_cast<std::size_t>(e_level) - 1].group);
        return;
    }
    engine().PrepareToShow(mh_hauseLevel);
    if (e_level != E_Level::start && e_level != E_Level::hauseDone) engine().PrepareToShow(mh_buttonHause);
    // The house's return button and the end of the finale open the loading scene. Not from the
    // intro: the house's own pictures are made then, and the loading backdrop, the largest
    // picture of all, would hold the workers while the tiles wait for them.
    if (e_level != E_Level::start && e_level != E_Level::hauseStart) engine().Scenes().Prepare(kLoadingScene);
}

void C_GameMananger::OffLevels() {
    auto off = [this](engine::GameObject* group, std::string_view field) {
        if (engine::GameObject* g = Needed(group, field, "OffLevels")) g->SetActive(false);
    };
    off(mh_buttonHause, "mh_buttonHause");
    off(mh_startLevel, "mh_startLevel");
    off(mh_hauseLevel, "mh_hauseLevel");
    for (const LevelSlot& slot : kLevels) off(this->*slot.group, slot.groupField);
}

void C_GameMananger::OnLevels() {
    BuildScreen();
    PlayScreenMusic();
    ++_idSaund;
    if (_idSaund == 4) _idSaund = 1;
}

// The groups of e_level's screen switched on, then its start operations, in this order.
void C_GameMananger::BuildScreen() {
    if (IsLevel(e_level)) {
        BuildLevel();
        return;
    }
    switch (e_level) {
        case E_Level::start: BuildIntro(); break;
        case E_Level::hause: BuildHouseAfterWin(); break;
        case E_Level::returnHause: BuildHouseAfterReturn(); break;
        case E_Level::hauseStart: BuildHouseAfterIntro(); break;
        case E_Level::hauseDone: BuildFinale(); break;
        default: engine::Log::Error("C_GameMananger.OnLevels: no screen for e_level " + NameOf(e_level)); break;
    }
}

void C_GameMananger::BuildLevel() {
    const LevelSlot& slot = kLevels[static_cast<std::size_t>(e_level) - 1];
    SwitchOn(this->*slot.group, slot.groupField);
    LevelManager* manager = this->*slot.manager;
    if (!manager) {
        engine::Log::Error("C_GameMananger.OnLevels: " + gameObject().Path() + " has no " + slot.managerField +
                           "; level " + NameOf(e_level) + " is shown without being started");
        return;
    }
    manager->StartGame();
}

void C_GameMananger::BuildIntro() {
    SwitchOn(mh_hauseLevel, "mh_hauseLevel");
    if (auto* a = Needed(c_hauseAnimation, "c_hauseAnimation", "OnLevels")) a->f_Init();
    if (auto* h = Needed(c_startAndEndHause, "c_startAndEndHause", "OnLevels")) h->f_Init();
}

void C_GameMananger::BuildHouseAfterWin() {
    SwitchOn(mh_hauseLevel, "mh_hauseLevel");
    SwitchOn(mh_buttonHause, "mh_buttonHause");
    if (auto* h = Needed(c_hauseMananger, "c_hauseMananger", "OnLevels")) h->RemuveList(_idRoom, m_remuveLevel, _idLevel);
    if (auto* a = Needed(c_hauseAnimation, "c_hauseAnimation", "OnLevels")) a->f_Init();
}

void C_GameMananger::BuildHouseAfterReturn() {
    SwitchOn(mh_hauseLevel, "mh_hauseLevel");
    SwitchOn(mh_buttonHause, "mh_buttonHause");
    if (C_ButtonHause::mc_this)
        C_ButtonHause::mc_this->ReturnLevel();
    else
        engine::Log::Error("C_GameMananger.OnLevels: there is no house navigation (C_ButtonHause.StartGame has not run)");
    if (auto* h = Needed(c_hauseMananger, "c_hauseMananger", "OnLevels")) h->ReturnHause();
    if (auto* a = Needed(c_hauseAnimation, "c_hauseAnimation", "OnLevels")) a->f_Init();
}

void C_GameMananger::BuildHouseAfterIntro() {
    SwitchOn(mh_hauseLevel, "mh_hauseLevel");
    SwitchOn(mh_buttonHause, "mh_buttonHause");
    if (auto* h = Needed(c_startAndEndHause, "c_startAndEndHause", "OnLevels")) h->f_OnOffPlayers(true);
    if (mh_buttonHause) {
        if (auto* nav = mh_buttonHause->GetComponent<C_ButtonHause>())
            nav->StartGame();
        else
            engine::Log::Error("C_GameMananger.OnLevels: " + mh_buttonHause->Path() + " (mh_buttonHause) has no C_ButtonHause");
    }
    if (auto* h = Needed(c_hauseMananger, "c_hauseMananger", "OnLevels")) h->f_Init();
    if (auto* a = Needed(c_hauseAnimation, "c_hauseAnimation", "OnLevels")) a->f_Init();
}

void C_GameMananger::BuildFinale() {
    SwitchOn(mh_hauseLevel, "mh_hauseLevel");
    if (auto* h = Needed(c_startAndEndHause, "c_startAndEndHause", "OnLevels")) h->f_DoneGame();
}

// Levels take the next music of the cycle, the house screens the menu music; the intro and
// the first house keep what plays.
void C_GameMananger::PlayScreenMusic() const {
    if (IsLevel(e_level))
        C_SaundMananger::f_BGSaund(_idSaund);
    else if (e_level == E_Level::hause || e_level == E_Level::returnHause || e_level == E_Level::hauseDone)
        C_SaundMananger::f_BGSaund(0);
}

void C_GameMananger::OnDestroy() {
    if (mc_this == this) mc_this = nullptr;
}
