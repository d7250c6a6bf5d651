/*
 * Runs a pooled bubble through chained sequences: laying it starts the growth, which hands over to
 * a pulse that keeps restarting itself. Scale goes to the picture object mh_buble, position to the
 * bubble itself. Parking and laying both stop all sequences, since the pulse has no end of its
 * own.
 */
#include "levels/wiping/SoapBubble.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace {

constexpr float kGrowSpeed = 1;
constexpr float kPulseSpeed = 0.3f;

}  // namespace

void SoapBubble::StartGame() {
    transform().localPosition = {};
    StopAllSequences();
    Parked();
}

void SoapBubble::ActivBuble(engine::Vec3 pos) {
    SetPictureScale(0);
    transform().SetPosition({pos.x, pos.y, transform().Position().z});
    if (mh_spriteRenderer && !ms_sprite.empty())
        mh_spriteRenderer->sprite = ms_sprite[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ms_sprite.size())))];
    // Resets the colour, alpha included, so nothing from the bubble's previous use shows.
    _color = engine::Color::White();
    ApplyColor();
    // The pool may lay a bubble again while it still grows or pulses; the old sequence would fight
    // the new one over the scale.
    StopAllSequences();
    StartSequence("IEActivBuble", IEActivBuble());
}

void SoapBubble::ReloadedScale() { StartSequence("IEWorkBuble", IEWorkBuble()); }

engine::Sequence SoapBubble::IEActivBuble() {
    for (float step = 0; step < 1;) {
        step += engine::Time::DeltaTime() * kGrowSpeed;
        SetPictureScale(ac_activBuble.Evaluate(step));
        co_await engine::NextFrame{};
    }
    StartSequence("IEWorkBuble", IEWorkBuble());
}

engine::Sequence SoapBubble::IEWorkBuble() {
    for (float step = 0; step < 1;) {
        step += engine::Time::DeltaTime() * kPulseSpeed;
        SetPictureScale(ac_workBuble.Evaluate(step));
        co_await engine::NextFrame{};
    }
    // Each pulse takes about 1 / 0.3 = 3.3 seconds and then starts the next.
    StartSequence("IEWorkBuble", IEWorkBuble());
}

void SoapBubble::ApplyColor() {
    if (mh_spriteRenderer) mh_spriteRenderer->color = _color;
    else Missing("mh_spriteRenderer");
}

void SoapBubble::SetPictureScale(float v) {
    if (mh_buble) mh_buble->transform.localScale = {v, v, 1};
    else Missing("mh_buble");
}

void SoapBubble::SetCollider(bool on) {
    if (auto* shape = gameObject().GetComponent<engine::BoxCollider>()) shape->SetEnabled(on);
    else engine::Log::Error(std::string(TypeName()) + " on " + gameObject().Path() + ": it has no collision shape to wipe");
}

void SoapBubble::Missing(const char* field) const {
    engine::Log::Error(std::string(TypeName()) + " on " + gameObject().Path() + ": " + field + " is not set");
}
