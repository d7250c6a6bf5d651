/*
 * Answers the scripted player's questions about the running game: which screen is up, whether it
 * is ready for a press, and which object to press. Most answers start from Scene(), which looks up
 * the main objects and keeps the pointers until another scene load is counted. The readiness
 * checks then read live state through those pointers, joining the current screen, a running level
 * switch, the cover and the flags of the controls. Missing objects come back as null, false or an
 * empty list, so questions can be asked in any scene.
 */
#include "app/AutoplayGameView.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Render.h"
#include "services/LoadingScreen.h"
#include "shell/C_ButtonHause.h"
#include "shell/C_DoneRoom.h"
#include "shell/C_GameMananger.h"
#include "shell/C_HauseMananger.h"
#include "shell/C_ReturnButton.h"
#include "shell/C_ReturnButtonHause.h"
#include "shell/C_StartButton.h"
#include "shell/C_StartMananger.h"
#include "shell/ParentGate.h"

namespace app {

namespace {

// Null both when nothing lies at the path and when the object there lacks the component.
template <class T>
T* On(const engine::Engine& e, const char* path) {
    engine::GameObject* o = e.Find(path);
    return o ? o->GetComponent<T>() : nullptr;
}

bool Shown(const engine::GameObject* o) { return o && o->ActiveInHierarchy(); }

bool ColliderOn(const engine::GameObject& o) {
    const auto* box = o.GetComponent<engine::BoxCollider>();
    return box && box->enabled();
}

// Searches depth first, the root before its children, and matches buttons by the method their
// click calls. It does not check whether the button is shown, so that is left to the caller.
engine::GameObject* FindButtonCalling(engine::GameObject& root, const char* method) {
    if (const auto* b = root.GetComponent<engine::Button>())
        for (const engine::ButtonTarget& t : b->onClick)
            if (t.method == method) return &root;
    for (engine::GameObject* c : root.Children())
        if (engine::GameObject* found = FindButtonCalling(*c, method)) return found;
    return nullptr;
}

bool IsHouseScreen(E_Level s) { return s == E_Level::hause || s == E_Level::returnHause || s == E_Level::hauseStart; }

}  // namespace

const AutoplayGameView::Found& AutoplayGameView::Scene() const {
    int load = engine_.Scenes().LoadCount();
    // The load count is the only thing that refreshes these pointers. An object missing at the
    // first lookup after a load stays null here until the next load, even if it appears in
    // between.
    if (load == foundAtLoad_) return found_;
    foundAtLoad_ = load;
    found_.loading = engine_.FindObjectOfType<LoadingScreen>();
    found_.game = On<C_GameMananger>(engine_, "GameManager");
    found_.menu = On<C_StartMananger>(engine_, "Menu");
    found_.house = On<C_HauseMananger>(engine_, "House");
    found_.navigation = On<C_ButtonHause>(engine_, "HouseNavigation");
    found_.returnButton = On<C_ReturnButton>(engine_, "Effects/ReturnEdge/ReturnButton");
    found_.celebration = engine_.Find("Effects/Celebration");
    found_.cover = engine_.Find("Preloader/Cover");
    return found_;
}

LoadingScreen* AutoplayGameView::Loading() const { return Scene().loading; }

engine::GameObject* AutoplayGameView::PickerButton(const char* method) const {
    LoadingScreen* ls = Loading();
    return ls && ls->panelSelectAge ? FindButtonCalling(*ls->panelSelectAge, method) : nullptr;
}

C_GameMananger* AutoplayGameView::Game() const { return Scene().game; }

C_StartButton* AutoplayGameView::PlayButton() const {
    const C_StartMananger* menu = Scene().menu;
    if (!menu) return nullptr;
    for (C_StartButton* b : menu->c_startButton)
        if (b && b->e_butoon == E_Button::playButton) return b;
    return nullptr;
}

namespace {

engine::GameObject* CloseKeyUnder(engine::GameObject& o) {
    // The key is recognised by its digit of -1, not by its name or place in the gate.
    if (const auto* key = o.GetComponent<ParentGateKey>(); key && key->m_digit == -1) return &o;
    for (engine::GameObject* child : o.Children())
        if (engine::GameObject* found = CloseKeyUnder(*child)) return found;
    return nullptr;
}

}  // namespace

engine::GameObject* AutoplayGameView::OpenGateCloseKey() const {
    const C_StartMananger* menu = Scene().menu;
    ParentGate* gate = menu ? menu->c_parentGate : nullptr;
    // The keys are searched only while the gate is open, so a non-null result also tells the
    // caller that the gate is up.
    return gate && gate->IsOpen() ? CloseKeyUnder(gate->gameObject()) : nullptr;
}

C_HauseMananger* AutoplayGameView::House() const { return Scene().house; }

C_ButtonHause* AutoplayGameView::Navigation() const { return Scene().navigation; }

C_ButtonHauseArrow* AutoplayGameView::Arrow(int direction) const {
    const C_ButtonHause* nav = Navigation();
    if (!nav) return nullptr;
    // Only the sign counts: above zero picks the up button, while zero and below pick the down
    // button.
    return direction > 0 ? nav->c_upButton : nav->c_downButton;
}

C_ReturnButton* AutoplayGameView::ReturnButton() const { return Scene().returnButton; }

engine::GameObject* AutoplayGameView::HomeButton() const {
    // Looked up afresh on every call, unlike the objects kept by Scene().
    auto* home = engine_.FindObjectOfType<C_ReturnButtonHause>();
    return home ? &home->gameObject() : nullptr;
}

engine::GameObject* AutoplayGameView::Celebration() const {
    engine::GameObject* o = Scene().celebration;
    // Being shown is not enough: presses find objects by their collision shapes, so the box
    // collider has to be enabled too.
    return Shown(o) && ColliderOn(*o) ? o : nullptr;
}

E_Level AutoplayGameView::Screen() const {
    const C_GameMananger* g = Game();
    return g ? g->e_level : E_Level::start;
}

bool AutoplayGameView::Switching() const {
    const C_GameMananger* g = Game();
    // The switch counts as under way for as long as the game manager's IELoadLevel coroutine runs.
    return g && g->IsRunning("IELoadLevel");
}

bool AutoplayGameView::CoverUp() const { return Shown(Scene().cover); }

bool AutoplayGameView::MenuShown() const {
    const C_GameMananger* g = Game();
    return g && Shown(g->mh_startLevel);
}

bool AutoplayGameView::MenuReady() const {
    const C_StartButton* play = PlayButton();
    return play && play->_activ && Shown(&play->gameObject()) && !CoverUp();
}

bool AutoplayGameView::HouseReady() const {
    const C_ButtonHause* nav = Navigation();
    // All of these must hold together: a house screen may already be current while the switch
    // still runs, the cover is up or the room flags are not yet set.
    return IsHouseScreen(Screen()) && !Switching() && !CoverUp() && C_DoneRoom::m_doneWorkRoom && nav &&
           Shown(&nav->gameObject()) && nav->m_muveRoom && House();
}

bool AutoplayGameView::LevelReady() const {
    const C_ReturnButton* back = ReturnButton();
    E_Level s = Screen();
    // The range test relies on the order of E_Level: a level placed before dishes or after
    // tableLoft would never count as ready.
    return s >= E_Level::dishes && s <= E_Level::tableLoft && !Switching() && !CoverUp() && back && back->_activ;
}

int AutoplayGameView::ShownRoom() const {
    const C_ButtonHause* nav = Navigation();
    if (!nav) return -1;
    // A position of 0 gives -1 here and is raised to room 0, so a returned -1 can only mean that
    // there is no navigation.
    int room = nav->_idRoomButton - 1;  // view positions 0 and 6 overshoot the end rooms
    return room < 0 ? 0 : room >= kRooms ? kRooms - 1 : room;
}

std::vector<C_Level*> AutoplayGameView::Tiles() const {
    const C_HauseMananger* house = House();
    // The caller gets its own copy of the list, but the pointers in it still lead to the house's
    // live tiles.
    return house ? house->c_levels : std::vector<C_Level*>{};
}

}  // namespace app
