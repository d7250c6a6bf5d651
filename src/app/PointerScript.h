#pragma once
// A run's input as text lines: what --record writes and --replay reads. With the seed and
// the frame times in it, a recording of a real-time run plays back to exactly the same end.
//
//   size 1280 720          the frame size the positions refer to (optional)
//   seed 42                the random seed of the run (optional)
//   dt 0.02                every frame's time, for a fixed-step run (optional)
//   12 dt 0.0169           frame 12's time, for a real-time run
//   12 down 640 360        frame, down|move|up, x and y in pixels from the top left
//   13 move 652.5 360
//   20 up 652.5 360
//
// Blank lines and lines starting with '#' are ignored. Frames count from 1 and never go back.
// Numbers are written in their shortest exact form, so a replay gets the very same values.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Backend.h"

namespace app {

struct TimedPointer {
    std::uint64_t frame = 0;
    engine::PointerEvent event{engine::PointerEvent::Kind::Move, 0, 0};
};

struct PointerScript {
    int width = 0, height = 0;  // 0 when the file does not say
    std::optional<std::uint64_t> seed;
    std::optional<float> step;                  // the fixed frame time
    std::map<std::uint64_t, float> frameTimes;  // frame -> its time, for real-time runs
    std::vector<TimedPointer> events;
};

// False with "file:line: what was expected" on bad input.
bool ParsePointerScript(const std::string& text, const std::string& fileName, PointerScript& out, std::string& error);
std::string FormatSizeLine(int width, int height);
std::string FormatSeedLine(std::uint64_t seed);
std::string FormatStepLine(float dt);
std::string FormatFrameTimeLine(std::uint64_t frame, float dt);
std::string FormatPointerLine(const TimedPointer& p);

}  // namespace app
