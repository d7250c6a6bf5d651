/*
 * Keeps the one set of service pointers that the game reaches through Current(), and turns enum
 * values into names and back. The name tables are indexed by the enum's integer value, so a table
 * and its enum must stay in the same order. ToDateTime splits a time point into calendar and clock
 * fields, and FormatHHmmss prints the clock part of that result.
 */
#include "platform/sdk/Sdk.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace sdk {

namespace {
// Every pointer is null until Install runs, and Ads() and its siblings dereference without a
// check. Nothing here deletes the services, so the installer must keep them alive while they are
// in use.
Services g_services;

constexpr std::array<std::string_view, 10> kErrorNames = {
    "Unspecified", "NoFill", "AdLoadFailed", "AdDisplayFailed", "NetworkError", "NetworkTimeout",
    "NoNetwork", "FullscreenAdAlreadyShowing", "FullscreenAdNotReady", "DontKeepActivitiesEnabled"};

// Alphabetical, as the native support library numbers them; new names go at the end.
constexpr std::array<std::string_view, 40> kLanguageNames = {
    "Afrikaans", "Arabic",    "Basque",     "Belarusian", "Bulgarian", "Catalan",    "Chinese",   "Czech",
    "Danish",    "Dutch",     "English",    "Estonian",   "Faroese",   "Finnish",    "French",    "German",
    "Greek",     "Hebrew",    "Hungarian",  "Icelandic",  "Indonesian", "Italian",   "Japanese",  "Korean",
    "Latvian",   "Lithuanian", "Norwegian", "Polish",     "Portuguese", "Romanian",  "Russian",   "Slovak",
    "Slovenian", "Spanish",   "Swedish",    "Thai",       "Turkish",   "Ukrainian",  "Vietnamese", "Unknown"};

constexpr std::array<std::string_view, 8> kDependencyNames = {
    "Available", "UnavailableDisabled", "UnavailableInvalid", "UnavailableMissing",
    "UnavailablePermission", "UnavailableUpdateRequired", "UnavailableUpdating", "UnavailableOther"};
}  // namespace

void Install(const Services& services) { g_services = services; }
const Services& Current() { return g_services; }

// A negative code becomes a huge index in the cast, so the one upper bound check covers both ends
// of the table.
std::string_view ErrorCodeName(AdErrorCode code) {
    auto i = static_cast<std::size_t>(code);
    return i < kErrorNames.size() ? kErrorNames[i] : "Unspecified";
}

// The match is exact, including case. A failed parse leaves out untouched, which ReadAdFormat
// relies on to keep its base error.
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

// "Arabic" gives 1, and a name not in the table gives 39, the last index.
int LanguageCode(std::string_view name) {
    for (std::size_t i = 0; i < kLanguageNames.size(); ++i)
        if (kLanguageNames[i] == name) return static_cast<int>(i);
    return static_cast<int>(kLanguageNames.size()) - 1;  // "Unknown"
}

std::string_view LanguageName(int code) {
    return code >= 0 && static_cast<std::size_t>(code) < kLanguageNames.size() ? kLanguageNames[static_cast<std::size_t>(code)]
                                                                                : "Unknown";
}

LocalDateTime ToDateTime(std::chrono::system_clock::time_point shiftedLocal) {
    using namespace std::chrono;
    // Floor instead of truncation keeps times before 1970 right: a quarter second before the epoch
    // becomes 23:59:59 on 31 December 1969 with a fraction of 0.75.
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
