#include "platform/sdk/StandInDispatcher.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace sdk {

StandInDispatcher::StandInDispatcher(engine::Engine& engine) : engine_(engine) {
    hook_ = engine_.AddFrameStartHook([this](float) { Deliver(); });
}

StandInDispatcher::~StandInDispatcher() { engine_.RemoveFrameStartHook(hook_); }

double StandInDispatcher::Now() { return engine::Time::RealtimeSinceStartup(); }

void StandInDispatcher::Post(double delaySeconds, std::function<void()> work) {
    if (!work) return;
    queue_.emplace(std::make_pair(Now() + std::max(0.0, delaySeconds), nextSeq_++), std::move(work));
}

void StandInDispatcher::Deliver() {
    // Work posted while delivering waits for the next frame, so a handler that posts again
    // cannot keep one frame start busy for ever.
    const std::uint64_t postedBefore = nextSeq_;
    const double now = Now();
    while (!queue_.empty()) {
        auto first = queue_.begin();
        if (first->first.first > now || first->first.second >= postedBefore) break;
        std::function<void()> work = std::move(first->second);
        queue_.erase(first);
        work();
    }
}

}  // namespace sdk
