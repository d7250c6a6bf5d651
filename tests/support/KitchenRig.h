#pragma once
// What the stove and kitchen-table tests share: where a thing is pressed (the middle of its
// collision shape, which some pictures hold off their pivot), a carry by the pointer from
// there, and the game camera's view on the screens children play on, with the banner strip
// across its bottom.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Physics.h"
#include "shell/C_GameMananger.h"
#include "support/LevelRig.h"

namespace kitchen_rig {

// The clips both levels' dishes play: taken, flying home, and the sparkle of a placement.
inline const char* const kTakeSound = "Saund/Kitchen/Dishes/Dishes_1/Take";
inline const char* const kReturnSound = "Saund/OtherSaund/ReturnItem";
inline const char* const kSparkleSound = "Saund/OtherSaund/Magic_7";

// The game scene with those clips recorded, and `more`.
inline testing_support::LevelSetup WithDishSounds(std::uint64_t seed, const std::map<std::string, double>& more) {
    return testing_support::LevelSetup().Seed(seed).Clips(
        {{kTakeSound, 0.2}, {kReturnSound, 0.3}, {kSparkleSound, 0.2}}).Clips(more);
}

inline engine::Vec3 ShapeCentre(const engine::GameObject& o) {
    const auto* shape = o.GetComponent<engine::BoxCollider>();
    return shape ? o.transform.TransformPoint(shape->center) : o.transform.Position();
}

// Press on the thing, drag it over four frames and let go at `to`; then `settle` seconds.
inline void CarryTo(testing_support::LevelRig& rig, const engine::Component& thing, engine::Vec3 to,
                    double settle = 1.2) {
    engine::Vec3 from = ShapeCentre(thing.gameObject());
    rig.Press(from);
    rig.DragTo(from, to, 4);
    rig.Release();
    rig.StepSeconds(settle);
}

// The camera's view on a screen of w x h pixels, and the top of the banner the ad stand-in
// lays across its bottom (a tenth of the height, 40 to 120 pixels).
struct View {
    std::string name;
    float halfWidth = 0, halfHeight = 0, bannerTop = 0;
};

inline View ViewOn(const engine::Camera& camera, const std::string& name, int w, int h) {
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    View v;
    v.name = name;
    v.halfHeight = std::max(camera.orthographicSize, camera.minHalfWidth / aspect);
    v.halfWidth = v.halfHeight * aspect;
    const float bannerPixels = std::clamp(0.1f * static_cast<float>(h), 40.0f, 120.0f);
    v.bannerTop = -v.halfHeight + bannerPixels * 2 * v.halfHeight / static_cast<float>(h);
    return v;
}

// The game scene's camera (a test harness makes one of its own first, under the same name).
inline const engine::Camera* GameCamera(const engine::Engine& engine) {
    const engine::Camera* found = nullptr;
    for (const engine::GameObject* root : engine.Roots())
        if (root->name == "Main Camera")
            if (const auto* camera = root->GetComponent<engine::Camera>()) found = camera;
    return found;
}

inline std::vector<View> ChildScreens(const engine::Camera& camera) {
    return {ViewOn(camera, "16:9", 1280, 720), ViewOn(camera, "4:3", 1024, 768), ViewOn(camera, "20:9", 2400, 1080)};
}

// A shape set at `at` (the transform it rests on), where a finger would press it, lies wholly
// on the screen and above the banner strip.
inline void ExpectPressableOn(const View& v, const engine::Transform& at, const engine::BoxCollider& shape,
                              const std::string& what) {
    float lowest = 1e9f, highest = -1e9f, left = 1e9f, right = -1e9f;
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f}) {
            engine::Vec3 p = at.TransformPoint(shape.center + engine::Vec3{shape.size.x * sx, shape.size.y * sy, 0});
            lowest = std::min(lowest, p.y);
            highest = std::max(highest, p.y);
            left = std::min(left, p.x);
            right = std::max(right, p.x);
        }
    EXPECT_GT(lowest, v.bannerTop) << what << " reaches under the banner on " << v.name;
    EXPECT_LT(highest, v.halfHeight) << what << " is cut by the top on " << v.name;
    EXPECT_GT(left, -v.halfWidth) << what << " is cut by the left edge on " << v.name;
    EXPECT_LT(right, v.halfWidth) << what << " is cut by the right edge on " << v.name;
}

// The first object a press at the world point reaches (a ray from in front of everything).
inline const engine::GameObject* PressedAt(engine::Vec3 at) {
    engine::RaycastHit hit;
    return engine::Physics::Raycast({at.x, at.y, -9}, {0, 0, 1}, hit, 20) ? hit.object : nullptr;
}

// The level's win reaches the game flow only after the celebration; then the house is shown
// with the level's room, tile and index.
inline void ExpectWinReported(testing_support::LevelRig& rig, const C_Level* tile, int room, int index) {
    C_GameMananger& gm = *rig.gm();
    EXPECT_EQ(gm._countWinLevel, 0) << "the win came before the celebration";
    ASSERT_TRUE(rig.StepUntil([&] { return gm.e_level == E_Level::hause; }, 30));
    EXPECT_EQ(gm._countWinLevel, 1);
    EXPECT_EQ(gm._idRoom, room);
    EXPECT_EQ(gm._idLevel, index);
    EXPECT_EQ(gm.m_remuveLevel, tile);
}

}  // namespace kitchen_rig
