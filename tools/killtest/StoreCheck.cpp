/*
 * Compares the game's data files as they stood before a run with what a kill left behind, and
 * lists in words each thing that does not hold. CheckAfterKill passes two snapshots through the
 * checks in turn, and all of them add to one list, so an empty list means nothing was found.
 * Completed says which writes had finished: a flag for the files written whole, a byte count for
 * those appended to. Settings are read through the game's own SettingsStore, which is opened and
 * closed class-wide for each reading.
 */
#include "killtest/StoreCheck.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/engine/DataFile.h"
#include "platform/engine/Log.h"
#include "platform/engine/SettingsStore.h"

namespace killtest {

namespace {

namespace fs = std::filesystem;

// A missing file gives nullopt and an empty one an empty string; the checks treat the two
// differently.
std::optional<std::string> ReadIfThere(const fs::path& p) {
    std::error_code ec;
    if (!fs::exists(p, ec)) return std::nullopt;
    // Binary mode keeps the bytes as they are, since sizes are later compared with counts of bytes
    // written.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The settings as the game reads them, or why it could not.
bool ReadSettings(const std::string& text, std::map<std::string, int>& values, std::string& problem) {
    // The store opens a path, not a text, so the text goes back to disk first. The process id in
    // the name keeps two runs at the same time apart.
    fs::path tmp = fs::temp_directory_path() / ("killtest-settings-" + std::to_string(::getpid()) + ".json");
    {
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before the store opens it.
        std::ofstream(tmp, std::ios::binary) << text;
    }
    // Must exist before Open, whose complaints in the log are the only sign of trouble that is
    // looked at here.
    engine::LogCapture log;
    engine::SettingsStore::Open(tmp.string());
    for (const auto& l : log.Lines())
        if (l.level >= engine::LogLevel::Warning) problem = l.text;
    values.clear();
    // Parsed a second time only to learn the keys; the values come from the store. Text that is
    // not JSON yields no exception and no keys.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_object())
        for (auto& [key, v] : doc.items())
            if (engine::SettingsStore::HasKey(key)) values[key] = engine::SettingsStore::GetInt(key);
    engine::SettingsStore::Close();
    std::error_code ec;
    fs::remove(tmp, ec);
    return problem.empty();
}

bool IsIdentifier(const std::string& text) {
    // White space after the digits is allowed, before them it is not. A file cut short at 31
    // digits fails, and so does an empty one.
    std::string id = text;
    while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
    return id.size() == 32 && std::all_of(id.begin(), id.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// Keeps everything up to and including the last newline: "a\nbc" gives "a\n", and text without a
// newline gives nothing.
std::string CompleteLines(const std::string& text) {
    auto end = text.rfind('\n');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

void CheckSettings(const Snapshot& before, const Snapshot& after, const Completed& done, std::vector<std::string>& out) {
    std::map<std::string, int> was, now;
    std::string problem;
    bool wasReadable = before.settings && ReadSettings(*before.settings, was, problem);
    // A missing file is in order only if there was none before and no write completed, as when the
    // kill comes early in a first run.
    if (!after.settings) {
        if (before.settings) out.push_back("settings.json: it was there before the run and is gone");
        else if (done.committed[static_cast<int>(Store::Settings)])
            out.push_back("settings.json: its write completed, yet there is no file");
        return;
    }
    if (!ReadSettings(*after.settings, now, problem)) {
        out.push_back("settings.json: the game cannot read it as it was left: " + problem);
        return;
    }
    if (wasReadable)
        for (auto& [key, value] : was) {
            auto it = now.find(key);
            // select_age turning 1 is the one change a run may make, and it passes even when the
            // write was not recorded as completed.
            bool allowed = key == "select_age" && it != now.end() && it->second == 1;
            if (!allowed && (it == now.end() || it->second != value))
                out.push_back("settings.json: \"" + key + "\" was " + std::to_string(value) + " and is " +
                              (it == now.end() ? std::string("gone") : std::to_string(it->second)));
        }
    if (done.committed[static_cast<int>(Store::Settings)] && (!now.count("select_age") || now["select_age"] != 1))
        out.push_back("settings.json: the write of select_age 1 completed, yet the file does not hold it");
}

void CheckDeviceId(const Snapshot& before, const Snapshot& after, const Completed& done, std::vector<std::string>& out) {
    bool had = before.deviceId && IsIdentifier(*before.deviceId);
    // A whole identifier must stay the same to the byte, trailing white space included. Without
    // one, the run may create it, and the checks below apply.
    if (had) {
        if (after.deviceId != before.deviceId) out.push_back("device_id.txt: the device's identifier changed or went");
        return;
    }
    if (!after.deviceId) {
        if (done.committed[static_cast<int>(Store::DeviceId)])
            out.push_back("device_id.txt: its write completed, yet there is no file");
        return;
    }
    if (!IsIdentifier(*after.deviceId))
        out.push_back("device_id.txt: holds no whole identifier (" + engine::Excerpt(*after.deviceId, 40) + ")");
}

// An append-only file: what was there leads what is there now, and what completed writes added
// is there too. Where the game drops a line the last kill cut short (`dropsCutLine`) only the
// complete lines must stay, and whether a run wrote on after the cut shows in the lines that
// do not read; elsewhere the cut line stays, and the next run must start on a line of its own.
void CheckAppended(const char* name, Store store, const std::optional<std::string>& before,
                   const std::optional<std::string>& after, const Completed& done, bool dropsCutLine,
                   std::vector<std::string>& out) {
    std::string was = before.value_or(""), now = after.value_or("");
    if (before && !after) {
        out.push_back(std::string(name) + ": it was there before the run and is gone");
        return;
    }
    // With "a\nbc" before the run, a file that drops cut lines need only begin with "a\n", any
    // other with all four bytes.
    std::string kept = dropsCutLine ? CompleteLines(was) : was;
    if (now.size() < kept.size() || now.compare(0, kept.size(), kept) != 0) {
        out.push_back(std::string(name) + ": what was there before the run is no longer all there");
        return;
    }
    // After "a\nbc", going on with "\nd\n" is right and going on with "d\n" is reported. A file
    // that did not grow passes.
    if (!dropsCutLine && !kept.empty() && kept.back() != '\n' && now.size() > kept.size() && now[kept.size()] != '\n')
        out.push_back(std::string(name) + ": the run went on writing on the line the last kill cut short");
    std::uint64_t appended = done.appended[static_cast<int>(store)];
    // A lower bound, counted from the complete lines: "a\nbc" and 5 bytes appended need at least 2
    // + 5 = 7. The subtraction below cannot wrap, because the check above has shown that those
    // complete lines are still there.
    if (now.size() < CompleteLines(was).size() + appended)
        out.push_back(std::string(name) + ": " + std::to_string(appended) + " bytes were written, but only " +
                      std::to_string(now.size() - CompleteLines(was).size()) + " are there");
}

void CheckEvents(const Snapshot& after, std::vector<std::string>& out) {
    if (!after.analytics) return;
    std::istringstream in(*after.analytics);
    int lineNo = 0;
    // getline drops the newline, so whether the last line was finished has to be read from the
    // text itself.
    bool endsLine = !after.analytics->empty() && after.analytics->back() == '\n';
    std::vector<std::string> lines;
    // Collected first, because the loop below has to know which line is the last.
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    for (const std::string& l : lines) {
        ++lineNo;
        if (lineNo == static_cast<int>(lines.size()) && !endsLine) break;  // the kill may cut the last one
        nlohmann::json j = nlohmann::json::parse(l, nullptr, false);
        if (!j.is_object() || !j.contains("name"))
            out.push_back("analytics.jsonl:" + std::to_string(lineNo) + ": not an event: " + engine::Excerpt(l, 80));
    }
}

}  // namespace

const char* StoreName(Store s) {
    switch (s) {
        case Store::Settings: return "settings";
        case Store::DeviceId: return "device id";
        case Store::Analytics: return "analytics";
        case Store::Log: return "log";
        case Store::kCount: break;
    }
    return "?";
}

// Takes a bare file name without a folder. The .tmp names count as the store they belong to, and
// any other name gives nullopt.
std::optional<Store> StoreOfFile(const std::string& name) {
    if (name == "settings.json" || name == "settings.json.tmp") return Store::Settings;
    if (name == "device_id.txt" || name == "device_id.txt.tmp") return Store::DeviceId;
    if (name == "analytics.jsonl") return Store::Analytics;
    if (name == "log.txt") return Store::Log;
    return std::nullopt;
}

Snapshot Snapshot::Take(const std::string& dataDir) {
    fs::path d(dataDir);
    // The order has to follow Snapshot's fields; they share one type, so a swap would still
    // compile.
    return {ReadIfThere(d / "settings.json"), ReadIfThere(d / "device_id.txt"), ReadIfThere(d / "analytics.jsonl"),
            ReadIfThere(d / "log.txt")};
}

std::vector<std::string> CheckAfterKill(const Snapshot& before, const Snapshot& after, const Completed& done) {
    std::vector<std::string> out;
    CheckSettings(before, after, done, out);
    CheckDeviceId(before, after, done, out);
    // The event file drops a cut line and the log keeps it, hence true here and false for log.txt.
    CheckAppended("analytics.jsonl", Store::Analytics, before.analytics, after.analytics, done, true, out);
    CheckEvents(after, out);
    CheckAppended("log.txt", Store::Log, before.log, after.log, done, false, out);
    return out;
}

}  // namespace killtest
