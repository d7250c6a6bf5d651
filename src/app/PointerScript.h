#pragma once
// A run's input as text lines: what --record writes and --replay reads. With the seed and
// the frame times in it, a recording of a real-time run plays back to exactly the same end.
//
//   size 1280 720          the frame size the positions refer to (optional)
//   seed 42                the random seed of the run (optional)
//   dt 0.02                every frame's time, for a fixed-step run (optional)
//   settings {"rate":1}    the settings store as the run began (optional)
//   autoclose 5            seconds after which a full-screen ad closed itself, 0 never (optional)
//   12 dt 0.0169           frame 12's time, for a real-time run
//   12 down 640 360        frame, down|move|up, x and y in pixels from the top left
//   13 move 652.5 360
//   20 up 652.5 360
//   end 4000               the last frame the run ran (optional)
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
    std::optional<std::map<std::string, int>> settings;
    std::optional<double> autoClose;
    std::map<std::uint64_t, float> frameTimes;  // frame -> its time, for real-time runs
    std::vector<TimedPointer> events;
    std::optional<std::uint64_t> end;
};

// False with "file:line: what was expected" on bad input.
bool ParsePointerScript(const std::string& text, const std::string& fileName, PointerScript& out, std::string& error);
std::string FormatSizeLine(int width, int height);
std::string FormatSeedLine(std::uint64_t seed);
std::string FormatStepLine(float dt);
std::string FormatSettingsLine(const std::map<std::string, int>& values);
std::string SettingsJson(const std::map<std::string, int>& values);  // one line
std::string FormatAutoCloseLine(double seconds);
std::string FormatEndLine(std::uint64_t frame);
std::string FormatFrameTimeLine(std::uint64_t frame, float dt);
std::string FormatPointerLine(const TimedPointer& p);

}  // namespace app
