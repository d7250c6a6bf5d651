/*
 * Runs a floor tool's slide-in and its flight home, after which it is either armed again or slides
 * out for good.
 */
#include "levels/wiping/FloorTool.h"

#include "levels/wiping/DirtSpots.h"
#include "platform/engine/Time.h"

engine::Sequence FloorTool::IEStartGame() {
    gone_ = false;
    co_await SlideIn(kSlideSpeed);
    _activ = true;
    Arrived();
}

engine::Sequence FloorTool::Pulse(const std::vector<engine::GameObject*>* objects, const engine::MotionCurve* curve) {
    constexpr float kPulseSpeed = 0.8f;
    return wiping::ScaleAlong(*objects, *curve, kPulseSpeed);
}

engine::Sequence FloorTool::IEReturn() {
    ReturnBegins();
    _activ = false;
    co_await FlyHome();
    // _done is read after the flight, so a tool marked done while flying home still leaves.
    if (!_done) {
        _activ = true;
        co_return;
    }
    if (PausesBeforeLeaving())
        for (float step = 0; step < 1;) {
            // Adds up frame times until they reach 1, a pause of about one second.
            step += engine::Time::DeltaTime();
            co_await engine::NextFrame{};
        }
    co_await SlideOut(kSlideSpeed);
    gone_ = true;
    _activ = ArmedAfterLeaving();
}
