/*
 * Forwards each call to the current engine's GUI backend, looked up anew every time; with no
 * engine or backend, labels draw nothing.
 */
#include "platform/engine/Gui.h"

#include "platform/engine/Engine.h"

namespace engine {

bool Gui::Button(float x, float y, float w, float h, const std::string& label) {
    Engine* e = Engine::Current();
    return e && e->Gui() && e->Gui()->Button(label, x, y, w, h);
}

void Gui::Label(float x, float y, const std::string& text) {
    Engine* e = Engine::Current();
    if (e && e->Gui()) e->Gui()->Label(text, x, y);
}

}  // namespace engine
