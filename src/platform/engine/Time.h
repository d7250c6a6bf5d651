#pragma once
// The frame clock: the frame time of the running frame, game time since start (stands still
// while the app is paused), real time since start, and the frame number.

#include <cstdint>

namespace engine {

class Time {
public:
    static float DeltaTime() { return delta_; }
    static double Now() { return now_; }                  // game time in seconds
    static double RealtimeSinceStartup() { return real_; }
    static std::uint64_t FrameCount() { return frame_; }

    // Set by the frame loop.
    static void BeginFrame(float delta, double real) {
        delta_ = delta;
        now_ += delta;
        real_ = real;
        ++frame_;
    }
    static void SetReal(double real) { real_ = real; }
    static void Reset() { delta_ = 0; now_ = 0; real_ = 0; frame_ = 0; }

private:
    static inline float delta_ = 0;
    static inline double now_ = 0;
    static inline double real_ = 0;
    static inline std::uint64_t frame_ = 0;
};

}  // namespace engine
