/*
 * Checks the engine's math by value: rotations, affine matrices, trigonometry, the transform
 * hierarchy and keyed curves. Expected numbers are mostly worked out by hand; the trigonometry
 * sweep instead compares against the standard library in double precision. Near and SameRotation
 * return an AssertionResult, so a failed EXPECT_TRUE prints the vectors that differ, and the
 * rotation check is built on the vector check. The hierarchy tests share a fixture that builds a
 * fresh engine holding a parent, its child and a separate root for each test, so changes made by
 * one test do not reach the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Math.h"
#include "platform/engine/MotionCurve.h"
#include "platform/engine/Object.h"

namespace {

using engine::Affine;
using engine::CurveKey;
using engine::MotionCurve;
using engine::Quat;
using engine::Transform;
using engine::Vec3;

::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tol = 1e-4f) {
    // The tolerance bounds the straight-line distance, not each component. With <=, a tolerance of
    // 0 still passes when the distance is exactly 0, and a NaN distance fails because the
    // comparison is false.
    if (Vec3::Distance(actual, expected) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                         << ") is not (" << expected.x << ", " << expected.y << ", "
                                         << expected.z << ")";
}

// Two quaternions are the same rotation when they move the axes alike (q and -q included).
::testing::AssertionResult SameRotation(Quat a, Quat b, float tol = 1e-4f) {
    // A rotation is linear, so two that agree on the three basis vectors agree on any vector built
    // from them.
    for (Vec3 axis : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}) {
        auto r = Near(a * axis, b * axis, tol);
        // The first axis that differs ends the check, and its message carries the two rotated
        // vectors.
        if (!r) return r;
    }
    return ::testing::AssertionSuccess();
}

void Print(Vec3 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }

// Measures the short way round the circle, in degrees: 359.99 and 0 differ by 359.99 on paper, and
// the min turns that into 0.01. The fmod first drops whole turns, so the result stays within [0,
// 180].
float AngleGap(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}

// ---- Quat ----

struct EulerCase {
    Vec3 given;
    // At x = ±90 the y and z turns share one axis, so only their combination survives. {90, 50,
    // 20} comes back as {90, 30, 0}, which is y - z, and {-90, 10, 20} as {270, 30, 0}, which is y
    // + z.
    Vec3 expected;  // in [0, 360); at x = ±90 the z part is folded into y
};

// GoogleTest finds PrintTo by argument-dependent lookup and uses it to show the failing parameter;
// without it the struct would be printed as raw bytes.
void PrintTo(const EulerCase& c, std::ostream* os) { Print(c.given, os); }

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, AnglesComeBackAsTheSameRotation) {
    const EulerCase& c = GetParam();
    Quat q = Quat::Euler(c.given);
    Vec3 back = q.EulerAngles();
    EXPECT_LT(AngleGap(back.x, c.expected.x), 1e-2f) << back.x;
    EXPECT_LT(AngleGap(back.y, c.expected.y), 1e-2f) << back.y;
    EXPECT_LT(AngleGap(back.z, c.expected.z), 1e-2f) << back.z;
    // The range needs its own check, since AngleGap treats 360 and 0 as equal and would let 360
    // through.
    for (float v : {back.x, back.y, back.z}) {
        EXPECT_GE(v, 0.0f);
        EXPECT_LT(v, 360.0f);
    }
    // Rebuilding the rotation tests the three angles as a set. The tolerance is ten times the
    // default because the rounding of both conversions adds up.
    EXPECT_TRUE(SameRotation(Quat::Euler(back), q, 1e-3f));
}

// An x beyond 90 is read back as the equivalent triple with x inside the quarter turn: {120, 0, 0}
// becomes {60, 180, 180}. Negative angles come back with 360 added, so -30 becomes 330.
INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}},
                                           EulerCase{{30, 0, 0}, {30, 0, 0}},
                                           EulerCase{{0, 45, 0}, {0, 45, 0}},
                                           EulerCase{{0, 0, 60}, {0, 0, 60}},
                                           EulerCase{{10, 20, 30}, {10, 20, 30}},
                                           EulerCase{{-30, 200, -15}, {330, 200, 345}},
                                           EulerCase{{0, 0, 359.5f}, {0, 0, 359.5f}},
                                           EulerCase{{89, 10, 20}, {89, 10, 20}},
                                           EulerCase{{120, 0, 0}, {60, 180, 180}},
                                           EulerCase{{90, 0, 0}, {90, 0, 0}},
                                           EulerCase{{90, 50, 20}, {90, 30, 0}},
                                           EulerCase{{-90, 10, 20}, {270, 30, 0}}));

struct RotateCase {
    Quat rotation;
    Vec3 v;
    Vec3 expected;
};

void PrintTo(const RotateCase& c, std::ostream* os) {
    *os << "q(" << c.rotation.x << ", " << c.rotation.y << ", " << c.rotation.z << ", " << c.rotation.w << ") * ";
    Print(c.v, os);
}

// Some rows pass axes that are not unit length, {1, 1, 1} and {0, 0, 5}, so AngleAxis has to
// normalise them for the vector to keep its length. The 120 degree turn about {1, 1, 1} cycles the
// axes, taking x to y.
class QuatRotates : public ::testing::TestWithParam<RotateCase> {};

TEST_P(QuatRotates, VectorLandsWhereExpected) {
    const RotateCase& c = GetParam();
    EXPECT_TRUE(Near(c.rotation * c.v, c.expected));
}

// Euler(90, 90, 0) and Euler(90, 0, 90) show the order: z first, then x, then y.
INSTANTIATE_TEST_SUITE_P(
    Known, QuatRotates,
    ::testing::Values(RotateCase{Quat::AngleAxis(90, {0, 0, 1}), {1, 0, 0}, {0, 1, 0}},
                      RotateCase{Quat::AngleAxis(90, {1, 0, 0}), {0, 1, 0}, {0, 0, 1}},
                      RotateCase{Quat::AngleAxis(90, {0, 1, 0}), {0, 0, 1}, {1, 0, 0}},
                      RotateCase{Quat::AngleAxis(180, {0, 1, 0}), {1, 2, 3}, {-1, 2, -3}},
                      RotateCase{Quat::AngleAxis(120, {1, 1, 1}), {1, 0, 0}, {0, 1, 0}},
                      RotateCase{Quat::AngleAxis(-90, {0, 0, 5}), {2, 0, 0}, {0, -2, 0}},
                      RotateCase{Quat::Euler(0, 0, 90), {1, 0, 0}, {0, 1, 0}},
                      RotateCase{Quat::Euler(90, 90, 0), {0, 1, 0}, {1, 0, 0}},
                      RotateCase{Quat::Euler(90, 0, 90), {1, 0, 0}, {0, 0, 1}},
                      RotateCase{Quat::Identity(), {4, 5, 6}, {4, 5, 6}}));

TEST(Quat, ProductAppliesTheRightFactorFirst) {
    Quat a = Quat::AngleAxis(90, {0, 0, 1});
    Quat b = Quat::AngleAxis(90, {1, 0, 0});
    Vec3 v{0, 0, 1};
    EXPECT_TRUE(Near((a * b) * v, a * (b * v)));
    // This fixed value tells the two orders apart: b takes z to {0, -1, 0} and a takes that to {1,
    // 0, 0}. The other way round, a would leave z alone and b would end at {0, -1, 0}.
    EXPECT_TRUE(Near((a * b) * v, {1, 0, 0}));
    EXPECT_TRUE(Near((a * a.Inverse()) * v, v));
}

// ---- Affine ----

TEST(Affine, TrsScalesThenRotatesThenMoves) {
    // {1, 1, 1} is scaled to {2, 3, 4}, turned to {-3, 2, 4} and moved to {-2, 4, 7}. Turning
    // before scaling would give {-2, 3, 4} ahead of the move, so the uneven scale exposes a wrong
    // order.
    Affine m = Affine::TRS({1, 2, 3}, Quat::AngleAxis(90, {0, 0, 1}), {2, 3, 4});
    EXPECT_TRUE(Near(m.Point({1, 1, 1}), {-2, 4, 7}));
    // A direction gets the scale and the turn but not the move, hence the same numbers without {1,
    // 2, 3} added.
    EXPECT_TRUE(Near(m.Vector({1, 1, 1}), {-3, 2, 4}));
    // A rotation has determinant 1 and the move does not count, which leaves the product of the
    // scales, 2 * 3 * 4.
    EXPECT_NEAR(m.Determinant(), 24.0f, 1e-4f);
}

TEST(Affine, InverseUndoesAndProductComposes) {
    Affine a = Affine::TRS({1, -2, 0.5f}, Quat::Euler(10, 20, 30), {2, 0.5f, 3});
    Affine b = Affine::TRS({-4, 1, 2}, Quat::Euler(-40, 5, 80), {1, -1, 2});  // a mirror too
    // The origin isolates the translation part, since the linear part sends it to zero.
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{1, 2, 3}, Vec3{-5, 0.25f, 7}}) {
        EXPECT_TRUE(Near(a.Inverse().Point(a.Point(p)), p));
        EXPECT_TRUE(Near(b.Inverse().Point(b.Point(p)), p));
        EXPECT_TRUE(Near((a * b).Point(p), a.Point(b.Point(p))));
        // The inverse of a product undoes the factors in reverse: a was applied last, so it is
        // undone first. The longer chain of roundings gets a looser tolerance.
        EXPECT_TRUE(Near((a * b).Inverse().Point(p), b.Inverse().Point(a.Inverse().Point(p)), 1e-3f));
    }
    // The scales multiply to 1 * -1 * 2 = -2, and a rotation cannot change that sign.
    EXPECT_LT(b.Determinant(), 0.0f);
}

TEST(Affine, SingularMatrixInvertsToZero) {
    // A y scale of 0 flattens space onto a plane, so the determinant is 0 and no true inverse
    // exists. Inverse must then yield a matrix that sends a point to the origin, not the
    // infinities or NaNs a division by zero would give; the tolerance of 0 demands an exact
    // result.
    Affine flat = Affine::TRS({1, 2, 3}, Quat::Euler(0, 0, 30), {1, 0, 1});
    Affine inv = flat.Inverse();
    EXPECT_TRUE(Near(inv.Point({5, 6, 7}), {0, 0, 0}, 0));
}

// ---- Trigonometry ----

// How many floats lie between a and b (0 when equal), for finite values.
long FloatSteps(float a, float b) {
    // Maps a float's bits to an integer that grows with its value, so neighbouring floats map to
    // neighbouring integers. Negative floats store sign and magnitude, which would run backwards;
    // subtracting from INT32_MIN turns them round, and -0.0f (bits INT32_MIN) lands on 0 just like
    // +0.0f. The result is 64-bit because the gap between large floats of opposite sign does not
    // fit in 32 bits.
    auto ordered = [](float f) {
        std::int32_t i;
        // Copying the bytes reads the bit pattern without breaking the aliasing rules, as a
        // pointer cast would.
        std::memcpy(&i, &f, sizeof i);
        return i < 0 ? static_cast<std::int64_t>(INT32_MIN) - i : static_cast<std::int64_t>(i);
    };
    return static_cast<long>(std::llabs(ordered(a) - ordered(b)));
}

struct TrigCase {
    const char* name;
    // Both pointers take two arguments so that functions of one and of two variables fit one
    // table; the one-variable rows ignore y. Lambdas convert to these pointers as long as they
    // capture nothing.
    float (*ours)(float, float);
    double (*exact)(double, double);
    // Equal yFrom and yTo mark a function of x alone.
    float xFrom, xTo, yFrom, yTo;
};

void PrintTo(const TrigCase& c, std::ostream* os) { *os << c.name; }

class TrigAccuracy : public ::testing::TestWithParam<TrigCase> {};

// A sweep over the range, against the double-precision library rounded once to float.
TEST_P(TrigAccuracy, WithinOneFloatStepOfTheExactValue) {
    const TrigCase& c = GetParam();
    const bool flat = c.yFrom == c.yTo;
    // A one-variable row gets 20001 points along x, a two-variable row a grid of 201 by 201. With
    // ySteps at 0 the inner loop still runs once, and y is then taken straight from yFrom, which
    // avoids dividing 0 by 0.
    const int xSteps = flat ? 20000 : 200, ySteps = flat ? 0 : 200;
    for (int i = 0; i <= xSteps; ++i)
        for (int j = 0; j <= ySteps; ++j) {
            float x = c.xFrom + (c.xTo - c.xFrom) * static_cast<float>(i) / static_cast<float>(xSteps);
            float y = flat ? c.yFrom : c.yFrom + (c.yTo - c.yFrom) * static_cast<float>(j) / static_cast<float>(ySteps);
            // Both sides receive the same already rounded x and y, so rounding in the sampling
            // does not count as an error of the function.
            float got = c.ours(x, y), want = static_cast<float>(c.exact(x, y));
            // An ASSERT ends the sweep at the first miss, which keeps a broken function from
            // printing tens of thousands of failures.
            ASSERT_LE(FloatSteps(got, want), 1) << c.name << "(" << x << ", " << y << ") = " << got << ", not " << want;
        }
}

// The Atan2 row takes x first and swaps the arguments in the call. Its grid hits the origin
// exactly, at i = j = 100, so the sweep includes the undefined angle, where the library gives 0.
INSTANTIATE_TEST_SUITE_P(
    Functions, TrigAccuracy,
    ::testing::Values(
        TrigCase{"Sin", [](float x, float) { return engine::Sin(x); }, [](double x, double) { return std::sin(x); },
                 -40, 40, 0, 0},
        TrigCase{"Cos", [](float x, float) { return engine::Cos(x); }, [](double x, double) { return std::cos(x); },
                 -40, 40, 0, 0},
        TrigCase{"Atan2", [](float x, float y) { return engine::Atan2(y, x); },
                 [](double x, double y) { return std::atan2(y, x); }, -3, 3, -2, 2},
        TrigCase{"Asin", [](float x, float) { return engine::Asin(x); }, [](double x, double) { return std::asin(x); },
                 -1, 1, 0, 0},
        TrigCase{"Hypot", [](float x, float y) { return engine::Hypot(x, y); },
                 [](double x, double y) { return std::hypot(x, y); }, -5, 5, -3, 3}),
    [](const ::testing::TestParamInfo<TrigCase>& p) { return std::string(p.param.name); });

TEST(Trig, QuadrantsEdgesAndNonNumbers) {
    const float pi = engine::kPi;
    // Atan2 takes y first, and the sign of a zero x matters: Atan2(0, 0) is 0, but Atan2(0, -0.0f)
    // lies on the negative side and is pi.
    struct Case {
        float got, want;
    } cases[] = {
        {engine::Sin(0), 0},           {engine::Cos(0), 1},
        {engine::Sin(pi / 2), 1},      {engine::Cos(pi), -1},
        {engine::Atan2(0, 1), 0},      {engine::Atan2(1, 0), pi / 2},
        {engine::Atan2(0, -1), pi},    {engine::Atan2(-1, 0), -pi / 2},
        {engine::Atan2(1, 1), pi / 4}, {engine::Atan2(-1, -1), -3 * pi / 4},
        {engine::Atan2(0, 0), 0},      {engine::Atan2(0, -0.0f), pi},
        {engine::Asin(1), pi / 2},     {engine::Asin(-1), -pi / 2},
        {engine::Hypot(3, 4), 5},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_LE(FloatSteps(cases[i].got, cases[i].want), 1) << "case " << i << ": " << cases[i].got;
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // Inputs with no answer must give NaN. They need isnan, as NaN compares unequal even to itself
    // and FloatSteps is meant for finite values.
    for (float v : {engine::Sin(inf), engine::Cos(nan), engine::Asin(1.5f), engine::Atan2(nan, 1)})
        EXPECT_TRUE(std::isnan(v)) << v;
}

// ---- Transform ----

class TransformTest : public ::testing::Test {
protected:
    // A child point is scaled by 2, turned a quarter about z, then moved: {1, 0, 0} becomes {2, 0,
    // 0}, {0, 2, 0} and finally {1, 4, 0}. The parent's scale is uniform, so turned objects under
    // it are not sheared and their world scale stays exact.
    TransformTest() {
        parent = eng.CreateObject("Parent");
        parent->transform.localPosition = {1, 2, 0};
        parent->transform.localRotation = Quat::AngleAxis(90, {0, 0, 1});
        parent->transform.localScale = {2, 2, 2};
        child = eng.CreateObject("Child", parent);
        loose = eng.CreateObject("Loose");
        loose->transform.localPosition = {3, 1, 0.5f};
        loose->transform.localRotation = Quat::AngleAxis(45, {0, 0, 1});
        loose->transform.localScale = {1, 3, 1};
    }
    Transform& P() { return parent->transform; }
    Transform& C() { return child->transform; }
    Transform& L() { return loose->transform; }

    engine::Engine eng;
    engine::GameObject* parent = nullptr;
    engine::GameObject* child = nullptr;
    engine::GameObject* loose = nullptr;
};

TEST_F(TransformTest, SetPositionUnderRotatedScaledParent) {
    // Solved backwards through the parent: {1, 4, 0} less {1, 2, 0} is {0, 2, 0}, turned back it
    // is {2, 0, 0}, and halved it is {1, 0, 0}.
    C().SetPosition({1, 4, 0});
    EXPECT_TRUE(Near(C().localPosition, {1, 0, 0}));
    EXPECT_TRUE(Near(C().Position(), {1, 4, 0}));
    EXPECT_TRUE(Near(P().TransformPoint({0, 1, 0}), {-1, 2, 0}));
    EXPECT_TRUE(Near(P().InverseTransformPoint({-1, 2, 0}), {0, 1, 0}));
}

TEST_F(TransformTest, WorldValuesComposeDownTheChain) {
    C().localPosition = {1, 0, 0};
    C().localRotation = Quat::AngleAxis(90, {0, 0, 1});
    C().localScale = {1, 3, 1};
    engine::GameObject* grand = eng.CreateObject("Grand", child);
    grand->transform.localPosition = {1, 0, 0};

    EXPECT_TRUE(Near(C().Position(), {1, 4, 0}));
    EXPECT_TRUE(SameRotation(C().Rotation(), Quat::AngleAxis(180, {0, 0, 1})));
    EXPECT_TRUE(Near(C().LossyScale(), {2, 6, 2}));
    // The grandchild sits one child-x along, which the two quarter turns point down -x, scaled by 2.
    EXPECT_TRUE(Near(grand->transform.Position(), {-1, 4, 0}));
    // Right is a unit direction: it follows the half turn but not the scale of 2.
    EXPECT_TRUE(Near(C().Right(), {-1, 0, 0}));
}

TEST_F(TransformTest, SetRotationUnderRotatedParent) {
    C().SetRotation(Quat::AngleAxis(30, {0, 0, 1}));
    EXPECT_TRUE(SameRotation(C().Rotation(), Quat::AngleAxis(30, {0, 0, 1})));
    // The local turn is the world turn less the parent's, 30 - 90 = -60, read back as 300.
    EXPECT_NEAR(C().LocalEulerAngles().z, 300.0f, 1e-2f);
    C().SetEulerAngles({0, 0, 90});
    EXPECT_NEAR(C().LocalEulerAngles().z, 0.0f, 1e-2f);
}

TEST_F(TransformTest, SetParentKeepingWorldTransform) {
    // The world values are copied first, because keeping them in place makes SetParent rewrite the
    // local ones.
    Vec3 pos = L().Position();
    Quat rot = L().Rotation();
    Vec3 scale = L().LossyScale();
    ASSERT_TRUE(L().SetParent(&P(), true));
    EXPECT_EQ(L().Parent(), &P());
    EXPECT_EQ(P().ChildCount(), 2);
    EXPECT_TRUE(Near(L().Position(), pos));
    EXPECT_TRUE(SameRotation(L().Rotation(), rot));
    EXPECT_TRUE(Near(L().LossyScale(), scale));
    // The local scale is divided by the parent's 2, {1, 3, 1} becoming {0.5, 1.5, 0.5}, so that
    // the world scale stays as it was.
    EXPECT_TRUE(Near(L().localScale, {0.5f, 1.5f, 0.5f}));

    ASSERT_TRUE(L().SetParent(nullptr, true));
    EXPECT_EQ(L().Parent(), nullptr);
    EXPECT_EQ(P().ChildCount(), 1);
    // A root has no parent to combine with, so its local values equal the world ones again.
    EXPECT_TRUE(Near(L().localPosition, pos));
    EXPECT_TRUE(Near(L().localScale, scale));
}

TEST_F(TransformTest, SetParentKeepingLocalValues) {
    Vec3 local = L().localPosition;
    ASSERT_TRUE(L().SetParent(&P(), false));
    EXPECT_TRUE(Near(L().localPosition, local));
    EXPECT_TRUE(Near(L().localScale, {1, 3, 1}));
    // Here the object jumps: the unchanged local {3, 1, 0.5} now means {-1, 8, 1} in the world,
    // and its turn becomes 90 + 45.
    EXPECT_TRUE(Near(L().Position(), P().TransformPoint(local)));
    EXPECT_TRUE(SameRotation(L().Rotation(), Quat::AngleAxis(135, {0, 0, 1})));
}

TEST_F(TransformTest, SetParentRefusesACycle) {
    engine::GameObject* grand = eng.CreateObject("Grand", child);
    // A grandchild, a child and the object itself are refused in turn. The checks after them make
    // sure a refusal leaves the links in both directions as they were.
    EXPECT_FALSE(P().SetParent(&grand->transform));
    EXPECT_FALSE(P().SetParent(&C()));
    EXPECT_FALSE(P().SetParent(&P()));
    EXPECT_EQ(P().Parent(), nullptr);
    EXPECT_EQ(C().Parent(), &P());
    EXPECT_EQ(grand->transform.Parent(), &C());
    EXPECT_EQ(P().Find("Child/Grand"), &grand->transform);

    // Moving a descendant up is no cycle.
    EXPECT_TRUE(grand->transform.SetParent(&P()));
    EXPECT_EQ(C().ChildCount(), 0);
    EXPECT_EQ(P().ChildCount(), 2);
}

// ---- MotionCurve ----

float Slope(const MotionCurve& c, float t, float h) { return (c.Evaluate(t + h) - c.Evaluate(t)) / h; }

struct HermiteCase {
    float t;
    float expected;
};

void PrintTo(const HermiteCase& c, std::ostream* os) { *os << "t=" << c.t; }

class CurveHermite : public ::testing::TestWithParam<HermiteCase> {};

// Keys (0, 0, out 1) and (2, 4, in 3): h00..h11 worked out by hand at each time.
TEST_P(CurveHermite, MatchesHandComputedValue) {
    // A key reads {time, value, in slope, out slope}. At t = 1, halfway, the weights are 0.5,
    // 0.125, 0.5 and -0.125, with slopes stretched by the segment length 2: 0.125 * 2 * 1 + 0.5 *
    // 4 - 0.125 * 2 * 3 = 1.5.
    MotionCurve c({{0, 0, 0, 1}, {2, 4, 3, 0}});
    EXPECT_NEAR(c.Evaluate(GetParam().t), GetParam().expected, 1e-5f);
}

// Times before the first key or after the last hold the end value: -3 gives 0 and 9 gives 4.
INSTANTIATE_TEST_SUITE_P(Points, CurveHermite,
                         ::testing::Values(HermiteCase{0.0f, 0.0f}, HermiteCase{0.5f, 0.625f},
                                           HermiteCase{1.0f, 1.5f}, HermiteCase{2.0f, 4.0f},
                                           HermiteCase{-3.0f, 0.0f}, HermiteCase{9.0f, 4.0f}));

TEST(MotionCurve, TangentsAreTheSlopesAtTheKeys) {
    MotionCurve c({{0, 0, 0, 1}, {2, 4, 3, 0}});
    EXPECT_NEAR(Slope(c, 0.0f, 1e-3f), 1.0f, 1e-2f);
    // The sample starts just before the last key; past it the curve is constant and the slope
    // would read 0.
    EXPECT_NEAR(Slope(c, 2.0f - 1e-3f, 1e-3f), 3.0f, 1e-2f);
}

TEST(MotionCurve, ThreeKeysUseTheSegmentAroundT) {
    MotionCurve c({{2, 10, 0, 0}, {0, 0, 0, 0}, {1, 5, 0, 0}});  // given out of order
    EXPECT_EQ(c.Keys().front().time, 0.0f);
    EXPECT_NEAR(c.Evaluate(0.5f), 2.5f, 1e-5f);
    EXPECT_NEAR(c.Evaluate(1.0f), 5.0f, 1e-5f);
    // A quarter of the way from 1 to 2 with flat ends, the weight is 3 * 0.0625 - 2 * 0.015625 =
    // 0.15625.
    EXPECT_NEAR(c.Evaluate(1.25f), 5.0f + 5.0f * 0.15625f, 1e-5f);
}

TEST(MotionCurve, EmptyAndSingleKey) {
    EXPECT_EQ(MotionCurve().Evaluate(0.3f), 0.0f);
    MotionCurve one({{1, 7, 2, 2}});
    // One key makes the curve constant, whatever its slopes: 7 before, at and after time 1.
    for (float t : {-1.0f, 1.0f, 5.0f}) EXPECT_EQ(one.Evaluate(t), 7.0f) << t;
}

TEST(MotionCurve, InfiniteTangentHoldsTheValue) {
    float inf = std::numeric_limits<float>::infinity();
    // An infinite slope marks a step. Put into the cubic it would give infinities or NaN, so the
    // segment holds 1 until the next key's own time, where 3 takes over.
    MotionCurve c({{0, 1, 0, inf}, {1, 3, 0, 0}});
    EXPECT_EQ(c.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(c.Evaluate(1.0f), 3.0f);
}

TEST(MotionCurve, MoveKeyGivesFlatSlopes) {
    MotionCurve c = MotionCurve::Linear(0, 0, 1, 1);
    EXPECT_NEAR(c.Evaluate(0.25f), 0.25f, 1e-5f);
    // MoveKey takes an index, a time and a value, and resets both slopes to 0. The straight line
    // thus becomes an ease: at 0.25 it gives 0.3125, where a line up to 2 would give 0.5.
    c.MoveKey(0, 0, 0);
    c.MoveKey(1, 1, 2);
    EXPECT_NEAR(Slope(c, 0.0f, 1e-3f), 0.0f, 1e-2f);
    EXPECT_NEAR(Slope(c, 1.0f - 1e-3f, 1e-3f), 0.0f, 1e-2f);
    EXPECT_NEAR(c.Evaluate(0.25f), 2 * 0.15625f, 1e-5f);
    EXPECT_NEAR(c.Evaluate(0.5f), 1.0f, 1e-5f);
    EXPECT_EQ(c, MotionCurve::EaseInOut(0, 0, 1, 2));
}

TEST(MotionCurve, RekeyingTheFirstTwoOfThreeKeys) {
    MotionCurve c({{0, 0, 1, 1}, {0.5f, 1, 4, 4}, {1, 0, -2, -2}});
    c.MoveKey(0, 0, 2);
    c.MoveKey(1, 0.5f, 3);
    ASSERT_EQ(c.Length(), 3);
    EXPECT_EQ(c.Keys()[0], (CurveKey{0, 2, 0, 0}));
    EXPECT_EQ(c.Keys()[1], (CurveKey{0.5f, 3, 0, 0}));
    // The key that was not moved must keep its slopes of -2.
    EXPECT_EQ(c.Keys()[2], (CurveKey{1, 0, -2, -2}));
    EXPECT_NEAR(c.Evaluate(0.0f), 2.0f, 1e-6f);
    EXPECT_NEAR(c.Evaluate(0.25f), 2.5f, 1e-5f);
    EXPECT_NEAR(c.Evaluate(0.5f), 3.0f, 1e-6f);
    // Key 1 had slope 4; re-keyed it is flat on both sides (the curve bends fast after it).
    EXPECT_NEAR(Slope(c, 0.5f, 1e-3f), 0.0f, 0.05f);
    // The bend of the curve alone adds about 0.012 to this difference and about -0.032 to the one
    // above, so the 1e-2 used by the other slope checks would be too tight.
    EXPECT_NEAR(Slope(c, 0.5f - 1e-3f, 1e-3f), 0.0f, 0.05f);
}

TEST(MotionCurve, MoveKeyPastTheEndAddsKeys) {
    MotionCurve c({{0, 1, 0, 0}});
    // An index equal to the length appends a key. Time 1 is halfway between flat keys 1 and 5,
    // hence 3. A negative index adds nothing.
    c.MoveKey(1, 2, 5);
    ASSERT_EQ(c.Length(), 2);
    EXPECT_NEAR(c.Evaluate(1.0f), 3.0f, 1e-5f);
    c.MoveKey(-1, 9, 9);
    EXPECT_EQ(c.Length(), 2);
}

}  // namespace
