/*
 * Reads a JSON settings file and hands out its values with type and range checks. Whatever goes
 * wrong while loading, the values stay an empty object, so each later lookup finds nothing and the
 * caller's fallback is used. Lookups go through Find; a value of the wrong kind is reported under
 * its full key name and replaced by the fallback. Sections are configs of their own that carry the
 * file's path and a key prefix for their warnings.
 */
#include "platform/sdk/StandInConfig.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/engine/DataFile.h"
#include "platform/engine/Log.h"

namespace sdk {

namespace {
// %g keeps limits short in warnings: 3600 gives "3600" and 0.5 gives "0.5", without trailing
// zeros.
std::string NumberText(double d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", d);
    return buf;
}

std::string Shown(const nlohmann::json& v) { return engine::JsonExcerpt(v); }

constexpr std::uintmax_t kMaxBytes = 1 << 20;  // a hand-written steering file is a few lines
constexpr int kMaxDepth = 16;
}  // namespace

StandInConfig StandInConfig::Load(const std::string& dataDir, const std::string& fileName) {
    StandInConfig c;
    c.path_ = (std::filesystem::path(dataDir) / fileName).string();
    std::string text, problem;
    engine::ReadStatus read = engine::ReadDataFile(c.path_, kMaxBytes, text, problem);
    if (read == engine::ReadStatus::Missing) return c;
    // Set before the content is judged, so a file that exists but cannot be read or parsed still
    // counts as present.
    c.present_ = true;
    if (read == engine::ReadStatus::Failed) {
        engine::Log::Warning(c.path_ + ": cannot be read (" + problem + "); the defaults stay");
        return c;
    }
    nlohmann::json parsed;
    std::string where;
    if (!engine::ParseJson(text, engine::JsonRules{kMaxDepth, false}, parsed, problem, &where)) {
        engine::Log::Warning(c.path_ + ": is not valid JSON (" + problem + (where.empty() ? "" : " at " + where) +
                             "); the defaults stay");
    } else if (!parsed.is_object()) {
        engine::Log::Warning(c.path_ + ": must hold a JSON object; the defaults stay");
    } else {
        c.values_ = std::move(parsed);
    }
    return c;
}

// The excerpt limits the key itself; the prefix was already shortened when its section was made.
std::string StandInConfig::KeyName(std::string_view key) const { return prefix_ + engine::Excerpt(key, 80); }

void StandInConfig::WarnBadValue(std::string_view key, std::string_view problem) const {
    engine::Log::Warning(path_ + ": \"" + KeyName(key) + "\" " + std::string(problem) + "; the default stays");
}

// The pointer leads into this object's values, so it must not outlive the config, which matters
// for a temporary one returned by Section. A key set to null is still found.
const nlohmann::json* StandInConfig::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

bool StandInConfig::Has(std::string_view key) const { return Find(key) != nullptr; }

// Both limits are allowed. A value outside them is not clamped: with 0 to 3600, 5000 gives a
// warning and the fallback. The fallback itself is not checked against the range.
double StandInConfig::Number(std::string_view key, double fallback, double min, double max) const {
    const nlohmann::json* v = Find(key);
    if (!v) return fallback;
    if (v->is_number()) {
        double d = v->get<double>();
        if (d >= min && d <= max) return d;
    }
    WarnBadValue(key, "must be a number from " + NumberText(min) + " to " + NumberText(max) +
                          ", not " + Shown(*v));
    return fallback;
}

// Nothing is converted: 1 or "true" in quotes gives the warning and the fallback.
bool StandInConfig::Bool(std::string_view key, bool fallback) const {
    const nlohmann::json* v = Find(key);
    if (!v) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    WarnBadValue(key, "must be true or false, not " + Shown(*v));
    return fallback;
}

std::string StandInConfig::String(std::string_view key, const std::string& fallback) const {
    const nlohmann::json* v = Find(key);
    if (!v) return fallback;
    if (v->is_string()) return v->get<std::string>();
    WarnBadValue(key, "must be a text, not " + Shown(*v));
    return fallback;
}

// Holds a copy of the object, so it can outlive its parent. Present() on it tells about the file,
// not about whether the section was there.
StandInConfig StandInConfig::Section(std::string_view key) const {
    StandInConfig s;
    s.path_ = path_;
    // Prefixes add up: "b" taken from section "a" reports its keys as "a.b.key".
    s.prefix_ = KeyName(key) + ".";
    s.present_ = present_;
    const nlohmann::json* v = Find(key);
    if (v && v->is_object()) s.values_ = *v;
    else if (v) WarnBadValue(key, "must be an object, not " + Shown(*v));
    return s;
}

// Looks at this object's own keys and not inside nested ones. A section's name therefore belongs
// in its parent's list, and the section needs a call of its own.
void StandInConfig::WarnUnknownKeys(const std::vector<std::string_view>& known) const {
    for (auto it = values_.begin(); it != values_.end(); ++it) {
        if (std::find(known.begin(), known.end(), it.key()) == known.end())
            engine::Log::Warning(path_ + ": unknown key \"" + KeyName(it.key()) + "\" is ignored");
    }
}

}  // namespace sdk
