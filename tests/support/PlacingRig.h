/*
 * Builds a small scene from JSON text and plays mover tests in it. Rig gives the clips their
 * lengths, loads the shell objects followed by the test's own, initialises sound, particles and
 * arrows, and runs one frame. The fakes on "Manager" append to the single list behind Reports(),
 * while Sounds() and Plays() turn recorded clip paths back into ids through LevelClip. That list
 * belongs to the whole process and is emptied when a Rig is built, so two rigs alive at once would
 * mix their reports.
 */
#pragma once
// A small placing-level scene for the mover and highlight tests: the sound manager with its
// sources, the sparkles and the arrows of the shell, a recording level manager named "Manager"
// that answers every report a mover makes, and the level objects a test adds as JSON.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "levels/placing/PlacingReports.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "shell/C_Arrows.h"
#include "shell/C_Particle.h"
#include "shell/C_SaundMananger.h"
#include "support/Fakes.h"
#include "support/Harness.h"
#include "support/SdkFakes.h"

namespace placing_rig {

// Every report of the movers of one rig, in order: "NextProduct:Milk", "AddCount(2)", ...
inline std::vector<std::string>& Reports() {
    // A static in an inline function is one object for the whole program, so the fakes defined in
    // the .cpp and those defined here write to the same list.
    static std::vector<std::string> reports;
    return reports;
}

// Each fake is a Component, so the scene can hold it, and also a report interface, through which
// movers call it.
struct FakeFridge : engine::Component, FridgeReport {
    void NextProduct(engine::GameObject*, C_ProductMove* p) override;
};
struct FakeBooks : engine::Component, BookReport {
    void NextBook(engine::GameObject*, C_BookMover* b) override;
};
struct FakeCupboard : engine::Component, CupboardReport {
    void NextProduct(engine::GameObject*, C_ClothesMover* p) override;
    void NextTarget() override { Reports().push_back("NextTarget"); }
};
struct FakeShelf : engine::Component, ShelfReport {
    void NextProduct(engine::GameObject*, C_ShelfObjMuver* p) override;
};
struct FakeCounter : engine::Component, CountReport {
    void AddCount() override { Reports().push_back("AddCount"); }
};
struct FakeTV : engine::Component, TVReport {
    void Count() override { Reports().push_back("Count"); }
};
struct FakeBed : engine::Component, BedReport {
    // The id goes into the text, which keeps this apart from FakeCounter's plain "AddCount".
    void AddCount(int id) override { Reports().push_back("AddCount(" + std::to_string(id) + ")"); }
};

// Level click ids and the clips the sound manager plays for them.
inline std::string LevelClip(int id) {
    // Each id has a path of its own, which lets Sounds() map a path back to one id. A new id also
    // has to join the lists in Rig's constructor, which gives the clip a length, and in Sounds(),
    // which looks for it.
    switch (id) {
        case 6: return "Saund/OtherSaund/TakeItems";
        case 7: return "Saund/OtherSaund/Magic_7";
        case 11: return "Saund/Kitchen/Fridge/Take";
        case 12: return "Saund/Kitchen/Fridge/Drop";
        case 14: return "Saund/OtherSaund/WrongItem";
        case 15: return "Saund/Room/Shoes/Drop";
        case 16: return "Saund/OtherSaund/ReturnItem";
        case 17: return "Saund/Cabinet/Trash/DropTrash";
        default: return "";
    }
}

// The returned list ends with a comma because Rig puts the level's objects straight after it; the
// level text therefore starts with an object, not a comma.
inline std::string ShellObjects() {
    std::string stars, arrows, arrowRefs;
    for (int i = 0; i < 5; ++i)
        stars += std::string(i ? "," : "") + R"({"name": "Star)" + std::to_string(i) +
                 R"(", "components": [{"type": "ParticleEmitter", "fields": {"poolSize": 8, "burstCount": 2, "lifetime": 0.2}}]})";
    // Object and reference are made in the same pass so that they match: i = 3 gives "Arrow3" and
    // "./Parking/Arrow3". The five star references, by contrast, are written out below and have to
    // follow the star loop's count.
    for (int i = 0; i < 10; ++i) {
        arrows += std::string(i ? "," : "") + R"({"name": "Arrow)" + std::to_string(i) + R"("})";
        arrowRefs += std::string(i ? "," : "") + "\"./Parking/Arrow" + std::to_string(i) + "\"";
    }
    // Paths starting with "./" lead to children of the object that holds the component; the others
    // start at a root object.
    return R"(
  {"name": "Sound",
   "components": [{"type": "C_SaundMananger", "fields": {
     "mh_bgSaund": "Sound/Background", "mh_clickSaund": "Sound/Click",
     "mh_LevelsSaundClick_0": "Sound/LevelClick0", "mh_LevelsSaundClick_1": "Sound/LevelClick1",
     "mh_LevelsSaundLong_0": "Sound/LevelLong"}}],
   "children": [
     {"name": "Background", "components": [{"type": "AudioSource", "fields": {"loop": true}}]},
     {"name": "Click", "components": [{"type": "AudioSource"}]},
     {"name": "LevelClick0", "components": [{"type": "AudioSource"}]},
     {"name": "LevelClick1", "components": [{"type": "AudioSource"}]},
     {"name": "LevelLong", "components": [{"type": "AudioSource", "fields": {"loop": true}}]}]},
  {"name": "Effects", "children": [
    {"name": "Particles",
     "components": [{"type": "C_Particle", "fields": {"mh_particleStar": ["./Star0", "./Star1", "./Star2", "./Star3", "./Star4"]}}],
     "children": [)" + stars + R"(]},
    {"name": "Arrows",
     "components": [{"type": "C_Arrows", "fields": {"mh_arrow": [)" + arrowRefs + R"(], "mh_parentStart": "./Parking",
       "ac_activ": {"keys": [[0, 0.1], [1, 0.2]]}}}],
     "children": [{"name": "Parking", "active": false, "children": [)" + arrows + R"(]}]}]},
  {"name": "Manager", "components": [{"type": "FakeFridge"}, {"type": "FakeBooks"}, {"type": "FakeCupboard"},
    {"type": "FakeShelf"}, {"type": "FakeCounter"}, {"type": "FakeTV"}, {"type": "FakeBed"}]},)";
}

