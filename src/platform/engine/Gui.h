#pragma once
// Immediate-mode GUI for components' OnGUI(): buttons and labels in screen pixels from the
// top left. Without a GUI backend the buttons are never pressed.

#include <string>

namespace engine {

class Gui {
public:
    static bool Button(float x, float y, float w, float h, const std::string& label);
    static void Label(float x, float y, const std::string& text);
};

}  // namespace engine
