#pragma once
// Runs the game under ptrace and stops it with SIGKILL at a chosen step of writing one of its
// data files: the n-th open for writing, write, sync, truncate or rename that touches that
// store's file, killed before the call, after it, or (for a write) after only part of its
// bytes went out. Linux on x86-64 only.

#include <cstdint>
#include <string>
#include <vector>

#include "killtest/StoreCheck.h"

namespace killtest {

enum class KillMode { Before, Torn, After };
const char* KillModeName(KillMode m);

struct KillPlan {
    Store store = Store::Settings;
    int step = 1;  // counted from 1 within the store
    KillMode mode = KillMode::Before;
    std::uint64_t tornSeed = 0;  // picks how many bytes of a torn write go out
};

struct TraceResult {
    bool started = false;  // the game ran at all; `error` says why not
    bool killed = false;   // the plan's step came; else the game ended by itself
    int exitCode = -1;     // when it ended by itself
    int steps[kStores] = {};
    Completed done;
    std::string killedAt;  // the call it was killed at, for the report
    std::string error;
};

// `plan` null: runs to the end and only counts the steps.
TraceResult RunTraced(const std::vector<std::string>& argv, const std::string& dataDir, const KillPlan* plan);

}  // namespace killtest
