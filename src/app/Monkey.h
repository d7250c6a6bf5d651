#pragma once
// Random input for --monkey: taps, fast taps, drags, long presses, bursts of taps and idle
// gaps, anywhere on the screen, on the shapes that take presses, and on a full-screen ad's
// close button, whatever the game shows at the time (intros, switches, celebrations, ads).
// Its events take the path of live input, so --record keeps them and a replay repeats the
// run. It draws from a random source of its own, seeded from the run's seed, and never from
// the game's: a replay without the monkey then draws exactly what the run drew.

#include <cstdint>
#include <deque>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Backend.h"
#include "platform/engine/Math.h"
#include "app/AutoplayGameView.h"

namespace engine {
class Engine;
}

namespace sdk {
class StandInAds;
}

namespace app {

class Monkey {
public:
    // `ads` may be null (no full-screen ad can come up then).
    Monkey(engine::Engine& engine, const sdk::StandInAds* ads, std::uint64_t seed, long events);

    // Appends the events of the coming frame to `out`.
    void BeforeFrame(std::vector<engine::PointerEvent>& out);

    bool Done() const { return given_ >= events_ && planned_.empty(); }  // every event given, the pointer let go
    long Given() const { return given_; }
    // "monkey: N events (taps ..., idle gaps ...) over F frames, on S screens (loading, menu, ...)"
    std::string Summary() const;

private:
    enum Gesture { kTap, kFastTap, kDrag, kLongPress, kBurst, kIdle, kGestures };
    struct Planned {
        int wait;   // frames after the one before
        bool real;  // false: only a wait
        engine::PointerEvent event;
    };

    void NoteScreen();
    void Plan();
    void Add(int wait, engine::PointerEvent::Kind kind, engine::Vec2 at);
    engine::Vec2 Target();
    engine::Vec2 AnyPixel();
    bool ShapePixel(engine::Vec2& out);
    engine::Vec2 Near(engine::Vec2 p, float radius);
    int Frames(int lo, int hi);

    engine::Engine& engine_;
    const sdk::StandInAds* ads_;
    std::mt19937_64 random_;
    long events_;
    long given_ = 0;
    long frames_ = 0;
    AutoplayGameView view_;
    std::set<std::string> screens_;  // what the game showed when a gesture began
    std::deque<Planned> planned_;
    std::vector<Planned> gesture_;  // being planned
    long counts_[kGestures] = {};
};

}  // namespace app
