#pragma once
// Persistent integers under text keys, kept in one file of the data directory. Every change is
// written at once by atomic replace (temporary file, flush, rename), so a crash or a kill in the
// middle of a write leaves the old file or the new one, never a broken one. A missing file is a
// first run and reads as empty; a corrupt one reads as empty with one warning, and is kept aside
// as "<file>.corrupt" before the store next writes, so nothing is lost.

#include <map>
#include <string>

namespace engine {

class SettingsStore {
public:
    // Opens the store kept in `filePath` (e.g. "<data-dir>/settings.json") as the current one.
    static void Open(const std::string& filePath);
    static void Close();

    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static const std::string& FilePath();
    static const std::map<std::string, int>& Values() { return values_; }
    static void ReplaceAll(std::map<std::string, int> values);  // written at once

private:
    static bool Write();
    static inline std::string path_;
    static inline std::map<std::string, int> values_;
};

}  // namespace engine
