#pragma once
// The tools of the loft and the bedroom floor (broom, cobweb sponge, vacuum cleaner): they
// slide in along `ac_startGame`, are disarmed while they fly home, and once their manager has
// marked them done, the next flight home ends with the tool sliding back out.

#include <vector>

#include "levels/wiping/RubbingTool.h"

class FloorTool : public RubbingTool {
public:
    engine::MotionCurve ac_startGame;
    engine::MotionCurve ac_returnX;
    engine::MotionCurve ac_returnY;
    bool _done = false;

    engine::Sequence IEStartGame();
    engine::Sequence IEReturn();

protected:
    static constexpr float kSlideSpeed = 1.2f;

    engine::MotionCurve& EntryCurve() override { return ac_startGame; }
    engine::MotionCurve& HomeX() override { return ac_returnX; }
    engine::MotionCurve& HomeY() override { return ac_returnY; }

    bool Gone() const override { return gone_; }
    // The eye-catching pulse over the dirt: each object's scale (v, v, 1) from the curve.
    engine::Sequence Pulse(const std::vector<engine::GameObject*>* objects, const engine::MotionCurve* curve);

    virtual void Arrived() {}             // at the end of the slide-in, once armed
    virtual void ReturnBegins() = 0;
    virtual bool PausesBeforeLeaving() const = 0;
    virtual bool ArmedAfterLeaving() const = 0;

private:
    bool gone_ = false;  // slid out after the job was done, until it slides in again
};
