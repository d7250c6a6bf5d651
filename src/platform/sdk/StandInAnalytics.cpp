/*
 * Writes each analytics event as one line of JSON at the end of a file and answers the dependency
 * check from a settings file. The constructor only reads the settings; the events file stays
 * untouched until the first event. LogEvent filters the names, builds the record and hands it to
 * Append, which opens the file when needed. Before every such opening an incomplete last line is
 * cut off, so a new record starts on a line of its own.
 */
#include "platform/sdk/StandInAnalytics.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/sdk/Device.h"
#include "platform/sdk/StandInConfig.h"
#include "platform/sdk/StandInDispatcher.h"

namespace sdk {

namespace {
// The first letter counts too: 40 characters pass, 41 do not.
constexpr std::size_t kMaxNameLength = 40;

// The type text follows the alternative the variant holds, and whatever is neither a string nor a
// double is labelled int64. An integer 3 named "level" becomes
// {"name":"level","type":"int64","value":3}.
nlohmann::json ParameterJson(const AnalyticsParameter& p) {
    nlohmann::json j{{"name", p.name}};
    std::visit(
        [&j](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            j["type"] = std::is_same_v<T, std::string> ? "string" : std::is_same_v<T, double> ? "double" : "int64";
            j["value"] = v;
        },
        p.value);
    return j;
}
}  // namespace

StandInAnalytics::StandInAnalytics(StandInDispatcher& dispatcher, const IDevice& device, const std::string& dataDir)
    : dispatcher_(dispatcher),
      device_(device),
      eventsPath_((std::filesystem::path(dataDir) / "analytics.jsonl").string()) {
    ReadSettings(dataDir);
}

void StandInAnalytics::ReadSettings(const std::string& dataDir) {
    StandInConfig c = StandInConfig::Load(dataDir, "analytics.json");
    c.WarnUnknownKeys({"dependencyStatus", "delay"});
    // The member's initial value is the fallback, so a missing or out-of-range delay leaves 0.3
    // seconds.
    delay_ = c.Number("delay", delay_, 0, 3600);
    std::string name = c.String("dependencyStatus", "Available");
    if (!ParseDependencyStatus(name, status_)) c.WarnBadValue("dependencyStatus", "is no dependency status: \"" + name + "\"");
}

// Tries the statuses by number from 0 up to UnavailableOther, so one numbered after that would not
// be found. On failure `out` keeps its value, which ReadSettings relies on to keep the default.
bool StandInAnalytics::ParseDependencyStatus(std::string_view name, DependencyStatus& out) {
    for (int i = 0; i <= static_cast<int>(DependencyStatus::UnavailableOther); ++i) {
        auto s = static_cast<DependencyStatus>(i);
        if (DependencyStatusName(s) == name) {
            out = s;
            return true;
        }
    }
    return false;
}

bool StandInAnalytics::ValidName(std::string_view name) {
    // The empty test must come before name[0] is read. The casts are needed because isalpha and
    // isalnum are undefined for negative char values.
    if (name.empty() || name.size() > kMaxNameLength || !std::isalpha(static_cast<unsigned char>(name[0]))) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

void StandInAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    if (!done) return;
    // The status is copied and `this` is not captured, so the queued work does not depend on this
    // object still existing.
    DependencyStatus status = status_;
    dispatcher_.Post(delay_, [done = std::move(done), status] { done(status); });
}

// A bad event name drops the whole event, while a bad parameter name drops just that parameter and
// the event is still written.
void StandInAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (!ValidName(name)) {
        engine::Log::Warning("analytics: the event name \"" + name + "\" is not valid; the event is dropped");
        return;
    }
    nlohmann::json params = nlohmann::json::array();
    for (const AnalyticsParameter& p : parameters) {
        if (ValidName(p.name)) {
            params.push_back(ParameterJson(p));
        } else {
            engine::Log::Warning("analytics: event \"" + name + "\": the parameter name \"" + p.name +
                                 "\" is not valid; the parameter is dropped");
        }
    }
    nlohmann::json line{{"name", name}, {"parameters", std::move(params)}, {"time", device_.RealtimeSinceStartup()}};
    // Indent -1 keeps the record on one line, and line breaks inside strings are escaped. With the
    // replace handler, text that is not valid UTF-8 gets replacement characters instead of making
    // dump throw.
    Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// A run stopped in the middle of writing an event leaves it without its line's end; the next
// event would be written onto it, and the two would read as neither. The part is dropped.
void StandInAnalytics::DropCutEvent() {
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(eventsPath_, ec);
    // Also keeps size - 1 below from wrapping round on an empty file.
    if (ec || size == 0) return;
    std::ifstream in(eventsPath_, std::ios::binary);
    std::uintmax_t end = size;  // just past the last line's end found so far
    char last = 0;
    in.seekg(static_cast<std::streamoff>(size - 1));
    if (!in.get(last) || last == '\n') return;
    constexpr std::uintmax_t kChunk = 4096;
    std::string chunk;
    // Searches backwards in chunks for the last line's end. With 10000 bytes and the last '\n' at
    // 5000, the chunk from 5904 has none; the next starts at 1808 and finds it at 3192, so end is
    // 5001. Without any line's end, end reaches 0 and the file is emptied.
    for (end = size; end > 0;) {
        std::uintmax_t from = end > kChunk ? end - kChunk : 0;
        chunk.resize(static_cast<std::size_t>(end - from));
        in.seekg(static_cast<std::streamoff>(from));
        if (!in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()))) return;
        std::size_t at = chunk.rfind('\n');
        if (at != std::string::npos) {
            end = from + at + 1;
            break;
        }
        end = from;
    }
    in.close();
    std::filesystem::resize_file(eventsPath_, end, ec);
    if (ec) return;
    engine::Log::Warning(eventsPath_ + ": the last event was cut short when the game was stopped (" +
                         std::to_string(size - end) + " bytes); it is dropped");
}

// A failure closes the stream, so the next event opens it again and first removes whatever part of
// a line the failed write left. The warning is given once, however many events fail.
void StandInAnalytics::Append(const std::string& line) {
    if (!out_.is_open()) {
        DropCutEvent();
        out_.clear();
        out_.open(eventsPath_, std::ios::app);
    }
    if (out_.is_open()) {
        out_ << line << '\n';
        // Flushed per event, so that a stopped game does not lose lines still in the buffer and a
        // write error shows in the check below.
        out_.flush();
    }
    if (out_.is_open() && out_.good()) return;
    out_.close();
    if (!warnedWrite_) {
        warnedWrite_ = true;
        engine::Log::Warning(eventsPath_ + ": cannot be written; analytics events are not kept");
    }
}

}  // namespace sdk
