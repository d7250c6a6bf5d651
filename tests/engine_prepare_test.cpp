// Reading ahead: the worker pool, the SVG size reader, and the scan that lists what a scene
// shows and plays without building it.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <string>
#include <thread>

#include "platform/engine/Assets.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/WorkerPool.h"
#include "support/TempDir.h"

using namespace engine;
using testing_support::TempDir;

namespace {

// With a single worker held at a gate, a second job can only finish if the thread that asks for
// its result runs it. If Get merely waited, the test would hang, because the gate opens only after
// Get has returned.
TEST(WorkerPool, AJobNoWorkerHasTakenRunsOnTheThreadThatWaits) {
    WorkerPool pool(1);
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    std::atomic<bool> started{false};
    // The gate is copied into the job and the flag is taken by reference, so the flag must outlive
    // the job; the Get at the end of the test sees to that.
    Job<std::thread::id> busy = pool.Run([gate, &started] {
        started = true;
        gate.wait();
        return std::this_thread::get_id();
    });
    while (!started) std::this_thread::yield();
    // Queued only after the worker is known to be inside the first job. Without that wait the
    // worker might not have taken the first job yet, and the checks below would depend on timing.
    Job<std::thread::id> next = pool.Run([] { return std::this_thread::get_id(); });
    EXPECT_FALSE(next.Ready());
    EXPECT_EQ(next.Get(), std::this_thread::get_id()) << "the waiter sat behind the busy worker";
    release.set_value();
    // The first job was already running on the worker when the wait for the flag ended, so its
    // result must carry another thread's id.
    EXPECT_NE(busy.Get(), std::this_thread::get_id());
}

// The counter guards against a job being run twice, once by a worker and once by the thread that
// waits for it. The squares show that each handle gives back its own job's result.
TEST(WorkerPool, EveryJobRunsOnceAndItsResultComesBack) {
    WorkerPool pool(3);
    std::atomic<int> runs{0};
    std::vector<Job<int>> jobs;
    // The comma expression counts the run and then returns the square, so job 7 adds one to the
    // counter and gives 49. The index is captured by value because the loop changes it while jobs
    // run.
    for (int i = 0; i < 50; ++i) jobs.push_back(pool.Run([i, &runs] { return ++runs, i * i; }));
    for (int i = 0; i < 50; ++i) EXPECT_EQ(jobs[static_cast<std::size_t>(i)].Get(), i * i);
    EXPECT_EQ(runs.load(), 50);
}

TEST(SvgSize, ReadsTheSvgTagsSize) {
    struct Case {
        const char* name;
        const char* text;
        bool ok;
        Vec2 size;
    };
    const Case cases[] = {
        {"width and height", "<svg xmlns='x' width=\"540\" height=\"270\">", true, {540, 270}},
        {"single quotes and spaces round =", "<svg width = '100' height= '50'>", true, {100, 50}},
        {"viewBox when there is no size", "<svg viewBox=\"0 0 1080 540\">", true, {1080, 540}},
        {"stroke-width is not the width", "<svg stroke-width='6' viewBox='0 0 20 10'>", true, {20, 10}},
        {"the size wins over the viewBox", "<svg viewBox='0 0 1 1' width='30' height='40'>", true, {30, 40}},
        {"only the svg tag counts", "<svg viewBox='0 0 8 4'><rect width='99' height='99'/></svg>", true, {8, 4}},
        {"a zero size falls back to the viewBox", "<svg width='0' height='0' viewBox='0 0 6 3'>", true, {6, 3}},
        {"an unclosed value", "<svg viewBox='0 0 6 3>", false, {}},
        {"no size at all", "<svg xmlns='x'>", false, {}},
        {"not an svg", "<html width='5' height='5'>", false, {}},
    };
    // The rows fix an order of choice: a usable width and height come first, the last two viewBox
    // numbers are the fallback, and with neither the reader reports failure. A zero size counts as
    // unusable, so '0 0 6 3' gives 6 by 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vec2 size;
        EXPECT_EQ(Assets::ReadSvgSize(c.text, size), c.ok);
        // The size is checked only on success; what a failed read leaves in it is not pinned down
        // here.
        if (c.ok) {
            EXPECT_FLOAT_EQ(size.x, c.size.x);
            EXPECT_FLOAT_EQ(size.y, c.size.y);
        }
    }
}

