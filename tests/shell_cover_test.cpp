// The fade cover of the shipped game scene hides and takes every press over the whole screen
// at every landscape shape the game runs on: the camera shows more height on a 4:3 tablet and
// more width on a 21:9 phone, and a press on the strip the cover left open reached the house
// tiles during the intro.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneLoader.h"
#include "platform/sdl/SilentAudio.h"
#include "shell/C_Preloader.h"
#include "support/GameAssets.h"

namespace {

// Loads the shipped game scene at each listed screen size, switches the preloader's cover on and
// checks it against the main camera in two ways. The geometry check asks whether the cover's
// scaled half size reaches the edges of the view, even when the two centres differ. The physics
// check casts rays through nine pixels and wants the cover to be the object each one hits. The
// size goes into the engine's config before the engine is built, so each size gets its own engine
// and scene load.
struct Screen {
    int width, height;
};

class ShellCover : public ::testing::TestWithParam<Screen> {};

TEST_P(ShellCover, HidesAndTakesEveryPointOfTheScreen) {
    engine::Log::SetStderr(false);
    engine::EngineConfig config;
    config.assetRoot = TIDY_ASSETS;
    config.extraAssetRoots.push_back(testing_support::GeneratedAssets().string());
    config.screenWidth = GetParam().width;
    config.screenHeight = GetParam().height;
    // Declared before the engine, which is given a pointer to it, so it is still there when the
    // engine goes, even if an ASSERT leaves the test early.
    sdlback::SilentAudio audio;
    auto engine = std::make_unique<engine::Engine>(config);
    engine->SetAudio(&audio);
    engine::SceneLoadResult r = engine::SceneLoader(*engine).LoadFile("scenes/game.json");
    ASSERT_TRUE(r.ok) << r.error;
    auto* preloader = engine->FindObjectOfType<C_Preloader>(true);
    ASSERT_TRUE(preloader && preloader->mh_preloader && preloader->mh_preloaderSpriteRenderer);
    engine::GameObject* cover = preloader->mh_preloader;
    cover->SetActive(true);
    const engine::Camera* cam = engine->MainCamera();
    ASSERT_TRUE(cam);

    const engine::SpriteRenderer* sprite = preloader->mh_preloaderSpriteRenderer;
    ASSERT_TRUE(sprite->sprite);
    engine::Vec3 scale = cover->transform.LossyScale(), at = cover->transform.Position();
    float halfW = sprite->sprite->size.x * std::fabs(scale.x) / 2, halfH = sprite->sprite->size.y * std::fabs(scale.y) / 2;
    engine::Vec3 camAt = cam->gameObject().transform.Position();
    // A camera off the cover's centre needs more cover: with the camera 0.1 to one side, the half
    // width must be at least HalfWidth() + 0.1.
    EXPECT_GE(halfW, std::fabs(camAt.x - at.x) + cam->HalfWidth()) << "the sides show past the cover";
    EXPECT_GE(halfH, std::fabs(camAt.y - at.y) + cam->HalfHeight()) << "the top and bottom show past the cover";

    float w = static_cast<float>(config.screenWidth), h = static_cast<float>(config.screenHeight);
    // The first, middle and last pixel on each axis: at 1280x720 x is 0, 640 and 1279, y is 0, 360
    // and 719.
    for (float x : {0.0f, w / 2, w - 1})
        for (float y : {0.0f, h / 2, h - 1}) {
            engine::RaycastHit hit;
            ASSERT_TRUE(engine::Physics::Raycast(cam->ScreenPointToRay({x, y}), hit)) << x << ", " << y;
            EXPECT_EQ(hit.object, cover) << "a press at pixel " << x << ", " << y << " reaches " << hit.object->Path();
        }
    // The engine shuts down while the log is still kept off stderr.
    engine.reset();
    engine::Log::SetStderr(true);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShellCover,
                         ::testing::Values(Screen{1280, 720}, Screen{1024, 768}, Screen{2048, 1536}, Screen{1280, 800},
                                           Screen{2400, 1080}, Screen{2560, 1080}),
                         [](const ::testing::TestParamInfo<Screen>& p) {
                             return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

}  // namespace
