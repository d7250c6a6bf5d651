// The stand-in SDKs' steering files and the device id: the first byte picks the file, the rest
// is its content; the stand-ins start, answer a remote-config fetch and activation, and the
// game's remote values stay integers.

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "FuzzTarget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/sdk/StandIns.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const kFiles[] = {"ads.json", "analytics.json", "remote_config.json", "review.json", "device_id.txt"};
    static const std::filesystem::path dir = [] {
        engine::Log::SetStderr(false);
        engine::Log::SetLevel(engine::LogLevel::Off);
        return std::filesystem::temp_directory_path() / ("tidy-fuzz-standins-" + std::to_string(::getpid()));
    }();
    if (size == 0) return 0;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const char* name = kFiles[data[0] % 5];
    std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));

    engine::Engine engine;
    auto sdks = sdk::StandIns::Create(engine, dir.string(), {.offline = false, .fixedStep = true});
    if (sdks->device().UniqueIdentifier().size() != 32) __builtin_trap();
    std::optional<sdk::TaskOutcome> fetched;
    std::optional<bool> activated;
    sdks->remoteConfig().SetDefaultsAsync({{"InterstitialAdDuration", 30}}, [] {});
    sdks->remoteConfig().FetchAsync(std::chrono::seconds(0), [&](sdk::TaskOutcome o) { fetched = o; });
    for (int i = 0; i < 50 && !fetched; ++i) engine.Frame(1.0f);
    sdks->remoteConfig().ActivateAsync([&](bool c) { activated = c; });
    for (int i = 0; i < 50 && !activated; ++i) engine.Frame(1.0f);
    (void)sdks->remoteConfig().GetLong("InterstitialAdDuration");
    return 0;
}
