#pragma once
// Orthographic camera: half-height `orthographicSize` world units (1 by default), centred on
// its object's x and y, looking along +z.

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

    void Fields(FieldList& f) override {
        f("orthographicSize", orthographicSize);
        f("backgroundColor", backgroundColor);
    }
    // The first active camera created.
    static Camera* Main();

    float Aspect() const;
    float HalfWidth() const { return orthographicSize * Aspect(); }
    // Screen pixels have their origin at the bottom left; z of the result is the camera's.
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    // A ray from in front of everything, through the screen point, along +z.
    Ray ScreenPointToRay(Vec2 screen) const;
    float PixelsPerUnit() const;
};

}  // namespace engine
