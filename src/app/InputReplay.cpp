/*
 * Reads a recording into a parsed script and hands its input back frame by frame. Load fills the
 * script and rewinds, FitTo rescales the positions, and Take moves a cursor forward through events
 * that the parser has kept in frame order, so frames are to be asked for in rising order.
 */
#include "app/InputReplay.h"

#include <iterator>

#include "platform/engine/DataFile.h"

namespace app {

bool InputReplay::Load(const std::string& path, std::string& error) {
    constexpr std::uintmax_t kMaxBytes = 256u << 20;  // hours of input
    std::string text, problem;
    engine::ReadStatus read = engine::ReadDataFile(path, kMaxBytes, text, problem);
    if (read != engine::ReadStatus::Ok) {
        error = "--replay: cannot read " + path + (read == engine::ReadStatus::Missing ? "" : " (" + problem + ")");
        return false;
    }
    if (!ParsePointerScript(text, path, script_, error)) {
        error = "--replay: " + error;
        return false;
    }
    next_ = 0;
    return true;
}

void InputReplay::FitTo(int width, int height) {
    if (script_.width <= 0 || script_.height <= 0 || (script_.width == width && script_.height == height)) return;
    float sx = static_cast<float>(width) / static_cast<float>(script_.width);
    float sy = static_cast<float>(height) / static_cast<float>(script_.height);
    for (TimedPointer& p : script_.events) {
        p.event.x *= sx;
        p.event.y *= sy;
    }
    // Storing the new size turns a second call with it into a no-op, so positions are not scaled
    // twice.
    script_.width = width;
    script_.height = height;
}

float InputReplay::FrameTime(std::uint64_t frame) const {
    // Finds the first entry past the frame. With times at 1 and 5 and no step, frame 3 gets the
    // time of 1.
    auto it = script_.frameTimes.upper_bound(frame);
    if (it != script_.frameTimes.begin() && std::prev(it)->first == frame) return std::prev(it)->second;
    if (script_.step) return *script_.step;
    return it != script_.frameTimes.begin() ? std::prev(it)->second : 1.0f / 60.0f;
}

std::vector<engine::PointerEvent> InputReplay::Take(std::uint64_t frame) {
    std::vector<engine::PointerEvent> out;
    while (next_ < script_.events.size() && script_.events[next_].frame <= frame)
        out.push_back(script_.events[next_++].event);
    return out;
}

}  // namespace app
