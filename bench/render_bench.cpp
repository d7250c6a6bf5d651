// Drawing costs with the headless software renderer: a busy frame, and a cold start to the
// first frame of a scene with 100 different SVG pictures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Render.h"
#include <SDL.h>

#include "platform/sdl/Renderer.h"
#include "platform/sdl/SdlRuntime.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

const std::string kAssets = TIDY_ASSETS;

// Every SVG the game ships, in a fixed order.
std::vector<std::string> SvgPaths() {
    std::vector<std::string> out;
    for (auto& e : fs::recursive_directory_iterator(kAssets + "/sprites"))
        if (e.path().extension() == ".svg") out.push_back(fs::relative(e.path(), kAssets).string());
    std::sort(out.begin(), out.end());
    return out;
}

struct Stage {
    Engine engine;
    std::unique_ptr<sdlback::Renderer> renderer;
    explicit Stage(EngineConfig c) : engine(std::move(c)) {
        std::string error;
        renderer = sdlback::Renderer::Headless(1280, 720, kAssets + "/fonts/DejaVuSans-Bold.ttf", error);
        if (!renderer) throw std::runtime_error(error);
        engine.SetRenderer(renderer.get());
        GameObject* cam = engine.CreateObject("Main Camera");
        cam->transform.localPosition = {0, 0, -10};
        cam->AddComponent<Camera>();
    }
    // turnedShare: the share of pictures drawn at an angle (the rest upright, as most are).
    void AddSprites(const std::vector<std::string>& paths, int count, float turnedShare = 0.1f) {
        for (int i = 0; i < count; ++i) {
            GameObject* o = engine.CreateObject("S" + std::to_string(i));
            o->transform.localPosition = {Random::Range(-1.6f, 1.6f), Random::Range(-0.9f, 0.9f), Random::Range(-5.0f, 5.0f)};
            if (Random::Value() < turnedShare) o->transform.SetLocalEulerAngles({0, 0, Random::Range(-20.0f, 20.0f)});
            auto* s = o->AddComponent<SpriteRenderer>();
            s->sprite = engine.assets().LoadSprite(paths[static_cast<std::size_t>(i) % paths.size()]);
        }
    }
    void Prepare() {
        std::vector<SpriteWant> wants;
        float ppu = engine.MainCamera()->PixelsPerUnit();
        for (auto& o : engine.Objects())
            if (auto* s = o->GetComponent<SpriteRenderer>(); s && s->sprite)
                wants.push_back({s->sprite->path, s->sprite->fullPath, s->sprite->size,
                                 {s->sprite->size.x * ppu, s->sprite->size.y * ppu}});
        renderer->Prepare(wants);
        renderer->Sprites().Finish();
    }
};

EngineConfig Config() {
    EngineConfig c;
    c.assetRoot = kAssets;
    return c;
}

// Small pictures, as a busy level has them: characters, tiles, effects.
std::vector<std::string> SmallPictures() {
    auto paths = SvgPaths();
    std::erase_if(paths, [](const std::string& p) {
        return p.find("background") != std::string::npos || p.find("room_") != std::string::npos || p.find("sky") != std::string::npos;
    });
    return paths;
}

void BM_HeadlessFrame300Sprites(benchmark::State& state) {
    Log::SetStderr(false);
    sdlback::SdlRuntime sdl;
    std::string error;
    if (!sdl.Start(false, error)) { state.SkipWithError(error.c_str()); return; }
    Random::Seed(3);
    Stage stage(Config());
    auto paths = SmallPictures();
    stage.AddSprites(paths, 300, static_cast<float>(state.range(0)) / 100.0f);
    stage.Prepare();
    stage.engine.Render();  // every raster made once
    stage.engine.Render();  // and every turned copy that fits
    for (auto _ : state) stage.engine.Render();
    if (auto* turned = stage.renderer->Turned()) state.counters["turnedMB"] = static_cast<double>(turned->Bytes()) / 1e6;
}
// The argument is the percentage of pictures drawn at an angle.
BENCHMARK(BM_HeadlessFrame300Sprites)->Arg(0)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// The anchor of the frame above: the same 300 upright pictures, their textures copied by bare
// SDL from whole-pixel rects of their own size, the fastest the software renderer draws them.
void BM_BareSdlCopy300Sprites(benchmark::State& state) {
    Log::SetStderr(false);
    sdlback::SdlRuntime sdl;
    std::string error;
    if (!sdl.Start(false, error)) { state.SkipWithError(error.c_str()); return; }
    Random::Seed(3);
    Stage stage(Config());
    auto paths = SmallPictures();
    stage.AddSprites(paths, 300, 0.0f);
    stage.Prepare();
    Camera* cam = stage.engine.MainCamera();
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect rect;
    };
    std::vector<Copy> copies;
    for (auto& o : stage.engine.Objects()) {
        auto* s = o->GetComponent<SpriteRenderer>();
        if (!s || !s->sprite) continue;
        float ppu = cam->PixelsPerUnit();
        Vec2 px{s->sprite->size.x * ppu, s->sprite->size.y * ppu};
        SDL_Texture* t = stage.renderer->Sprites().Get(*s->sprite, px, stage.renderer->Height());
        int w = 0, h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        Vec2 at = cam->WorldToScreenPoint(o->transform.Position());
        copies.push_back({t, {static_cast<int>(at.x) - w / 2, stage.renderer->Height() - static_cast<int>(at.y) - h / 2, w, h}});
    }
    SDL_Renderer* r = stage.renderer->Handle();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const Copy& c : copies) SDL_RenderCopy(r, c.texture, nullptr, &c.rect);
        SDL_RenderFlush(r);
    }
}
BENCHMARK(BM_BareSdlCopy300Sprites)->Unit(benchmark::kMillisecond);

void BM_ColdStartToFirstFrame100Svg(benchmark::State& state) {
    Log::SetStderr(false);
    auto paths = SvgPaths();
    paths.resize(std::min<std::size_t>(paths.size(), 100));
    for (auto _ : state) {
        sdlback::SdlRuntime sdl;
        std::string error;
        if (!sdl.Start(false, error)) { state.SkipWithError(error.c_str()); return; }
        Random::Seed(5);
        Stage stage(Config());  // a fresh raster cache each time
        stage.AddSprites(paths, 100);
        stage.Prepare();
        stage.engine.Render();
    }
    state.counters["pictures"] = static_cast<double>(paths.size());
}
BENCHMARK(BM_ColdStartToFirstFrame100Svg)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
