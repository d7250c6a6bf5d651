#pragma once
// Orthographic camera: half-height `orthographicSize` world units (1 by default), centred on
// its object's x and y, looking along +z. With `minHalfWidth` set, a screen narrower than that
// width at this height shows more height instead, so the sides of a scene made for wide
// screens stay in view on 4:3 tablets.

#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction;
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

    float Aspect() const;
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
