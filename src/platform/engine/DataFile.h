#pragma once
// How the game reads and writes the small files it keeps or is given (settings, the device
// id, the stand-in SDKs' files, scene and config files): one place that refuses what a device
// can hold by accident or on purpose — a folder or a link loop where a file should be, a file
// far larger than any the game writes, JSON nested deeper than any it uses — with one clear
// reason, and that writes so that a kill at any moment leaves the old file or the new one.

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

enum class ReadStatus {
    Ok,
    Missing,  // nothing at the path: a first run, not a fault
    Failed,   // something is there but cannot be used; `problem` says why
};

// The whole file into `text`, refusing anything larger than `maxBytes`.
ReadStatus ReadDataFile(const std::string& path, std::uintmax_t maxBytes, std::string& text, std::string& problem);

// JSON text into `out`. Nesting deeper than `maxDepth` arrays and objects is refused before any
// value is built (copying or printing such a value would exhaust the stack), as are a key given
// twice in one object when `refuseDuplicates` is set; `problem` then names the JSON path.
struct JsonRules {
    int maxDepth = 32;
    bool refuseDuplicates = false;
};
bool ParseJson(const std::string& text, const JsonRules& rules, nlohmann::json& out, std::string& problem,
               std::string* problemPath = nullptr);

// Writes `text` to a temporary file beside `path`, flushes it to the disk and renames it over
// `path`, creating the folder when it is missing.
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& problem);

// A value as a message may show it: at most `max` characters, anything unprintable as "?",
// and "..." where it was cut.
std::string Excerpt(std::string_view value, std::size_t max = 60);
std::string JsonExcerpt(const nlohmann::json& value, std::size_t max = 60);

}  // namespace engine
