#pragma once
// The primary pointer (mouse or first finger), polled. Positions are screen pixels with the
// origin at the bottom left, as the camera's screen-to-world conversion expects. The state
// changes once a frame, before the pointer handlers and the updates of that frame.

#include "platform/engine/Math.h"

namespace engine {

class Pointer {
public:
    static bool Pressed();   // went down this frame
    static bool Held();      // is down
    static bool Released();  // went up this frame
    static Vec2 Position();
};

struct PointerState {
    bool pressed = false, held = false, released = false;
    Vec2 position{};
};

}  // namespace engine
