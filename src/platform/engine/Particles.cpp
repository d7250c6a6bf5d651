/*
 * Simulates and draws short-lived sprites or plain quads taken from a pool. Awake sizes the pool,
 * Play wakes free slots through Spawn, Update ages and moves them, and Draw blends size and colour
 * by age. The count in alive_ must match the number of living slots, since Update and Draw return
 * at once when it is 0.
 */
#include "platform/engine/Particles.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"

namespace engine {

TIDY_COMPONENT(ParticleEmitter);

void ParticleEmitter::Fields(FieldList& f) {
    f("sprite", sprite);
    f("poolSize", poolSize, Limits{0, 4096});
    f("burstCount", burstCount, Limits{0, 4096});
    f("lifetime", lifetime, Limits{0, 60});
    f("speedMin", speedMin);
    f("speedMax", speedMax);
    f("sizeStart", sizeStart);
    f("sizeEnd", sizeEnd);
    f("colorStart", colorStart);
    f("colorEnd", colorEnd);
    f("gravity", gravity);
    f("spin", spin);
    f("playOnAwake", playOnAwake);
    f("sortingOrder", sortingOrder);
}

void ParticleEmitter::Awake() {
    if (poolSize < 0) {
        Log::Warning("ParticleEmitter on " + gameObject().Path() + ": poolSize " + std::to_string(poolSize) +
                     " is negative; it gets no particles");
    }
    // Written as a negated test so that NaN is reported as well.
    if (!(lifetime > 0))
        Log::Warning("ParticleEmitter on " + gameObject().Path() + ": lifetime " + std::to_string(lifetime) +
                     " is not positive; its bursts show nothing");
    // Sized before Play, which can only use slots that exist; a later change of poolSize has no
    // effect until Awake runs again.
    pool_.assign(static_cast<std::size_t>(std::max(poolSize, 0)), Particle{});
    alive_ = 0;
    if (playOnAwake) Play();
}

void ParticleEmitter::Play() {
    Vec3 origin = transform().Position();
    int left = burstCount;
    for (Particle& p : pool_) {
        if (left <= 0) break;
        if (p.alive) continue;
        Spawn(p, origin);
        // Adds 0 when Spawn left the particle dead for want of a positive lifetime. With 25 of 32
        // slots alive, a burst of 12 wakes the 7 free ones.
        alive_ += p.alive;
        --left;
    }
}

void ParticleEmitter::Spawn(Particle& p, Vec3 origin) const {
    float dir = Random::Range(0.0f, 2.0f * kPi);
    float speed = Random::Range(std::min(speedMin, speedMax), std::max(speedMin, speedMax));
    p.position = origin;
    p.velocity = Vec3{Cos(dir), Sin(dir), 0} * speed;
    p.age = 0;
    // Each particle keeps its own copy, so changing the field does not touch those in flight.
    p.life = lifetime;
    p.angle = Random::Range(0.0f, 360.0f);
    p.spin = Random::Range(0, 2) == 0 ? -spin : spin;
    p.alive = lifetime > 0;
}

void ParticleEmitter::Stop() {
    for (Particle& p : pool_) p.alive = false;
    alive_ = 0;
}

void ParticleEmitter::Update() {
    if (alive_ == 0) return;
    float dt = Time::DeltaTime();
    for (Particle& p : pool_) {
        if (!p.alive) continue;
        p.age += dt;
        if (p.age >= p.life) {
            p.alive = false;
            --alive_;
            continue;
        }
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
    }
}

void ParticleEmitter::Draw(RenderContext& ctx) {
    if (alive_ == 0) return;
    float depth = Depth();
    float aspect = sprite && sprite->size.y > 0 ? sprite->size.x / sprite->size.y : 1.0f;
    for (const Particle& p : pool_) {
        if (!p.alive) continue;
        // Living particles have a positive life and an age below it, so t stays under 1; with life
        // 0.8, age 0.4 gives 0.5 and the default size 0.06.
        float t = p.age / p.life;
        float size = Lerp(sizeStart, sizeEnd, t);
        Color c = Color::Lerp(colorStart, colorEnd, t);
        if (size <= 0 || c.a <= 0) continue;
        Affine m = Affine::TRS({p.position.x, p.position.y, depth}, Quat::Euler(0, 0, p.angle), {size, size, 1});
        ScreenQuad q = ctx.WorldQuad(m, {aspect, 1}, {0.5f, 0.5f});
        if (sprite) ctx.renderer.DrawSprite(*sprite, q, c);
        else ctx.renderer.DrawQuad(q, c);
    }
}

}  // namespace engine
