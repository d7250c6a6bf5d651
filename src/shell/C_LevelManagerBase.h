#pragma once
// What the game flow needs of a level's manager: one entry point that restores the level's
// initial state and starts it, called on every entry to the level. Each manager maps it to
// its own start operation (StartGame for nineteen of them, StarGame for the sofa level).

#include "platform/engine/Object.h"

class LevelManager : public engine::Component {
public:
    virtual void StartGame() = 0;
};
