/*
 * Pulses the alpha of a ghost image and steps it through a list of places. ShowAndPulse shows the
 * image and starts IEActiv, which keeps restarting itself until DiactiGame stops it and hides the
 * image. _color keeps the alpha between those calls, while Reset returns to full alpha and the
 * first place.
 */
#include "levels/placing/TargetHighlight.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace {

constexpr float kLowAlpha = 0.2f;
constexpr float kHighAlpha = 0.6f;

}  // namespace

void TargetHighlight::DiactiGame() {
    StopSequence("IEActiv");
    if (mh_target) mh_target->SetActive(false);
}

engine::Sequence TargetHighlight::IEActiv() {
    // After Reset the first fade runs from 1 to 0.2, about 0.8 seconds; later ones start near 0.6
    // and take about 0.4.
    while (_color.a > kLowAlpha) {
        _color.a -= engine::Time::DeltaTime();
        ApplyColor();
        co_await engine::NextFrame{};
    }
    while (_color.a < kHighAlpha) {
        _color.a += engine::Time::DeltaTime();
        ApplyColor();
        co_await engine::NextFrame{};
    }
    // The alpha is at least 0.6 here, so the new run enters the fade loop and waits a frame
    // instead of recursing at once.
    StartSequence("IEActiv", IEActiv());
}

void TargetHighlight::Reset() {
    _color = {1, 1, 1, 1};
    ApplyColor();
    _indexPos = 0;
    SetLocal(Place(0));
    if (mh_target) mh_target->SetActive(false);
}

void TargetHighlight::ShowAndPulse() {
    if (mh_target) mh_target->SetActive(true);
    StartSequence("IEActiv", IEActiv());
}

bool TargetHighlight::NextPlace() {
    // The cast keeps the subtraction signed: an empty list gives -1 and the answer is false. With
    // three places, index 1 moves on to 2 and index 2 stays.
    if (_indexPos >= static_cast<int>(pos.size()) - 1) return false;
    ++_indexPos;
    return true;
}

engine::Vec3 TargetHighlight::Place(int index) const {
    if (index < 0 || index >= static_cast<int>(pos.size())) {
        engine::Log::Error(std::string(TypeName()) + " on " + gameObject().Path() + ": pos has no entry " +
                           std::to_string(index) + " (it has " + std::to_string(pos.size()) + ")");
        return {};
    }
    return pos[static_cast<std::size_t>(index)];
}

void TargetHighlight::SetLocal(engine::Vec3 local) {
    if (mh_target) mh_target->transform.localPosition = local;
    else engine::Log::Error(std::string(TypeName()) + " on " + gameObject().Path() + ": mh_target is not set");
}

engine::Vec3 TargetHighlight::World() const { return mh_target ? mh_target->transform.Position() : engine::Vec3{}; }

void TargetHighlight::ApplyColor() {
    if (ms_spriteRenderer) ms_spriteRenderer->color = _color;
}
