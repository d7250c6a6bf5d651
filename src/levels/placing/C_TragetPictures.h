#pragma once
// The wall strip of the pictures level: its frames sit side by side, one frame's width apart,
// and the strip scrolls so that one frame at a time stands in the spot in play. Only the frames
// that have come into play take drops; a frame's shape is the one of the target dealt into it.

#include <string>
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/engine/Physics.h"

class C_TragetPictures : public engine::Component {
public:
    static constexpr float kFrameStep = 1.8f;  // strip-local distance between two frames
    static constexpr float kOffScreenX = 2.5f;

    std::vector<engine::GameObject*> mh_targetCollider;  // the frames, in the order they come into play
    engine::MotionCurve ac_work;  // the strip's local x over a scroll; shared by both scrolls
    float _pos = 0;               // the local x the strip is heading for
    int _count = 0;               // index of the frame in play

    void Fields(engine::FieldList& f) override {
        f("mh_targetCollider", mh_targetCollider);
        f("ac_work", ac_work);
        f("_pos", _pos);
        f("_count", _count);
    }

    void StarGame();
    void MoveTarget();
    void DoneGame();

    engine::Sequence IEMove();
    engine::Sequence IEDoneGame();

    // The shape that makes frame `index` take drops: the first box on the frame or below it.
    engine::BoxCollider* FrameShape(int index) const;

private:
    void EnableFrame(int index);
    engine::Sequence Scroll(float k);
    void SetLocalX(float x);
    void Error(const std::string& what) const;
};
