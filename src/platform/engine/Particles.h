#pragma once
// Particle emitter: bursts from a fixed pool, placed and played by code. The pool of poolSize
// particles is made when the emitter wakes and never grows: a burst into a full pool wakes
// only the free ones. Particles fly in world space, so moving the emitter leaves them be;
// they are drawn at the emitter's depth.

#include <vector>

#include "platform/engine/Fields.h"
#include "platform/engine/Render.h"

namespace engine {

class ParticleEmitter : public Drawable {
public:
    SpriteRef sprite;
    int poolSize = 32;
    int burstCount = 12;
    float lifetime = 0.8f;
    float speedMin = 0.5f, speedMax = 1.5f;
    float sizeStart = 0.12f, sizeEnd = 0.0f;  // world units
    Color colorStart = Color::White();
    Color colorEnd{1, 1, 1, 0};
    float gravity = 0;     // world units / s^2, downwards
    float spin = 180;      // degrees / s, random sign
    bool playOnAwake = false;

    void Fields(FieldList& f) override;
    void Awake() override;
    void Update() override;
    void Draw(RenderContext& ctx) override;

    void Play();  // one burst at the emitter's world position
    void Stop();  // all particles gone
    bool IsAlive() const { return alive_ > 0; }
    int AliveCount() const { return alive_; }

private:
    struct Particle {
        Vec3 position, velocity;
        float age = 0, life = 0, angle = 0, spin = 0;
        bool alive = false;
    };
    void Spawn(Particle& p, Vec3 origin) const;
    std::vector<Particle> pool_;
    int alive_ = 0;  // of the pool's particles; with none a frame has nothing to move
};

}  // namespace engine
