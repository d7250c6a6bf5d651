#pragma once
// The main-thread delivery point of the SDK stand-ins: work is queued for a moment of the
// device's real time and runs from the engine's frame-start hook, paused or not, as a real
// SDK hands its callbacks to the main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace engine {
class Engine;
}

namespace sdk {

class StandInDispatcher {
public:
    explicit StandInDispatcher(engine::Engine& engine);
    ~StandInDispatcher();
    StandInDispatcher(const StandInDispatcher&) = delete;
    StandInDispatcher& operator=(const StandInDispatcher&) = delete;

    // Runs `work` at the first frame start at least `delaySeconds` of real time from now
    // (never within the call, and never in the frame start that is delivering right now).
    // Work due at the same moment runs in the order it was posted.
    void Post(double delaySeconds, std::function<void()> work);
    std::size_t Pending() const { return queue_.size(); }
    static double Now();  // the engine's real time since start

private:
    void Deliver();

    engine::Engine& engine_;
    int hook_ = 0;
    std::map<std::pair<double, std::uint64_t>, std::function<void()>> queue_;
    std::uint64_t nextSeq_ = 0;
};

}  // namespace sdk
