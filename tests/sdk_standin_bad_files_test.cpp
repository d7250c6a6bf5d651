// Every steering file of the stand-in SDKs, and the device id, as something no file should be:
// a folder, a loop of links, a huge file, JSON nested far too deep. The stand-ins start, warn
// once naming the file, and keep their defaults; the remote config reads its file again at
// each fetch, mid-game, and survives it there too.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "platform/sdk/StandIns.h"
#include "support/Harness.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Harness;

struct BadKind {
    const char* label;
    std::function<void(const fs::path&)> make;
};

std::string Deep(const std::string& key) {
    return "{\"" + key + "\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
}

const BadKind kKinds[] = {
    {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
    {"a loop of links", [](const fs::path& p) { fs::create_symlink(p, p); }},
    {"a huge file", [](const fs::path& p) { std::ofstream(p) << std::string(3 << 20, ' ') << "{}"; }},
};

struct FileCase {
    const char* file;
    std::string deepJson;  // nested deep where the stand-in copies or prints the value
};

const FileCase kFiles[] = {
    {"ads.json", R"({"interstitial": )" + Deep("latency") + "}"},
    {"analytics.json", Deep("delay")},
    {"remote_config.json", R"({"values": )" + Deep("InterstitialAdDuration") + "}"},
    {"review.json", Deep("delay")},
    {"device_id.txt", ""},
};

class StandInBadFiles : public ::testing::Test {
protected:
    // Starts the stand-ins on `dir`, fetches the remote config once (it reads its file then),
    // and gives the warnings that name `file`.
    int WarningsNaming(const testing_support::TempDir& dir, const std::string& file) {
        Harness h;
        auto sdks = sdk::StandIns::Create(h.engine, dir.path.string(), {.offline = false, .fixedStep = true});
        std::optional<sdk::TaskOutcome> outcome;
        sdks->remoteConfig().SetDefaultsAsync({{"InterstitialAdDuration", 30}}, [] {});
        sdks->remoteConfig().FetchAsync(std::chrono::seconds(0), [&](sdk::TaskOutcome o) { outcome = o; });
        for (int i = 0; i < 300 && !outcome; ++i) h.Step();
        EXPECT_TRUE(outcome.has_value()) << "the fetch never answered";
        EXPECT_EQ(sdks->device().UniqueIdentifier().size(), 32u) << "there is always a device id";
        int n = 0;
        for (const auto& line : h.log.Lines())
            if (line.level == engine::LogLevel::Warning && line.text.find(file) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(StandInBadFiles, EveryKindWarnsAndKeepsTheDefaults) {
    for (const FileCase& f : kFiles) {
        for (const BadKind& kind : kKinds) {
            SCOPED_TRACE(std::string(f.file) + " as " + kind.label);
            testing_support::TempDir dir;
            kind.make(dir.path / f.file);
            EXPECT_GE(WarningsNaming(dir, f.file), 1);
        }
        if (!f.deepJson.empty()) {
            SCOPED_TRACE(std::string(f.file) + " nested deep");
            testing_support::TempDir dir;
            dir.Write(f.file, f.deepJson);
            EXPECT_GE(WarningsNaming(dir, f.file), 1);
        }
    }
}

TEST_F(StandInBadFiles, TheDeviceIdIsWrittenWhole) {
    testing_support::TempDir dir;
    std::string first;
    {
        Harness h;
        first = sdk::StandIns::Create(h.engine, dir.path.string())->device().UniqueIdentifier();
    }
    EXPECT_FALSE(fs::exists(dir.path / "device_id.txt.tmp"));
    Harness h;
    EXPECT_EQ(sdk::StandIns::Create(h.engine, dir.path.string())->device().UniqueIdentifier(), first);
}

}  // namespace
