/*
 * Checks how presses, drags and releases reach objects with box colliders, and what polling
 * reports in the same frames. A probe component writes each handler call into a shared trace with
 * its frame number and pointer state, so one comparison covers target, order and timing. Input is
 * queued through the harness and takes effect on the next step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Time.h"
#include "support/Harness.h"

using namespace engine;
using testing_support::Harness;

namespace {

// Records pointer handlers and updates, with the frame and the polled state each one saw.
class Probe : public Component {
public:
    // Log uses this without a check, so it must be set before a handler can run; Box does that as
    // it adds the probe.
    std::vector<std::string>* trace = nullptr;
    void Log(const std::string& what) {
        // "Near:down@2PH" reads as object Near, press handler, frame 2, with Pressed and Held true
        // and Released false.
        trace->push_back(gameObject().name + ":" + what + "@" + std::to_string(Time::FrameCount()) +
                         (Pointer::Pressed() ? "P" : "") + (Pointer::Held() ? "H" : "") + (Pointer::Released() ? "R" : ""));
    }
    void OnPointerDown() override { Log("down"); }
    void OnPointerDrag() override { Log("drag"); }
    void OnPointerUp() override { Log("up"); }
    void Update() override {
        if (logUpdates) Log("update");
    }
    bool logUpdates = false;
};

class PointerTest : public ::testing::Test {
protected:
    std::vector<std::string> trace;  // outlives the engine, whose shutdown may still write to it
    Harness h;

    // Boxes one unit apart in x do not overlap at the default size, so a press at one centre
    // cannot also hit the other.
    Probe* Box(const std::string& name, Vec3 pos, Vec3 size = {0.4f, 0.4f, 0.2f}) {
        GameObject* o = h.engine.CreateObject(name);
        o->transform.localPosition = pos;
        o->AddComponent<BoxCollider>()->size = size;
        auto* p = o->AddComponent<Probe>();
        p->trace = &trace;
        return p;
    }
    // Returns the trace and leaves it empty, so the next check sees only later events.
    std::vector<std::string> Take() { return std::exchange(trace, {}); }
};

// Near wins with the lower z although it was created second. The trace also fixes the order within
// a frame: the press arrives before Update.
TEST_F(PointerTest, PressGoesToTheNearest) {
    Probe* far = Box("Far", {0, 0, 1});
    Box("Near", {0, 0, -1});
    far->logUpdates = true;
    h.Step();  // start steps
    Take();
    h.Press({0, 0, 0});
    h.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Near:down@2PH", "Far:update@2PH"}));
}

// Frame 1 presses, frames 2 and 3 drag, frame 4 releases. The fifth step shows that nothing
// follows the release.
TEST_F(PointerTest, DragEveryFrameWhileHeldAndReleaseToThePressingObject) {
    Box("A", {0, 0, 0});
    Box("B", {1, 0, 0});
    h.Press({0, 0, 0});
    h.Step();
    h.MoveTo({1, 0, 0});  // over B now; A keeps the gesture
    h.Step(2);
    h.Release();
    h.Step();
    h.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"A:down@1PH", "A:drag@2H", "A:drag@3H", "A:up@4R"}));
}

// The release is held back to frame 2, so the press gets a full frame and no drag comes between
// them.
TEST_F(PointerTest, PressAndReleaseInOneFrameStillGiveThePressItsFrame) {
    Box("A", {0, 0, 0});
    h.Press({0, 0, 0});
    h.Release();
    h.Step(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"A:down@1PH", "A:up@2R"}));
}

TEST_F(PointerTest, AReleaseWithoutAPressIsIgnored) {
    Box("A", {0, 0, 0});
    h.Release();
    h.Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(Pointer::Released());
}

TEST_F(PointerTest, PollingSeesTheSameFrameAndPositionsFromTheBottomLeft) {
    h.Press({-h.camera->HalfWidth(), -1, 0});  // bottom-left corner of the view
    h.Step();
    EXPECT_TRUE(Pointer::Pressed());
    EXPECT_TRUE(Pointer::Held());
    EXPECT_NEAR(Pointer::Position().x, 0, 1e-3);
    EXPECT_NEAR(Pointer::Position().y, 0, 1e-3);
    h.Step();
    EXPECT_FALSE(Pointer::Pressed());
    EXPECT_TRUE(Pointer::Held());
    h.Release();
    h.Step();
    EXPECT_TRUE(Pointer::Released());
    EXPECT_FALSE(Pointer::Held());
    h.Step();
    EXPECT_FALSE(Pointer::Released());
}

// Hidden, NoShape and Off lie in front of Back. The first tap uses frames 1 and 2 and is swallowed
// by Off; once its collider is disabled, the second reaches Back in frames 3 and 4.
TEST_F(PointerTest, InactiveGetsNothing) {
    Probe* hidden = Box("Hidden", {0, 0, -2});
    Probe* noShape = Box("NoShape", {0, 0, -1});
    Probe* off = Box("Off", {0, 0, 0});
    Box("Back", {0, 0, 1});
    hidden->gameObject().SetActive(false);
    noShape->gameObject().GetComponent<BoxCollider>()->SetEnabled(false);
    off->SetEnabled(false);  // the object still takes the press; its disabled component hears nothing
    h.Tap({0, 0, 0});
    EXPECT_TRUE(Take().empty());
    off->gameObject().GetComponent<BoxCollider>()->SetEnabled(false);
    h.Tap({0, 0, 0});
    EXPECT_EQ(Take(), (std::vector<std::string>{"Back:down@3PH", "Back:up@4R"}));
}

// Switching the object back on before the release does not resume the gesture: the frame spent
// inactive has already ended it.
TEST_F(PointerTest, AnObjectSwitchedOffWhileHeldGetsNoDragOrRelease) {
    Probe* a = Box("A", {0, 0, 0});
    h.Press({0, 0, 0});
    h.Step();
    a->gameObject().SetActive(false);
    h.Step();
    a->gameObject().SetActive(true);
    h.Release();
    h.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"A:down@1PH"}));
}

}  // namespace
