/*
 * Sends each log line that passes the level threshold to the live captures, then to stderr and the
 * open file, if any. The threshold, the outputs and the head of the capture chain are shared by
 * the whole process. Captures link themselves into that chain on construction and out of it on
 * destruction.
 */
#include "platform/engine/Log.h"

namespace engine {

namespace {
LogLevel g_level = LogLevel::Info;
bool g_stderr = true;
std::FILE* g_file = nullptr;
LogCapture* g_capture = nullptr;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    // Off ranks above the real levels, so as a threshold it drops all of them; the second test
    // stops a line written at Off itself.
    if (level < g_level || level == LogLevel::Off) return;
    // Outer captures receive the line too, and the stored text has no prefix.
    for (LogCapture* c = g_capture; c; c = c->previous_) c->lines_.push_back({level, std::string(text)});
    // A string_view need not end in a null, so the length is passed explicitly.
    if (g_stderr) std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    if (g_file) {
        std::fprintf(g_file, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
        // Flushed per line so that a crash does not lose buffered text.
        std::fflush(g_file);
    }
}

void Log::SetLevel(LogLevel level) { g_level = level; }
LogLevel Log::Level() { return g_level; }

// Names are case-sensitive; an unknown one returns false and leaves out unchanged.
bool Log::ParseLevel(std::string_view name, LogLevel& out) {
    if (name == "info") out = LogLevel::Info;
    else if (name == "warning") out = LogLevel::Warning;
    else if (name == "error") out = LogLevel::Error;
    else if (name == "off") out = LogLevel::Off;
    else return false;
    return true;
}

void Log::SetStderr(bool on) { g_stderr = on; }

bool Log::OpenFile(const std::string& path) {
    // The old file is closed first, so a failed open leaves no file in use.
    CloseFile();
    g_file = std::fopen(path.c_str(), "a+");
    if (!g_file) return false;
    // A run stopped in the middle of a line left it without its end: this run starts on a new one.
    if (std::fseek(g_file, -1, SEEK_END) == 0 && std::fgetc(g_file) != '\n') {
        std::fseek(g_file, 0, SEEK_END);
        std::fputc('\n', g_file);
        std::fflush(g_file);
    }
    // C requires a reposition between reading a stream and writing to it.
    std::fseek(g_file, 0, SEEK_END);
    return true;
}

void Log::CloseFile() {
    if (g_file) std::fclose(g_file);
    g_file = nullptr;
}

LogCapture::LogCapture() : previous_(g_capture) { g_capture = this; }

LogCapture::~LogCapture() {
    // Captures nest like scopes; unlink this one wherever it sits.
    for (LogCapture** p = &g_capture; *p; p = &(*p)->previous_) {
        if (*p == this) { *p = previous_; break; }
    }
}

bool LogCapture::Contains(std::string_view text) const {
    for (auto& l : lines_) if (l.text == text) return true;
    return false;
}

bool LogCapture::ContainsPart(std::string_view part) const {
    for (auto& l : lines_) if (l.text.find(part) != std::string::npos) return true;
    return false;
}

// Counts lines of exactly this level, not those above it.
int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (auto& l : lines_) if (l.level == level) ++n;
    return n;
}

}  // namespace engine
