#include "levels/repair/C_MarkTarget.h"

#include <string>

#include "levels/repair/C_Hammer.h"
#include "levels/repair/C_Screwdriver.h"
#include "levels/repair/ToolPointer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "shell/C_Particle.h"

TIDY_COMPONENT(C_MarkTarget);

namespace {

const engine::Vec3 kEmptySize{0.2f, 0.2f, 0.2f};
const engine::Vec3 kNailSize{0.3f, 0.3f, 0.2f};
const engine::Vec3 kArrowsScale{2, 2, 1};
constexpr float kDrivenIn = 0.7f;   // the fastener's scale at which it is in
constexpr float kBlowShrink = 0.1f;
constexpr float kTurnShrink = 0.15f;   // a second of turning
constexpr float kArrowsShrink = 0.25f;
constexpr float kTurnDegrees = -240;   // a second of turning

}  // namespace

void C_MarkTarget::Fields(engine::FieldList& f) {
    f("c_hammer", c_hammer, engine::kNeeded);
    f("c_screwdriver", c_screwdriver, engine::kNeeded);
    f("mh_arrows", mh_arrows, engine::kNeeded);
    f("mh_bolt", mh_bolt, engine::kNeeded);
    f("mh_spriteRenderer", mh_spriteRenderer, engine::kNeeded);
    f("ms_sprite", ms_sprite);
    f("mb_collider", mb_collider);
    f("_usedSprite", _usedSprite);
    f("_color", _color);
    f("_idBolt", _idBolt);
}

void C_MarkTarget::Activ() {
    if (mh_bolt) {
        mh_bolt->transform.localScale = {1, 1, 1};
        mh_bolt->transform.localRotation = {};
    } else {
        repair::Missing(*this, "mh_bolt");
    }
    EnableShape(true);
    White();
    Picture(ms_sprite);
    StartPulse();
}

void C_MarkTarget::Diactiv() {
    ShowArrows(false);
    if (mh_arrows) mh_arrows->transform.localScale = kArrowsScale;
    mb_collider = gameObject().GetComponent<engine::BoxCollider>();
    EnableShape(false);
    Resize(kEmptySize);
    Picture(nullptr);
    StopPulse();
}

void C_MarkTarget::Used(engine::SpriteRef spriteUsed, int idBolt) {
    _usedSprite = std::move(spriteUsed);
    _idBolt = idBolt;
    White();
    Picture(_usedSprite);
    EnableShape(false);
    if (idBolt == kNail) {
        if (c_hammer) c_hammer->AddMark(this);
        else repair::Missing(*this, "c_hammer");
        Resize(kNailSize);
    } else if (idBolt == kBolt) {
        if (c_screwdriver) c_screwdriver->AddMark(this);
        else repair::Missing(*this, "c_screwdriver");
    } else {
        engine::Log::Error("C_MarkTarget on " + gameObject().Path() + ": Used with fastener kind " +
                           std::to_string(idBolt) + ", which is neither a nail (0) nor a bolt (1)");
    }
    StopPulse();
}

void C_MarkTarget::ActivBolt() {
    EnableShape(true);
    White();
    Picture(_usedSprite);
    StartPulse();
}

void C_MarkTarget::DiactivBolt() {
    ShowArrows(false);
    EnableShape(false);
    White();
    StopPulse();
}

void C_MarkTarget::UsedBolt() {
    if (!mh_bolt) {
        repair::Missing(*this, "mh_bolt");
        return;
    }
    if (_idBolt == kNail) Blow();
    else if (_idBolt == kBolt) Turn();
}

void C_MarkTarget::Blow() {
    engine::Vec3& scale = mh_bolt->transform.localScale;
    if (scale.x > kDrivenIn) {
        scale = {scale.x - kBlowShrink, scale.y - kBlowShrink, 1};
        return;
    }
    if (!c_hammer) {
        repair::Missing(*this, "c_hammer");
        return;
    }
    c_hammer->f_DoneWork();
    StopPulse();
    White();
    c_hammer->RemuveMark(this);
    EnableShape(false);
    Sparkle();
}

void C_MarkTarget::Turn() {
    engine::Transform& bolt = mh_bolt->transform;
    if (bolt.localScale.x > kDrivenIn) {
        const float dt = engine::Time::DeltaTime();
        ShowArrows(true);
        bolt.localRotation = bolt.localRotation * engine::Quat::AngleAxis(kTurnDegrees * dt, {0, 0, 1});
        bolt.localScale = {bolt.localScale.x - kTurnShrink * dt, bolt.localScale.y - kTurnShrink * dt, 1};
        if (mh_arrows) {
            engine::Vec3& s = mh_arrows->transform.localScale;
            s = {s.x - kArrowsShrink * dt, s.y - kArrowsShrink * dt, 1};
        }
        return;
    }
    StopPulse();
    White();
    ShowArrows(false);
    if (c_screwdriver) c_screwdriver->RemuveMark(this);
    else repair::Missing(*this, "c_screwdriver");
    EnableShape(false);
    Sparkle();
}

engine::BoxCollider* C_MarkTarget::Shape() {
    if (!mb_collider) mb_collider = PulsingTarget::Shape();
    return mb_collider;
}

void C_MarkTarget::Resize(engine::Vec3 size) {
    if (engine::BoxCollider* box = Shape()) box->SetSize(size);
}

void C_MarkTarget::ShowArrows(bool on) {
    if (mh_arrows) mh_arrows->SetActive(on);
    else repair::Missing(*this, "mh_arrows");
}

void C_MarkTarget::Sparkle() const { C_Particle::f_ActivParticle(transform().Position(), -0.1f); }
