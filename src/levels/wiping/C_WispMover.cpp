/*
 * Takes the sponge through slide-in, scrubbing and the flight home, with _count deciding what a
 * release leads to. Below kScrubbed the sponge is offered again; from there on the level is told
 * to bring the tap, and Reloadet clears the counts.
 */
#include "levels/wiping/C_WispMover.h"

#include "platform/engine/Registry.h"

TIDY_COMPONENT(C_WispMover);

namespace {

constexpr int kScrubbed = 20;  // soap contacts that make a plate ready for the tap
constexpr float kRestDepth = -1;

}  // namespace

void C_WispMover::ActivGame() {
    ParkPool();
    Park({2.5f, -0.15f, kRestDepth});
    StartSequence("IEActivGame", IEActivGame());
}

void C_WispMover::Reloadet() {
    _bubleCount = 0;
    _count = 0;
}

engine::Sequence C_WispMover::IEActivGame() {
    Click(kDishSponge);
    co_await SlideIn(1, kRestDepth);
    PointAtMe();
    _activ = true;
}

void C_WispMover::Pressed() {
    Click(kDishSponge);
    HideArrow();
}

void C_WispMover::Rub(const engine::RaycastHit* hit) {
    if (!hit || hit->tag() != "Dishes") return;
    Rubbing(kSoaping);
    LayBubble();
    // Equality ties the sparkle to the twentieth contact, while Released tests with >=, so
    // scrubbing further still brings the tap.
    if (_count == kScrubbed) SparkleAt(hit->object->transform.Position(), -1);
}

// The sponge stays armed on its way home; the dishes level may disarm it meanwhile.
void C_WispMover::Released() {
    StartSequence("IEReturn", IEReturn());
    Click(kDishSponge);
    StopRubbing();
    if (_count >= kScrubbed) {
        if (Need(c_dishesMananger, "c_dishesMananger")) c_dishesMananger->ActivCrane();
    }
}

engine::Sequence C_WispMover::IEReturn() {
    Click(kReturnItem);
    co_await FlyHome();
    engine::Vec3& p = transform().localPosition;
    // Dragging uses depth -3, so the rest depth is put back after the flight.
    p.z = kRestDepth;
    // _count is read after the flight, so a Reloadet during it leaves the sponge armed.
    if (_count < kScrubbed) {
        PointAtMe();
        _activ = true;
    } else {
        _activ = false;
    }
}