// A scene of two files: the shown part, a screen switched off, scaled parents, a clip field
// and a component that loads its clips in code.
TEST(SceneScan, ListsSpritesWithScaleAndShownAndEveryClip) {
    TempDir dir("tidy-scan");
    dir.Write("main.json", R"({
      "objects": [
        {"name": "Big", "scale": 2, "sprite": "a.svg",
         "children": [{"name": "Half", "scale": [0.5, 0.25], "sprite": "b.svg"}]},
        {"name": "Sounds", "components": [{"type": "C_SaundMananger"}]},
        {"name": "Source", "components": [{"type": "AudioSource", "fields": {"clip": "x/click"}}]}
      ],
      "include": ["screen.json"]
    })");
    dir.Write("screen.json", R"({"objects": [{"name": "Screen", "active": false, "sprite": "c.svg",
                                              "children": [{"name": "Ref", "sprite": "a.svg"}]}]})");
    Assets assets;
    assets.SetRoot(dir.path.string());
    SceneAssets found = SceneLoader::ListAssets(assets, "main.json");
    ASSERT_TRUE(found.ok) << found.error;
    // Looks for path and shown state together, because a.svg is listed twice: once for Big, which
    // is shown, and once for Ref, which is not.
    auto sprite = [&](const std::string& path, bool shown) {
        return std::find_if(found.sprites.begin(), found.sprites.end(),
                            [&](const SceneSprite& s) { return s.path == path && s.shown == shown; });
    };
    ASSERT_NE(sprite("a.svg", true), found.sprites.end());
    EXPECT_FLOAT_EQ(sprite("a.svg", true)->scale.x, 2);
    ASSERT_NE(sprite("b.svg", true), found.sprites.end());
    // The parent's scale multiplies the child's on each axis. Half has 0.5 by 0.25 under Big's 2,
    // which gives 1 by 0.5.
    EXPECT_FLOAT_EQ(sprite("b.svg", true)->scale.x, 1);
    EXPECT_FLOAT_EQ(sprite("b.svg", true)->scale.y, 0.5f);
    EXPECT_NE(sprite("c.svg", false), found.sprites.end()) << "a screen switched off is listed, not as shown";
    // Ref has no active field of its own. It is listed as not shown because its parent, Screen, is
    // switched off.
    EXPECT_NE(sprite("a.svg", false), found.sprites.end());
    auto has = [&](const std::string& clip) {
        return std::find(found.clips.begin(), found.clips.end(), clip) != found.clips.end();
    };
    // This clip is named in the scene's own data, by the component's clip field, unlike the two
    // below it.
    EXPECT_TRUE(has("x/click"));
    EXPECT_TRUE(has("Saund/BG/Meny")) << "the sound manager's tables are loaded in code";
    EXPECT_TRUE(has("Saund/OtherSaund/Bird"));
}

// The scan checks component types even though it only lists assets: an unknown type fails the
// whole result, and the error names the type so that a scene's writer can find it. A scene file
// that does not exist is reported the same way, through ok.
TEST(SceneScan, ABadSceneGivesItsErrorAndBuildsNothing) {
    TempDir dir("tidy-scan");
    dir.Write("main.json", R"({"objects": [{"name": "A", "components": [{"type": "NoSuchType"}]}]})");
    Assets assets;
    assets.SetRoot(dir.path.string());
    SceneAssets found = SceneLoader::ListAssets(assets, "main.json");
    EXPECT_FALSE(found.ok);
    EXPECT_NE(found.error.find("NoSuchType"), std::string::npos);
    EXPECT_FALSE(SceneLoader::ListAssets(assets, "missing.json").ok);
}

}  // namespace
