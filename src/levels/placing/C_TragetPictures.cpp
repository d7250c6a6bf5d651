#include "levels/placing/C_TragetPictures.h"

#include <cstddef>
#include <string>

#include "levels/placing/StepForm.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_TragetPictures);

namespace {

constexpr float kMoveSpeed = 1;    // one frame on in about a second
constexpr float kHomeSpeed = 0.5f;  // back to the first frame in about two

}  // namespace

void C_TragetPictures::StarGame() {
    // A scroll left over from an earlier visit would pull the strip away from its fresh start.
    StopSequence("IEMove");
    StopSequence("IEDoneGame");
    // A frame missing here is reported when it comes into play.
    for (int i = 0; i < static_cast<int>(mh_targetCollider.size()); ++i)
        if (engine::BoxCollider* shape = FrameShape(i)) shape->SetEnabled(false);
    SetLocalX(kOffScreenX);
    _pos = 0;
    _count = 0;
    EnableFrame(0);
    StartSequence("IEMove", IEMove());
}

void C_TragetPictures::MoveTarget() {
    _pos -= kFrameStep;
    if (_count < static_cast<int>(mh_targetCollider.size()) - 1) {
        _count += 1;
        EnableFrame(_count);
    }
    StartSequence("IEMove", IEMove());
}

void C_TragetPictures::DoneGame() {
    _pos = 0;
    StartSequence("IEDoneGame", IEDoneGame());
}

engine::Sequence C_TragetPictures::IEMove() { return Scroll(kMoveSpeed); }

engine::Sequence C_TragetPictures::IEDoneGame() { return Scroll(kHomeSpeed); }

// Both scrolls read ac_work at every step, so the later one's keys re-aim an earlier one that
// is still running: the last scroll started decides where the strip ends.
engine::Sequence C_TragetPictures::Scroll(float k) {
    ac_work.MoveKey(0, 0, transform().localPosition.x);
    ac_work.MoveKey(1, 1, _pos);
    co_await placing::StepUp(k, [this](float step) { SetLocalX(ac_work.Evaluate(step)); });
}

engine::BoxCollider* C_TragetPictures::FrameShape(int index) const {
    if (index < 0 || index >= static_cast<int>(mh_targetCollider.size())) return nullptr;
    engine::GameObject* frame = mh_targetCollider[static_cast<std::size_t>(index)];
    return frame ? frame->GetComponentInChildren<engine::BoxCollider>(true) : nullptr;
}

void C_TragetPictures::EnableFrame(int index) {
    if (index >= static_cast<int>(mh_targetCollider.size())) {
        Error("mh_targetCollider has no frame " + std::to_string(index));
        return;
    }
    engine::BoxCollider* shape = FrameShape(index);
    if (!shape) {
        engine::GameObject* frame = mh_targetCollider[static_cast<std::size_t>(index)];
        Error(frame ? "frame " + frame->Path() + " has no collision shape on it or below it"
                    : "mh_targetCollider[" + std::to_string(index) + "] is not set");
        return;
    }
    shape->SetEnabled(true);
}

void C_TragetPictures::SetLocalX(float x) { transform().localPosition.x = x; }

void C_TragetPictures::Error(const std::string& what) const {
    engine::Log::Error("C_TragetPictures on " + gameObject().Path() + ": " + what);
}
