#pragma once
// Writes what a run needs to be played back (see PointerScript.h): the frame size, the seed,
// the frame times and every pointer event queued, with its frame number. Lines are flushed as
// they come, so a run that is killed still leaves its input behind.

#include <cstdint>
#include <cstdio>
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
    };
    bool Open(const std::string& path, const Header& header, std::string& error);
    void FrameTime(std::uint64_t frame, float dt);  // ignored for a fixed-step run
    void Add(const TimedPointer& p);
    bool Close();  // false if a write failed
    bool IsOpen() const { return file_ != nullptr; }

private:
    void Line(const std::string& text);
    std::FILE* file_ = nullptr;
    bool fixedStep_ = false;
    bool failed_ = false;
};

}  // namespace app
