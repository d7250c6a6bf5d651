#include "platform/sdk/Sdk.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace sdk {

namespace {
Services g_services;

constexpr std::array<std::string_view, 10> kErrorNames = {
    "Unspecified", "NoFill", "AdLoadFailed", "AdDisplayFailed", "NetworkError", "NetworkTimeout",
    "NoNetwork", "FullscreenAdAlreadyShowing", "FullscreenAdNotReady", "DontKeepActivitiesEnabled"};

constexpr std::array<std::string_view, 8> kDependencyNames = {
    "Available", "UnavailableDisabled", "UnavailableInvalid", "UnavailableMissing",
    "UnavailablePermission", "UnavailableUpdateRequired", "UnavailableUpdating", "UnavailableOther"};
}  // namespace

void Install(const Services& services) { g_services = services; }
const Services& Current() { return g_services; }

std::string_view ErrorCodeName(AdErrorCode code) {
    auto i = static_cast<std::size_t>(code);
    return i < kErrorNames.size() ? kErrorNames[i] : "Unspecified";
}

bool ParseErrorCode(std::string_view name, AdErrorCode& out) {
    for (std::size_t i = 0; i < kErrorNames.size(); ++i) {
        if (kErrorNames[i] == name) {
            out = static_cast<AdErrorCode>(i);
            return true;
        }
    }
    return false;
}

std::string_view DependencyStatusName(DependencyStatus s) {
    auto i = static_cast<std::size_t>(s);
    return i < kDependencyNames.size() ? kDependencyNames[i] : "UnavailableOther";
}

LocalDateTime ToDateTime(std::chrono::system_clock::time_point shiftedLocal) {
    using namespace std::chrono;
    auto secs = floor<seconds>(shiftedLocal);
    auto days = floor<std::chrono::days>(secs);
    year_month_day ymd{days};
    hh_mm_ss hms{secs - days};
    LocalDateTime t;
    t.year = static_cast<int>(ymd.year());
    t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    t.hour = static_cast<int>(hms.hours().count());
    t.minute = static_cast<int>(hms.minutes().count());
    t.second = static_cast<int>(hms.seconds().count());
    t.fraction = duration<double>(shiftedLocal - secs).count();
    return t;
}

std::string FormatHHmmss(std::chrono::system_clock::time_point shiftedLocal) {
    LocalDateTime t = ToDateTime(shiftedLocal);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    return buf;
}

}  // namespace sdk
