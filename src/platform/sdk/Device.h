#pragma once
// Facts about the device: internet reachability, an app-scoped unique identifier, the platform,
// the system language and the clocks.

#include <chrono>
#include <string>
#include <string_view>

namespace sdk {

enum class Platform { Android, IPhone, Desktop };

// A local (wall-clock) date and time.
struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    double fraction = 0;  // of a second
};

class IDevice {
public:
    virtual ~IDevice() = default;
    virtual bool InternetReachable() const = 0;
    virtual std::string UniqueIdentifier() const = 0;
    virtual Platform RunningPlatform() const = 0;
    virtual std::string SystemLanguage() const = 0;  // e.g. "English"
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
    // Local time as a point on the same clock shifted by the zone's offset, so that its
    // calendar fields read in UTC are the local ones.
    virtual std::chrono::system_clock::time_point LocalNow() const = 0;
    virtual double RealtimeSinceStartup() const = 0;
};

LocalDateTime ToDateTime(std::chrono::system_clock::time_point shiftedLocal);
std::string FormatHHmmss(std::chrono::system_clock::time_point shiftedLocal);  // "HH:mm:ss"

// The host's integer codes of the system languages (as SystemLanguage names them), for native
// libraries that take the language as a number. Names outside the table are "Unknown".
int LanguageCode(std::string_view name);
std::string_view LanguageName(int code);  // "Unknown" for a code outside the table

}  // namespace sdk
