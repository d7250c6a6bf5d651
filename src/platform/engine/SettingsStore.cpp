#include "platform/engine/SettingsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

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

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest says enough.
std::string JsonMessage(const json::exception& e) {
    std::string m = e.what();
    auto close = m.find("] ");
    return close == std::string::npos ? m : m.substr(close + 2);
}

bool ReadText(const std::string& path, std::string& text, std::string& problem) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        problem = "it is not a regular file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "it cannot be opened: " + Errno();
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        problem = "it cannot be read: " + Errno();
        return false;
    }
    text = buffer.str();
    return true;
}

bool ParseValues(const std::string& text, std::map<std::string, int>& out, std::string& problem) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        problem = "not valid JSON: " + JsonMessage(e);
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
        if (!isInt || !inRange) {
            problem = "the value of " + json(key).dump() + " is " + value.dump() + ", not an integer in int range";
            return false;
        }
        out[key] = value.get<int>();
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

bool WriteAll(std::FILE* f, const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fflush(f) == 0 &&
           ::fsync(::fileno(f)) == 0;
}

// Best effort: without it the rename may not survive a power cut, but the file is never broken.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool ReplaceFile(const std::string& path, const std::string& text, std::string& problem) {
    fs::path folder = fs::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) {
            problem = "the folder " + folder.string() + " cannot be created: " + ec.message();
            return false;
        }
    }
    std::string tmp = path + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        problem = tmp + " cannot be created: " + Errno();
        return false;
    }
    bool written = WriteAll(f, text);
    std::string writeError = Errno();
    bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
        problem = tmp + " cannot be written: " + writeError;
        std::remove(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        problem = tmp + " cannot replace the file: " + Errno();
        std::remove(tmp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

}  // namespace

void SettingsStore::Open(const std::string& filePath) {
    path_ = filePath;
    values_.clear();
    g_setAsidePending = false;
    g_writeWarned = false;

    std::error_code ec;
    if (!fs::exists(filePath, ec) && !ec) return;  // a first run

    std::string text, problem;
    std::map<std::string, int> read;
    if (ReadText(filePath, text, problem) && ParseValues(text, read, problem)) {
        values_ = std::move(read);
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
        ok = ReplaceFile(path_, doc.dump(2) + "\n", problem);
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
