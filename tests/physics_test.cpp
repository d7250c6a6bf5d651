/*
 * Checks ray casts against box colliders, and how the camera maps between world and screen. The
 * ray tests share a fixture that makes a fresh harness for each test; Box puts colliders into its
 * engine and HitName turns a cast into the name of what it hit. The casts name no engine, so they
 * rely on the harness being alive. The camera tests make their own harness, since screen size
 * belongs to its configuration, and compare pixels with world units. Changes to objects, shapes
 * and the safe area are expected to show in the next call, without a frame in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Physics.h"
#include "support/Harness.h"

using namespace engine;
using testing_support::Harness;

namespace {

class RaycastTest : public ::testing::Test {
protected:
    Harness h;
    // pos is the middle of the box, so with the default size its faces lie 0.5 to either side. The
    // tag is made from the name, which lets a test tell whose tag a hit reports. The collider can
    // be hit at once, without a Step.
    BoxCollider* Box(const std::string& name, Vec3 pos, Vec3 size = {1, 1, 1}, Vec3 euler = {}, Vec3 scale = {1, 1, 1}) {
        GameObject* o = h.engine.CreateObject(name);
        o->tag = name + "Tag";
        o->transform.localPosition = pos;
        o->transform.SetLocalEulerAngles(euler);
        o->transform.localScale = scale;
        auto* c = o->AddComponent<BoxCollider>();
        c->size = size;
        return c;
    }
    // A miss gives an empty string, so a box must have a name to be told from one.
    std::string HitName(Vec3 origin, Vec3 dir, float maxDistance = 10) {
        RaycastHit hit;
        return Physics::Raycast(origin, dir, hit, maxDistance) ? hit.name() : "";
    }
};

TEST_F(RaycastTest, NearestOfSeveralWithNameTagAndDistance) {
    // Made before the nearer box, so that a cast which took the first collider it met would give
    // the wrong name.
    Box("Far", {0, 0, 5});
    Box("Near", {0, 0, 2});
    Box("Aside", {3, 0, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 10));
    EXPECT_EQ(hit.name(), "Near");
    EXPECT_EQ(hit.tag(), "NearTag");
    // Near's middle is at 2 and its front face half a unit before that, at 1.5. The distance is to
    // the surface, not to the middle.
    EXPECT_NEAR(hit.distance, 1.5f, 1e-5);
    EXPECT_NEAR(hit.point.z, 1.5f, 1e-5);
}

TEST_F(RaycastTest, MaximumDistanceAndDirection) {
    Box("Target", {0, 0, 5});
    // The front face is at 4.5, so a reach of 4.4 falls short and one of 4.6 arrives.
    EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}, 4.4f), "");
    EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}, 4.6f), "Target");
    EXPECT_EQ(HitName({0, 0, 0}, {0, 0, -1}), "");
    EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 7}, 4.6f), "Target");  // direction need not be unit length
}

TEST_F(RaycastTest, AShapeContainingTheOriginNeverCounts) {
    // The origin is in the middle of this box. Neither the shape itself nor its far face at z = 1
    // may stop the ray, which goes on to the box behind.
    Box("Around", {0, 0, 0}, {2, 2, 2});
    Box("Behind", {0, 0, 3});
    EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}), "Behind");
}

TEST_F(RaycastTest, InactiveObjectsAndDisabledShapesAreNotHit) {
    BoxCollider* a = Box("A", {0, 0, 2});
    BoxCollider* b = Box("B", {0, 0, 4});
    GameObject* parent = h.engine.CreateObject("Parent");
    BoxCollider* c = Box("C", {0, 0, 6});
    // The parent stands at the world's origin, unturned and unscaled, so C stays at z = 6 however
    // the change of parent treats its place.
    c->transform().SetParent(&parent->transform);
    Box("D", {0, 0, 8});
    // Three ways to be out of play: the object itself off, the collider alone disabled, and a
    // parent off. Each skipped box is nearer than D, so one wrongly hit would show by name.
    a->gameObject().SetActive(false);
    b->SetEnabled(false);
    parent->SetActive(false);  // C is inactive in the hierarchy
    EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}), "D");
    // C is back in the very next cast, and it is nearer than D. Nothing about its state may be
    // kept from the cast before.
    parent->SetActive(true);
    EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}), "C");
}

// origin is where a ray along +z starts. The box stands at z = 5, so x and y of the origin decide
// whether the ray meets its outline.
struct OrientedCase {
    const char* what;
    Vec3 size, euler, scale, origin;
    bool hit;
};

// Joins the helpers of the ray fixture to the case table; GoogleTest's TestWithParam would bring a
// fixture base of its own.
class OrientedBoxTest : public RaycastTest, public ::testing::WithParamInterface<OrientedCase> {};

TEST_P(OrientedBoxTest, RotatedAndScaledBoxes) {
    const OrientedCase& c = GetParam();
    Box("Box", {0, 0, 5}, c.size, c.euler, c.scale);
    EXPECT_EQ(HitName(c.origin, {0, 0, 1}) == "Box", c.hit) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, OrientedBoxTest,
                         ::testing::Values(
                             // A 2 x 0.2 bar: along x unrotated, along y when turned 90 degrees about z.
                             OrientedCase{"bar end unrotated", {2, 0.2f, 0.2f}, {}, {1, 1, 1}, {0.9f, 0, 0}, true},
                             OrientedCase{"bar end turned", {2, 0.2f, 0.2f}, {0, 0, 90}, {1, 1, 1}, {0.9f, 0, 0}, false},
                             OrientedCase{"turned bar along y", {2, 0.2f, 0.2f}, {0, 0, 90}, {1, 1, 1}, {0, 0.9f, 0}, true},
                             OrientedCase{"45 degrees corner", {1, 1, 1}, {0, 0, 45}, {1, 1, 1}, {0.65f, 0, 0}, true},
                             OrientedCase{"45 degrees outside", {1, 1, 1}, {0, 0, 45}, {1, 1, 1}, {0.5f, 0.5f, 0}, false},
                             OrientedCase{"scaled up", {1, 1, 1}, {}, {3, 1, 1}, {1.4f, 0, 0}, true},
                             OrientedCase{"scaled down", {1, 1, 1}, {}, {0.5f, 1, 1}, {0.3f, 0, 0}, false},
                             OrientedCase{"negative scale", {1, 1, 1}, {}, {-2, 1, 1}, {0.9f, 0, 0}, true}),
                         [](const auto& param) {
                             std::string n = param.param.what;
                             // GoogleTest takes letters, digits and underscores in a test name, so
                             // the spaces of the label are replaced.
                             for (char& ch : n) if (ch == ' ') ch = '_';
                             return n;
                         });

TEST_F(RaycastTest, ShapeFollowsItsParentAndCentreOffset) {
    GameObject* parent = h.engine.CreateObject("Parent");
    parent->transform.localPosition = {2, 0, 0};
    parent->transform.localScale = {2, 2, 2};
    BoxCollider* c = Box("Child", {0.5f, 0, 0}, {0.2f, 0.2f, 0.2f});
    // With false the child's local values are kept and now count from the parent, which moves the
    // box in the world; the sum below depends on it.
    c->transform().SetParent(&parent->transform, false);
    c->center = {0, 0.5f, 0};
    // World centre: parent (2,0,0) + 2 * ((0.5,0,0) + (0,0.5,0)) = (3, 1, 0), half-size 0.2.
    EXPECT_EQ(HitName({3.15f, 1.15f, -5}, {0, 0, 1}), "Child");
    // The right face is at 3 + 0.2 = 3.2, just short of this ray.
    EXPECT_EQ(HitName({3.25f, 1.0f, -5}, {0, 0, 1}), "");
    // Casts have been made by now, and the next one must already use the new size: 0.3 * 2 / 2 =
    // 0.3 puts the face at 3.3, beyond the same ray.
    c->SetSize({0.3f, 0.3f, 0.3f});
    EXPECT_EQ(HitName({3.25f, 1.0f, -5}, {0, 0, 1}), "Child");
}

// Colliders deep in a turned, scaled hierarchy, some sharing parents and some not in creation
// order: a cast finds each at exactly the distance the collider itself works out.
TEST_F(RaycastTest, ShapesUnderSharedParentsAreHitAtTheirOwnDistances) {
    GameObject* root = h.engine.CreateObject("Root");
    root->transform.localPosition = {0.3f, -0.2f, 1};
    root->transform.SetLocalEulerAngles({10, 20, 30});
    root->transform.localScale = {1.5f, 0.8f, 1.2f};
    GameObject* arm = h.engine.CreateObject("Arm", root);
    arm->transform.localPosition = {0.7f, 0.1f, 0};
    arm->transform.SetLocalEulerAngles({0, 0, -40});
    GameObject* other = h.engine.CreateObject("Other", root);
    other->transform.localPosition = {-0.9f, 0.4f, 0.2f};
    other->transform.localScale = {0.5f, 2, 1};
    std::vector<BoxCollider*> boxes;
    // pos and turn are local to the given parent. The name follows the place in the list, so a
    // failure trace tells which box it was.
    auto add = [&](GameObject* parent, Vec3 pos, float turn) {
        BoxCollider* c = Box("B" + std::to_string(boxes.size()), pos, {0.4f, 0.3f, 0.5f}, {0, 0, turn});
        c->transform().SetParent(&parent->transform, false);
        boxes.push_back(c);
    };
    add(arm, {0, 0, 0}, 5);
    add(other, {0.1f, 0, 0}, 0);
    add(arm, {0.3f, 0.2f, 0.1f}, -15);  // back under the first parent
    add(root, {0, -0.6f, 0}, 45);
    add(other, {-0.2f, 0.3f, 0.4f}, 90);
    for (BoxCollider* target : boxes) {
        SCOPED_TRACE(target->name());
        Vec3 at = target->transform().Position();
        // Starts 5 units before the target's middle and a little aside of it, so the ray reaches
        // the target well within 10 but does not run exactly through its middle.
        Ray ray{at + Vec3{0.01f, -0.02f, -5}, Vec3{0, 0, 1}};
        float nearest = 1e9f;
        BoxCollider* expected = nullptr;
        for (BoxCollider* c : boxes) {
            float t = c->Intersect(ray, 10);
            // A negative result from Intersect is a miss. Another box may stand before the target,
            // so the expected hit is the least distance over the whole list and not simply the
            // target.
            if (t >= 0 && (!expected || t < nearest)) nearest = t, expected = c;
        }
        ASSERT_NE(expected, nullptr);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(ray, hit, 10));
        EXPECT_EQ(hit.collider, expected);
        // Compared without a tolerance: the cast must arrive at the very number that Intersect
        // gives, not one close to it.
        EXPECT_EQ(hit.distance, nearest);
        std::vector<RaycastHit> all = Physics::RaycastAll(ray.origin, ray.direction, 10);
        for (const RaycastHit& a : all) EXPECT_EQ(a.distance, a.collider->Intersect(ray, 10)) << a.name();
        EXPECT_FALSE(all.empty());
    }
}

TEST_F(RaycastTest, CameraRayHitsWhatIsUnderTheScreenPoint) {
    Box("Left", {-1, 0.5f, 0}, {0.2f, 0.2f, 0.2f});
    Vec2 screen = h.camera->WorldToScreenPoint({-1, 0.5f, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(h.camera->ScreenPointToRay(screen), hit));
    EXPECT_EQ(hit.name(), "Left");
    Vec3 back = h.camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, -1, 1e-4);
    EXPECT_NEAR(back.y, 0.5f, 1e-4);
    // 1280 x 720: the view is 2 units tall, so one unit is 360 pixels.
    EXPECT_NEAR(h.camera->PixelsPerUnit(), 360, 1e-3);
    // Screen y counts upwards here: half a unit above the middle gives 360 + 180 = 540, and one
    // unit left gives 280.
    EXPECT_NEAR(screen.x, 640 - 360, 1e-2);
    EXPECT_NEAR(screen.y, 360 + 180, 1e-2);
}

// A camera with a least half-width shows more height on screens too narrow for that width,
// and only there; the screen's edges then lie at least that far out.
TEST(CameraFit, AMinimumHalfWidthGrowsTheViewOnNarrowScreensOnly) {
    struct Case {
        int w, h;
        // 0 stands for no minimum.
        float minHalfWidth;
        float halfHeight;
    };
    // On 1024 x 768 a half-height of 1 shows a half-width of 1.3333, less than the 1.7778 asked
    // for, so the view grows to 1.7778 / 1.3333 = 1.33335. At 2400 x 1080 the half-width is
    // already 2.22 and nothing changes.
    const Case cases[] = {
        {1280, 720, 1.7778f, 1.0f},      // the wide screen the scenes are made for
        {1024, 768, 1.7778f, 1.33335f},  // a 4:3 tablet
        {2400, 1080, 1.7778f, 1.0f},     // a tall phone held sideways: wider, not taller
        {1024, 768, 0, 1.0f},            // no minimum: the height alone decides
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " min " + std::to_string(c.minHalfWidth));
        engine::EngineConfig config = Harness::DefaultConfig();
        config.screenWidth = c.w;
        config.screenHeight = c.h;
        Harness h(config);
        h.camera->minHalfWidth = c.minHalfWidth;
        EXPECT_NEAR(h.camera->HalfHeight(), c.halfHeight, 1e-4);
        EXPECT_NEAR(h.camera->PixelsPerUnit(), static_cast<float>(c.h) / (2 * c.halfHeight), 1e-2);
        // Pixel (0, 0) is the lower left corner, so both world coordinates are negative.
        Vec3 left = h.camera->ScreenToWorldPoint({0, 0});
        EXPECT_NEAR(left.x, -h.camera->HalfWidth(), 1e-4);
        EXPECT_NEAR(left.y, -c.halfHeight, 1e-4);
        EXPECT_GE(h.camera->HalfWidth(), c.minHalfWidth - 1e-4f);
        Vec2 back = h.camera->WorldToScreenPoint(left);
        EXPECT_NEAR(back.x, 0, 1e-2);
        EXPECT_NEAR(back.y, 0, 1e-2);
    }
}

// A banner's strip at the bottom: the view is laid out above it, the pixel a press lands on
// maps to the world point drawn there, and the strip itself shows only what lies outside the
// view.
TEST(CameraFit, TheViewLiesInTheScreenLessTheSafeArea) {
    struct Case {
        int w, h;
        float bottom;
        float halfHeight, halfWidth;
    };
    // The fit works with the height left over. Of 720 pixels 648 remain, and the half-width
    // becomes 1280 / 648 = 1.975. For the tablet 691.2 remain, and keeping the half-width of
    // 1.7778 takes a half-height of 1.2.
    const Case cases[] = {
        {1280, 720, 72, 1.0f, 1280.0f / 648.0f},
        {1024, 768, 76.8f, 1.7778f * 691.2f / 1024.0f, 1.7778f},  // 4:3: still taller than 16:9
        {2400, 1080, 108, 1.0f, 2400.0f / 972.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        engine::EngineConfig config = Harness::DefaultConfig();
        config.screenWidth = c.w;
        config.screenHeight = c.h;
        Harness h(config);
        h.camera->minHalfWidth = 1.7778f;
        h.engine.SetSafeArea({.bottom = c.bottom});
        engine::Rect port = h.camera->Viewport();
        EXPECT_FLOAT_EQ(port.y, c.bottom);
        EXPECT_FLOAT_EQ(port.h, static_cast<float>(c.h) - c.bottom);
        EXPECT_FLOAT_EQ(port.w, static_cast<float>(c.w));
        EXPECT_NEAR(h.camera->HalfHeight(), c.halfHeight, 1e-3);
        EXPECT_NEAR(h.camera->HalfWidth(), c.halfWidth, 1e-3);
        // The view's lower edge is the strip's upper edge, its upper edge the screen's.
        EXPECT_NEAR(h.camera->ScreenToWorldPoint({0, c.bottom}).y, -c.halfHeight, 1e-4);
        EXPECT_NEAR(h.camera->ScreenToWorldPoint({0, static_cast<float>(c.h)}).y, c.halfHeight, 1e-4);
        Vec2 centre = h.camera->WorldToScreenPoint({0, 0, 0});
        // The world's origin is drawn in the middle of what is left, not of the screen: for 720
        // with a strip of 72 that is 72 + 324 = 396.
        EXPECT_NEAR(centre.y, c.bottom + (static_cast<float>(c.h) - c.bottom) / 2, 1e-2);
        engine::Rect world = h.camera->WorldView();
        EXPECT_NEAR(world.x, -c.halfWidth, 1e-3);
        EXPECT_NEAR(world.Top(), c.halfHeight, 1e-3);
        GameObject* low = h.engine.CreateObject("Low");
        // A tenth of the half-height above the lower edge. On the first screen that is drawn at 72
        // + 32.4 = 104.4; a view laid out over the whole screen would put it at 36, under the
        // strip.
        low->transform.localPosition = {0.5f, -0.9f * c.halfHeight, 0};
        low->AddComponent<BoxCollider>()->size = {0.1f, 0.1f, 0.1f};
        Vec2 drawnAt = h.camera->WorldToScreenPoint(low->transform.Position());
        EXPECT_GT(drawnAt.y, c.bottom) << "drawn under the strip";
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(h.camera->ScreenPointToRay(drawnAt), hit));
        EXPECT_EQ(hit.object, low);
    }
}

TEST(CameraFit, ASafeAreaThatLeavesNoRoomIsIgnored) {
    Harness h;
    // Together 800 of 720 pixels, which would leave a view of negative height. The whole screen
    // stays in use, and the scale with it.
    h.engine.SetSafeArea({.top = 400, .bottom = 400});
    engine::Rect port = h.camera->Viewport();
    EXPECT_FLOAT_EQ(port.h, 720);
    EXPECT_NEAR(h.camera->PixelsPerUnit(), 360, 1e-3);
}

// Counts the calls, so that a change told twice shows as clearly as one not told.
struct ViewListener : engine::Component {
    int heard = 0;
    void OnViewChanged() override { ++heard; }
};

// Layout follows the view when the safe area or the screen's size changes; an unchanged view
// says nothing, an inactive object hears nothing.
TEST(CameraFit, ComponentsHearOfEveryChangeOfTheView) {
    Harness h;
    auto* on = h.engine.CreateObject("On")->AddComponent<ViewListener>();
    GameObject* offObject = h.engine.CreateObject("Off");
    auto* off = offObject->AddComponent<ViewListener>();
    offObject->SetActive(false);
    h.engine.SetSafeArea({.bottom = 72});
    EXPECT_EQ(on->heard, 1);
    // The same area again is no change, and the count must stay where it was.
    h.engine.SetSafeArea({.bottom = 72});
    EXPECT_EQ(on->heard, 1);
    h.Step();
    EXPECT_EQ(on->heard, 1);
    h.engine.SetScreenSize(1024, 768);
    EXPECT_EQ(on->heard, 2);
    // Taking the strip away is a change of the view too, hence a third call.
    h.engine.SetSafeArea({});
    EXPECT_EQ(on->heard, 3);
    EXPECT_EQ(off->heard, 0);
}

}  // namespace
