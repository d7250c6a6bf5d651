#pragma once
// The debug log: information, warning and error lines, exactly as the game gives them, to
// stderr and to <data-dir>/log.txt. Tests attach a capture to read what was written.

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Off = 3 };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Lines below this level are dropped (stderr, file and captures alike).
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    static bool ParseLevel(std::string_view name, LogLevel& out);  // "info", "warning", "error", "off"

    // Where lines go besides captures: stderr on or off, and an optional file (appended).
    static void SetStderr(bool on);
    static bool OpenFile(const std::string& path);
    static void CloseFile();
};

// Collects every line written while it lives; the newest capture sees them all.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;          // any line equal to text
    bool ContainsPart(std::string_view part) const;      // any line containing part
    int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
    LogCapture* previous_;
};

}  // namespace engine
