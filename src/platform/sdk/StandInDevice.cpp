/*
 * Supplies the device's identifier, language and clocks. The constructor works out the language
 * from the locale variables, records the start of both clocks, and then loads the identifier or
 * makes and stores a new one. After that the clock methods choose by the fixed-step flag: either
 * the engine's real time counted from the recorded start, or the system's clocks. Local time is
 * built on the UTC method, so it follows the same choice.
 */
#include "platform/sdk/StandInDevice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>
#include <utility>

#include "platform/engine/DataFile.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace sdk {

namespace {
namespace fs = std::filesystem;

constexpr std::size_t kIdLength = 32;

// Codes must be lower case, since the lookup lowers the locale's letters first. The count must
// match the entries: a larger one would leave a pair with an empty code, which an empty locale
// would match, giving an empty language name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 41> kLanguages = {{
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"ca", "Catalan"},
    {"cs", "Czech"},     {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},      {"en", "English"},
    {"es", "Spanish"},   {"et", "Estonian"},   {"eu", "Basque"},     {"fi", "Finnish"},    {"fo", "Faroese"},
    {"fr", "French"},    {"he", "Hebrew"},     {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},
    {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
    {"nb", "Norwegian"}, {"nl", "Dutch"},      {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},    {"sk", "Slovak"},     {"sl", "Slovenian"},
    {"sv", "Swedish"},   {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
    {"zh", "Chinese"},
}};

// Capital hex digits pass too, although new identifiers are written in lower case.
bool IsIdentifier(const std::string& s) {
    return s.size() == kIdLength && std::all_of(s.begin(), s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// Needed because the identifier is stored with a line's end, which would make it 33 characters
// long and fail the length check. Text of nothing but spaces becomes empty.
std::string Trimmed(std::string s) {
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), space));
    s.erase(std::find_if_not(s.rbegin(), s.rend(), space).base(), s.end());
    return s;
}

std::string RandomIdentifier() {
    // Seeded from the system's entropy, not the run's seed: two installs never share an id.
    std::random_device entropy;
    std::seed_seq seed{entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy(), entropy()};
    std::mt19937_64 source(seed);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    while (id.size() < kIdLength) {
        std::uint64_t bits = source();
        // Each 64-bit draw gives 16 digits, lowest four bits first, so two draws fill the 32.
        for (int i = 0; i < 16 && id.size() < kIdLength; ++i, bits >>= 4) id += kHex[bits & 0xF];
    }
    return id;
}
}  // namespace

StandInDevice::StandInDevice(const std::string& dataDir, bool offline, bool fixedStep)
    : idPath_((fs::path(dataDir) / "device_id.txt").string()),
      language_(LanguageFromLocale(SystemLocale())),
      reachable_(!offline),
      fixedStep_(fixedStep),
      startWall_(std::chrono::system_clock::now()),
      startSteady_(std::chrono::steady_clock::now()) {
    // Done in the body because it needs idPath_ and returns the value to keep.
    id_ = LoadOrCreateIdentifier();
}

// A valid stored identifier is returned as it stands. A missing file leads to a new one without a
// warning; an unreadable or malformed one is reported and replaced. If the new one cannot be
// stored it is still returned, and the next run will try again.
std::string StandInDevice::LoadOrCreateIdentifier() {
    constexpr std::uintmax_t kMaxBytes = 4096;
    std::string text, problem;
    engine::ReadStatus read = engine::ReadDataFile(idPath_, kMaxBytes, text, problem);
    if (read == engine::ReadStatus::Ok) {
        text = Trimmed(text);
        if (IsIdentifier(text)) return text;
        engine::Log::Warning(idPath_ + ": holds no identifier of 32 hexadecimal digits; a new one replaces it");
    } else if (read == engine::ReadStatus::Failed) {
        engine::Log::Warning(idPath_ + ": cannot be read (" + problem + "); a new identifier replaces it");
    }
    std::string id = RandomIdentifier();
    // Written whole or not at all, so a kill can never leave an empty id and a new identity.
    if (!engine::WriteFileAtomically(idPath_, id + "\n", problem))
        engine::Log::Warning(idPath_ + ": cannot be written (" + problem + "); the device identifier lasts only for this run");
    return id;
}

double StandInDevice::RealtimeSinceStartup() const {
    if (fixedStep_) return engine::Time::RealtimeSinceStartup();
    // The steady clock does not jump when the system's time is changed.
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - startSteady_).count();
}

std::chrono::system_clock::time_point StandInDevice::UtcNow() const {
    if (!fixedStep_) return std::chrono::system_clock::now();
    // The engine's seconds are a double, and turning them into the system clock's whole ticks
    // needs an explicit cast. A run begun at 12:00:00 reads 12:01:30 after 90 seconds of engine
    // time.
    auto elapsed = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(engine::Time::RealtimeSinceStartup()));
    return startWall_ + elapsed;
}

// Returns a time point moved by the zone's offset, so reading it as if it were UTC gives the local
// time of day: 10:00 UTC with an offset of 7200 seconds becomes 12:00. Converting it to local time
// again would add the offset twice.
std::chrono::system_clock::time_point StandInDevice::LocalNow() const {
    auto utc = UtcNow();
    std::time_t t = std::chrono::system_clock::to_time_t(utc);
    std::tm local{};
    // Without a local time the offset is unknown, and UTC is returned unshifted.
    if (!localtime_r(&t, &local)) return utc;
    // The offset is the one in force at that moment, summer time included. Adding it to utc rather
    // than to t keeps the fractions of a second.
    return utc + std::chrono::seconds(local.tm_gmtoff);
}

std::string StandInDevice::SystemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        // A variable set to an empty text counts as not set, and the next one is tried.
        if (v && *v) return v;
    }
    return "";
}

// Takes the letters before the first other character, so "de_DE.UTF-8" gives "de" and then
// "German".
std::string StandInDevice::LanguageFromLocale(std::string_view locale) {
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // The whole code must match, not its beginning: "fil" does not become Finnish through "fi",
    // and "C" and "POSIX" match nothing.
    for (auto& [iso, name] : kLanguages)
        if (iso == code) return std::string(name);
    return "English";
}

}  // namespace sdk
