#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Physics.h"
#include "support/Harness.h"

using namespace engine;
using testing_support::Harness;

namespace {

class RaycastTest : public ::testing::Test {
protected:
    Harness h;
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
    std::string HitName(Vec3 origin, Vec3 dir, float maxDistance = 10) {
        RaycastHit hit;
        return Physics::Raycast(origin, dir, hit, maxDistance) ? hit.name() : "";
    }
};

TEST_F(RaycastTest, NearestOfSeveralWithNameTagAndDistance) {
    Box("Far", {0, 0, 5});
    Box("Near", {0, 0, 2});
    Box("Aside", {3, 0, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 10));
    EXPECT_EQ(hit.name(), "Near");
    EXPECT_EQ(hit.tag(), "NearTag");
    EXPECT_NEAR(hit.distance, 1.5f, 1e-5);
    EXPECT_NEAR(hit.point.z, 1.5f, 1e-5);
}

TEST_F(RaycastTest, MaximumDistanceAndDirection) {
    Box("Target", {0, 0, 5});
    EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}, 4.4f), "");
    EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}, 4.6f), "Target");
    EXPECT_EQ(HitName({0, 0, 0}, {0, 0, -1}), "");
    EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 7}, 4.6f), "Target");  // direction need not be unit length
}

TEST_F(RaycastTest, AShapeContainingTheOriginNeverCounts) {
    Box("Around", {0, 0, 0}, {2, 2, 2});
    Box("Behind", {0, 0, 3});
    EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}), "Behind");
}

TEST_F(RaycastTest, InactiveObjectsAndDisabledShapesAreNotHit) {
    BoxCollider* a = Box("A", {0, 0, 2});
    BoxCollider* b = Box("B", {0, 0, 4});
    GameObject* parent = h.engine.CreateObject("Parent");
    BoxCollider* c = Box("C", {0, 0, 6});
    c->transform().SetParent(&parent->transform);
    Box("D", {0, 0, 8});
    a->gameObject().SetActive(false);
    b->SetEnabled(false);
    parent->SetActive(false);  // C is inactive in the hierarchy
    EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}), "D");
    parent->SetActive(true);
    EXPECT_EQ(HitName({0, 0, 0}, {0, 0, 1}), "C");
}

struct OrientedCase {
    const char* what;
    Vec3 size, euler, scale, origin;
    bool hit;
};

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
                             for (char& ch : n) if (ch == ' ') ch = '_';
                             return n;
                         });

TEST_F(RaycastTest, ShapeFollowsItsParentAndCentreOffset) {
    GameObject* parent = h.engine.CreateObject("Parent");
    parent->transform.localPosition = {2, 0, 0};
    parent->transform.localScale = {2, 2, 2};
    BoxCollider* c = Box("Child", {0.5f, 0, 0}, {0.2f, 0.2f, 0.2f});
    c->transform().SetParent(&parent->transform, false);
    c->center = {0, 0.5f, 0};
    // World centre: parent (2,0,0) + 2 * ((0.5,0,0) + (0,0.5,0)) = (3, 1, 0), half-size 0.2.
    EXPECT_EQ(HitName({3.15f, 1.15f, -5}, {0, 0, 1}), "Child");
    EXPECT_EQ(HitName({3.25f, 1.0f, -5}, {0, 0, 1}), "");
    c->SetSize({0.3f, 0.3f, 0.3f});
    EXPECT_EQ(HitName({3.25f, 1.0f, -5}, {0, 0, 1}), "Child");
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
    EXPECT_NEAR(screen.x, 640 - 360, 1e-2);
    EXPECT_NEAR(screen.y, 360 + 180, 1e-2);
}

// A camera with a least half-width shows more height on screens too narrow for that width,
// and only there; the screen's edges then lie at least that far out.
TEST(CameraFit, AMinimumHalfWidthGrowsTheViewOnNarrowScreensOnly) {
    struct Case {
        int w, h;
        float minHalfWidth;
        float halfHeight;
    };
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
        Vec3 left = h.camera->ScreenToWorldPoint({0, 0});
        EXPECT_NEAR(left.x, -h.camera->HalfWidth(), 1e-4);
        EXPECT_NEAR(left.y, -c.halfHeight, 1e-4);
        EXPECT_GE(h.camera->HalfWidth(), c.minHalfWidth - 1e-4f);
        Vec2 back = h.camera->WorldToScreenPoint(left);
        EXPECT_NEAR(back.x, 0, 1e-2);
        EXPECT_NEAR(back.y, 0, 1e-2);
    }
}

}  // namespace
