/*
 * Casts rays against oriented boxes by carrying each ray into the box's local space, where the
 * sides line up with the axes. Raycast and RaycastAll walk the current engine's colliders, skip
 * those not active and enabled, and share the slab test in Intersect, whose negative result means
 * no hit. A WorldMatrices made for each cast saves repeated work on shared parents.
 */
#include "platform/engine/Physics.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"

namespace engine {

TIDY_COMPONENT(BoxCollider);

bool BoxCollider::Contains(Vec3 world) const {
    Vec3 p = transform().WorldToLocal().Point(world) - center;
    Vec3 h = size * 0.5f;
    // Absolute half sizes let a negative size still describe a box; points on a face count as
    // inside.
    return std::fabs(p.x) <= std::fabs(h.x) && std::fabs(p.y) <= std::fabs(h.y) && std::fabs(p.z) <= std::fabs(h.z);
}

namespace {

// Transform::LocalToWorld for the colliders one ray is cast against, with each parent's world
// matrix worked out once: colliders side by side under one parent share it. The products are
// the same, so the numbers are too.
class WorldMatrices {
public:
    Affine LocalToWorld(const Transform& t) {
        Affine local = Affine::TRS(t.localPosition, t.localRotation, t.localScale);
        const Transform* p = t.Parent();
        return p ? Parent(*p) * local : local;
    }

private:
    Affine Parent(const Transform& p) {
        // Entries are keyed by address and never refreshed, so this cache must not outlive a
        // change to the transforms.
        for (const auto& [t, m] : parents_)
            if (t == &p) return m;
        Affine m = LocalToWorld(p);
        parents_.emplace_back(&p, m);
        return m;
    }

    std::vector<std::pair<const Transform*, Affine>> parents_;
};

}  // namespace

float BoxCollider::Intersect(const Ray& ray, float maxDistance) const {
    return Intersect(ray, maxDistance, transform().WorldToLocal());
}

float BoxCollider::Intersect(const Ray& ray, float maxDistance, const Affine& inv) const {
    // In the box's own space the box is axis-aligned; the ray parameter is the same there
    // because the direction is carried over unnormalised.
    Vec3 dirW = ray.direction.Normalized();
    Vec3 o = inv.Point(ray.origin) - center;
    Vec3 d = inv.Vector(dirW);
    Vec3 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f};
    if (std::fabs(o.x) <= h.x && std::fabs(o.y) <= h.y && std::fabs(o.z) <= h.z) return -1;
    float tmin = 0, tmax = maxDistance;
    const float oa[3] = {o.x, o.y, o.z}, da[3] = {d.x, d.y, d.z}, ha[3] = {h.x, h.y, h.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to a pair of faces either stays between them or misses, and dividing by a
        // near-zero d is avoided.
        if (std::fabs(da[i]) < 1e-12f) {
            if (std::fabs(oa[i]) > ha[i]) return -1;
            continue;
        }
        // Distances to the two faces of this axis. For a unit box scaled by 2, a ray starting 5
        // units before its centre has o -2.5 and d 0.5, so t1 is 4, the true world distance, and
        // t2 is 6.
        float t1 = (-ha[i] - oa[i]) / da[i];
        float t2 = (ha[i] - oa[i]) / da[i];
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        // The stretches between each pair of faces no longer overlap. A box behind the origin ends
        // here too, as its tmax is negative.
        if (tmin > tmax) return -1;
    }
    return tmin;
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance) {
    std::vector<RaycastHit> hits;
    Engine* e = Engine::Current();
    if (!e || direction.Length() <= 0) return hits;
    Ray ray{origin, direction.Normalized()};
    WorldMatrices world;
    for (BoxCollider* c : e->Colliders()) {
        if (!c->IsActiveAndEnabled()) continue;
        float t = c->Intersect(ray, maxDistance, world.LocalToWorld(c->transform()).Inverse());
        if (t < 0) continue;
        hits.push_back({c, &c->gameObject(), ray.origin + ray.direction * t, t});
    }
    std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance) {
    Engine* e = Engine::Current();
    if (!e || direction.Length() <= 0) return false;
    Ray ray{origin, direction.Normalized()};
    BoxCollider* best = nullptr;
    float bestT = maxDistance;
    WorldMatrices world;
    for (BoxCollider* c : e->Colliders()) {
        if (!c->IsActiveAndEnabled()) continue;
        float t = c->Intersect(ray, bestT, world.LocalToWorld(c->transform()).Inverse());
        // Passing bestT lets Intersect drop farther boxes. Testing best first admits a hit at
        // exactly maxDistance, and of equal distances the earlier collider wins.
        if (t < 0 || (best && t >= bestT)) continue;
        best = c;
        bestT = t;
    }
    if (!best) return false;
    hit = {best, &best->gameObject(), ray.origin + ray.direction * bestT, bestT};
    return true;
}

}  // namespace engine
