#pragma once
// What a kill may and may not leave of the four files the game keeps in its data folder, by
// comparing them before a run with what the run left when it was killed:
//   settings.json   still read by the game without a complaint, every value it held kept
//                   (the game itself only sets "select_age" to 1), and that 1 there once a
//                   write of it had completed;
//   device_id.txt   an identifier that existed stays as it was; a new one is whole or absent,
//                   and there once its write had completed;
//   analytics.jsonl every complete line that was there stays, every line but a last one cut
//                   short by the kill is a JSON event, and no byte a completed write put there
//                   is missing;
//   log.txt         everything that was there stays, a new run starts on a line of its own,
//                   and no byte a completed write put there is missing.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace killtest {

enum class Store { Settings, DeviceId, Analytics, Log, kCount };
inline constexpr int kStores = static_cast<int>(Store::kCount);
const char* StoreName(Store s);
// The store a file of the data folder belongs to (its temporary file too); none for others.
std::optional<Store> StoreOfFile(const std::string& fileName);

// The data folder's files as they are now (absent files have no value).
struct Snapshot {
    std::optional<std::string> settings, deviceId, analytics, log;
    static Snapshot Take(const std::string& dataDir);
};

// What the traced run got done before it was killed.
struct Completed {
    bool committed[kStores] = {};      // a replace of the file itself went through
    std::uint64_t appended[kStores] = {};  // bytes that completed writes added
};

// The faults found, each one sentence naming the file; empty when the kill left nothing wrong.
std::vector<std::string> CheckAfterKill(const Snapshot& before, const Snapshot& after, const Completed& done);

}  // namespace killtest
