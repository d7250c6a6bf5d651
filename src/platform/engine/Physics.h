#pragma once
// Box collision shapes and ray casts against them.

#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Fields.h"

namespace engine {

class BoxCollider : public Component {
public:
    Vec3 center{};
    Vec3 size{1, 1, 1};

    void Fields(FieldList& f) override {
        f("center", center);
        f("size", size);
    }
    void SetSize(Vec3 s) { size = s; }
    // Whether a world point lies inside the oriented box.
    bool Contains(Vec3 world) const;
    // Distance along the ray to the box, or a negative number when it misses or holds the origin.
    float Intersect(const Ray& ray, float maxDistance) const;
    // The same, given the box's WorldToLocal().
    float Intersect(const Ray& ray, float maxDistance, const Affine& worldToLocal) const;
};

struct RaycastHit {
    BoxCollider* collider = nullptr;
    GameObject* object = nullptr;
    Vec3 point{};
    float distance = 0;
    const std::string& name() const { return object->name; }
    const std::string& tag() const { return object->tag; }
};

class Physics {
public:
    // Nearest shape along the ray within maxDistance. Shapes of inactive objects, disabled
    // shapes and a shape containing the origin are never hit.
    static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = 1e9f);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e9f) {
        return Raycast(ray.origin, ray.direction, hit, maxDistance);
    }
    static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = 1e9f);
};

}  // namespace engine
