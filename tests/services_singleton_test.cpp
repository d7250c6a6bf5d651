/*
 * Pins down the life cycle that Singleton gives a component: created on first request or adopted
 * from a loaded scene, kept across scene loads, and refused after destruction. What Instance()
 * returns depends on static state that outlives an engine, so ResetForTests() has to run between
 * tests and when one engine replaces another. The probe class has no code of its own, so the
 * results come from the template. The last suite checks the log line of several paths with
 * debugThis off and on.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/engine/Registry.h"
#include "services/Singleton.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using testing_support::Harness;

class ProbeService : public Singleton<ProbeService> {};
// The scene texts below name this type as ProbeService, so it has to be registered under that
// name.
TIDY_COMPONENT(ProbeService);

// Sums components over the engine's objects, so two probes on one object count as two.
int CountProbes(const engine::Engine& e) {
    int n = 0;
    for (auto& o : e.Objects()) n += static_cast<int>(o->GetComponents<ProbeService>().size());
    return n;
}

std::string WriteScene(const std::string& file, const std::string& json) {
    fs::path p = fs::path(::testing::TempDir()) / (std::to_string(::getpid()) + "_" + file);  // ctest runs cases side by side
    std::ofstream(p) << json;
    return p.string();
}

// Placed carries the service. SceneOnly is a control without it, used to tell whether the scene
// was really unloaded.
const char* kPlacedScene = R"({"objects": [
    {"name": "Placed", "components": [{"type": "ProbeService"}]},
    {"name": "SceneOnly"}]})";

class SingletonTest : public ::testing::Test {
protected:
    SingletonTest() { ProbeService::ResetForTests(); }
    ~SingletonTest() override { ProbeService::ResetForTests(); }
    Harness h;
};

TEST_F(SingletonTest, TwoCallsGiveOneInstanceThatSurvivesSceneLoads) {
    ProbeService* first = ProbeService::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ProbeService::Instance(), first);
    EXPECT_EQ(CountProbes(h.engine), 1);
    EXPECT_EQ(first->name(), "(singleton) ProbeService");
    // Survival is checked through this flag alone here; AdoptsTheScenesComponent performs a real
    // scene change.
    EXPECT_TRUE(first->gameObject().Persistent());
    EXPECT_TRUE(first->awoken());
}

TEST_F(SingletonTest, AdoptsTheScenesComponent) {
    h.engine.Scenes().Register(0, WriteScene("singleton_placed.json", kPlacedScene));
    h.engine.Scenes().Register(1, WriteScene("singleton_next.json", R"({"objects": [{"name": "Next"}]})"));
    ASSERT_TRUE(h.engine.Scenes().LoadNow(0));
    ProbeService* placed = h.Find("Placed")->GetComponent<ProbeService>();

    EXPECT_EQ(ProbeService::Instance(), placed);
    EXPECT_EQ(CountProbes(h.engine), 1);

    h.engine.Scenes().RequestLoad(1);
    h.Step();
    ASSERT_NE(h.Find("Next"), nullptr);
    // The loss of SceneOnly proves that the old scene was unloaded, while the adopted Placed must
    // still be the same object.
    EXPECT_EQ(h.Find("SceneOnly"), nullptr);
    EXPECT_EQ(h.Find("Placed"), &placed->gameObject());
    EXPECT_EQ(ProbeService::Instance(), placed);
    EXPECT_EQ(CountProbes(h.engine), 1);
}

TEST_F(SingletonTest, NothingOnceTheInstanceHasBeenDestroyed) {
    ProbeService* first = ProbeService::Instance();
    h.engine.Destroy(&first->gameObject());
    h.Step();
    EXPECT_TRUE(ProbeService::ApplicationIsQuitting());
    EXPECT_EQ(ProbeService::Instance(), nullptr);
    h.Step();
    EXPECT_EQ(CountProbes(h.engine), 0);
}

// Both texts stay loaded side by side, giving two probes. Instance() picks the first, and
// destroying the other must not raise the quitting flag, which would make later calls return null.
TEST_F(SingletonTest, StraySecondGoesQuietly) {
    h.LoadText(kPlacedScene);
    h.LoadText(R"({"objects": [{"name": "Second", "components": [{"type": "ProbeService"}]}]})");
    ProbeService* first = ProbeService::Instance();
    ASSERT_EQ(first, h.Find("Placed")->GetComponent<ProbeService>());
    h.engine.Destroy(h.Find("Second"));
    h.Step();
    EXPECT_FALSE(ProbeService::ApplicationIsQuitting());
    EXPECT_EQ(ProbeService::Instance(), first);
}

TEST_F(SingletonTest, AResetForgetsTheInstanceOfAnEarlierEngine) {
    {
        Harness earlier;
        ASSERT_NE(ProbeService::Instance(), nullptr);
    }
    // The inner engine took its instance with it, and that blocks a new one although the outer
    // engine is still running. The reset lifts the block.
    EXPECT_EQ(ProbeService::Instance(), nullptr);
    ProbeService::ResetForTests();
    ProbeService* fresh = ProbeService::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(&fresh->engine(), &h.engine);
}

// Each way through Instance, with its diagnostic line: written only when debugThis is set.
struct DiagnosticCase {
    const char* path;
    std::function<void(Harness&)> run;
    LogLevel level;
    std::string line;  // the whole line, or its beginning when `prefix`
    bool prefix;
};

class SingletonDiagnostics : public ::testing::TestWithParam<DiagnosticCase> {};

TEST_P(SingletonDiagnostics, OnlyWithDebug) {
    const DiagnosticCase& c = GetParam();
    for (bool debug : {false, true}) {
        SCOPED_TRACE(std::string(c.path) + (debug ? " with debugThis" : " without debugThis"));
        // Comes before the new harness, because the previous round's instance died with its engine
        // and would block this one.
        ProbeService::ResetForTests();
        Harness h;
        ProbeService::debugThis = debug;
        c.run(h);
        int diagnostics = 0;
        bool found = false;
        for (auto& l : h.log.Lines()) {
            // rfind with position 0 tests for a leading prefix, so log lines from elsewhere are
            // not counted.
            if (l.text.rfind("[Singleton]", 0) != 0) continue;
            ++diagnostics;
            found = found || (l.level == c.level && (c.prefix ? l.text.rfind(c.line, 0) == 0 : l.text == c.line));
        }
        EXPECT_EQ(diagnostics, debug ? 1 : 0);
        EXPECT_EQ(found, debug);
    }
    // The last round's engine is gone by now; this keeps its leftover state out of the next test.
    ProbeService::ResetForTests();
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SingletonDiagnostics,
    ::testing::Values(
        DiagnosticCase{"created", [](Harness&) { ProbeService::Instance(); }, LogLevel::Info,
                       "[Singleton] An instance of ProbeService", true},
        DiagnosticCase{"adopted",
                       [](Harness& h) {
                           h.LoadText(kPlacedScene);
                           ProbeService::Instance();
                       },
                       LogLevel::Info, "[Singleton] Using instance already created: Placed", false},
        DiagnosticCase{"duplicated",
                       [](Harness& h) {
                           h.LoadText(kPlacedScene);
                           h.LoadText(R"({"objects": [{"name": "Second", "components": [{"type": "ProbeService"}]}]})");
                           ProbeService::Instance();
                       },
                       LogLevel::Error,
                       "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                       "Reopening the scene might fix it.",
                       false},
        DiagnosticCase{"after destruction",
                       [](Harness& h) {
                           // Creating the first instance would log a line of its own, so debugThis
                           // stays off until that instance is destroyed. The round's setting is
                           // saved and put back, since it may be either value.
                           bool debug = ProbeService::debugThis;
                           ProbeService::debugThis = false;
                           h.engine.Destroy(&ProbeService::Instance()->gameObject());
                           h.Step();
                           ProbeService::debugThis = debug;
                           ProbeService::Instance();
                       },
                       LogLevel::Warning,
                       "[Singleton] Instance 'ProbeService' already destroyed on application quit. Won't create "
                       "again - returning null.",
                       false}),
    [](const ::testing::TestParamInfo<DiagnosticCase>& p) {
        std::string n = p.param.path;
        // gtest names take letters, digits and underscores, so "after destruction" becomes
        // after_destruction.
        for (char& ch : n) if (ch == ' ') ch = '_';
        return n;
    });

}  // namespace
