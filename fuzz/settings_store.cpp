// The settings file: any bytes open as some valid values, and the store writes and reads back
// exactly what it holds.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzTarget.h"
#include "platform/engine/Log.h"
#include "platform/engine/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path dir = [] {
        engine::Log::SetStderr(false);
        engine::Log::SetLevel(engine::LogLevel::Off);
        auto d = std::filesystem::temp_directory_path() / ("tidy-fuzz-settings-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "settings.json").string();
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    engine::SettingsStore::Open(file);
    int age = engine::SettingsStore::GetInt("select_age", -1);
    engine::SettingsStore::SetInt("rate", 1);
    engine::SettingsStore::Close();
    engine::SettingsStore::Open(file);
    if (engine::SettingsStore::GetInt("rate", 0) != 1 || engine::SettingsStore::GetInt("select_age", -1) != age)
        __builtin_trap();  // what was kept or written must read back
    engine::SettingsStore::Close();
    return 0;
}
