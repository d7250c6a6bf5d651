/*
 * Runs the character in along a curve when a level is won, then plays a randomly picked
 * celebration through animator triggers. Four of the five picks end the sequence there; pick 0
 * opens the tap shape and waits until m_waitAnimation is set, by a press or by the timer. The
 * sequence is static and works on mc_thic, which f_Intit must have set. It runs nested in other
 * sequences and can outlive the character, so after each wait it checks that the same character is
 * still registered.
 */
#include "shell/C_PlayerLevelDone.h"

#include <string>
#include <string_view>

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "shell/C_Particle.h"
#include "shell/C_ReturnButton.h"

TIDY_COMPONENT(C_PlayerLevelDone);

namespace {

constexpr int kAnimationCount = 5;
constexpr int kTapAnimation = 0;
constexpr float kOffScreenX = 3.0f;
constexpr double kTapInvitationDelay = 1.0;
constexpr double kTapWait = 4.0;
constexpr float kTapSparkleDepthStep = -0.1f;

std::string Where(std::string_view operation) { return "C_PlayerLevelDone." + std::string(operation); }

// Callers stop on nullptr, so a call before f_Intit or after OnDestroy logs an error and does
// nothing else.
C_PlayerLevelDone* Instance(std::string_view operation) {
    if (!C_PlayerLevelDone::mc_thic)
        engine::Log::Error(Where(operation) + ": there is no celebrating character (f_Intit has not run)");
    return C_PlayerLevelDone::mc_thic;
}

std::string Celebration(int id) { return "Iddle_" + std::to_string(id); }

// The triggers go to the animator when there is one; the celebration's timing never
// depends on it.
void Fire(const C_PlayerLevelDone& p, const std::string& trigger) {
    if (p.ma_animator)
        p.ma_animator->SetTrigger(trigger);
    else
        engine::Log::Error(Where("IEActivAnimation") + ": " + p.gameObject().Path() + " has no ma_animator (trigger " +
                           trigger + ")");
}

void Reset(const C_PlayerLevelDone& p, const std::string& trigger) {
    if (p.ma_animator) p.ma_animator->ResetTrigger(trigger);
}

void SetCollider(const C_PlayerLevelDone& p, bool on) {
    if (p.mb_collider) p.mb_collider->SetEnabled(on);
}

}  // namespace

void C_PlayerLevelDone::f_Intit() {
    if (!mc_thic) mc_thic = this;
    mc_transform = &transform();
    mb_collider = gameObject().GetComponent<engine::BoxCollider>();
    if (!mb_collider) {
        engine::Log::Error(Where("f_Intit") + ": " + gameObject().Path() + " has no BoxCollider for the tap");
        return;
    }
    mb_collider->SetEnabled(false);
}

engine::Sequence C_PlayerLevelDone::IEActivAnimation() {
    C_PlayerLevelDone* self = Instance("IEActivAnimation");
    if (!self) co_return;
    C_ReturnButton::f_DiactivButton();

    engine::Transform& body = self->transform();
    float step = 0;
    while (step < 1) {
        // The curve is read after the step is raised, so the last reading is at 1 or a little
        // above, for instance 1.01; the line after the loop then puts x at exactly 0.
        step += engine::Time::DeltaTime();
        body.localPosition.x = self->ac_movePlayer.Evaluate(step);
        co_await engine::NextFrame{};
        if (mc_thic != self) co_return;
    }
    body.localPosition.x = 0;
    C_Particle::f_NextLevel();

    _idAnimation = engine::Random::Range(0, kAnimationCount);
    if (_idAnimation != kTapAnimation) {
        Fire(*self, Celebration(_idAnimation));
        co_return;
    }

    // The flag is static and keeps the true of the last invitation; without this reset the wait
    // below would end at once.
    m_waitAnimation = false;
    Fire(*self, Celebration(kTapAnimation));
    co_await engine::WaitSeconds{kTapInvitationDelay};
    if (mc_thic != self) co_return;
    SetCollider(*self, true);
    C_Particle::f_DoneWork();
    Reset(*self, Celebration(kTapAnimation));
    Fire(*self, "Iddle_0_0");
    // Started on the character under its own name, so that a press or f_OffPlayer can stop the
    // timer.
    self->StartSequence("IEWaitFive", self->IEWaitFive());
    // Losing the character also ends the wait; the check after it then returns before self is used
    // again.
    co_await engine::WaitUntil{[self] { return m_waitAnimation || mc_thic != self; }};
    if (mc_thic != self) co_return;
    C_Particle::f_NextLevel();
    Fire(*self, "Iddle_0_1");
}

engine::Sequence C_PlayerLevelDone::IEWaitFive() {
    co_await engine::WaitSeconds{kTapWait};
    m_waitAnimation = true;
    SetCollider(*this, false);
}

void C_PlayerLevelDone::OnPointerDown() {
    // Only the tap invitation of animation 0 enables the shape.
    if (!mb_collider || !mb_collider->enabled()) return;
    if (mh_particleTransform)
        C_Particle::f_ActivParticle(mh_particleTransform->transform.Position(), kTapSparkleDepthStep);
    else
        engine::Log::Error(Where("OnPointerDown") + ": " + gameObject().Path() + " has no mh_particleTransform");
    // A timer left running would raise the flag and close the shape later on, possibly in the
    // middle of a new invitation.
    StopSequence("IEWaitFive");
    m_waitAnimation = true;
    SetCollider(*this, false);
}

void C_PlayerLevelDone::f_OffPlayer() {
    C_PlayerLevelDone* p = Instance("f_OffPlayer");
    if (!p) return;
    p->StopSequence("IEActivAnimation");
    p->StopSequence("IEWaitFive");
    // A tap invitation cut short must not leave the shape taking presses.
    SetCollider(*p, false);
    p->transform().localPosition.x = kOffScreenX;
}

void C_PlayerLevelDone::f_DiactivAnimation() {
    if (C_PlayerLevelDone* p = Instance("f_DiactivAnimation")) Reset(*p, Celebration(_idAnimation));
}

// Only the registered character clears the pointers; doing so lets a celebration still waiting on
// it end.
void C_PlayerLevelDone::OnDestroy() {
    if (mc_thic != this) return;
    mc_thic = nullptr;
    mc_transform = nullptr;
}
