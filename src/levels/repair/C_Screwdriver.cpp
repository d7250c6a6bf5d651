#include "levels/repair/C_Screwdriver.h"

#include <algorithm>

#include "levels/placing/StepForm.h"
#include "levels/repair/C_Hammer.h"
#include "levels/repair/C_StairsMananger.h"
#include "levels/repair/ToolPointer.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Registry.h"
#include "services/AdsManager.h"
#include "shell/C_SaundMananger.h"

TIDY_COMPONENT(C_Screwdriver);

namespace {

const engine::Vec3 kSeatedSize{1, 1, 0.2f};
constexpr float kSeatSpeed = 3;
const char* const kTurningArea = "Dishes";

}  // namespace

void C_Screwdriver::Fields(engine::FieldList& f) {
    f("c_stairsMananger", c_stairsMananger, engine::kNeeded);
    f("c_hammer", c_hammer, engine::kNeeded);
    f("mh_ray", mh_ray, engine::kNeeded);
    f("mh_usedSpriteRendere", mh_usedSpriteRendere, engine::kNeeded);
    f("ms_sprite", ms_sprite);
    f("ac_returnX", ac_returnX);
    f("ac_returnY", ac_returnY);
    f("ac_usedX", ac_usedX);
    f("ac_usedY", ac_usedY);
    f("l_allMark", l_allMark);
    f("_usedTarget", _usedTarget);
    f("_activ", _activ);
    f("_activInstrument", _activInstrument);
    f("_used", _used);
    f("pos_0", pos_0);
}

WorkingTool* C_Screwdriver::Other() const {
    if (!c_hammer) repair::Missing(*this, "c_hammer");
    return c_hammer;
}

void C_Screwdriver::Awake() {
    if (const auto* box = gameObject().GetComponent<engine::BoxCollider>()) inHandSize_ = box->size;
}

void C_Screwdriver::StartGame() {
    Restart();
    _used = false;
    ShapeSize(inHandSize_);
}

void C_Screwdriver::Update() {
    if (!_activ) TakeIfPressed();
    if (_activ && !_activInstrument && !_used) InHand();
    Turning();
}

void C_Screwdriver::Seat(C_MarkTarget& mark, engine::Vec3 at) {
    ShowPicture(1);
    _usedTarget = &mark;
    mark.UsedBolt();
    const engine::Vec3 from = transform().Position();
    ac_usedX.MoveKey(0, 0, from.x);
    ac_usedX.MoveKey(1, 1, at.x);
    ac_usedY.MoveKey(0, 0, from.y);
    ac_usedY.MoveKey(1, 1, at.y);
    StartSequence("IEUsed", IEUsed());
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstialInGame();
}

engine::Sequence C_Screwdriver::IEUsed() {
    _activ = false;
    co_await placing::StepUp(kSeatSpeed, [this](float step) {
        const engine::Vec3 p = transform().Position();
        transform().SetPosition({ac_usedX.Evaluate(step), ac_usedY.Evaluate(step), p.z});
    });
    _used = true;
    ShapeSize(kSeatedSize);
}

void C_Screwdriver::Turning() {
    if (!_used) return;
    if (engine::Pointer::Released()) {
        // The finger has left the seated screwdriver: the turning sound ends with it.
        C_SaundMananger::f_SaundLongDone();
        return;
    }
    if (!engine::Pointer::Held()) return;
    engine::RaycastHit hit;
    if (!repair::UnderPointer(*this, hit) || hit.tag() != kTurningArea) return;
    C_SaundMananger::f_SaundLevelLong(repair::kScrewdriverSound, 1);
    std::optional<engine::Vec3> w = repair::PointerWorld(*this);
    if (!w) return;
    if (w->x != pos_0.x && w->y != pos_0.y && _usedTarget) _usedTarget->UsedBolt();
    pos_0 = *w;
}

void C_Screwdriver::RemuveMark(C_MarkTarget* mark) {
    ShapeSize(inHandSize_);
    ShowPicture(0);
    std::erase(l_allMark, mark);
    _usedTarget = nullptr;
    _activ = true;
    _used = false;
    // The bolt is in: the turning sound stops, as the hammer's does with its nail.
    C_SaundMananger::f_SaundLongDone();
}

void C_Screwdriver::ReturnStarts() {
    C_SaundMananger::f_SaundLongDone();
    ShowPicture(0);
}

void C_Screwdriver::ShapeSize(engine::Vec3 size) {
    if (auto* box = gameObject().GetComponent<engine::BoxCollider>()) box->SetSize(size);
    else engine::Log::Error("C_Screwdriver on " + gameObject().Path() + ": the object has no box collision shape");
}
