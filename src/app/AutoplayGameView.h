#pragma once
// What the scripted player reads of the scene: the loading screen, and the game scene's shell
// objects by their paths, with the flags that say whether a screen is ready for a press.
// Objects are looked up once per scene load (a scene creates none while it plays), so a load
// never leaves it pointing at objects that are gone. It only reads.

#include <vector>

#include "shell/E_Level.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class C_ButtonHause;
class C_ButtonHauseArrow;
class C_GameMananger;
class C_HauseMananger;
class C_Level;
class C_ReturnButton;
class C_StartButton;
class C_StartMananger;
class LoadingScreen;

namespace app {

class AutoplayGameView {
public:
    static constexpr int kRooms = 5;

    explicit AutoplayGameView(engine::Engine& engine) : engine_(engine) {}

    LoadingScreen* Loading() const;
    engine::GameObject* PickerButton(const char* method) const;  // the picker's button that calls it

    C_GameMananger* Game() const;
    C_StartButton* PlayButton() const;  // the menu's play button
    // The close key of the parents' gate while someone has it open over the menu; null when shut.
    engine::GameObject* OpenGateCloseKey() const;
    C_HauseMananger* House() const;
    C_ButtonHause* Navigation() const;
    C_ButtonHauseArrow* Arrow(int direction) const;  // +1 up, -1 down
    C_ReturnButton* ReturnButton() const;
    engine::GameObject* HomeButton() const;  // the house's control back to the first scene
    engine::GameObject* Celebration() const;  // the celebrating character, while it takes a tap

    E_Level Screen() const;  // what the game shows or switches to; start without a game scene
    bool Switching() const;  // a change of screen is under way
    bool CoverUp() const;    // the cover takes every press
    bool MenuShown() const;  // the start menu's group is on
    bool MenuReady() const;
    bool HouseReady() const;
    bool LevelReady() const;
    int ShownRoom() const;  // the room the house view shows, -1 without a house
    std::vector<C_Level*> Tiles() const;  // by tile number; null where one is missing

    static int RoomOf(E_Level level) { return (static_cast<int>(level) - 1) / 4; }

private:
    // The scene's shell objects, found again after every scene load.
    struct Found {
        LoadingScreen* loading = nullptr;
        C_GameMananger* game = nullptr;
        C_StartMananger* menu = nullptr;
        C_HauseMananger* house = nullptr;
        C_ButtonHause* navigation = nullptr;
        C_ReturnButton* returnButton = nullptr;
        engine::GameObject* celebration = nullptr;
        engine::GameObject* cover = nullptr;
    };
    const Found& Scene() const;

    engine::Engine& engine_;
    mutable Found found_;
    mutable int foundAtLoad_ = -1;
};

}  // namespace app
