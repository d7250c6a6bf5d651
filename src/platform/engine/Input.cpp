/*
 * Answers pointer queries from the current engine's state for the frame.
 */
#include "platform/engine/Input.h"

#include "platform/engine/Engine.h"

namespace engine {

static const PointerState& State() {
    // Static because a reference to it is returned when no engine exists.
    static const PointerState none;
    Engine* e = Engine::Current();
    return e ? e->PointerNow() : none;
}

bool Pointer::Pressed() { return State().pressed; }
bool Pointer::Held() { return State().held; }
bool Pointer::Released() { return State().released; }
Vec2 Pointer::Position() { return State().position; }

}  // namespace engine
