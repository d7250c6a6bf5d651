#pragma once
// The five star emitters shared by the whole game: one burst where a piece of work is done,
// and the timed series of bursts over the screen that celebrates a won level.

#include <vector>

#include "platform/engine/Fields.h"
#include "platform/engine/Particles.h"

class C_Particle : public engine::Component {
public:
    // Burst A is emitters 0 and 1, burst B emitters 2, 3 and 4.
    std::vector<engine::ParticleEmitter*> mh_particleStar;
    static inline C_Particle* mc_thic = nullptr;
    float _step = 0;

    void Fields(engine::FieldList& f) override {
        f("mh_particleStar", mh_particleStar);
        f("_step", _step);
    }

    void f_Init();
    // Class-wide: they act on mc_thic.
    static void f_ActivParticle(engine::Vec3 pos, float zStep);
    static void f_NextLevel();
    static void f_DoneWork();

    engine::Sequence IENextLevel();

    void OnDestroy() override;
};
