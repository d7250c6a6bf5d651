#pragma once
// What a start menu button does when pressed.

#include "platform/engine/Fields.h"

enum class E_Button {
    quitButton,
    returnButton,  // does nothing
    quiloButton,   // the maker's site
    ratingButton,
    playButton,
};
TIDY_ENUM_NAMES(E_Button, "quitButton", "returnButton", "quiloButton", "ratingButton", "playButton");
