#pragma once
// Pieces of the game's test fixtures that many suites share: where the build put the
// generated sounds, and a sound manager object with its five sources as scene JSON.

#include <filesystem>

namespace testing_support {

// <build>/generated-assets, beside the test binary's folder.
inline std::filesystem::path GeneratedAssets() {
    return std::filesystem::path(TIDY_BINARY).parent_path() / "generated-assets";
}

// The "Sound" object: C_SaundMananger and its background, click, two level-click and long sources.
inline constexpr const char* kSoundObjectJson = R"({"name": "Sound",
   "components": [{"type": "C_SaundMananger", "fields": {
     "mh_bgSaund": "Sound/Background", "mh_clickSaund": "Sound/Click",
     "mh_LevelsSaundClick_0": "Sound/LevelClick0", "mh_LevelsSaundClick_1": "Sound/LevelClick1",
     "mh_LevelsSaundLong_0": "Sound/LevelLong"}}],
   "children": [
     {"name": "Background", "components": [{"type": "AudioSource", "fields": {"loop": true}}]},
     {"name": "Click", "components": [{"type": "AudioSource"}]},
     {"name": "LevelClick0", "components": [{"type": "AudioSource"}]},
     {"name": "LevelClick1", "components": [{"type": "AudioSource"}]},
     {"name": "LevelLong", "components": [{"type": "AudioSource", "fields": {"loop": true}}]}]})";

}  // namespace testing_support
