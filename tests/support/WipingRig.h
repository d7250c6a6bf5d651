#pragma once
// Helpers for the tests of the levels played with rubbing tools: a tool follows the finger
// with its own origin and rubs with its tip, so the finger goes where the tip must be less the
// tip's offset; what a press at a point would reach; where a collision shape lies on the
// screen; whether the long level sound is on.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "levels/wiping/RubbingTool.h"
#include "platform/engine/Math.h"
#include "platform/engine/MotionCurve.h"
#include "platform/engine/Object.h"
#include "support/LevelRig.h"

namespace testing_support {

// A screen in pixels: the levels are checked on a 16:9 window, a 4:3 tablet and a wide phone.
struct ScreenSize {
    int w, h;
};
inline void PrintTo(const ScreenSize& s, std::ostream* os) { *os << s.w << "x" << s.h; }
inline constexpr ScreenSize kScreens[] = {{1280, 720}, {1024, 768}, {2400, 1080}};
inline std::string ScreenName(const ::testing::TestParamInfo<ScreenSize>& size) {
    return std::to_string(size.param.w) + "x" + std::to_string(size.param.h);
}

// The finger's point that puts the tool's tip over `spot` (x and y; the finger has no depth).
engine::Vec3 FingerFor(const RubbingTool& tool, engine::Vec3 spot);

// The object a press at the world point would reach through the main camera; null for none.
engine::GameObject* PressedAt(engine::Vec3 world);

// The world rectangle a shape covers on the screen (an unturned shape), and the screen's.
struct WorldRect {
    float left = 0, right = 0, bottom = 0, top = 0;
};
WorldRect ShapeRect(const engine::GameObject& object);  // the object's own box collider
WorldRect ScreenRect();                                 // what the main camera shows

// The largest value of the curve over a step from 0 to 1. Dirt scaled above 1 would be drawn
// from rasters twice its size, made in mid-play.
float Highest(const engine::MotionCurve& curve);

// The long level sound's source is playing.
bool LongSoundOn(const LevelRig& rig);

// With the tool held, brings its tip over `piece` and keeps it there, a frame at a time, until
// the piece is switched off: round and round over it (`hold` false), or still at `offset` from
// its middle so it is pulled in. The frames it took; -1 if it was still on after `maxFrames`.
int RubAway(LevelRig& rig, const RubbingTool& tool, const engine::GameObject& piece, bool hold = false,
            engine::Vec3 offset = {0.09f, 0, 0}, int maxFrames = 400);

}  // namespace testing_support
