#pragma once
// A stand-in's settings file in the data dir (ads.json, review.json, ...). An absent file
// means the defaults. A file that does not parse, an unknown key or a bad value gives one
// warning naming the file and the key, and the default stays.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace sdk {

class StandInConfig {
public:
    // Reads <dataDir>/<fileName>; warnings go to the log at once.
    static StandInConfig Load(const std::string& dataDir, const std::string& fileName);

    bool Present() const { return present_; }
    const std::string& Path() const { return path_; }

    bool Has(std::string_view key) const;
    double Number(std::string_view key, double fallback, double min, double max) const;
    bool Bool(std::string_view key, bool fallback) const;
    std::string String(std::string_view key, const std::string& fallback) const;
    // The object under `key` (empty when absent or not an object, with a warning for the latter);
    // its warnings name the key as "section.key".
    StandInConfig Section(std::string_view key) const;
    const nlohmann::json* Find(std::string_view key) const;

    void WarnUnknownKeys(const std::vector<std::string_view>& known) const;
    // "<file>: \"<key>\" <problem>; the default stays"
    void WarnBadValue(std::string_view key, std::string_view problem) const;
    std::string KeyName(std::string_view key) const;

private:
    std::string path_;
    std::string prefix_;  // "interstitial." for a section
    nlohmann::json values_ = nlohmann::json::object();
    bool present_ = false;
};

}  // namespace sdk
