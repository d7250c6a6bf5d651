/*
 * Drives named sequences and repeated calls frame by frame through a Harness and checks which step
 * ran in which frame. The coroutines of Tracer append to a shared list of strings, the harness
 * moves time on, and Take hands over what was written since the last look, so each expectation
 * covers one stretch of frames. Starting a sequence already runs its first part, which is why
 * entries appear before a Step is made. The last two tests treat calls by message name the same
 * way, with Repeater noting the frame numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "support/Harness.h"

using namespace engine;
using testing_support::Harness;

namespace {

// A component whose sequences write what they do into a shared trace.
class Tracer : public Component {
public:
    std::vector<std::string>* trace = nullptr;

    // Each number is written before a suspension, so the closing entry comes one frame after the
    // last number. With a count of 3, a0 falls in the starting call, a1 and a2 in the next two
    // frames and aend in the third.
    Sequence Steps(std::string tag, int count) {
        for (int i = 0; i < count; ++i) {
            trace->push_back(tag + std::to_string(i));
            co_await NextFrame{};
        }
        trace->push_back(tag + "end");
    }
    Sequence Wait(std::string tag, double seconds) {
        trace->push_back(tag + "start");
        co_await WaitSeconds{seconds};
        // The frame number goes into the entry so that a test can pin the exact frame of the
        // wake-up, not merely that it came.
        trace->push_back(tag + "@" + std::to_string(Time::FrameCount()));
    }
    Sequence Outer() {
        trace->push_back("outer-before");
        co_await Steps("in", 2);
        trace->push_back("outer-after");
    }
    Sequence WaitFor(SequenceHandle other) {
        trace->push_back("waiter-start");
        co_await other;
        trace->push_back("waiter-released");
    }
    Sequence Until(const bool* flag) {
        // The condition reads through the pointer at each test, so the caller can flip its own
        // bool while the sequence waits. That bool must live as long as the wait does.
        co_await WaitUntil{[flag] { return *flag; }};
        trace->push_back("until-done");
    }
    Sequence StopsItself() {
        trace->push_back("self-1");
        // Stopping goes by the name given to StartSequence, so this sequence has to be started as
        // "self".
        StopSequence("self");
        co_await NextFrame{};
        trace->push_back("self-2");  // never reached
    }
    Sequence Throws() {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
};

class SequenceTest : public ::testing::Test {
protected:
    std::vector<std::string> trace;  // outlives the engine, whose shutdown may still write to it
    Harness h;
    GameObject* obj = nullptr;
    Tracer* t = nullptr;

    void SetUp() override {
        obj = h.engine.CreateObject("Tracer");
        t = obj->AddComponent<Tracer>();
        t->trace = &trace;
    }
    // Leaves the trace empty for the next stretch. A bare Take() throws away what the starting
    // calls wrote.
    std::vector<std::string> Take() { return std::exchange(trace, {}); }
};

TEST_F(SequenceTest, FirstStepRunsInsideTheStartingCall) {
    t->StartSequence("IESteps", t->Steps("a", 3));
    EXPECT_EQ(Take(), (std::vector<std::string>{"a0"}));
    h.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a1"}));
    h.Step(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a2", "aend"}));
    EXPECT_FALSE(t->IsRunning("IESteps"));
}

TEST_F(SequenceTest, TwoInstancesOfOneNameRunAndStopTogether) {
    t->StartSequence("IESteps", t->Steps("a", 10));
    t->StartSequence("IESteps", t->Steps("b", 10));
    t->StartSequence("IEOther", t->Steps("c", 10));
    EXPECT_EQ(h.engine.Sequences().CountRunning(t, "IESteps"), 2);
    h.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a0", "b0", "c0", "a1", "b1", "c1"}));
    t->StopSequence("IESteps");
    EXPECT_FALSE(t->IsRunning("IESteps"));
    h.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"c2"}));
    t->StopAllSequences();
    h.Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(SequenceTest, NestedSequenceRunsToItsEndBeforeTheOuterGoesOn) {
    t->StartSequence("IEOuter", t->Outer());
    EXPECT_EQ(Take(), (std::vector<std::string>{"outer-before", "in0"}));
    h.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"in1"}));
    h.Step();
    // The nested one ends this frame; its waiter is released in the same frame.
    EXPECT_EQ(Take(), (std::vector<std::string>{"inend", "outer-after"}));
    EXPECT_FALSE(t->IsRunning("IEOuter"));
}

TEST_F(SequenceTest, StoppingTheOuterStopsItsNestedSequence) {
    t->StartSequence("IEOuter", t->Outer());
    Take();
    t->StopSequence("IEOuter");
    h.Step(3);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(h.engine.Sequences().Running().empty());
}

TEST_F(SequenceTest, StoppingASequenceReleasesWhoeverWaitsOnIt) {
    SequenceHandle steps = t->StartSequence("IESteps", t->Steps("a", 100));
    t->StartSequence("IEWaiter", t->WaitFor(steps));
    Take();
    h.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a1"}));
    t->StopSequence("IESteps");
    EXPECT_FALSE(steps.Running());
    h.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"waiter-released"}));
}

TEST_F(SequenceTest, WaitSecondsEndsOnTheFrameTheTimeIsReached) {
    h.dt = 0.02f;
    std::uint64_t start = Time::FrameCount();
    t->StartSequence("IEWait", t->Wait("w", 1.0));
    Take();
    // This runs 75 frames, well past the one that is due. A late end would show in the frame
    // number, a second one as an extra entry.
    h.StepSeconds(1.5);
    // 50 frames of 0.02 s make one second, even though the sum is not exact in binary.
    EXPECT_EQ(Take(), (std::vector<std::string>{"w@" + std::to_string(start + 50)}));
}

TEST_F(SequenceTest, WaitUntilTestsInTheSameFrameAndOncePerFrame) {
    bool flag = true;
    t->StartSequence("IEUntil", t->Until(&flag));
    EXPECT_EQ(Take(), (std::vector<std::string>{"until-done"}));
    flag = false;
    t->StartSequence("IEUntil", t->Until(&flag));
    h.Step(3);
    EXPECT_TRUE(Take().empty());
    flag = true;
    h.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"until-done"}));
}

TEST_F(SequenceTest, SwitchOffStopsSequences) {
    GameObject* child = h.engine.CreateObject("Child", obj);
    auto* ct = child->AddComponent<Tracer>();
    ct->trace = &trace;
    t->StartSequence("IESteps", t->Steps("p", 10));
    ct->StartSequence("IESteps", ct->Steps("c", 10));
    Take();
    // Off and on again with no frame between: the sequences must be dropped at the moment of
    // switching off, as a check made once per frame would miss it. The child is switched off only
    // through its parent.
    obj->SetActive(false);
    obj->SetActive(true);
    h.Step(2);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(h.engine.Sequences().Running().empty());
}

TEST_F(SequenceTest, ASequenceCannotStartOnAnInactiveObject) {
    obj->SetActive(false);
    // Calling Steps only builds the sequence. Its body waits for StartSequence to accept it, so a
    // refused start leaves no a0 in the trace.
    SequenceHandle s = t->StartSequence("IESteps", t->Steps("a", 2));
    EXPECT_FALSE(s.Running());
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(h.log.ContainsPart("IESteps not started"));
}

TEST_F(SequenceTest, StoppingItselfEndsAtItsNextSuspension) {
    t->StartSequence("self", t->StopsItself());
    h.Step(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"self-1"}));
    EXPECT_FALSE(t->IsRunning("self"));
}

TEST_F(SequenceTest, AnExceptionEndsOnlyThatSequenceWithAnError) {
    t->StartSequence("IEThrows", t->Throws());
    t->StartSequence("IESteps", t->Steps("a", 3));
    // The throw comes in the first of these frames, while the other sequence still has a1, a2 and
    // aend to write.
    h.Step(4);
    EXPECT_TRUE(h.log.ContainsPart("IEThrows ended by an exception: boom"));
    EXPECT_EQ(Take(), (std::vector<std::string>{"a0", "a1", "a2", "aend"}));
}

class Repeater : public Component {
public:
    std::vector<std::uint64_t> frames;
    Repeater() {
        RegisterMessage("Tick", [this](const MessageArgs&) { frames.push_back(Time::FrameCount()); });
    }
};

TEST(RepeatedCallTest, FiresAfterTheDelayThenEveryPeriodUntilCancelled) {
    Harness h;
    h.dt = 0.1f;
    auto* r = h.engine.CreateObject("R")->AddComponent<Repeater>();
    std::uint64_t f0 = Time::FrameCount();
    r->InvokeRepeating("Tick", 0.3, 0.5);
    // The first call comes after 3 frames and the others 5 frames apart, so a fourth would fall on
    // f0 + 18, beyond these 14. The ten steps after the cancel reach f0 + 24 and would catch it.
    h.Step(14);
    EXPECT_EQ(r->frames, (std::vector<std::uint64_t>{f0 + 3, f0 + 8, f0 + 13}));
    r->CancelInvoke("Tick");
    EXPECT_FALSE(r->IsInvoking("Tick"));
    h.Step(10);
    EXPECT_EQ(r->frames.size(), 3u);
}

TEST(RepeatedCallTest, SwitchingOffCancelsAndAnUnknownNameWarns) {
    Harness h;
    h.dt = 0.1f;
    GameObject* o = h.engine.CreateObject("R");
    auto* r = o->AddComponent<Repeater>();
    r->InvokeRepeating("Tick", 0, 0.1);
    r->Invoke("Missing", 0.1);
    h.Step(3);
    EXPECT_TRUE(h.log.ContainsPart("Invoke Missing has no receiver on R"));
    o->SetActive(false);
    // Counted after the switch-off, so the check concerns only calls made while the object is
    // inactive, however many came before.
    std::size_t n = r->frames.size();
    h.Step(5);
    EXPECT_EQ(r->frames.size(), n);
}

}  // namespace
