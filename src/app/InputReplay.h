#pragma once
// Plays a recording back: the pointer events of each frame in order, and the seed, frame size,
// settings, ad closing and frame times it was made with. Positions recorded at another frame
// size are scaled to this one (a replay at another shape of screen presses other places).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/PointerScript.h"

namespace app {

class InputReplay {
public:
    bool Load(const std::string& path, std::string& error);
    void FitTo(int width, int height);
    std::vector<engine::PointerEvent> Take(std::uint64_t frame);  // and everything before it not yet taken
    bool Finished() const { return next_ >= script_.events.size(); }

    std::optional<std::uint64_t> Seed() const { return script_.seed; }
    int Width() const { return script_.width; }  // 0 when the recording does not say
    int Height() const { return script_.height; }
    const std::optional<std::map<std::string, int>>& Settings() const { return script_.settings; }
    std::optional<double> AutoClose() const { return script_.autoClose; }
    std::optional<std::uint64_t> End() const { return script_.end; }
    bool Timed() const { return script_.step.has_value() || !script_.frameTimes.empty(); }
    // The recorded time of a frame: its own, else the fixed step, else the last one before it.
    float FrameTime(std::uint64_t frame) const;

private:
    PointerScript script_;
    std::size_t next_ = 0;
};

}  // namespace app
