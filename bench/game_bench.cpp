// The shipped game scene: building it from its files, and one frame while a placing level
// plays (its pulsing highlights, movers and the house behind it), without a backend.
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

}  // namespace
