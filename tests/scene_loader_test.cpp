/*
 * Checks how the engine's scene loader turns JSON text and files into live game objects, and what
 * it reports when it cannot. Small components with known fields stand in for real ones: a scene
 * names them by type, the loader fills them through Fields, and the test then reads the members
 * back. Good scenes run in a fixture, while malformed ones come from a table that pairs a text
 * with part of its error message. Each test builds its own Harness, so engine objects and log
 * lines do not carry over. The counters in LT_Target are static and do carry over, so a test that
 * reads them must reset them first.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/engine/Physics.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Render.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/StopRequest.h"
#include "support/Harness.h"

using namespace engine;
using testing_support::Harness;

namespace {
enum class LtMode { Idle, Walk, Run };
}  // namespace

// Names pair with enumerators by position, and a scene may use either the name or the index:
// "Walk" and 1 both give LtMode::Walk. Keep both lists in the same order. The table of bad cases
// also spells out this list and the index range 0..2.
TIDY_ENUM_NAMES(LtMode, "Idle", "Walk", "Run");

namespace {

// The element type of LT_Kinds::entries. It is a plain struct with its own Fields, not a
// component, so it shows that the loader descends into listed structs. The order of the calls in
// Fields is the order in which the StructUnknownField case expects the names to be listed.
struct LtEntry {
    std::string label;
    GameObject* target = nullptr;
    LtMode mode = LtMode::Idle;
    void Fields(FieldList& f) {
        f("label", label);
        f("target", target);
        f("mode", mode);
    }
};

// Serves as the target of component references and as a probe for the life cycle. Awake and
// OnEnable do nothing but count.
class LT_Target : public Component {
public:
    int value = 0;
    // Shared by all instances and by all tests in the process. The fixture's constructor zeroes
    // both counters; a test outside that fixture has to do so itself.
    static inline int awakes = 0;
    static inline int enables = 0;
    void Fields(FieldList& f) override { f("value", value); }
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
};

class LT_Other : public Component {
public:
    float weight = 0;
    void Fields(FieldList& f) override { f("weight", weight); }
};

// One field of every kind, and what Awake saw of them.
class LT_Kinds : public Component {
public:
    bool b = false;
    int i = 0;
    float f = 0;
    std::string s;
    Vec2 v2;
    Vec3 v3;
    Color col;
    MotionCurve curve;
    SpriteRef sprite;
    ClipRef clip;
    GameObject* obj = nullptr;
    Transform* xf = nullptr;
    LT_Target* comp = nullptr;
    Drawable* drawable = nullptr;
    LtMode mode = LtMode::Idle;
    // Starts with one recognisable entry, so a test can tell three outcomes apart: the default
    // kept, the list replaced, or new elements wrongly copied from the default (label "default",
    // mode Run).
    std::vector<LtEntry> entries{{"default", nullptr, LtMode::Run}};
    // A deque<bool> holds real bool objects, so an element can be bound to a bool&. A vector<bool>
    // hands out proxies instead, which cannot.
    std::deque<bool> flags;
    // Not empty by default, so that loading [] has something to remove.
    std::vector<int> ints{9, 9};

    // The three members below are not listed in Fields, so a scene cannot set them. The -1 and
    // null values mark an Awake that has not run.
    int iAtAwake = -1;
    GameObject* objAtAwake = nullptr;
    int compValueAtAwake = -1;

    // The strings are the keys a scene uses under "fields". Their order matters too: the
    // UnknownField case expects the message to list them as b, i, f, s, v2, v3, col, so adding or
    // moving one near the top breaks that case.
    void Fields(FieldList& list) override {
        list("b", b);
        list("i", i);
        list("f", f);
        list("s", s);
        list("v2", v2);
        list("v3", v3);
        list("col", col);
        list("curve", curve);
        list("sprite", sprite);
        list("clip", clip);
        list("obj", obj);
        list("xf", xf);
        list("comp", comp);
        list("drawable", drawable);
        list("mode", mode);
        list("entries", entries);
        list("flags", flags);
        list("ints", ints);
    }
    // Copies what is visible at this moment, since reading the fields after the load could not
    // show whether they were set before or after waking. The last line follows the reference, so
    // it also records whether the other component's fields were filled by then; -1 means there was
    // no reference.
    void Awake() override {
        iAtAwake = i;
        objAtAwake = obj;
        compValueAtAwake = comp ? comp->value : -1;
    }
};

// An interface some components implement, and a component that refers to it.
class LT_Greeter {
public:
    virtual ~LT_Greeter() = default;
    virtual int Greet() const = 0;
};
// Component and LT_Greeter are two separate bases, so a pointer to one is not interchangeable with
// a pointer to the other; getting from one to the other takes a cast that knows the whole object.
class LT_Polite : public Component, public LT_Greeter {
public:
    int Greet() const override { return 7; }
};
class LT_Listener : public Component {
public:
    LT_Greeter* greeter = nullptr;
    void Fields(FieldList& f) override { f("greeter", greeter); }
};

// Registration ties a class to the name used in a component's "type". The UnknownComponent case
// writes "LT_Kind" and expects LT_Kinds as the suggestion, so another registered name just as
// close could upset it.
TIDY_COMPONENT(LT_Target);
TIDY_COMPONENT(LT_Other);
TIDY_COMPONENT(LT_Kinds);
TIDY_COMPONENT(LT_Polite);
TIDY_COMPONENT(LT_Listener);

EngineConfig DataConfig() {
    EngineConfig c;
    // Relative paths such as "scenes/loader/dot.svg" are looked up under this root. TIDY_TEST_DATA
    // has to be a string literal, because the table of bad cases joins it to neighbouring
    // literals.
    c.assetRoot = TIDY_TEST_DATA;
    return c;
}

// GoogleTest constructs a new fixture for each TEST_F, which gives every one a new engine and
// counters at zero. The harness is a member, so it is already built when the constructor body
// resets the counters.
class SceneLoaderTest : public ::testing::Test {
protected:
    Harness h{DataConfig()};
    SceneLoaderTest() { LT_Target::awakes = LT_Target::enables = 0; }

    // Finds an object by path and returns its first component of type T. A missing object is
    // recorded as a failure and gives null; a missing component gives null without any failure, so
    // callers should check the result before using it. EXPECT is used because ASSERT returns
    // without a value and does not compile in a function that returns something.
    template <class T>
    T* Get(const std::string& path) {
        GameObject* o = h.Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->GetComponent<T>() : nullptr;
    }
    // Keeps the order of the input, so comparing the result checks the order of objects as well as
    // their names.
    static std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
        std::vector<std::string> out;
        for (GameObject* o : objects) out.push_back(o->name);
        return out;
    }
};

// Compares with a tolerance because positions and angles pass through rotation arithmetic, where
// exact equality would fail on rounding.
void ExpectVec3(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

// Body exercises the long form of each field kind and Hand the alternatives. References are
// written in two ways: a path from a root, such as "Root/Arm/Hand", or one starting with "." or
// "..", which is taken from the object that holds the component. From Root/Body, "../Arm" is
// therefore Root/Arm and "./Eye" is Root/Body/Eye.
TEST_F(SceneLoaderTest, FillsFieldsOfEveryKind) {
    auto r = h.LoadText(R"json({"objects": [{
        "name": "Root", "sprite": "scenes/loader/dot.svg",
        "children": [
          {"name": "Body", "children": [{"name": "Eye"}], "components": [{"type": "LT_Kinds", "fields": {
            "b": true, "i": -42, "f": 2.5, "s": "hello", "v2": [1, 2], "v3": [1, 2, 3], "col": "#ff800080",
            "curve": {"keys": [[0, 0], [1, 2, 0.5, 0.25], {"time": 2, "value": 1, "out": 3}]},
            "sprite": "scenes/loader/dot.svg", "clip": null,
            "obj": "Root/Arm/Hand", "xf": "./Eye", "comp": "../Arm", "drawable": "..",
            "mode": "Walk",
            "entries": [{"target": "./Eye/.."}, {"label": "a", "target": "..", "mode": 2}],
            "flags": [true, false, true], "ints": [1, -2, 3]}}]},
          {"name": "Arm", "children": [{"name": "Hand", "components": [
             {"type": "LT_Kinds", "fields": {"mode": 1, "col": [0.5, 0.25, 1], "obj": ".", "ints": []}}]}],
           "components": [{"type": "LT_Other"}, {"type": "LT_Target", "fields": {"value": 3}}]}
        ]}]})json");
    ASSERT_TRUE(r.ok);
    auto* k = Get<LT_Kinds>("Root/Body");
    ASSERT_NE(k, nullptr);
    EXPECT_TRUE(k->b);
    EXPECT_EQ(k->i, -42);
    EXPECT_FLOAT_EQ(k->f, 2.5f);
    EXPECT_EQ(k->s, "hello");
    EXPECT_EQ(k->v2, Vec2(1, 2));
    EXPECT_EQ(k->v3, Vec3(1, 2, 3));
    // The digits of "#ff800080" are read in pairs as red, green, blue and alpha: ff is 255/255 =
    // 1, 80 is 128/255, 00 is 0, and the last 80 is an alpha of 128/255.
    EXPECT_EQ(k->col, Color(1, 128 / 255.0f, 0, 128 / 255.0f));
    // A CurveKey is time, value, in, out. The pair [0, 0] leaves both slopes at 0, the array of
    // four sets them to 0.5 and 0.25, and the object form gives only "out", so its "in" stays 0.
    EXPECT_EQ(k->curve.Keys(), (std::vector<CurveKey>{{0, 0, 0, 0}, {1, 2, 0.5f, 0.25f}, {2, 1, 0, 3}}));
    ASSERT_NE(k->sprite, nullptr);
    EXPECT_EQ(k->sprite->size, Vec2(0.5f, 0.25f));
    EXPECT_EQ(k->clip, nullptr);
    EXPECT_EQ(k->obj, h.Find("Root/Arm/Hand"));
    EXPECT_EQ(k->xf, &h.Find("Root/Body/Eye")->transform);
    // Arm holds an LT_Other first: the reference takes the first component of the field's type.
    EXPECT_EQ(k->comp, Get<LT_Target>("Root/Arm"));
    // From Root/Body, ".." is Root, whose "sprite" shorthand produced a SpriteRenderer. The field
    // is a Drawable*, so this also shows that a component of a derived type satisfies a reference
    // to its base.
    EXPECT_EQ(k->drawable, Get<SpriteRenderer>("Root"));
    EXPECT_EQ(k->mode, LtMode::Walk);
    ASSERT_EQ(k->entries.size(), 2u);
    // Entries the scene writes start from a fresh value, not from the component's default entry.
    EXPECT_EQ(k->entries[0].label, "");
    EXPECT_EQ(k->entries[0].mode, LtMode::Idle);
    // The path "./Eye/.." goes down to Eye and back up, ending at Body itself. Dots are thus
    // accepted in the middle of a path as well as at its start.
    EXPECT_EQ(k->entries[0].target, h.Find("Root/Body"));
    EXPECT_EQ(k->entries[1].label, "a");
    EXPECT_EQ(k->entries[1].target, h.Find("Root"));
    // Written as the index 2, not as a name.
    EXPECT_EQ(k->entries[1].mode, LtMode::Run);
    EXPECT_EQ(k->flags, (std::deque<bool>{true, false, true}));
    EXPECT_EQ(k->ints, (std::vector<int>{1, -2, 3}));

    auto* hand = Get<LT_Kinds>("Root/Arm/Hand");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->mode, LtMode::Walk);
    // Three channels leave alpha at 1.
    EXPECT_EQ(hand->col, Color(0.5f, 0.25f, 1, 1));
    EXPECT_EQ(hand->obj, h.Find("Root/Arm/Hand"));
    // An empty list in the scene replaces the default {9, 9}. Only leaving the key out keeps a
    // default, as the next check on entries shows.
    EXPECT_TRUE(hand->ints.empty());
    EXPECT_EQ(hand->entries.size(), 1u);  // not in the scene: the default stays
}

TEST_F(SceneLoaderTest, BuildsHierarchyTransformsAndShorthands) {
    // The harness brings objects of its own, such as the main camera, so the test measures growth
    // and not a total.
    std::size_t before = h.engine.Objects().size();
    auto r = h.LoadText(R"json({"objects": [
        {"name": "Root", "tag": "Dishes", "position": [1, 2], "rotation": 30, "scale": 2,
         "sprite": {"path": "scenes/loader/dot.svg", "color": [1, 0, 0], "order": 3, "flipX": true},
         "collider": {"center": [0, 0.5], "size": [1, 2, 0.5], "enabled": false},
         "children": [
           {"name": "A", "position": [0, 0, -1], "rotation": [0, 0, 90], "scale": [1, 3]},
           {"name": "B", "active": false}]},
        {"name": "Second", "collider": {}}]})json");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(Names(r.roots), (std::vector<std::string>{"Root", "Second"}));
    // The four are Root, A, B and Second. B counts although it is inactive: the flag does not stop
    // an object from being created.
    EXPECT_EQ(h.engine.Objects().size(), before + 4);

    GameObject* root = h.Find("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->tag, "Dishes");
    EXPECT_EQ(Names(root->Children()), (std::vector<std::string>{"A", "B"}));
    // These three lines check the short forms: [1, 2] leaves z at 0, the single rotation 30 turns
    // about z, and the single scale 2 applies to all three axes.
    ExpectVec3(root->transform.localPosition, {1, 2, 0});
    ExpectVec3(root->transform.LocalEulerAngles(), {0, 0, 30});
    ExpectVec3(root->transform.localScale, {2, 2, 2});
    GameObject* a = h.Find("Root/A");
    // A scale of two numbers leaves z at 1, unlike a position of two numbers, which leaves it at
    // 0. A z scale of 0 would flatten the object. Below, A's local position (0, 0, -1) is doubled
    // by Root's scale to (0, 0, -2), is unchanged by a turn about z, and moves by (1, 2, 0) to (1,
    // 2, -2).
    ExpectVec3(a->transform.localScale, {1, 3, 1});
    // Root is scaled by 2 and turned 30 degrees; A a further 90.
    ExpectVec3(a->transform.Position(), {1, 2, -2});
    ExpectVec3(a->transform.EulerAngles(), {0, 0, 120});
    EXPECT_FALSE(h.Find("Root/B")->ActiveSelf());

    auto* sprite = root->GetComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->sprite, nullptr);
    EXPECT_EQ(sprite->sprite->path, "scenes/loader/dot.svg");
    EXPECT_EQ(sprite->color, Color(1, 0, 0, 1));
    EXPECT_EQ(sprite->sortingOrder, 3);
    EXPECT_TRUE(sprite->flipX);
    auto* box = root->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->center, Vec3(0, 0.5f, 0));
    EXPECT_EQ(box->size, Vec3(1, 2, 0.5f));
    EXPECT_FALSE(box->enabled());
    // An empty "collider" object still adds the component, with a unit box that is enabled.
    auto* plain = Get<BoxCollider>("Second");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->size, Vec3(1, 1, 1));
    EXPECT_TRUE(plain->enabled());
}

TEST_F(SceneLoaderTest, InterfaceReference) {
    auto r = h.LoadText(R"json({"objects": [
        {"name": "Host", "components": [{"type": "LT_Other"}, {"type": "LT_Polite"}]},
        {"name": "User", "components": [{"type": "LT_Listener", "fields": {"greeter": "Host"}}]}]})json");
    ASSERT_TRUE(r.ok);
    auto* user = Get<LT_Listener>("User");
    ASSERT_TRUE(user && user->greeter);
    EXPECT_EQ(user->greeter->Greet(), 7);
    // The field holds the address of the LT_Greeter part, which is a different base from
    // Component. The cast goes back to the whole object, so the comparison is between two pointers
    // to LT_Polite.
    EXPECT_EQ(dynamic_cast<LT_Polite*>(user->greeter), Get<LT_Polite>("Host"));

    // Host2 exists but nothing on it implements LT_Greeter. That fails the whole load, and the
    // message must name both the file and the field. The loader is called directly with its own
    // file name so that the name can be looked for in the error.
    engine::SceneLoadResult bad = engine::SceneLoader(h.engine).LoadText(R"json({"objects": [
        {"name": "Host2", "components": [{"type": "LT_Other"}]},
        {"name": "User2", "components": [{"type": "LT_Listener", "fields": {"greeter": "Host2"}}]}]})json", "bad.json");
    EXPECT_FALSE(bad.ok);
    EXPECT_NE(bad.error.find("bad.json"), std::string::npos) << bad.error;
    EXPECT_NE(bad.error.find("greeter"), std::string::npos) << bad.error;
    // A reference that cannot be resolved leaves none of the scene behind, not even the object
    // that held it.
    EXPECT_EQ(h.engine.Find("User2"), nullptr);
}

TEST_F(SceneLoaderTest, ReferencesPreferTheScene) {
    // Three lookups are set up here. Keeper and Main Camera exist only in the engine, so
    // references to them must reach outside the scene. Shared exists in both places, and there the
    // object from the scene has to win.
    GameObject* keeper = h.engine.CreateObject("Keeper");
    auto* kept = keeper->AddComponent<LT_Target>();
    GameObject* survivor = h.engine.CreateObject("Shared");
    auto r = h.LoadText(R"json({"objects": [
        {"name": "User", "components": [
          {"type": "LT_Kinds", "fields": {"obj": "Main Camera", "comp": "Keeper", "entries": [{"target": "Shared"}]}}]},
        {"name": "Shared"}]})json");
    ASSERT_TRUE(r.ok);
    auto* k = Get<LT_Kinds>("User");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->obj, &h.camera->gameObject());
    EXPECT_EQ(k->comp, kept);
    ASSERT_EQ(r.roots.size(), 2u);
    EXPECT_EQ(k->entries[0].target, r.roots[1]);
    // Makes sure the loader created a second Shared and did not hand back the one that was already
    // there; otherwise the check above would prove nothing.
    EXPECT_NE(r.roots[1], survivor);
}

TEST_F(SceneLoaderTest, IncludesAppendObjects) {
    auto r = h.LoadFile("scenes/loader/main.json");
    ASSERT_TRUE(r.ok);
    // The file's own objects, then the included files' in order.
    EXPECT_EQ(Names(r.roots), (std::vector<std::string>{"House", "Garden", "Shed"}));
    // An object's own children, then the included file's objects (and that file's includes).
    EXPECT_EQ(Names(h.Find("House")->Children()), (std::vector<std::string>{"Hall", "Kitchen", "Table"}));
    // furniture.json is included twice and makes two tables.
    ASSERT_NE(h.Find("Shed/Table"), nullptr);
    // The second include of the same file has to produce new objects, not point to the first ones.
    // It also must not be mistaken for a cycle, which concerns only a file that is still being
    // included.
    EXPECT_NE(h.Find("Shed/Table"), h.Find("House/Table"));
    EXPECT_EQ(Get<LT_Target>("Shed/Table")->value, 7);

    auto* kitchen = Get<LT_Kinds>("House/Kitchen");
    EXPECT_EQ(kitchen->xf, &h.Find("House/Hall")->transform);
    EXPECT_EQ(kitchen->obj, h.Find("House/Table"));
    // Garden comes before Shed among the roots, yet its reference reaches Shed/Table. References
    // therefore have to be resolved after the objects of all included files are known.
    auto* garden = Get<LT_Kinds>("Garden");
    EXPECT_EQ(garden->obj, h.Find("House/Kitchen"));
    EXPECT_EQ(garden->comp, Get<LT_Target>("Shed/Table"));
}

TEST_F(SceneLoaderTest, LoadsByAbsolutePathToo) {
    auto r = h.LoadFile(std::string(TIDY_TEST_DATA) + "/scenes/loader/main.json");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.roots.size(), 3u);
}

// Off is inactive, and Kid is switched on itself but sits under Off. On and Later are active, and
// On refers forward to Later, which makes the order of filling and waking visible.
TEST_F(SceneLoaderTest, AwakeRunsOnceFieldsAreSetAndOnlyForActiveObjects) {
    auto r = h.LoadText(R"json({"objects": [
        {"name": "Off", "active": false, "components": [{"type": "LT_Target"}],
         "children": [{"name": "Kid", "components": [{"type": "LT_Target"}]}]},
        {"name": "On", "components": [{"type": "LT_Target", "enabled": false},
                                      {"type": "LT_Kinds", "fields": {"i": 5, "obj": "Off/Kid", "comp": "Later"}}]},
        {"name": "Later", "components": [{"type": "LT_Target", "fields": {"value": 9}}]}]})json");
    ASSERT_TRUE(r.ok);
    auto* k = Get<LT_Kinds>("On");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->iAtAwake, 5);
    // An inactive object is still a valid target for a reference.
    EXPECT_EQ(k->objAtAwake, h.Find("Off/Kid"));
    // Later comes after On in the file, and its fields were set before On woke.
    EXPECT_EQ(k->compValueAtAwake, 9);

    // Waking depends on the object being active, not on the component being enabled. A disabled
    // component on an active object gets Awake but no OnEnable.
    auto* disabled = Get<LT_Target>("On");
    EXPECT_FALSE(disabled->enabled());
    EXPECT_TRUE(disabled->awoken());
    EXPECT_EQ(LT_Target::awakes, 2);   // On's (disabled) and Later's
    EXPECT_EQ(LT_Target::enables, 1);  // Later's only
    EXPECT_FALSE(Get<LT_Target>("Off")->awoken());
    EXPECT_FALSE(Get<LT_Target>("Off/Kid")->awoken());

    // Activating the parent wakes its own component and the one on Kid, so awakes goes from 2 to 4
    // and enables from 1 to 3.
    h.Find("Off")->SetActive(true);
    EXPECT_TRUE(Get<LT_Target>("Off/Kid")->awoken());
    EXPECT_EQ(LT_Target::awakes, 4);
    EXPECT_EQ(LT_Target::enables, 3);
}

// Unlike a broken object reference, an asset that cannot be found does not fail the load. The
// field stays null and the log gets a warning.
TEST_F(SceneLoaderTest, AMissingAssetLeavesTheFieldEmptyWithOneWarning) {
    auto r = h.LoadText(R"json({"objects": [
        {"name": "A", "sprite": "scenes/loader/missing.svg"},
        {"name": "B", "sprite": "scenes/loader/missing.svg",
         "components": [{"type": "LT_Kinds", "fields": {"clip": "sounds/none"}}]}]})json");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(Get<SpriteRenderer>("A")->sprite, nullptr);
    EXPECT_EQ(Get<LT_Kinds>("B")->clip, nullptr);
    // Three uses but two distinct paths: missing.svg is asked for by both A and B and is reported
    // once, and sounds/none is the second warning.
    EXPECT_EQ(h.log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(h.log.ContainsPart("scenes/loader/missing.svg"));
    EXPECT_TRUE(h.log.ContainsPart("sounds/none"));
}

TEST_F(SceneLoaderTest, AMissingSceneFileIsNamedAsGiven) {
    auto r = SceneLoader(h.engine).LoadFile("scenes/loader/none.json");
    EXPECT_FALSE(r.ok);
    // Searching backwards with rfind from position 0 can only match at the very start, so this
    // tests a prefix. The message must open with the path as the caller wrote it, not with the
    // asset root in front.
    EXPECT_EQ(r.error.rfind("scenes/loader/none.json: cannot open the scene file", 0), 0u) << r.error;
}

// ---- malformed input ----

struct BadCase {
    // Becomes part of the test's name, so it must be unique within the table and use only
    // characters GoogleTest accepts there, such as letters and digits.
    const char* name;
    std::string text;
    std::string error;  // a part of the message, from the file name on
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay in the same
// one as BadCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

// A root holding an LT_Kinds with these fields, and children to point at.
std::string Kinds(const std::string& fields) {
    // The argument is the inside of the "fields" object without its braces, for example "b": 1.
    // The children cover the ways a reference can fail: Plain has no components, Other has only
    // one of another type, and the two Twins share a path.
    return R"json({"objects": [{"name": "Root", "components": [{"type": "LT_Kinds", "fields": {)json" + fields +
           R"json(}}], "children": [{"name": "Plain"}, {"name": "Other", "components": [{"type": "LT_Other"}]},
           {"name": "Twin"}, {"name": "Twin"}]}]})json";
}

// `depth` objects, each the only child of the one before.
std::string NestedObjects(int depth) {
    std::string open, close;
    // Every level closes with the same text, so the closers can be appended in step with the
    // openers and need no reversing. A depth of 60 puts Leaf on level 61, beyond the 48 that the
    // message names.
    for (int i = 0; i < depth; ++i) {
        open += R"({"name": "N", "children": [)";
        close += "]}";
    }
    return R"({"objects": [)" + open + R"({"name": "Leaf"})" + close + "]}";
}

// Both prefixes must stay above kBadCases. Objects with dynamic initialisation in one source file
// are initialised in the order they are defined, and the table joins these strings while it is
// being built. kField leads to the component that Kinds writes, so it fits only texts made by that
// function or of the same shape.
const std::string kFile = "scenes/loader/bad.json: ";
const std::string kField = kFile + "objects[0].components[0].fields.";

// Does not derive from SceneLoaderTest, so it has neither that fixture's harness nor its reset of
// the counters. The test body does both for itself.
class SceneLoaderErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(SceneLoaderErrors, NameThePlace) {
    Harness h{DataConfig()};
    LT_Target::awakes = 0;
    // Keeps the addresses in order, not just a count, so that an object removed and replaced by
    // another would be noticed.
    std::vector<GameObject*> before;
    for (auto& o : h.engine.Objects()) before.push_back(o.get());

    // The text is in memory, but the name still matters. Includes are resolved from its folder, so
    // "nope.json" becomes scenes/loader/nope.json, and a scene that includes "bad.json" is
    // recognised as including itself.
    SceneLoadResult r = SceneLoader(h.engine).LoadText(GetParam().text, "scenes/loader/bad.json");

    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(GetParam().error), std::string::npos) << "error: " << r.error;
    EXPECT_TRUE(r.roots.empty());
    std::vector<GameObject*> after;
    for (auto& o : h.engine.Objects()) after.push_back(o.get());
    // A failed load must leave the engine as it was: the same objects, no component woken, and no
    // build still in progress. These checks run for every row of the table, including the one that
    // has good objects ahead of the bad one.
    EXPECT_EQ(after, before);
    EXPECT_EQ(LT_Target::awakes, 0);
    EXPECT_FALSE(h.engine.Building());
}

// Each row holds a test name, a scene text and a piece of the expected message. The piece is
// searched for as a substring, so it may stop early, as "curve: expected a curve key" does, or
// leave out the file name. Most pieces contain the path to the fault, with indices counted from 0:
// for "ints": [1, 1.5] it ends in fields.ints[1]. Keep a new text to one fault, since only one
// message is checked. Rows for included files depend on files in the test data folder, and their
// messages begin with the included file's name.
const BadCase kBadCases[] = {
    // The file itself.
    {"BadJson", "{\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}", kFile + "parse error at line 3, column"},
    {"NotAScene", "[1]", kFile + "expected a scene {\"objects\": [...], \"include\": [...]}, found an array of 1"},
    {"UnknownTopKey", R"({"object": []})", kFile + "unknown key \"object\" (did you mean \"objects\"?)"},
    {"DuplicateKey", R"({"objects": [{"name": "A", "position": [0, 0], "position": [1, 1]}]})",
     kFile + "objects[0]: the key \"position\" is given twice"},
    {"DuplicateFieldDeepDown",
     R"({"objects": [{"name": "A", "children": [{"name": "B"}, {"name": "C", "components": [
        {"type": "LT_Target", "fields": {"value": 1, "value": 2}}]}]}]})",
     kFile + "objects[0].children[1].components[0].fields: the key \"value\" is given twice"},

    // Objects.
    {"UnknownObjectKey", R"({"objects": [{"name": "A", "postion": [0, 0]}]})",
     kFile + "objects[0]: unknown key \"postion\" (did you mean \"position\"?); expected one of name, tag,"},
    {"MissingName", R"({"objects": [{"tag": "x"}]})", kFile + "objects[0]: expected a \"name\", found none"},
    {"EmptyName", R"({"objects": [{"name": ""}]})", kFile + "objects[0].name: expected a non-empty name"},
    {"NameWithSlash", R"({"objects": [{"name": "A/B"}]})", "found \"A/B\""},
    {"NameNotText", R"({"objects": [{"name": 3}]})", kFile + "objects[0].name: expected text, found 3"},
    {"ActiveNotBool", R"({"objects": [{"name": "A", "active": "no"}]})",
     kFile + "objects[0].active: expected true or false, found \"no\""},
    {"RotationPair", R"({"objects": [{"name": "A", "rotation": [1, 2]}]})",
     kFile + "objects[0].rotation: expected Euler degrees [x, y, z] or one number (about z), found an array of 2"},
    {"ScaleText", R"({"objects": [{"name": "A", "scale": "big"}]})",
     kFile + "objects[0].scale: expected a scale [x, y, z], [x, y] or one number, found \"big\""},
    {"PositionElement", R"({"objects": [{"name": "A", "position": [0, "up"]}]})",
     kFile + "objects[0].position[1]: expected a number, found \"up\""},
    {"ChildrenNotArray", R"({"objects": [{"name": "A", "children": {"name": "B"}}]})",
     kFile + "objects[0].children: expected an array of objects, found an object"},
    {"SpriteUnknownKey", R"({"objects": [{"name": "A", "sprite": {"path": "x.svg", "colour": [1, 1, 1]}}]})",
     kFile + "objects[0].sprite: unknown key \"colour\" (did you mean \"color\"?)"},
    {"SpriteWithoutPath", R"({"objects": [{"name": "A", "sprite": {"order": 1}}]})",
     kFile + "objects[0].sprite: expected a \"path\", found none"},
    {"SpriteBadOrder", R"({"objects": [{"name": "A", "sprite": {"path": "x.svg", "order": 1.5}}]})",
     kFile + "objects[0].sprite.order: expected a whole number (int), found 1.5"},
    {"ColliderBadSize", R"({"objects": [{"name": "A", "collider": {"size": [1]}}]})",
     kFile + "objects[0].collider.size: expected [x, y, z] or [x, y], found an array of 1"},

    // Components.
    {"UnknownComponent", R"({"objects": [{"name": "A", "components": [{"type": "LT_Kind"}]}]})",
     kFile + "objects[0].components[0].type: unknown component type \"LT_Kind\" (did you mean \"LT_Kinds\"?)"},
    {"ComponentWithoutType", R"({"objects": [{"name": "A", "components": [{"fields": {}}]}]})",
     kFile + "objects[0].components[0]: expected a component \"type\", found none"},
    {"EnabledNotBool", R"({"objects": [{"name": "A", "components": [{"type": "LT_Other", "enabled": "yes"}]}]})",
     kFile + "objects[0].components[0].enabled: expected true or false, found \"yes\""},
    {"FieldsNotObject", R"({"objects": [{"name": "A", "components": [{"type": "LT_Other", "fields": []}]}]})",
     kFile + "objects[0].components[0].fields: expected an object of field values, found an array of 0"},
    {"UnknownField", Kinds(R"("bb": true)"),
     kField + "bb: LT_Kinds has no field \"bb\" (did you mean \"b\"?); its fields are b, i, f, s, v2, v3, col,"},

    // Values, kind by kind.
    {"BoolFromNumber", Kinds(R"("b": 1)"), kField + "b: expected true or false, found 1"},
    {"IntFromFraction", Kinds(R"("i": 2.5)"), kField + "i: expected a whole number (int), found 2.5"},
    {"IntFromText", Kinds(R"("i": "3")"), kField + "i: expected a whole number (int), found \"3\""},
    {"IntTooBig", Kinds(R"("i": 3000000000)"), kField + "i: expected a number from -1e+06 to 1e+06, found 3000000000"},
    {"IntTooSmall", Kinds(R"("i": -2147483649)"), kField + "i: expected a number from -1e+06 to 1e+06"},
    {"FloatFromText", Kinds(R"("f": "fast")"), kField + "f: expected a number, found \"fast\""},
    {"FloatOutOfRange", Kinds(R"("f": 1e39)"), kField + "f: expected a number from -1e+06 to 1e+06"},
    {"PoolTooLarge", R"({"objects": [{"name": "A", "components": [{"type": "ParticleEmitter", "fields": {"poolSize": 2147483647}}]}]})",
     kFile + "objects[0].components[0].fields.poolSize: expected a number from 0 to 4096, found 2147483647"},
    {"CameraWithoutSize", R"({"objects": [{"name": "C", "components": [{"type": "Camera", "fields": {"orthographicSize": 0}}]}]})",
     kFile + "objects[0].components[0].fields.orthographicSize: expected a number from 0.001 to 1000, found 0"},
    {"ListElementOutOfRange", Kinds(R"("ints": [1, 2000000000])"), kField + "ints[1]: expected a number from -1e+06 to 1e+06"},
    {"NestedTooDeep", NestedObjects(60), "objects are nested deeper than 48 levels"},
    {"JsonTooDeep", "{\"objects\": " + std::string(5000, '[') + std::string(5000, ']') + "}",
     kFile + "objects" + "[0]"},
    {"StringFromNumber", Kinds(R"("s": 5)"), kField + "s: expected text, found 5"},
    {"Vec2Short", Kinds(R"("v2": [1])"), kField + "v2: expected [x, y], found an array of 1"},
    {"Vec3Element", Kinds(R"("v3": [1, 2, "z"])"), kField + "v3[2]: expected a number, found \"z\""},
    {"ColourChannel", Kinds(R"("col": [1, 0, 2])"), kField + "col[2]: expected a colour channel in 0..1, found 2"},
    {"ColourShortHex", Kinds(R"("col": "#12345")"), kField + "col: expected a colour [r, g, b] or [r, g, b, a] in 0..1, or \"#rrggbb\" or \"#rrggbbaa\", found \"#12345\""},
    {"ColourNotHex", Kinds(R"("col": "#gg0000")"), kField + "col: expected a colour"},
    {"CurveWithoutKeys", Kinds(R"("curve": {})"), kField + "curve: expected a curve {\"keys\": [[time, value], ...]}, found an object"},
    {"CurveKeyShort", Kinds(R"("curve": {"keys": [[0]]})"), kField + "curve.keys[0]: expected a curve key"},
    {"CurveKeyOfThree", Kinds(R"("curve": {"keys": [[0, 1], [1, 2, 3]]})"),
     kField + "curve.keys[1]: expected a curve key [time, value], [time, value, in, out] or {\"time\", \"value\", \"in\", \"out\"}, found an array of 3"},
    {"CurveKeyWithoutValue", Kinds(R"("curve": {"keys": [{"time": 0}]})"), kField + "curve.keys[0]: expected a curve key"},
    {"CurveKeyUnknownKey", Kinds(R"("curve": {"keys": [{"time": 0, "value": 1, "slope": 2}]})"),
     kField + "curve.keys[0]: unknown key \"slope\""},
    {"SpriteFromNumber", Kinds(R"("sprite": 3)"), kField + "sprite: expected a sprite path or null, found 3"},
    {"ClipEmpty", Kinds(R"("clip": "")"), kField + "clip: expected a sound clip path or null, found \"\""},
    {"EnumUnknownName", Kinds(R"("mode": "Wlak")"),
     kField + "mode: expected one of Idle, Walk, Run (LtMode) or an index 0..2, found \"Wlak\" (did you mean \"Walk\"?)"},
    {"EnumIndexTooBig", Kinds(R"("mode": 3)"), kField + "mode: expected one of Idle, Walk, Run (LtMode) or an index 0..2, found 3"},
    {"EnumIndexNegative", Kinds(R"("mode": -1)"), kField + "mode: expected one of Idle, Walk, Run"},
    {"ListFromObject", Kinds(R"("ints": {})"), kField + "ints: expected a list (array) of int, found an object"},
    {"ListElement", Kinds(R"("ints": [1, 1.5])"), kField + "ints[1]: expected a whole number (int), found 1.5"},
    {"FlagElement", Kinds(R"("flags": [0])"), kField + "flags[0]: expected true or false, found 0"},
    {"StructUnknownField", Kinds(R"("entries": [{"lable": "a"}])"),
     kField + "entries[0].lable: this entry has no field \"lable\" (did you mean \"label\"?); its fields are label, target, mode"},
    {"StructFromArray", Kinds(R"("entries": [[]])"), kField + "entries[0]: expected an object of its fields, found an array of 0"},

    // References.
    {"ReferenceToNothing", Kinds(R"("obj": "Root/Nope")"), kField + "obj: no object at path \"Root/Nope\""},
    {"ReferenceFromNumber", Kinds(R"("obj": 7)"), kField + "obj: expected an object path"},
    {"RelativeToNothing", Kinds(R"("xf": "./Nope")"), kField + "xf: no object at path \"./Nope\" from \"Root\""},
    {"AboveTheRoot", Kinds(R"("xf": "..")"), kField + "xf: the path \"..\" goes above the root object \"Root\""},
    {"Ambiguous", Kinds(R"("obj": "Root/Twin")"), kField + "obj: the path \"Root/Twin\" is ambiguous: 2 objects match it"},
    {"ComponentOnBareObject", Kinds(R"("comp": "./Plain")"),
     kField + "comp: expected a component of type LT_Target on the object at path \"./Plain\", found no components"},
    {"ComponentOfAnotherType", Kinds(R"("comp": "Root/Other")"),
     kField + "comp: expected a component of type LT_Target on the object at path \"Root/Other\", found LT_Other"},
    {"ReferenceInAListedStruct", Kinds(R"("entries": [{"target": "."}, {"target": "Root/Gone"}])"),
     kField + "entries[1].target: no object at path \"Root/Gone\""},

    // Includes.
    {"MissingInclude", R"({"include": ["nope.json"]})",
     kFile + "include[0]: cannot open the included file \"scenes/loader/nope.json\""},
    {"MissingIncludeNamesTheChain", R"({"objects": [{"name": "A", "include": "parts/includes_missing.json"}]})",
     "scenes/loader/parts/includes_missing.json: include[0]: cannot open the included file "
     "\"scenes/loader/parts/gone.json\" (looked for " TIDY_TEST_DATA "/scenes/loader/parts/gone.json); included by "
     "scenes/loader/bad.json -> scenes/loader/parts/includes_missing.json -> scenes/loader/parts/gone.json"},
    {"IncludeCycle", R"({"include": ["cycle_a.json"]})",
     "scenes/loader/cycle_b.json: objects[0].include: include cycle: scenes/loader/bad.json -> "
     "scenes/loader/cycle_a.json -> scenes/loader/cycle_b.json -> scenes/loader/cycle_a.json"},
    {"IncludesItself", R"({"include": ["bad.json"]})",
     kFile + "include[0]: include cycle: scenes/loader/bad.json -> scenes/loader/bad.json"},
    {"IncludeNotText", R"({"include": [5]})", kFile + "include[0]: expected a scene file path, found 5"},
    {"ObjectIncludeList", R"({"objects": [{"name": "A", "include": ["x.json"]}]})",
     kFile + "objects[0].include: expected a scene file path, found an array of 1"},
    {"ErrorInsideAnIncludedFile", R"({"include": ["parts/bad_field.json"]})",
     "scenes/loader/parts/bad_field.json: objects[0].components[0].fields.valeu: LT_Target has no field \"valeu\" "
     "(did you mean \"value\"?)"},
    // A good object first: nothing of it is built either.
    {"LateErrorAfterGoodObjects",
     R"({"objects": [{"name": "Good", "components": [{"type": "LT_Target"}]},
                     {"name": "Bad", "components": [{"type": "LT_Kinds", "fields": {"comp": "Good/Child"}}]}]})",
     kFile + "objects[1].components[0].fields.comp: no object at path \"Good/Child\""},
};

// The lambda names each test after its row, for example
// Table/SceneLoaderErrors.NameThePlace/BadJson, so that one case can be picked with a filter.
// Without it the tests would be numbered, and inserting a row would rename those after it.
INSTANTIATE_TEST_SUITE_P(Table, SceneLoaderErrors, ::testing::ValuesIn(kBadCases),
                         [](const ::testing::TestParamInfo<BadCase>& p) { return std::string(p.param.name); });

}  // namespace

namespace {

// A stop asked for while a scene loads ends the load between two objects, building nothing.
TEST(SceneLoaderStop, AStopRequestEndsTheLoad) {
    Harness h{DataConfig()};
    std::size_t before = h.engine.Objects().size();
    // Asked for before the load starts, so the outcome does not depend on timing. The call takes
    // no engine: the request is not tied to this harness and would outlive it.
    engine::RequestStop();
    SceneLoadResult r = SceneLoader(h.engine).LoadText(R"({"objects": [{"name": "A"}, {"name": "B"}]})", "stop.json");
    // Cleared right after the load and ahead of the checks, because the last line loads again and
    // expects success. Leaving it set could also stop loads in later tests.
    engine::ClearStopRequest();
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("stopped"), std::string::npos) << r.error;
    EXPECT_EQ(h.engine.Objects().size(), before);
    // Shows that a stopped load does no lasting harm: the same engine accepts another scene once
    // the request is gone.
    EXPECT_TRUE(SceneLoader(h.engine).LoadText(R"({"objects": [{"name": "A"}]})", "again.json").ok);
}

}  // namespace

namespace {

class LT_Needs : public Component {
public:
    GameObject* must = nullptr;
    GameObject* may = nullptr;
    void Fields(FieldList& list) override {
        // The extra argument marks the field as one the component cannot do without. The field
        // below has no such mark and may stay null in silence.
        list("must", must, engine::kNeeded);
        list("may", may);
    }
};

// A reference a component cannot work without loads when missing, with a warning naming the
// file, the object and the field; a given or optional one says nothing.
TEST(SceneLoaderNeeds, AnUnsetNeededReferenceIsNamed) {
    // Here fields is the complete JSON object with its braces, unlike the argument of Kinds. A key
    // left out and a key set to null count alike as not set.
    struct Case {
        const char* fields;
        bool warns;
    };
    for (Case c : {Case{R"({})", true}, Case{R"({"must": null})", true}, Case{R"({"must": "B"})", false},
                   Case{R"({"must": "B", "may": null})", false}}) {
        // Adds the current fields text to any failure in this pass of the loop, which otherwise
        // would not show which case broke.
        SCOPED_TRACE(c.fields);
        // A new harness for each case gives an empty log. With a shared one, the warning from the
        // first case would still be found in the cases that expect none.
        Harness h{DataConfig()};
        std::string text = std::string(R"({"objects": [{"name": "A", "components": [{"type": "LT_Needs", "fields": )") +
                           c.fields + R"(}]}, {"name": "B"}]})";
        SceneLoadResult r = SceneLoader(h.engine).LoadText(text, "needs.json");
        EXPECT_TRUE(r.ok) << r.error;
        // Compares with warns in both directions, so a warning that appears when the field is set
        // fails the test just as a missing one does.
        EXPECT_EQ(h.log.ContainsPart("needs.json: objects[0].components[0]: LT_Needs needs \"must\", which is not set"), c.warns);
        EXPECT_FALSE(h.log.ContainsPart("\"may\""));
    }
}

}  // namespace

TIDY_COMPONENT(LT_Needs);
