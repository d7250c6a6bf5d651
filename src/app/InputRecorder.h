#pragma once
// Writes what a run needs to be played back (see PointerScript.h): the frame size, the seed,
// the settings it started from, how full-screen ads closed themselves, the frame times, every
// pointer event queued with its frame number, and the frame it ended on. Lines are flushed as
// they come, so a run that is killed still leaves its input behind.

#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "app/PointerScript.h"

namespace app {

class InputRecorder {
public:
    InputRecorder() = default;
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    struct Header {
        int width = 0, height = 0;
        std::uint64_t seed = 0;
        std::optional<float> step;  // a fixed-step run; otherwise each frame's time is written
        std::map<std::string, int> settings;
        double autoClose = 0;
    };
    bool Open(const std::string& path, const Header& header, std::string& error);
    void FrameTime(std::uint64_t frame, float dt);  // ignored for a fixed-step run
    void Add(const TimedPointer& p);
    void End(std::uint64_t lastFrame);
    bool Close();  // false if a write failed
    bool IsOpen() const { return file_ != nullptr; }

private:
    void Line(const std::string& text);
    std::FILE* file_ = nullptr;
    bool fixedStep_ = false;
    bool failed_ = false;
};

}  // namespace app
