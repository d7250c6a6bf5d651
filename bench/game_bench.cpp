// The shipped game scene: building it from its files, one frame while a placing level plays
// (its pulsing highlights, movers and the house behind it), and one frame of the dishes level
// while the sponge scrubs a plate, without a backend.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneLoader.h"
#include "platform/sdk/Sdk.h"
#include "platform/sdk/StandIns.h"
#include "levels/wiping/C_Dishes_0.h"
#include "levels/wiping/C_DishesMananger.h"
#include "levels/wiping/C_WispMover.h"
#include "platform/engine/Camera.h"
#include "shell/C_GameMananger.h"
#include "shell/E_Level.h"

namespace {

namespace fs = std::filesystem;

struct Game {
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<sdk::StandIns> sdks;

    Game() {
        engine::Log::SetStderr(false);
        engine::Random::Seed(1);
        engine::EngineConfig config;
        config.assetRoot = TIDY_ASSETS;
        engine = std::make_unique<engine::Engine>(config);
        fs::path data = fs::temp_directory_path() / "tidy-game-bench";
        fs::create_directories(data);
        sdks = sdk::StandIns::Create(*engine, data.string(), {.offline = true, .fixedStep = true});
        sdk::Install(sdks->services());
    }
    bool Load() { return engine::SceneLoader(*engine).LoadFile("scenes/game.json").ok; }
};

void BM_GameSceneLoad(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<Game>();
        state.ResumeTiming();
        if (!game->Load()) state.SkipWithError("scenes/game.json did not load");
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GameSceneLoad)->Unit(benchmark::kMillisecond);

void BM_GameFrameInPlacingLevel(benchmark::State& state) {
    const auto level = static_cast<E_Level>(state.range(0));
    Game game;
    if (!game.Load()) return state.SkipWithError("scenes/game.json did not load");
    game.engine->Frame(0.02f);
    C_GameMananger::f_ChoiseLevel(level);
    for (int i = 0; i < 500 && C_GameMananger::mc_this->e_level != level; ++i) game.engine->Frame(0.02f);
    for (int i = 0; i < 200; ++i) game.engine->Frame(0.02f);  // the switch and the level's appearance
    if (C_GameMananger::mc_this->e_level != level) return state.SkipWithError("the level never came");
    for (auto _ : state) game.engine->Frame(0.02f);
}
BENCHMARK(BM_GameFrameInPlacingLevel)
    ->Arg(static_cast<int>(E_Level::fridge))
    ->Arg(static_cast<int>(E_Level::bed))
    ->Arg(static_cast<int>(E_Level::pictures))
    ->Unit(benchmark::kMicrosecond);

// The sponge held over the plate and moved a little every frame: its probe, a bubble laid from
// the pool and the long sound asked for, with the laid bubbles pulsing.
void BM_GameFrameScrubbingDishes(benchmark::State& state) {
    Game game;
    if (!game.Load()) return state.SkipWithError("scenes/game.json did not load");
    game.engine->Frame(0.02f);
    C_GameMananger::f_ChoiseLevel(E_Level::dishes);
    for (int i = 0; i < 500 && C_GameMananger::mc_this->e_level != E_Level::dishes; ++i) game.engine->Frame(0.02f);
    for (int i = 0; i < 200; ++i) game.engine->Frame(0.02f);  // the switch, the sponge and the plate coming in
    auto* level = C_GameMananger::mc_this->c_dishesMananger;
    auto* dishes = dynamic_cast<C_DishesMananger*>(level);
    if (!dishes || !dishes->c_wispMover || dishes->l_dishes_0.empty() || !dishes->c_wispMover->_activ)
        return state.SkipWithError("the dishes level is not ready to scrub");
    engine::Camera* camera = engine::Camera::Main();
    const engine::Vec3 plate = dishes->l_dishes_0[static_cast<std::size_t>(dishes->_idDishes_0)]->transform().Position();
    auto pixel = [&](engine::Vec3 world) {
        engine::Vec2 s = camera->WorldToScreenPoint(world);
        return engine::Vec2{s.x, static_cast<float>(game.engine->ScreenHeight()) - s.y};
    };
    engine::Vec2 at = pixel(dishes->c_wispMover->transform().Position());
    game.engine->QueuePointer({engine::PointerEvent::Kind::Down, at.x, at.y});
    game.engine->Frame(0.02f);
    int move = 0;
    for (auto _ : state) {
        float side = (move++ % 8) < 4 ? -0.2f : 0.2f;
        engine::Vec2 to = pixel(plate + engine::Vec3{side, 0.1f * static_cast<float>(move % 3), 0});
        game.engine->QueuePointer({engine::PointerEvent::Kind::Move, to.x, to.y});
        game.engine->Frame(0.02f);
    }
    if (dishes->c_wispMover->_count == 0) state.SkipWithError("the sponge never touched the plate");
}
BENCHMARK(BM_GameFrameScrubbingDishes)->Unit(benchmark::kMicrosecond);

}  // namespace