struct Rig {
    testing_support::FakeSdks sdks;  // before the harness: the engine goes first
    // The engine gets a plain pointer to this, so it too has to be declared before the harness and
    // outlive it.
    testing_support::FakeAudio audio;
    std::unique_ptr<testing_support::Harness> h;

    // `level` is the JSON of the level's objects (a comma-separated list); `clips` gives more
    // clips the recorded sound can play (path -> seconds).
    explicit Rig(const std::string& level, const std::map<std::string, double>& clips = {}) {
        testing_support::ResetServicesForTests();
        Reports().clear();
        for (int id : {6, 7, 11, 12, 14, 15, 16, 17}) audio.lengths[LevelClip(id)] = 0.2;
        // Written after the defaults, so an entry for one of the same paths replaces its 0.2 s.
        for (const auto& [path, seconds] : clips) audio.lengths[path] = seconds;
        engine::EngineConfig config = testing_support::Harness::DefaultConfig();
        // The folder lies beside the binary: for /build/game it is /build/generated-assets.
        config.extraAssetRoots.push_back(
            (std::filesystem::path(TIDY_BINARY).parent_path() / "generated-assets").string());
        h = std::make_unique<testing_support::Harness>(config);
        h->engine.SetAudio(&audio);
        h->LoadText(R"({"objects": [)" + ShellObjects() + level + "]}");
        // The rig calls f_Init itself, once the load has created the objects and before the first
        // frame, so the level's objects start with the shell already set up.
        Get<C_SaundMananger>("Sound")->f_Init();
        Get<C_Particle>("Effects/Particles")->f_Init();
        Get<C_Arrows>("Effects/Arrows")->f_Init();
        h->Step();
    }

    template <class T>
    T* Get(const std::string& path) const {
        // A missing object fails the test and gives null; a missing component gives null without a
        // failure.
        engine::GameObject* o = h->Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->GetComponent<T>() : nullptr;
    }
    // The path has to name an existing object, since the result is used at once.
    engine::Vec3 WorldOf(const std::string& path) const { return h->Find(path)->transform.Position(); }

    // Level click sounds played so far, by id.
    std::vector<int> Sounds() const {
        // Keeps the order of the plays and their repeats. Paths are compared whole, and clips
        // without an id, such as extra ones passed to Rig, are left out.
        std::vector<int> ids;
        for (const auto& p : audio.plays)
            for (int id : {6, 7, 11, 12, 14, 15, 16, 17})
                if (p.clip == LevelClip(id)) ids.push_back(id);
        return ids;
    }
    int Plays(int id) const {
        int n = 0;
        for (int s : Sounds()) n += s == id ? 1 : 0;
        return n;
    }

    // Press on `o`, drag it to `to` over a few frames, release there.
    void Drag(engine::GameObject* o, engine::Vec3 to) {
        engine::Vec3 from = o->transform.Position();
        h->Press(from);
        h->Step();
        // From x = 0 to x = 9 the finger stops at 3, 6 and 9; the last fraction is exactly 1, so
        // the release happens at `to`. Only one frame follows the release, so a test steps on by
        // itself to see a flight end.
        for (int i = 1; i <= 3; ++i) {
            float t = static_cast<float>(i) / 3;
            h->MoveTo(from + (to - from) * t);
            h->Step();
        }
        h->Release();
        h->Step();
    }
};

}  // namespace placing_rig
