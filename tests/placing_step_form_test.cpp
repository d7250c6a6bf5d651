/*
 * Runs StepUp and StepDown frame by frame and checks how many values they hand out, where the last
 * ones lie and in which frame the caller gets control back. Mover awaits one of the two and
 * records each value and the frame of its return; the table-driven test starts it in a Harness
 * with a fixed frame length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levels/placing/StepForm.h"
#include "support/Harness.h"

using testing_support::Harness;

namespace {

class Mover : public engine::Component {
public:
    std::vector<float> steps;
    int endedAtFrame = -1;

    engine::Sequence Run(bool up, float k) {
        auto record = [this](float step) { steps.push_back(step); };
        if (up) co_await placing::StepUp(k, record);
        else co_await placing::StepDown(k, record);
        endedAtFrame = static_cast<int>(engine::Time::FrameCount());
    }
};

struct Case {
    const char* name;
    bool up;
    float k;
    float dt;
    std::size_t advances;  // ceil(1 / (k * dt))
};

// The first advance happens in the starting call, the last value lies at or beyond the end,
// and the end actions run on the frame after it.
TEST(StepForm, AdvancesOncePerFrameAndEndsTheFrameAfterReachingItsEnd) {
    // K * dt is the step per frame: 1.5 * 0.1 = 0.15, and 1 / 0.15 = 6.67 rounds up to 7 advances.
    const Case cases[] = {
        {"up, K 1.5 at 0.1 s", true, 1.5f, 0.1f, 7},
        {"down, K 0.8 at 0.1 s", false, 0.8f, 0.1f, 13},
        {"up, K 1 at 1/16 s, ending exactly on 1", true, 1.0f, 0.0625f, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.dt = c.dt;
        h.Step();
        auto* m = h.engine.CreateObject("M")->AddComponent<Mover>();
        auto started = static_cast<int>(engine::Time::FrameCount());
        m->StartSequence("Run", m->Run(c.up, c.k));
        ASSERT_EQ(m->steps.size(), 1u);
        // Forty frames outlast the longest case, so a surplus advance would show in the count.
        h.Step(40);
        ASSERT_EQ(m->steps.size(), c.advances);
        if (c.up) {
            EXPECT_NEAR(m->steps.front(), c.k * c.dt, 1e-5);
            EXPECT_GE(m->steps.back(), 1.0f);
            EXPECT_LT(m->steps[c.advances - 2], 1.0f);
        } else {
            EXPECT_NEAR(m->steps.front(), 1 - c.k * c.dt, 1e-5);
            EXPECT_LE(m->steps.back(), 0.0f);
            EXPECT_GT(m->steps[c.advances - 2], 0.0f);
        }
        // With 7 advances the first falls in frame started and the seventh in started + 6, so the
        // end is recorded at started + 7.
        EXPECT_EQ(m->endedAtFrame, started + static_cast<int>(c.advances));
    }
}

}  // namespace
