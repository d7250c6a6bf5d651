// killtest: kills the game with SIGKILL at random moments of writing its data files, many
// times over in one data folder, and checks after every kill that each file still reads and
// that nothing a completed write had put there was lost (StoreCheck.h says what is checked).
//
//   killtest --game build/default/tidyhouse --data-dir /tmp/kills [--kills 1000] [--seed 1]
//
// Each kill picks a store (settings, device id, analytics, log), one of the steps by which the
// game writes it (counted in a first run that is not killed), and a moment: before that call,
// after it, or in the middle of a write. The game runs headless with the scripted player and a
// fixed step, each run with a seed of its own. The device id is removed before the runs that
// are to be killed while it is written. A folder with a fault is kept as <data-dir>-fault-N.
// Exit 0 when no kill left a fault.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "killtest/StoreCheck.h"
#include "killtest/Tracer.h"

namespace {

namespace fs = std::filesystem;
using killtest::KillMode;
using killtest::Store;

constexpr std::uintmax_t kRestartAt = 1 << 20;  // a log or event file past this starts afresh

struct Args {
    std::string game, dataDir;
    long kills = 1000;
    std::uint64_t seed = 1;
    double seconds = 40;
};

bool Parse(int argc, char** argv, Args& a, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i];
        if (i + 1 >= argc) {
            error = flag + ": needs a value";
            return false;
        }
        std::string v = argv[++i];
        char* end = nullptr;
        if (flag == "--game") a.game = v;
        else if (flag == "--data-dir") a.dataDir = v;
        else if (flag == "--kills") a.kills = std::strtol(v.c_str(), &end, 10);
        else if (flag == "--seed") a.seed = std::strtoull(v.c_str(), &end, 10);
        else if (flag == "--seconds") a.seconds = std::strtod(v.c_str(), &end);
        else {
            error = "unknown flag " + flag;
            return false;
        }
        if (end && *end) {
            error = flag + ": expected a number, got '" + v + "'";
            return false;
        }
    }
    if (a.game.empty() || a.dataDir.empty() || a.kills <= 0 || a.seconds <= 0) {
        error = "usage: killtest --game PATH --data-dir DIR [--kills N] [--seed S] [--seconds S]";
        return false;
    }
    return true;
}

std::vector<std::string> GameArgs(const Args& a, std::uint64_t seed) {
    return {a.game, "--headless", "--autoplay", "--seed", std::to_string(seed), "--dt", "0.02", "--data-dir",
            a.dataDir, "--seconds", std::to_string(a.seconds), "--log-level", "info"};
}

void StartAfreshIfLarge(const fs::path& dir) {
    for (const char* name : {"log.txt", "analytics.jsonl"}) {
        std::error_code ec;
        if (fs::file_size(dir / name, ec) > kRestartAt && !ec) fs::remove(dir / name, ec);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Args a;
    std::string error;
    if (!Parse(argc, argv, a, error)) {
        std::fprintf(stderr, "killtest: %s\n", error.c_str());
        return 2;
    }
    a.dataDir = fs::absolute(a.dataDir).lexically_normal().string();
    fs::path dir(a.dataDir);
    fs::create_directories(dir);
    // Values the game never writes itself: every kill must leave them as they are.
    if (!fs::exists(dir / "settings.json")) std::ofstream(dir / "settings.json") << "{\"killtest_kept\": 4242, \"rate\": 1}\n";

    // A first run, not killed, counts the steps of each store; the device id is written anew.
    fs::remove(dir / "device_id.txt");
    killtest::Snapshot before = killtest::Snapshot::Take(a.dataDir);
    killtest::TraceResult counted = killtest::RunTraced(GameArgs(a, a.seed), a.dataDir, nullptr);
    if (!counted.started || !counted.error.empty()) {
        std::fprintf(stderr, "killtest: %s\n", counted.error.c_str());
        return 1;
    }
    std::vector<std::string> faults = killtest::CheckAfterKill(before, killtest::Snapshot::Take(a.dataDir), counted.done);
    for (const std::string& f : faults) std::fprintf(stderr, "killtest: the run that was not killed left a fault: %s\n", f.c_str());
    int steps[killtest::kStores];
    std::printf("killtest: a run without a kill takes");
    for (int s = 0; s < killtest::kStores; ++s) {
        steps[s] = std::max(1, counted.steps[s]);
        std::printf("%s %d %s steps", s ? "," : "", counted.steps[s], killtest::StoreName(static_cast<Store>(s)));
    }
    std::printf("\n");

    std::mt19937_64 random(a.seed);
    long kills = 0, ranOut = 0, faulty = faults.empty() ? 0 : 1;
    long byStore[killtest::kStores] = {}, byMode[3] = {};
    for (long attempt = 1; kills < a.kills && attempt <= 3 * a.kills; ++attempt) {
        StartAfreshIfLarge(dir);
        killtest::KillPlan plan;
        plan.store = static_cast<Store>(std::uniform_int_distribution<int>(0, killtest::kStores - 1)(random));
        plan.mode = static_cast<KillMode>(std::uniform_int_distribution<int>(0, 2)(random));
        plan.step = std::uniform_int_distribution<int>(1, steps[static_cast<int>(plan.store)])(random);
        plan.tornSeed = random();
        if (plan.store == Store::DeviceId) fs::remove(dir / "device_id.txt");
        before = killtest::Snapshot::Take(a.dataDir);
        std::uint64_t seed = a.seed + static_cast<std::uint64_t>(attempt);
        killtest::TraceResult r = killtest::RunTraced(GameArgs(a, seed), a.dataDir, &plan);
        if (!r.error.empty()) {
            std::fprintf(stderr, "killtest: %s\n", r.error.c_str());
            return 1;
        }
        if (!r.killed) {
            ++ranOut;  // the run ended before its step came: no kill, try another
            continue;
        }
        ++kills;
        ++byStore[static_cast<int>(plan.store)];
        ++byMode[static_cast<int>(plan.mode)];
        faults = killtest::CheckAfterKill(before, killtest::Snapshot::Take(a.dataDir), r.done);
        if (!faults.empty()) {
            ++faulty;
            fs::path kept = a.dataDir + "-fault-" + std::to_string(kills);
            std::error_code ec;
            fs::copy(dir, kept, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
            std::fprintf(stderr, "killtest: kill %ld (game seed %llu, %s step %d, %s): the folder is kept as %s\n", kills,
                         static_cast<unsigned long long>(seed), killtest::StoreName(plan.store), plan.step,
                         r.killedAt.c_str(), kept.string().c_str());
            for (const std::string& f : faults) std::fprintf(stderr, "killtest:   %s\n", f.c_str());
        }
        if (kills % 100 == 0) std::printf("killtest: %ld kills, %ld with a fault\n", kills, faulty);
        std::fflush(stdout);
    }
    std::printf("killtest: %ld kills (settings %ld, device id %ld, analytics %ld, log %ld; before the call %ld, "
                "in the middle of a write %ld, after the call %ld), %ld runs ended before their step, %ld with a fault\n",
                kills, byStore[0], byStore[1], byStore[2], byStore[3], byMode[0], byMode[1], byMode[2], ranOut, faulty);
    return faulty == 0 && kills == a.kills ? 0 : 1;
}
