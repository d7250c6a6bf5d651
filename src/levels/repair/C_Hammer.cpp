#include "levels/repair/C_Hammer.h"

#include <algorithm>

#include "levels/repair/C_Screwdriver.h"
#include "levels/repair/C_StairsMananger.h"
#include "levels/repair/ToolPointer.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "shell/C_SaundMananger.h"

TIDY_COMPONENT(C_Hammer);

namespace {

constexpr float kBelowTheNail = 0.4f;  // where the hammer sits so its head meets the nail
constexpr float kSettle = 8;           // how fast it settles there
constexpr float kClock = 4;            // the blow clock runs four times the frame time
constexpr float kHitGrowth = 0.5f;     // a second

}  // namespace

void C_Hammer::Fields(engine::FieldList& f) {
    f("c_stairsMananger", c_stairsMananger, engine::kNeeded);
    f("c_screwdriver", c_screwdriver, engine::kNeeded);
    f("mh_ray", mh_ray, engine::kNeeded);
    f("mh_molotok", mh_molotok, engine::kNeeded);
    f("mh_usedSpriteRendere", mh_usedSpriteRendere, engine::kNeeded);
    f("ms_sprite", ms_sprite);
    f("mh_molotokSpriteRenderer", mh_molotokSpriteRenderer, engine::kNeeded);
    f("ms_molotokSprite", ms_molotokSprite);
    f("ac_returnX", ac_returnX);
    f("ac_returnY", ac_returnY);
    f("l_allMark", l_allMark);
    f("_usedTarget", _usedTarget);
    f("_newPos", _newPos);
    f("_activ", _activ);
    f("_usedInstrument", _usedInstrument);
    f("_activInstrument", _activInstrument);
    f("_time", _time);
}

WorkingTool* C_Hammer::Other() const {
    if (!c_screwdriver) repair::Missing(*this, "c_screwdriver");
    return c_screwdriver;
}

void C_Hammer::StartGame() {
    Restart();
    _time = 0;
    _usedInstrument = false;
    ResetHitEffect();
    if (ms_molotokSprite.empty())
        engine::Log::Error("C_Hammer on " + gameObject().Path() + ": ms_molotokSprite has no hit pictures");
}

void C_Hammer::Update() {
    if (!_activ && !TakeIfPressed()) return;
    if (_activInstrument) return;
    if (!_usedInstrument) InHand();
    if (_usedInstrument) Hammering();
}

void C_Hammer::Seat(C_MarkTarget& mark, engine::Vec3 at) {
    _usedTarget = &mark;
    _newPos = at;
    ShowPicture(1);
    _usedInstrument = true;
}

void C_Hammer::Hammering() {
    const float dt = engine::Time::DeltaTime();
    const engine::Vec3 p = transform().Position();
    const engine::Vec3 to{_newPos.x, _newPos.y - kBelowTheNail, p.z};
    const float t = engine::Clamp01(kSettle * dt);
    transform().SetPosition({engine::Lerp(p.x, to.x, t), engine::Lerp(p.y, to.y, t), p.z});
    C_SaundMananger::f_SaundLevelLong(repair::kHammerSound, 1);
    _time += kClock * dt;
    if (mh_molotok) {
        engine::Vec3& s = mh_molotok->transform.localScale;
        s = {s.x + kHitGrowth * dt, s.y + kHitGrowth * dt, 1};
    }
    const int n = std::max(1, static_cast<int>(ms_molotokSprite.size()));
    if (_time > static_cast<float>(n)) {
        if (mh_molotok) mh_molotok->transform.localScale = {1, 1, 1};
        if (mh_molotokSpriteRenderer && !ms_molotokSprite.empty())
            mh_molotokSpriteRenderer->sprite = ms_molotokSprite[static_cast<std::size_t>(engine::Random::Range(0, n))];
        if (_usedTarget) _usedTarget->UsedBolt();
        _time = 0;
    } else if (_time > 1 && _time < static_cast<float>(n)) {
        if (mh_molotokSpriteRenderer) mh_molotokSpriteRenderer->sprite = nullptr;
    }
}

void C_Hammer::LetGo() {
    _time = 0;
    ResetHitEffect();
    ShowPicture(0);
}

void C_Hammer::RemuveMark(C_MarkTarget* mark) { std::erase(l_allMark, mark); }

void C_Hammer::f_DoneWork() {
    C_SaundMananger::f_SaundLongDone();
    _usedTarget = nullptr;
    _usedInstrument = false;
    ShowPicture(0);
    ResetHitEffect();
    _time = 0;
    if (!engine::Pointer::Held()) {
        C_SaundMananger::f_SaundLongDone();
        StartReturn();
    }
}

void C_Hammer::ResetHitEffect() {
    if (mh_molotok) mh_molotok->transform.localScale = {1, 1, 1};
    else repair::Missing(*this, "mh_molotok");
    if (mh_molotokSpriteRenderer) mh_molotokSpriteRenderer->sprite = nullptr;
    else repair::Missing(*this, "mh_molotokSpriteRenderer");
}
