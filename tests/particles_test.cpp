/*
 * Checks a particle emitter by its own count of live particles and by the calls a recording
 * renderer collects from it. Most tests make one emitter through Build, which sets its fields
 * before the build ends, then call Play, let frames pass with Step and read what Drawn returns.
 * Expected places are worked out in pixels from the middle of the screen at 640, 360. Where the
 * random start speed would blur a result, its two limits are set equal, so that distances can be
 * foretold while directions stay random.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Particles.h"
#include "platform/engine/Random.h"
#include "support/Fakes.h"
#include "support/Harness.h"

using namespace engine;
using testing_support::FakeRenderer;
using testing_support::Harness;
using Kind = FakeRenderer::Call::Kind;

namespace {

// The mean of the corners does not change when a quad turns about its middle, so spin does not
// disturb the comparisons of places.
Vec2 Centre(const ScreenQuad& q) {
    return {(q.p[0].x + q.p[1].x + q.p[2].x + q.p[3].x) / 4, (q.p[0].y + q.p[1].y + q.p[2].y + q.p[3].y) / 4};
}
// Measured along the edge from corner 0 to corner 1, so it gives the true width of a turned quad
// too.
float Side(const ScreenQuad& q) { return (q.p[1] - q.p[0]).Length(); }

class ParticlesTest : public ::testing::Test {
protected:
    // Declared before the harness and so destroyed after it: the engine is handed this object's
    // address.
    FakeRenderer r;
    Harness h;  // 360 pixels a unit, frames of 0.02 s
    ParticleEmitter* emitter = nullptr;

    ParticlesTest() {
        h.engine.SetRenderer(&r);
        // A fixed seed gives each run the same directions, so the test of their spread cannot fail
        // by chance.
        Random::Seed(7);
    }
    // Built the way a scene is, so the pool is made with these fields.
    ParticleEmitter* Build(const std::function<void(ParticleEmitter&)>& set, Vec3 pos = {}) {
        // The object wakes when EndBuild is reached, not at AddComponent. With playOnAwake the
        // burst is therefore there as soon as Build returns, without a Step.
        h.engine.BeginBuild();
        GameObject* o = h.engine.CreateObject("Sparkles");
        o->transform.localPosition = pos;
        emitter = o->AddComponent<ParticleEmitter>();
        set(*emitter);
        h.engine.EndBuild({o});
        return emitter;
    }
    // Returns a copy, so a list taken before a change can be compared with one taken after the
    // next render.
    std::vector<FakeRenderer::Call> Drawn() {
        h.engine.Render();
        return r.calls;
    }
};

TEST_F(ParticlesTest, BurstsNeverGoBeyondThePool) {
    struct Case {
        int pool, burst, plays, alive;
    };
    // With a pool of 10 and bursts of 4, the third burst finds two free places and adds two: 4, 8,
    // 10. A burst of 12 into 3 gives 3, and a pool of 0 must stay empty without trouble.
    const Case cases[] = {{10, 4, 1, 4}, {10, 4, 3, 10}, {10, 4, 6, 10}, {3, 12, 1, 3}, {0, 5, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pool " << c.pool << " burst " << c.burst << " plays " << c.plays);
        // The pool is sized at the build, so each case needs an engine and an emitter of its own.
        FakeRenderer fr;
        Harness hh;
        hh.engine.SetRenderer(&fr);
        hh.engine.BeginBuild();
        GameObject* o = hh.engine.CreateObject("Sparkles");
        auto* e = o->AddComponent<ParticleEmitter>();
        e->poolSize = c.pool;
        e->burstCount = c.burst;
        hh.engine.EndBuild({o});
        for (int i = 0; i < c.plays; ++i) {
            e->Play();
            hh.Step();
        }
        EXPECT_EQ(e->AliveCount(), c.alive);
        hh.engine.Render();
        EXPECT_EQ(fr.Of(Kind::Quad).size(), static_cast<std::size_t>(c.alive));
    }
}

TEST_F(ParticlesTest, FullPoolKeepsItsParticles) {
    Build([](ParticleEmitter& e) {
        e.poolSize = 6;
        e.burstCount = 6;
    });
    emitter->Play();
    h.Step(5);
    auto before = Drawn();
    // No frame passes between the two renders, so a kept particle must be drawn at exactly the
    // same place, while one started afresh would be back at the emitter.
    emitter->Play();
    auto after = Drawn();
    ASSERT_EQ(after.size(), 6u);
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(Centre(after[i].quad), Centre(before[i].quad));
}

TEST_F(ParticlesTest, ParticlesEndAfterTheirLifetimeAndOnStop) {
    Build([](ParticleEmitter& e) { e.lifetime = 0.5f; });
    emitter->Play();
    h.Step(24);  // 0.48 s
    EXPECT_EQ(emitter->AliveCount(), emitter->burstCount);
    // 26 frames make 0.52 s. The checks stand on either side of 0.5 s, not on it, where rounding
    // in the summed frame times could decide.
    h.Step(2);
    EXPECT_FALSE(emitter->IsAlive());
    EXPECT_TRUE(Drawn().empty());

    emitter->Play();
    h.Step();
    // Stop takes effect at once; no Step is needed before the count is 0.
    emitter->Stop();
    EXPECT_EQ(emitter->AliveCount(), 0);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(ParticlesTest, ParticlesFlyAndFall) {
    Build([](ParticleEmitter& e) {
        // Equal limits take the chance out of the speed: after 0.5 s at 1 unit a second each
        // particle is 0.5 units, or 180 pixels, from the emitter.
        e.speedMin = e.speedMax = 1;
        e.lifetime = 2;
    }, {0.5f, 0.25f, 0});
    emitter->Play();
    h.Step(25);  // 0.5 s: half a unit out
    // Drawn quads count y downwards, so a quarter unit up is 90 pixels less and the origin is
    // (820, 270). A fall later shows as a positive d.y.
    Vec2 origin{640 + 0.5f * 360, 360 - 0.25f * 360};
    auto calls = Drawn();
    ASSERT_EQ(calls.size(), static_cast<std::size_t>(emitter->burstCount));
    float minX = 1e9f, maxX = -1e9f;
    for (auto& c : calls) {
        Vec2 d = Centre(c.quad) - origin;
        EXPECT_NEAR(d.Length(), 180, 0.5);
        minX = std::min(minX, d.x);
        maxX = std::max(maxX, d.x);
    }
    EXPECT_LT(minX, 0);
    EXPECT_GT(maxX, 0) << "directions are spread, not all one way";

    emitter->Stop();
    emitter->speedMin = emitter->speedMax = 0;
    emitter->gravity = 2;
    emitter->Play();
    // Summed frame by frame the fall is 0.24 or 0.26 units, depending on whether the place or the
    // speed is moved first; the tolerance admits both.
    h.Step(25);  // a fall of about g t^2 / 2 = 0.25 units
    for (auto& c : Drawn()) {
        Vec2 d = Centre(c.quad) - origin;
        EXPECT_NEAR(d.x, 0, 1e-3);
        EXPECT_NEAR(d.y / 360, 0.25f, 0.02f);
    }
}

TEST_F(ParticlesTest, ColourAndSizeGoFromStartToEndOverTheLifetime) {
    Build([](ParticleEmitter& e) {
        e.lifetime = 1;
        e.burstCount = 3;
        e.colorStart = {1, 0, 0, 1};
        e.colorEnd = {0, 0, 1, 0};
        e.sizeStart = 0.2f;
        e.sizeEnd = 0;
    });
    emitter->Play();
    h.Step();  // 0.02 s old
    // One fiftieth of the lifetime has gone, so the side is 0.2 * 0.98 = 0.196 units, or 70.56
    // pixels.
    for (auto& c : Drawn()) EXPECT_NEAR(Side(c.quad), 0.2f * 0.98f * 360, 0.05);
    // 25 frames in all, half the lifetime, so size, red, blue and alpha each stand midway between
    // their two ends.
    h.Step(24);  // 0.5 s old
    auto calls = Drawn();
    ASSERT_EQ(calls.size(), 3u);
    for (auto& c : calls) {
        EXPECT_EQ(c.kind, Kind::Quad);
        EXPECT_NEAR(Side(c.quad), 0.1f * 360, 0.05);
        EXPECT_NEAR(c.color.r, 0.5f, 1e-4);
        EXPECT_NEAR(c.color.b, 0.5f, 1e-4);
        EXPECT_NEAR(c.color.a, 0.5f, 1e-4);
    }
}

TEST_F(ParticlesTest, WithASpriteEachParticleIsATintedSpriteQuad) {
    auto star = std::make_shared<SpriteAsset>();
    star->path = "sprites/fx/star.svg";
    star->size = {2, 1};
    Build([&](ParticleEmitter& e) {
        e.sprite = star;
        e.burstCount = 2;
        e.spin = 0;
        // With both ends alike the colour does not depend on age and can be compared exactly.
        e.colorEnd = e.colorStart = {1, 1, 0, 1};
    });
    emitter->Play();
    h.Step();
    auto calls = Drawn();
    ASSERT_EQ(calls.size(), 2u);
    for (auto& c : calls) {
        EXPECT_EQ(c.kind, Kind::Sprite);
        EXPECT_EQ(c.sprite, star->path);
        EXPECT_EQ(c.color, (Color{1, 1, 0, 1}));
        // Corners 0 to 1 run along the width and 0 to 3 along the height; the sprite's size of 2
        // by 1 must give the same ratio.
        float w = Side(c.quad), hgt = (c.quad.p[3] - c.quad.p[0]).Length();
        EXPECT_NEAR(w / hgt, 2, 1e-3) << "the picture keeps its proportions";
    }
}

TEST_F(ParticlesTest, ParticlesStayInTheWorldWhenTheEmitterMoves) {
    Build([](ParticleEmitter& e) { e.burstCount = 4; });
    emitter->Play();
    h.Step(5);
    auto before = Drawn();
    // Moved without a Step, so a difference in the drawn places could come from the emitter's new
    // position alone.
    emitter->transform().localPosition = {1, 0, 0};
    auto after = Drawn();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(Centre(after[i].quad), Centre(before[i].quad));

    emitter->Stop();
    // At zero speed the new burst stays on the emitter, one unit or 360 pixels right of the
    // middle.
    emitter->speedMin = emitter->speedMax = 0;
    emitter->Play();
    for (auto& c : Drawn()) EXPECT_NEAR(Centre(c.quad).x, 640 + 360, 1e-3) << "a new burst starts where it is now";
}

TEST_F(ParticlesTest, ParticlesAreDrawnAtTheEmittersDepth) {
    Build([](ParticleEmitter& e) { e.burstCount = 2; }, {0, 0, 1});
    GameObject* wall = h.engine.CreateObject("Wall");
    wall->transform.localPosition = {0, 0, 0.5f};
    auto* sr = wall->AddComponent<SpriteRenderer>();
    sr->sprite = std::make_shared<SpriteAsset>(SpriteAsset{"wall", "", {1, 1}, {0.5f, 0.5f}});
    emitter->Play();
    auto calls = Drawn();
    // Two particles and the wall. Depth grows away from the camera, so the wall at 0.5 is drawn
    // after, and over, the particles at 1.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls.back().sprite, "wall") << "the wall is nearer than the emitter";
}

TEST_F(ParticlesTest, PlayOnAwakeBurstsWhenTheEmitterWakes) {
    Build([](ParticleEmitter& e) {
        e.playOnAwake = true;
        e.burstCount = 5;
    });
    EXPECT_EQ(emitter->AliveCount(), 5);
}

TEST_F(ParticlesTest, ASceneEmitterMakesItsPoolFromTheScenesFields) {
    h.LoadText(R"json({"objects": [{"name": "Sparkles", "components": [{"type": "ParticleEmitter",
        "fields": {"poolSize": 3, "burstCount": 5, "playOnAwake": true}}]}]})json");
    auto* e = h.Find("Sparkles")->GetComponent<ParticleEmitter>();
    ASSERT_NE(e, nullptr);
    // The burst of 5 is cut to the scene's pool of 3, so the fields must be read before the pool
    // is made.
    EXPECT_EQ(e->AliveCount(), 3);
}

}  // namespace
