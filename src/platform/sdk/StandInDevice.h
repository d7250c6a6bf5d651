#pragma once
// The desktop's device facts. The unique identifier is app-scoped: made once from a random
// source and kept in <data-dir>/device_id.txt (never derived from the hardware).
//
// Clocks: with a fixed frame time the UTC and local clocks and the real time since start
// follow the engine's real time from the wall-clock moment the run began, so a simulated run
// paces time-based things exactly as a real one does and repeats; otherwise they are the
// real clocks.

#include <chrono>
#include <string>
#include <string_view>

#include "platform/sdk/Device.h"

namespace sdk {

class StandInDevice : public IDevice {
public:
    StandInDevice(const std::string& dataDir, bool offline, bool fixedStep);

    bool InternetReachable() const override { return reachable_; }
    std::string UniqueIdentifier() const override { return id_; }
    Platform RunningPlatform() const override { return Platform::Desktop; }
    std::string SystemLanguage() const override { return language_; }
    std::chrono::system_clock::time_point UtcNow() const override;
    std::chrono::system_clock::time_point LocalNow() const override;
    double RealtimeSinceStartup() const override;

    void SetInternetReachable(bool reachable) { reachable_ = reachable; }
    const std::string& IdentifierPath() const { return idPath_; }

    // "en_US.UTF-8" -> "English"; unknown, empty, "C" and "POSIX" -> "English".
    static std::string LanguageFromLocale(std::string_view locale);
    // The locale the system reports for messages: LC_ALL, else LC_MESSAGES, else LANG.
    static std::string SystemLocale();

private:
    std::string LoadOrCreateIdentifier();

    std::string idPath_;
    std::string id_;
    std::string language_;
    bool reachable_;
    bool fixedStep_;
    std::chrono::system_clock::time_point startWall_;
    std::chrono::steady_clock::time_point startSteady_;
};

}  // namespace sdk
