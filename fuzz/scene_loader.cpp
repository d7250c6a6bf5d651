// Scene files: any bytes either build a scene or give one error, and leave nothing behind.

#include <string>

#include "FuzzTarget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Engine* engine = [] {
        engine::Log::SetStderr(false);
        engine::Log::SetLevel(engine::LogLevel::Off);
        engine::EngineConfig config;
        config.assetRoot = TIDY_ASSETS;
        return new engine::Engine(config);
    }();
    std::string text(reinterpret_cast<const char*>(data), size);
    engine::SceneLoadResult r = engine::SceneLoader(*engine).LoadText(text, "scenes/fuzz.json");
    if (r.ok == !r.error.empty()) __builtin_trap();  // exactly one of a scene and an error
    for (engine::GameObject* root : r.roots) engine->Destroy(root);
    engine->Frame(0.02f);
    return 0;
}
