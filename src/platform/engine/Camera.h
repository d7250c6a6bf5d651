#pragma once
// Orthographic camera: half-height `orthographicSize` world units (1 by default), centred on
// its object's x and y, looking along +z. With `minHalfWidth` set, a screen narrower than that
// width at this height shows more height instead, so the sides of a scene made for wide
// screens stay in view on 4:3 tablets. The view fills the screen less the engine's safe area
// (Engine::SetSafeArea): whatever the game keeps there, such as a banner ad, covers nothing
// of the scene.

#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

// A rectangle in screen pixels (origin bottom left) or in world units.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    float Right() const { return x + w; }
    float Top() const { return y + h; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= Right() && p.y >= y && p.y <= Top(); }
    bool Contains(const Rect& r) const { return r.x >= x && r.Right() <= Right() && r.y >= y && r.Top() <= Top(); }
    bool Overlaps(const Rect& r) const { return r.x < Right() && r.Right() > x && r.y < Top() && r.Top() > y; }
};

class Camera : public Component {
public:
    float orthographicSize = 1.0f;
    Color backgroundColor{0.53f, 0.81f, 0.92f, 1};
    float minHalfWidth = 0;  // 0: the height alone decides

    void Fields(FieldList& f) override {
        f("orthographicSize", orthographicSize, Limits{0.001, 1000});
        f("backgroundColor", backgroundColor);
        f("minHalfWidth", minHalfWidth, Limits{0, 1000});
    }
    // The first active camera created.
    static Camera* Main();

    // The pixels the view is drawn into: the screen less the safe area, origin bottom left.
    Rect Viewport() const;
    // The world rectangle in view.
    Rect WorldView() const;
    float Aspect() const;      // of the viewport
    float HalfHeight() const;  // orthographicSize, or more where minHalfWidth asks for it
    float HalfWidth() const { return HalfHeight() * Aspect(); }
    // Screen pixels have their origin at the bottom left; z of the result is the camera's.
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    // A ray from in front of everything, through the screen point, along +z.
    Ray ScreenPointToRay(Vec2 screen) const;
    float PixelsPerUnit() const;
};

}  // namespace engine
