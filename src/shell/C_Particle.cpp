/*
 * Plays the shared star emitters, either all at one point or as a timed series of random bursts.
 * The static entry points reach the instance that f_Init registered, and log an error and do
 * nothing when there is none. The series runs as a sequence on that instance, walking a table of
 * beats, and f_DoneWork can stop it at any frame.
 */
#include "shell/C_Particle.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "shell/C_SaundMananger.h"

TIDY_COMPONENT(C_Particle);

namespace {

constexpr int kSparkleSound = 7;
constexpr int kSeriesSound = 5;
constexpr float kSeriesHalfWidth = 0.8f;
constexpr float kSeriesHalfHeight = 0.5f;
constexpr float kSeriesDepth = -5.0f;

enum class Burst { A, B };
enum class Sound { None, Before, After };

// One beat of the series: a wait whose step grows by dt x factor, then a burst and maybe the
// series sound before or after it.
struct Beat {
    // The wait lasts about 1 / factor seconds: 5 gives 0.2 s and 2 gives 0.5 s.
    float factor;
    Burst burst;
    Sound sound;
};

// Played in this order, the waits add up to about 2.7 s, with the series sound near 0.2, 1.4 and
// 2.2 s.
constexpr std::array<Beat, 8> kSeries = {{
    {5, Burst::A, Sound::After},
    {5, Burst::B, Sound::None},
    {2, Burst::A, Sound::None},
    {2, Burst::B, Sound::Before},
    {6, Burst::A, Sound::None},
    {6, Burst::B, Sound::None},
    {2, Burst::A, Sound::Before},
    {2, Burst::B, Sound::None},
}};

C_Particle* Instance(std::string_view operation) {
    if (!C_Particle::mc_thic)
        engine::Log::Error("C_Particle." + std::string(operation) + ": there are no sparkles (f_Init has not run)");
    return C_Particle::mc_thic;
}

// Emitter i, or nullptr after an error naming the object and the entry.
engine::ParticleEmitter* Emitter(const C_Particle& p, std::size_t i, std::string_view operation) {
    if (i >= p.mh_particleStar.size()) {
        engine::Log::Error("C_Particle." + std::string(operation) + ": " + p.gameObject().Path() +
                           " has no mh_particleStar[" + std::to_string(i) + "] (it has " +
                           std::to_string(p.mh_particleStar.size()) + ")");
        return nullptr;
    }
    engine::ParticleEmitter* e = p.mh_particleStar[i];
    if (!e)
        engine::Log::Error("C_Particle." + std::string(operation) + ": " + p.gameObject().Path() + " mh_particleStar[" +
                           std::to_string(i) + "] is not set");
    return e;
}

void PlayAt(engine::ParticleEmitter& e, engine::Vec3 world) {
    // Moved before playing, because the emitter still stands where its last burst left it.
    e.transform().SetPosition(world);
    e.Play();
}

// Burst A is emitters 0 and 1, burst B emitters 2, 3 and 4; each at its own random point.
void SeriesBurst(const C_Particle& p, Burst burst) {
    std::size_t first = burst == Burst::A ? 0 : 2;
    std::size_t last = burst == Burst::A ? 1 : 4;
    for (std::size_t i = first; i <= last; ++i) {
        engine::ParticleEmitter* e = Emitter(p, i, "IENextLevel");
        if (!e) continue;
        float x = engine::Random::Range(-kSeriesHalfWidth, kSeriesHalfWidth);
        float y = engine::Random::Range(-kSeriesHalfHeight, kSeriesHalfHeight);
        PlayAt(*e, {x, y, kSeriesDepth});
    }
}

}  // namespace

void C_Particle::f_Init() {
    // The first instance keeps the slot; later ones leave it alone.
    if (!mc_thic) mc_thic = this;
}

void C_Particle::f_ActivParticle(engine::Vec3 pos, float zStep) {
    C_Particle* p = Instance("f_ActivParticle");
    if (!p) return;
    engine::Vec3 at{pos.x, pos.y, pos.z + zStep};
    for (std::size_t i = 0; i < 5; ++i)
        if (engine::ParticleEmitter* e = Emitter(*p, i, "f_ActivParticle")) PlayAt(*e, at);
    C_SaundMananger::f_SaundLevelClick(kSparkleSound);
}

void C_Particle::f_NextLevel() {
    if (C_Particle* p = Instance("f_NextLevel")) p->StartSequence("IENextLevel", p->IENextLevel());
}

void C_Particle::f_DoneWork() {
    if (C_Particle* p = Instance("f_DoneWork")) p->StopAllSequences();
}

engine::Sequence C_Particle::IENextLevel() {
    // The step is a member, so a series stopped midway leaves its value behind; without this reset
    // the first wait would be cut short.
    _step = 0;
    for (const Beat& beat : kSeries) {
        while (_step < 1) {
            _step += engine::Time::DeltaTime() * beat.factor;
            co_await engine::NextFrame{};
        }
        // The overshoot is dropped, so each beat waits its full time from zero.
        _step = 0;
        if (beat.sound == Sound::Before) C_SaundMananger::f_SaundLevelClick(kSeriesSound);
        SeriesBurst(*this, beat.burst);
        if (beat.sound == Sound::After) C_SaundMananger::f_SaundLevelClick(kSeriesSound);
    }
    // Reached only when the whole series has played; a stop through f_DoneWork leaves this sound
    // out.
    C_SaundMananger::f_SaundLongDone();
}

void C_Particle::OnDestroy() {
    if (mc_thic == this) mc_thic = nullptr;
}
