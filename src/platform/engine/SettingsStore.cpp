#include "platform/engine/SettingsStore.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/engine/DataFile.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A file that could not be read stays where it is until the store is next written; then it is
// moved aside rather than overwritten, so a player's progress can still be recovered by hand.
bool g_setAsidePending = false;
// One warning per run of failed writes, not one per SetInt.
bool g_writeWarned = false;

std::string Errno() { return std::strerror(errno); }

constexpr std::uintmax_t kMaxBytes = 1 << 20;  // far more than the few values the game keeps
constexpr int kMaxDepth = 8;

// The values of `text`, keeping every valid one; each bad one is named in `dropped`. False
// when the text as a whole cannot be used.
bool ParseValues(const std::string& text, std::map<std::string, int>& out, std::vector<std::string>& dropped,
                 std::string& problem) {
    json doc;
    std::string where;
    if (!ParseJson(text, JsonRules{kMaxDepth, false}, doc, problem, &where)) {
        problem = "not valid JSON: " + problem + (where.empty() ? "" : " at " + where);
        return false;
    }
    if (!doc.is_object()) {
        problem = std::string("the top level is ") + doc.type_name() + ", not an object";
        return false;
    }
    for (auto& [key, value] : doc.items()) {
        bool isInt = value.is_number_integer();
        bool inRange = value.is_number_unsigned() ? value.get<std::uint64_t>() <= INT_MAX
                                                   : isInt && value.get<std::int64_t>() >= INT_MIN &&
                                                         value.get<std::int64_t>() <= INT_MAX;
        if (isInt && inRange) out[key] = value.get<int>();
        else dropped.push_back(JsonExcerpt(json(key)) + " (" + JsonExcerpt(value) + ", not an integer in int range)");
    }
    return true;
}

// The first of "<path>.corrupt", "<path>.corrupt.1", ... that does not exist yet, so an
// earlier set-aside file is never overwritten.
std::string SetAsideName(const std::string& path) {
    std::string name = path + ".corrupt";
    std::error_code ec;
    for (int i = 1; fs::exists(name, ec); ++i) name = path + ".corrupt." + std::to_string(i);
    return name;
}

bool SetAside(const std::string& path, std::string& problem) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return true;
    std::string aside = SetAsideName(path);
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        problem = "the unreadable file could not be kept as " + aside + ": " + Errno();
        return false;
    }
    Log::Info("Settings file " + path + " was kept as " + aside);
    return true;
}

}  // namespace

void SettingsStore::Open(const std::string& filePath) {
    path_ = filePath;
    values_.clear();
    g_setAsidePending = false;
    g_writeWarned = false;

    std::string text, problem;
    ReadStatus read = ReadDataFile(filePath, kMaxBytes, text, problem);
    if (read == ReadStatus::Missing) return;  // a first run
    std::map<std::string, int> values;
    std::vector<std::string> dropped;
    if (read == ReadStatus::Ok && ParseValues(text, values, dropped, problem)) {
        values_ = std::move(values);
        if (dropped.empty()) return;
        // The original stays recoverable by hand: it is kept aside when settings are next saved.
        g_setAsidePending = true;
        for (const std::string& bad : dropped)
            Log::Warning("Settings file " + filePath + ": the value of " + bad + " is dropped; the other values are kept");
        return;
    }
    g_setAsidePending = true;
    Log::Warning("Settings file " + filePath + " reads as empty: " + problem +
                 " (it is kept as " + filePath + ".corrupt when settings are next saved)");
}

void SettingsStore::Close() {
    path_.clear();
    values_.clear();
    g_setAsidePending = false;
    g_writeWarned = false;
}

bool SettingsStore::HasKey(const std::string& key) { return values_.count(key) != 0; }

int SettingsStore::GetInt(const std::string& key, int defaultValue) {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void SettingsStore::SetInt(const std::string& key, int value) {
    // JSON text is UTF-8; a key that is not could never be read back as it was given.
    try {
        (void)json(key).dump();
    } catch (const json::type_error&) {
        Log::Warning("Settings key " + json(key).dump(-1, ' ', true, json::error_handler_t::replace) +
                     " is not valid UTF-8; not stored");
        return;
    }
    values_[key] = value;
    Write();
}

void SettingsStore::DeleteKey(const std::string& key) {
    values_.erase(key);
    Write();
}

void SettingsStore::DeleteAll() {
    values_.clear();
    Write();
}

void SettingsStore::ReplaceAll(std::map<std::string, int> values) {
    values_ = std::move(values);
    Write();
}

const std::string& SettingsStore::FilePath() { return path_; }

bool SettingsStore::Write() {
    std::string problem;
    bool ok = false;
    if (path_.empty()) {
        problem = "no settings file is open";
    } else if (!g_setAsidePending || SetAside(path_, problem)) {
        g_setAsidePending = false;
        json doc = json::object();
        for (auto& [key, value] : values_) doc[key] = value;
        ok = WriteFileAtomically(path_, doc.dump(2) + "\n", problem);
    }
    if (ok) {
        g_writeWarned = false;
        return true;
    }
    if (!g_writeWarned) {
        Log::Warning("Settings not saved to " + (path_.empty() ? std::string("(none)") : path_) + ": " + problem +
                     "; the values are kept for this run");
        g_writeWarned = true;
    }
    return false;
}

}  // namespace engine
