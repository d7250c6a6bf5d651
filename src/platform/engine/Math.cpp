#include "platform/engine/Math.h"

namespace engine {

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.Normalized();
    float h = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
    return AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1});
}

Quat Quat::operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w,
            w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = Vec3::Cross(u, v) * 2.0f;
    return v + t * w + Vec3::Cross(u, t);
}

Quat Quat::Normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    if (l <= 0) return {};
    return {x / l, y / l, z / l, w / l};
}

static float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f - 1e-4f) r = 0;
    return r;
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler(x, y, z) = Ry * Rx * Rz.
    Quat q = Normalized();
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    float ex, ey, ez;
    if (std::fabs(sinX) >= 0.9999995f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(2.0f * (q.w * q.y - q.x * q.z), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * kRad2Deg;
        ez = 0;
    } else {
        ex = std::asin(sinX) * kRad2Deg;
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * kRad2Deg;
        ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * kRad2Deg;
    }
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Affine Affine::TRS(Vec3 pos, Quat rot, Vec3 scale) {
    Affine m;
    m.cx = rot * Vec3{scale.x, 0, 0};
    m.cy = rot * Vec3{0, scale.y, 0};
    m.cz = rot * Vec3{0, 0, scale.z};
    m.t = pos;
    return m;
}

Affine Affine::operator*(const Affine& o) const {
    Affine m;
    m.cx = Vector(o.cx);
    m.cy = Vector(o.cy);
    m.cz = Vector(o.cz);
    m.t = Point(o.t);
    return m;
}

Affine Affine::Inverse() const {
    float det = Determinant();
    Affine m;
    if (std::fabs(det) < 1e-12f) {
        m.cx = m.cy = m.cz = m.t = Vec3{};
        return m;
    }
    // Rows of the inverse are the cross products of the columns, over the determinant.
    Vec3 r0 = Vec3::Cross(cy, cz) / det;
    Vec3 r1 = Vec3::Cross(cz, cx) / det;
    Vec3 r2 = Vec3::Cross(cx, cy) / det;
    m.cx = {r0.x, r1.x, r2.x};
    m.cy = {r0.y, r1.y, r2.y};
    m.cz = {r0.z, r1.z, r2.z};
    m.t = -(m.cx * t.x + m.cy * t.y + m.cz * t.z);
    return m;
}

}  // namespace engine
