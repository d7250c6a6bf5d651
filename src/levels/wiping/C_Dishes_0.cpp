/*
 * Moves one plate through its turn at the sink by writing its local position along authored
 * curves. StartGame parks it with freshly drawn dirt, ActivGame slides it in and only then arms
 * the wisp mover, and Used empties the dirt layers. The three pointer handlers do nothing until
 * _clear is set. From then on a press stops whatever motion is running, a drag follows the finger
 * and probes for the arm, and a release flies the plate back unless the arm has it.
 */
#include "levels/wiping/C_Dishes_0.h"

#include <string>

#include "levels/placing/StepForm.h"
#include "levels/wiping/C_DishesMananger.h"
#include "levels/wiping/C_WispMover.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Random.h"
#include "platform/engine/Registry.h"
#include "shell/C_SaundMananger.h"

TIDY_COMPONENT(C_Dishes_0);

namespace {

constexpr int kTakeItem = 6;
constexpr int kDishesDone = 4;
constexpr float kSlideSpeed = 1;
constexpr float kReturnSpeed = 2;
constexpr float kLeaveSpeed = 1;
constexpr float kProbeDistance = 10;

}  // namespace

void C_Dishes_0::Fields(engine::FieldList& f) {
    f("c_dishesMananger", c_dishesMananger);
    f("c_wispMover", c_wispMover);
    f("mh_mudSpriteRenderer", mh_mudSpriteRenderer);
    f("ms_mudSprite_0", ms_mudSprite_0);
    f("ms_mudSprite_1", ms_mudSprite_1);
    f("ac_startMove", ac_startMove);
    f("ac_returnX", ac_returnX);
    f("ac_returnY", ac_returnY);
    f("ac_usedY", ac_usedY);
    f("_color", _color);
    f("_clear", _clear);
}

void C_Dishes_0::StartGame() {
    // A slide or flight still running would go on writing localPosition over the reset below.
    StopAllSequences();
    transform().localPosition = {ac_startMove.Evaluate(0), 0, 0};  // out of view, where the slide-in starts
    Dirty(0, ms_mudSprite_0, "ms_mudSprite_0");
    Dirty(1, ms_mudSprite_1, "ms_mudSprite_1");
    _color = engine::Color::White();
    for (engine::SpriteRenderer* layer : mh_mudSpriteRenderer)
        if (layer) layer->color = _color;
    _clear = false;
}

// Gives one layer a random picture from its list. An absent layer is reported and skipped; an
// empty list clears the sprite, so no dirt from the previous plate stays on show.
void C_Dishes_0::Dirty(std::size_t layer, const std::vector<engine::SpriteRef>& pictures, const char* field) {
    if (layer >= mh_mudSpriteRenderer.size() || !mh_mudSpriteRenderer[layer]) {
        Missing("mh_mudSpriteRenderer[" + std::to_string(layer) + "]");
        return;
    }
    if (pictures.empty()) {
        Error(std::string(field) + " has no pictures");
        mh_mudSpriteRenderer[layer]->sprite = nullptr;
        return;
    }
    // The index relies on Range leaving out its upper bound: with three pictures, pick must be 0,
    // 1 or 2.
    auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pictures.size())));
    mh_mudSpriteRenderer[layer]->sprite = pictures[pick];
}

// The dishes level does the same two steps itself for each new plate.
void C_Dishes_0::ActivGame() {
    // Held off during the slide; IEActivGame arms it again on arrival.
    if (c_wispMover) c_wispMover->_activ = false;
    else Missing("c_wispMover");
    StartSequence("IEActivGame", IEActivGame());
}

void C_Dishes_0::Used() {
    for (engine::SpriteRenderer* layer : mh_mudSpriteRenderer)
        if (layer) layer->sprite = nullptr;
}

engine::Sequence C_Dishes_0::IEActivGame() {
    co_await placing::StepUp(kSlideSpeed, [this](float step) { transform().localPosition.x = ac_startMove.Evaluate(step); });
    // Reached only when the slide runs to its end. If the sequence is stopped midway, the mover
    // stays disarmed until the next slide.
    if (c_wispMover) c_wispMover->_activ = true;
}

void C_Dishes_0::OnPointerDown() {
    if (!_clear) return;
    C_SaundMananger::f_SaundLevelClick(kTakeItem);
    // Ends a flight back that is still under way, which would otherwise pull the plate from the
    // finger at each step.
    StopAllSequences();
}

void C_Dishes_0::OnPointerDrag() {
    if (!_clear) return;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        engine::Log::Error(gameObject().Path() + ": there is no camera to follow the pointer with");
        return;
    }
    engine::Vec3 finger = camera->ScreenToWorldPoint(engine::Pointer::Position());
    engine::Vec3 here = transform().Position();
    // Only x and y follow the finger; the plate keeps its own depth, whatever z the camera
    // conversion gives.
    transform().SetPosition({finger.x, finger.y, here.z});

    engine::RaycastHit hit;
    // The ray starts at the plate's position, just moved to the finger, so the plate itself has to
    // be in front of the arm.
    if (!engine::Physics::Raycast(transform().Position(), transform().Forward(), hit, kProbeDistance)) return;
    if (hit.tag() != "Arm") return;
    C_SaundMananger::f_SaundLevelClick(kDishesDone);
    if (c_dishesMananger) c_dishesMananger->DiactivArm();
    else Missing("c_dishesMananger");
    StartSequence("IEDone", IEDone());
    // Shuts the pointer handlers: later drags cannot report to the arm twice, and the release does
    // not start IEReturn on top of IEDone.
    _clear = false;
}

void C_Dishes_0::OnPointerUp() {
    if (_clear) StartSequence("IEReturn", IEReturn());
}

engine::Sequence C_Dishes_0::IEReturn() {
    engine::Vec3 from = transform().localPosition;
    // Key 0 is moved to the point of release so the flight starts without a jump: let go at local
    // x 2.5, the curve gives 2.5 at step 0 and runs to the rest held in key 1.
    ac_returnX.MoveKey(0, 0, from.x);
    ac_returnY.MoveKey(0, 0, from.y);
    co_await placing::StepUp(kReturnSpeed, [this](float step) {
        engine::Vec3& p = transform().localPosition;
        p.x = ac_returnX.Evaluate(step);
        p.y = ac_returnY.Evaluate(step);
    });
}

engine::Sequence C_Dishes_0::IEDone() {
    // Only y is rekeyed and driven, so the plate leaves straight along local y from where it
    // touched the arm.
    ac_usedY.MoveKey(0, 0, transform().localPosition.y);
    co_await placing::StepUp(kLeaveSpeed, [this](float step) { transform().localPosition.y = ac_usedY.Evaluate(step); });
}

void C_Dishes_0::Missing(const std::string& field) const { Error(field + " is not set"); }

void C_Dishes_0::Error(const std::string& what) const {
    engine::Log::Error("C_Dishes_0 on " + gameObject().Path() + ": " + what);
}
