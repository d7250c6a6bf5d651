/*
 * Drives the engine frame by frame and compares the exact order in which components wake, start,
 * update, switch off and die. Life writes each callback as "object:event" into a shared trace; a
 * test changes objects, advances frames with the harness's Step, and then takes the trace, which
 * empties it for the next expectation. Further tests cover when GUI frames run, messages by name,
 * lookups and the pause. Most expected lines carry frame numbers, so an extra Step shifts every
 * later one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Backend.h"
#include "platform/engine/Time.h"
#include "support/Harness.h"

using namespace engine;
using testing_support::Harness;

namespace {

class Life : public Component {
public:
    // Not owned: it points at the fixture's vector, which has to outlive the component because
    // OnDisable and OnDestroy write to it too.
    std::vector<std::string>* trace = nullptr;
    explicit Life(std::vector<std::string>* t) : trace(t) {
        // The handler is registered in the constructor, before Awake, under a plain string name;
        // SendMessage finds it by that name.
        RegisterMessage("Hello", [this](const MessageArgs& args) {
            std::string s = "hello";
            // Each argument is a variant, so at most one of the three get_if calls matches it; a
            // value of another type adds nothing. The arguments true, 7 and "x" give "hello true 7
            // x".
            for (auto& a : args) {
                if (auto* i = std::get_if<std::int64_t>(&a)) s += " " + std::to_string(*i);
                if (auto* str = std::get_if<std::string>(&a)) s += " " + *str;
                if (auto* b = std::get_if<bool>(&a)) s += *b ? " true" : " false";
            }
            Log(s);
        });
    }
    void Log(const std::string& what) { trace->push_back(gameObject().name + ":" + what); }
    void Awake() override { Log("awake"); }
    void OnEnable() override { Log("enable"); }
    // Start and Update add the frame number, which shows whether a component began in the current
    // frame or the next, as in "A:start@1".
    void Start() override { Log("start@" + std::to_string(Time::FrameCount())); }
    void Update() override { Log("update@" + std::to_string(Time::FrameCount())); }
    void OnDisable() override { Log("disable"); }
    void OnDestroy() override { Log("destroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    std::vector<std::string> trace;  // outlives the engine, whose shutdown may still write to it
    Harness h;
    // Hands over the trace and leaves an empty one, so each comparison covers only what happened
    // since the last call.
    std::vector<std::string> Take() { return std::exchange(trace, {}); }
};

TEST_F(LifecycleTest, AwakeEnableStartUpdate) {
    GameObject* o = h.engine.CreateObject("A");
    o->AddComponent<Life>(&trace);
    // Awake and OnEnable run inside AddComponent on an active object, before a frame has passed.
    // Start waits for the next frame and comes just before the first update.
    EXPECT_EQ(Take(), (std::vector<std::string>{"A:awake", "A:enable"}));
    h.Step(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"A:start@1", "A:update@1", "A:update@2"}));
}

TEST_F(LifecycleTest, AnInactiveObjectWakesWhenFirstSwitchedOn) {
    GameObject* parent = h.engine.CreateObject("P");
    GameObject* child = h.engine.CreateObject("C", parent);
    parent->SetActive(false);
    child->AddComponent<Life>(&trace);
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    // This frame still counts although nothing runs in it, which is why Start later reports frame
    // 2 and not 1.
    h.Step();
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"C:awake", "C:enable"}));
    h.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"C:start@2", "C:update@2"}));
    parent->SetActive(false);
    parent->SetActive(false);  // no second disable
    EXPECT_EQ(Take(), (std::vector<std::string>{"C:disable"}));
    child->SetActive(false);   // already inactive in the hierarchy: nothing happens
    parent->SetActive(true);   // child still switched off itself
    EXPECT_TRUE(Take().empty());
    child->SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"C:enable"}));  // Awake and Start only once
    h.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"C:update@3"}));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveObjectDisables) {
    GameObject* off = h.engine.CreateObject("Off");
    off->SetActive(false);
    GameObject* o = h.engine.CreateObject("O");
    o->AddComponent<Life>(&trace);
    Take();
    // The object's own switch stays on; the inactive parent alone disables it, so moving it back
    // to the root enables it again.
    o->transform.SetParent(&off->transform);
    EXPECT_EQ(Take(), (std::vector<std::string>{"O:disable"}));
    o->transform.SetParent(nullptr);
    EXPECT_EQ(Take(), (std::vector<std::string>{"O:enable"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesButKeepsItsObject) {
    GameObject* o = h.engine.CreateObject("A");
    Life* l = o->AddComponent<Life>(&trace);
    h.Step();
    Take();
    // Switched off for frame 2 and on again for frame 3, so update@2 is missing. Start doesn't run
    // a second time.
    l->SetEnabled(false);
    h.Step();
    l->SetEnabled(true);
    h.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"A:disable", "A:enable", "A:update@3"}));
}

// What a component's Start or Update switches on or off takes effect at once, in creation
// order: one made or switched on after the one running comes the same frame, one before it
// the next frame, one switched off before its turn misses it.
TEST_F(LifecycleTest, SwitchesDuringAFrameTakeEffectInCreationOrder) {
    // Calls the Life version first, so the component's own line stands in the trace before the
    // effects of its script.
    struct Scripted : Life {
        using Life::Life;
        std::function<void()> onStart, onUpdate;
        void Start() override {
            Life::Start();
            if (onStart) onStart();
        }
        void Update() override {
            Life::Update();
            if (onUpdate) onUpdate();
        }
    };
    // Switches the object off before the component is added; otherwise Awake and OnEnable would
    // run at once and not when a script turns it on.
    auto make = [&](const char* name, bool active) {
        GameObject* o = h.engine.CreateObject(name);
        if (!active) o->SetActive(false);
        return std::pair{o, o->AddComponent<Scripted>(&trace)};
    };
    // The creation order is the point of the setup: Z comes before D, which switches it on, and E
    // comes after A, which does the same for it.
    auto [z, zs] = make("Z", false);
    auto [a, as] = make("A", true);
    auto [b, bs] = make("B", true);
    auto [c, cs] = make("C", true);
    auto [d, ds] = make("D", true);
    auto [e, es] = make("E", false);
    // The init-captures such as e = e are needed because C++17 doesn't let a lambda capture a
    // structured binding by its plain name.
    as->onStart = [e = e] { e->SetActive(true); };  // after A: starts this frame
    ds->onStart = [z = z] { z->SetActive(true); };  // before D: starts next frame
    as->onUpdate = [&, c = c] {
        if (Time::FrameCount() != 2) return;
        c->SetActive(false);                                       // misses its update
        h.engine.CreateObject("F")->AddComponent<Life>(&trace);  // starts next frame
    };
    bs->onUpdate = [ds = ds] {
        if (Time::FrameCount() != 2) return;
        ds->SetEnabled(false);  // off and on again before its turn: it still updates
        ds->SetEnabled(true);
    };
    ds->onUpdate = [c = c] {
        if (Time::FrameCount() == 2) c->SetActive(true);  // back, after its turn
    };
    // Drops the awake and enable lines of A to D, so the expectation begins with frame 1.
    Take();
    h.Step(3);
    // Within a frame all starts come before the updates. In frame 1 E still joins the start pass,
    // while Z, whose place has passed, wakes but starts in frame 2. In frame 2 C is off at its
    // turn and back on too late, so it has no update@2; D is off and on again before its turn and
    // keeps its update. F is made during the updates, so its start waits for frame 3.
    EXPECT_EQ(Take(), (std::vector<std::string>{
                          "A:start@1", "E:awake", "E:enable", "B:start@1", "C:start@1", "D:start@1", "Z:awake",
                          "Z:enable", "E:start@1",
                          "A:update@1", "B:update@1", "C:update@1", "D:update@1", "E:update@1",
                          "Z:start@2",
                          "Z:update@2", "A:update@2", "C:disable", "F:awake", "F:enable", "B:update@2", "D:disable",
                          "D:enable", "D:update@2", "C:enable", "E:update@2",
                          "F:start@3",
                          "Z:update@3", "A:update@3", "B:update@3", "C:update@3", "D:update@3", "E:update@3",
                          "F:update@3"}));
}

// A GUI frame would hold nothing until a component with an OnGUI of its own exists or the
// backend shows something of its own; from then on every frame has one, whatever is on.
TEST_F(LifecycleTest, GuiFramesRunFromTheFirstThingThatCanShowOnThem) {
    // Counts frames by BeginFrame alone and draws nothing. The own flag plays the backend's
    // window, so a test can switch it on and off.
    struct CountingGui : IGui {
        int frames = 0;
        bool own = false;
        void BeginFrame() override { ++frames; }
        bool Button(const std::string&, float, float, float, float) override { return false; }
        void Label(const std::string&, float, float) override {}
        void EndFrame() override {}
        void Draw() override {}
        bool WantsPointer() const override { return false; }
        bool ShowsOwn() const override { return own; }
    };
    struct Panel : Component {
        int drawn = 0;
        void OnGUI() override { ++drawn; }
    };
    struct Case {
        const char* what;
        std::function<void(Harness&, CountingGui&, GameObject*)> start;
    };
    const Case cases[] = {
        {"a component type with an OnGUI", [](Harness&, CountingGui&, GameObject* o) { o->AddComponent<Panel>(); }},
        {"one made by name", [](Harness&, CountingGui&, GameObject* o) { ASSERT_TRUE(o->AddComponentByName("C_OnGUI")); }},
        {"the backend's own window", [](Harness&, CountingGui& gui, GameObject*) { gui.own = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh engine for each case, because GUI frames don't stop once begun and one case
        // would hide the trigger of the next.
        Harness local;
        CountingGui gui;
        local.engine.SetGui(&gui);
        GameObject* off = local.engine.CreateObject("Off");
        off->SetActive(false);  // what is made there never starts
        // Neither a Life, which has no OnGUI, nor a collider made by name may set off GUI frames.
        local.engine.CreateObject("A")->AddComponent<Life>(&trace);
        ASSERT_TRUE(off->AddComponentByName("BoxCollider"));
        local.Step(2);
        EXPECT_EQ(gui.frames, 0);
        // The component goes onto the inactive object, so its mere existence is the trigger; its
        // OnGUI never needs to run.
        c.start(local, gui, off);
        local.Step(2);
        EXPECT_EQ(gui.frames, 2);
        // Takes both possible triggers away. The count must still rise from 2 to 4 over the next
        // two frames.
        gui.own = false;
        local.engine.Destroy(off);
        local.Step(2);
        EXPECT_EQ(gui.frames, 4) << "once begun, every frame";
        // The engine holds a plain pointer to gui, which is declared later and so destroyed first;
        // detaching it keeps the engine's shutdown from touching a dead object.
        local.engine.SetGui(nullptr);
    }
    // An OnGUI runs only while its component is on.
    CountingGui gui;
    h.engine.SetGui(&gui);
    GameObject* o = h.engine.CreateObject("P");
    Panel* panel = o->AddComponent<Panel>();
    o->SetActive(false);
    // This frame counts but draws nothing, as the panel's object is off; the next does both. That
    // gives two frames and one drawing.
    h.Step();
    o->SetActive(true);
    h.Step();
    EXPECT_EQ(gui.frames, 2);
    EXPECT_EQ(panel->drawn, 1);
    h.engine.SetGui(nullptr);
}

TEST_F(LifecycleTest, MessagesByNameReachEveryComponentThatTakesThem) {
    GameObject* o = h.engine.CreateObject("A");
    o->AddComponent<Life>(&trace);
    o->AddComponent<Life>(&trace);
    Take();
    // Both components on the object get the message, so the line appears twice. The return value
    // tells whether there was a receiver; with none, the call returns false and logs it.
    EXPECT_TRUE(o->SendMessage("Hello", {MessageValue{true}, MessageValue{std::int64_t{7}}, MessageValue{std::string("x")}}));
    EXPECT_EQ(Take(), (std::vector<std::string>{"A:hello true 7 x", "A:hello true 7 x"}));
    EXPECT_FALSE(o->SendMessage("Nobody"));
    EXPECT_TRUE(h.log.ContainsPart("SendMessage Nobody has no receiver on A"));
}

TEST_F(LifecycleTest, DestroyAtTheEndOfTheFrameWithChildren) {
    GameObject* p = h.engine.CreateObject("P");
    GameObject* c = h.engine.CreateObject("C", p);
    p->AddComponent<Life>(&trace);
    c->AddComponent<Life>(&trace);
    h.Step();
    Take();
    h.engine.Destroy(p);
    // Destroy disables at once, parent before child, and Find no longer returns the object, but
    // OnDestroy waits for the next Step. Until then the components still exist.
    EXPECT_EQ(Take(), (std::vector<std::string>{"P:disable", "C:disable"}));
    EXPECT_EQ(h.engine.Find("P"), nullptr);
    h.Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"P:destroy", "C:destroy"}));
    EXPECT_EQ(h.engine.Roots().size(), 1u);  // the harness camera
}

TEST_F(LifecycleTest, FindByPathAndObjectOfType) {
    GameObject* house = h.engine.CreateObject("House");
    GameObject* kitchen = h.engine.CreateObject("Kitchen", house);
    GameObject* player = h.engine.CreateObject("Player", kitchen);
    Life* l = player->AddComponent<Life>(&trace);
    EXPECT_EQ(h.engine.Find("House/Kitchen/Player"), player);
    EXPECT_EQ(h.engine.Find("House/Kitchen/Nobody"), nullptr);
    // A transform's Find is relative to its own children, so the path leaves out "House", whereas
    // the engine's Find starts at the root.
    EXPECT_EQ(house->transform.Find("Kitchen/Player"), &player->transform);
    EXPECT_EQ(player->Path(), "House/Kitchen/Player");
    EXPECT_EQ(h.engine.FindObjectOfType<Life>(), l);
    // The player's own switch stays on, but an inactive parent is enough to hide it from the
    // default search. Passing true includes inactive objects.
    kitchen->SetActive(false);
    EXPECT_EQ(h.engine.FindObjectOfType<Life>(), nullptr);
    EXPECT_EQ(h.engine.FindObjectOfType<Life>(true), l);
}

TEST_F(LifecycleTest, PauseStopsTheGameClockAndTellsComponents) {
    struct PauseProbe : Component {
        std::vector<bool> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p); }
    };
    auto* p = h.engine.CreateObject("A")->AddComponent<PauseProbe>();
    h.Step(5);
    double t = Time::Now();
    h.engine.SetPaused(true);
    // Five steps while paused must leave the clock exactly where it was, not merely slow it.
    h.Step(5);
    EXPECT_DOUBLE_EQ(Time::Now(), t);
    h.engine.SetPaused(false);
    h.Step();
    EXPECT_GT(Time::Now(), t);
    // One message for each change of state, and none for the steps made in between.
    EXPECT_EQ(p->seen, (std::vector<bool>{true, false}));
}

}  // namespace
