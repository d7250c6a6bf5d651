// Synthesises the game's sounds at build time, mono at 22050 Hz (the rate the game opens the
// sound device at): short effects as 16-bit WAV, music and loops as Ogg Vorbis.
//
//   soundgen OUT_DIR FILE...   writes OUT_DIR/FILE for every clip of the table
//   soundgen --list            prints the table's files (clip path and extension)
//
// The build passes the clip list it expects; a list that differs from the table is an error,
// so a clip added here but not to the build (or the other way round) is caught at once.
// Everything is deterministic (own noise source, no clocks), so a build always gives the same
// bytes. Sounds for children: soft, rounded, no clipping, no clicks.

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Clips.h"
#include "Master.h"
#include "Ogg.h"
#include "Wav.h"

namespace {

using namespace soundgen;

bool Compressed(const ClipRecipe& c) { return c.kind == Kind::Loop; }

std::string FileOf(const ClipRecipe& c) { return std::string(c.path) + (Compressed(c) ? ".ogg" : ".wav"); }

// A stream serial from the path (FNV-1a), the same on every build.
std::uint32_t Serial(std::string_view path) {
    std::uint32_t h = 2166136261u;
    for (char ch : path) h = (h ^ static_cast<unsigned char>(ch)) * 16777619u;
    return h;
}

// The clips asked for must be exactly the table's clips.
bool SameAsTable(const std::vector<std::string>& asked) {
    std::set<std::string> table;
    const std::set<std::string> wanted(asked.begin(), asked.end());
    bool ok = true;
    for (const ClipRecipe& c : Clips()) {
        if (!table.emplace(FileOf(c)).second) {
            std::fprintf(stderr, "soundgen: %s is in the table twice\n", std::string(c.path).c_str());
            ok = false;
        }
    }
    for (const std::string& w : wanted) {
        if (table.count(w)) continue;
        std::fprintf(stderr, "soundgen: no recipe for '%s'\n", w.c_str());
        ok = false;
    }
    for (const std::string& t : table) {
        if (wanted.count(t)) continue;
        std::fprintf(stderr, "soundgen: '%s' is in the table but not in TIDY_SOUND_CLIPS (tools/CMakeLists.txt)\n",
                     t.c_str());
        ok = false;
    }
    return ok;
}

// Renders and writes every clip; names every clip that fails, not just the first.
bool Generate(const std::filesystem::path& outDir) {
    bool ok = true;
    for (const ClipRecipe& clip : Clips()) {
        const std::string name = FileOf(clip);
        const Rendered r = Render(clip);
        std::string problem = Problem(clip, r);
        std::string bytes = problem.empty() ? (Compressed(clip) ? EncodeLoopOgg(r.samples, Serial(clip.path)) : EncodeWav(r.samples)) : "";
        if (problem.empty() && bytes.empty()) problem = "no Vorbis quality keeps the loop seamless where it wraps round";
        if (problem.empty()) problem = WriteFile(outDir / name, bytes);
        // A file of the other kind left by an older build would be found first, or shipped.
        std::error_code ec;
        std::filesystem::remove(outDir / (std::string(clip.path) + (Compressed(clip) ? ".wav" : ".ogg")), ec);
        if (problem.empty()) continue;
        std::fprintf(stderr, "soundgen: %s: %s\n", name.c_str(), problem.c_str());
        ok = false;
    }
    return ok;
}

int Usage() {
    std::fprintf(stderr, "usage: soundgen OUT_DIR CLIP...  |  soundgen --list\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--list") {
        for (const ClipRecipe& c : Clips()) std::printf("%s\n", FileOf(c).c_str());
        return 0;
    }
    if (argc < 3) return Usage();
    if (!SameAsTable(std::vector<std::string>(argv + 2, argv + argc))) return 1;
    try {
        return Generate(argv[1]) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundgen: %s\n", e.what());
        return 1;
    }
}
