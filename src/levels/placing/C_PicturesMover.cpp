/*
 * Gives a picture its slide-in, its sizes and its highlight within the PlacingMover drag. It rests
 * at 0.35 scale, grows to full size while held and shrinks again on the way back; a finished
 * placement is reported through AddCount.
 */
#include "levels/placing/C_PicturesMover.h"

#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_PicturesMover);

namespace {

// The highlight shows only while the open frame is this far left or further.
constexpr float kFrameNearX = 0.5f;

}  // namespace

void C_PicturesMover::StartGame(engine::GameObject* parent) {
    RestUnder(parent, "the start place (parent)", {kOffScreenX, 0, 0});
    SetScale(kRestScale);
    // Read after RestUnder has set the resting position; EndReturn puts the picture back at this
    // depth.
    _zStart = transform().localPosition.z;
    if (Need(c_target, "c_target")) c_target->StartGame();
    StartSequence("IEActiv", IEActiv());
}

engine::Sequence C_PicturesMover::IEActiv() {
    Rekey(ac_startX, kOffScreenX, 0);
    return Appear(Along(true, &ac_startX, nullptr, 2));
}

void C_PicturesMover::PickUp() {
    SetScale(1);
    // Judged once, at pick-up: a frame at x 0.4 lights the highlight, one at 0.5 does not, and
    // later movement of the frame changes nothing.
    bool frameNear = Need(mh_target, "mh_target") && mh_target->transform.Position().x < kFrameNearX;
    if (frameNear && Need(c_target, "c_target")) c_target->ActivGame();
}

void C_PicturesMover::BeforeProbe() {
    if (Need(c_target, "c_target")) c_target->DiactiGame();
}

PlacingMover::Flight C_PicturesMover::BeginPlacement() {
    Flight f = LocalTo(0, 0, 5);
    f.depth = -0.1f;
    return f;
}

void C_PicturesMover::EndPlacement() {
    Sparkle(-2);
    if (Need(c_picturesMananger, "c_picturesMananger")) c_picturesMananger->AddCount();
}

PlacingMover::Flight C_PicturesMover::BeginReturn() {
    SetScale(kRestScale);
    return LocalTo(0, 0, 2);
}
