/*
 * Computes the scene's sines, arctangents, rotations and matrix inverses. The trigonometry shrinks
 * its argument to a small range where a short polynomial is accurate, then restores the quadrant
 * or sign. It works in double and rounds to float at the end. The quaternion code takes its sines
 * and arctangents from here, so rotations share the same results.
 */
#include "platform/engine/Math.h"

#include <limits>

namespace engine {

namespace {
constexpr double kPiD = 3.14159265358979323846;
constexpr double kHalfPiD = kPiD / 2;
constexpr double kTwoOverPi = 2 / kPiD;
// pi/2 in two parts: the first has 33 significant bits, so k * kHalfPiHigh is exact for the
// quadrant counts k of any angle a game turns through.
constexpr double kHalfPiHigh = 1.57079632673412561417e+00;
constexpr double kHalfPiLow = 6.07710050650619224932e-11;

// Taylor series on |r| <= pi/4, to the term below double rounding.
double SinNear(double r) {
    double r2 = r * r;
    double p = 1.0 / 355687428096000.0;
    for (double d : {-1.0 / 1307674368000.0, 1.0 / 6227020800.0, -1.0 / 39916800.0, 1.0 / 362880.0,
                     -1.0 / 5040.0, 1.0 / 120.0, -1.0 / 6.0})
        p = p * r2 + d;
    // The leading r is added last, so rounding errors in the small correction barely reach the
    // result.
    return r + r * r2 * p;
}

double CosNear(double r) {
    double r2 = r * r;
    double p = -1.0 / 6402373705728000.0;
    for (double d : {1.0 / 20922789888000.0, -1.0 / 87178291200.0, 1.0 / 479001600.0, -1.0 / 3628800.0,
                     1.0 / 40320.0, -1.0 / 720.0, 1.0 / 24.0, -1.0 / 2.0})
        p = p * r2 + d;
    return 1.0 + r2 * p;
}

// sin(x + quarter * pi/2).
double SinQuadrant(double x, int quarter) {
    if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
    // k is the nearest count of quarter turns, leaving r within about pi/4 of zero. For x = 2, k =
    // 1 and r = 0.429, and case 1 gives cos(0.429) = 0.909, which is sin(2).
    double k = std::floor(x * kTwoOverPi + 0.5);
    double r = (x - k * kHalfPiHigh) - k * kHalfPiLow;
    // fmod comes before the cast because k may not fit an int. It keeps the sign of k, so the
    // switch folds negative values: -1 becomes 3.
    int q = static_cast<int>(std::fmod(k, 4.0)) + quarter;
    switch (((q % 4) + 4) % 4) {
        case 0: return SinNear(r);
        case 1: return CosNear(r);
        case 2: return -SinNear(r);
        default: return -CosNear(r);
    }
}

// atan(a) for 0 <= a <= 1: two halvings of the angle bring a under tan(pi/16), where the
// series converges fast.
double AtanUnit(double a) {
    // Each pass turns tan(v) into tan(v/2): 1 becomes 0.414, then 0.199. The factor 4 in the
    // result undoes both halvings.
    for (int i = 0; i < 2; ++i) a = a / (1.0 + std::sqrt(1.0 + a * a));
    double a2 = a * a;
    double p = 1.0 / 25.0;
    for (int n = 23; n >= 1; n -= 2) p = p * -a2 + 1.0 / n;
    return 4.0 * a * p;
}

// Divides the smaller magnitude by the larger, so AtanUnit gets at most 1, then mirrors the angle
// for negative x and copies the sign of y: y = 1, x = -1 gives pi/4, then 3pi/4. Two zeros or two
// infinities are handled apart because their ratio is NaN.
double Atan2D(double y, double x) {
    double ax = std::fabs(x), ay = std::fabs(y);
    if (std::isnan(x) || std::isnan(y)) return x + y;
    double r;
    if (ay == 0 && ax == 0) r = 0;
    else if (std::isinf(ax) && std::isinf(ay)) r = kPiD / 4;
    else if (ay > ax) r = kHalfPiD - AtanUnit(ax / ay);
    else r = AtanUnit(ay / ax);
    // signbit also sees negative zero, which x < 0 would miss.
    if (std::signbit(x)) r = kPiD - r;
    return std::copysign(r, y);
}
}  // namespace

float Sin(float radians) { return static_cast<float>(SinQuadrant(radians, 0)); }
float Cos(float radians) { return static_cast<float>(SinQuadrant(radians, 1)); }
float Atan2(float y, float x) { return static_cast<float>(Atan2D(y, x)); }

float Asin(float x) {
    double d = x;
    // The negated test rejects NaN as well as values outside [-1, 1].
    if (!(std::fabs(d) <= 1)) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(Atan2D(d, std::sqrt((1 - d) * (1 + d))));
}

float Hypot(float x, float y) {
    // Squares of large floats would overflow in float but fit in double.
    double dx = x, dy = y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.Normalized();
    // A quaternion stores half the turn: 90 degrees about z gives z = w = 0.707.
    float h = degrees * kDeg2Rad * 0.5f;
    float s = Sin(h);
    return {n.x * s, n.y * s, n.z * s, Cos(h)};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
    return AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1});
}



Quat Quat::Normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    if (l <= 0) return {};
    return {x / l, y / l, z / l, w / l};
}

static float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // Also catches a tiny negative angle that rounds to 360 when 360 is added, keeping the result
    // below 360.
    if (r >= 360.0f - 1e-4f) r = 0;
    return r;
}

Vec3 Quat::EulerAngles() const {
    // Inverse of Euler(x, y, z) = Ry * Rx * Rz.
    Quat q = Normalized();
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    float ex, ey, ez;
    // Near 90 degrees of x, the y and z turns share an axis and cannot be told apart, so y takes
    // the whole turn: (90, 30, 10) comes back as (90, 20, 0). This branch also keeps a sine
    // rounded past 1 away from Asin.
    if (std::fabs(sinX) >= 0.9999995f) {
        ex = std::copysign(90.0f, sinX);
        ey = Atan2(2.0f * (q.w * q.y - q.x * q.z), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) * kRad2Deg;
        ez = 0;
    } else {
        ex = Asin(sinX) * kRad2Deg;
        ey = Atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) * kRad2Deg;
        ez = Atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) * kRad2Deg;
    }
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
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
    // The matrix is stored by columns, so the rows are transposed here.
    m.cx = {r0.x, r1.x, r2.x};
    m.cy = {r0.y, r1.y, r2.y};
    m.cz = {r0.z, r1.z, r2.z};
    // Needs the inverted columns above, as it maps the old translation through them.
    m.t = -(m.cx * t.x + m.cy * t.y + m.cz * t.z);
    return m;
}

}  // namespace engine
