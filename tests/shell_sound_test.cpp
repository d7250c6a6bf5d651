// The sound manager on the fake audio backend: the tables it loads, the background cross-fade,
// the two level click sources, the single long source and what a wrong id does.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "shell/C_SaundMananger.h"
#include "support/Fakes.h"
#include "support/Harness.h"
#include "support/GameAssets.h"

namespace {

namespace fs = std::filesystem;
using engine::AudioSource;
using engine::LogLevel;
using testing_support::FakeAudio;
using testing_support::Harness;

using testing_support::GeneratedAssets;

// The entry f_Init starts, which is id 0 of the background table: the cross-fade test asks for id
// 0 and sees this path played again.
const char* const kMenuMusic = "Saund/BG/Meny";
const char* const kRoomMusic = "Saund/BG/Room";

const std::string kSoundScene = std::string(R"({"objects": [)") + testing_support::kSoundObjectJson + "]}";

// Clip lengths the fake backend reports; a path missing here fails to load.
std::map<std::string, double> ClipLengths() {
    // Lengths are in seconds and decide when a fake voice runs out. Entry 0 of the level click
    // table and entry 10 of the long table have no length here on purpose: tests below need them
    // empty, so adding their paths would break those tests.
    std::map<std::string, double> l;
    for (const char* p : {"Saund/BG/Meny", "Saund/BG/Kitchen", "Saund/BG/Room", "Saund/BG/Cabinet"}) l[p] = 20;
    for (const char* p : {"Saund/Meny/ButtonPlay", "Saund/Meny/ButtonQuit"}) l[p] = 0.2;
    for (const char* p : {"Saund/OtherSaund/LevelDone", "Saund/OtherSaund/TakeItems", "Saund/OtherSaund/Magic_7",
                          "Saund/Kitchen/Dishes/Dishes_1/Take"})
        l[p] = 0.5;
    for (const char* p : {"Saund/Room/Window/Reg", "Saund/Bedroom/Floor/Vacuum"}) l[p] = 3;
    return l;
}

// A scene with the sound object on the fake backend, built afresh for each test that uses it.
// After f_Init, audio.plays[0] is the menu music, so a test's own sounds start at plays[1]. With
// init false the component exists but f_Init has not run, and mc_this is still null.
struct SoundRig {
    FakeAudio audio;  // outlives the engine, whose shutdown stops the voices
    std::unique_ptr<Harness> h;
    C_SaundMananger* sound = nullptr;

    // The order matters: lengths, asset root and backend are in place before the scene loads and
    // f_Init fills the tables, because a clip the backend cannot read leaves its entry empty.
    explicit SoundRig(bool init = true) {
        audio.lengths = ClipLengths();
        engine::EngineConfig config = Harness::DefaultConfig();
        config.extraAssetRoots.push_back(GeneratedAssets().string());
        h = std::make_unique<Harness>(config);
        h->engine.SetAudio(&audio);
        h->LoadText(kSoundScene);
        sound = h->Find("Sound")->GetComponent<C_SaundMananger>();
        if (init) sound->f_Init();
    }
    // The sources are children of the Sound object. The name must exist in the scene, since the
    // result of Find is used without a check.
    AudioSource* Source(const std::string& name) const {
        return h->Find("Sound/" + name)->GetComponent<AudioSource>();
    }
    // A source that was never given a clip reads as an empty string, so a test can compare it like
    // any other path.
    std::string ClipOn(const std::string& name) const {
        AudioSource* s = Source(name);
        return s->clip ? s->clip->path : "";
    }
    // Counts starts, not voices still sounding, so a clip restarted on the same source counts
    // twice.
    int PlaysOf(const std::string& path) const {
        int n = 0;
        for (auto& p : audio.plays) n += p.clip == path ? 1 : 0;
        return n;
    }
};

// The sizes fix the valid ids: 0 to 3, 0 to 1, 0 to 24 and 0 to 10. The test for ids outside their
// table uses the first id past each of these, so a table that grows needs both tests changed.
TEST(ShellSound, InitLoadsTheFourTablesAndStartsTheMenuMusic) {
    SoundRig rig;
    EXPECT_EQ(C_SaundMananger::mc_this, rig.sound);
    EXPECT_EQ(rig.sound->m_bgClip.size(), 4u);
    EXPECT_EQ(rig.sound->m_clickClip.size(), 2u);
    EXPECT_EQ(rig.sound->m_levelsClickClip.size(), 25u);
    EXPECT_EQ(rig.sound->m_levelsLongClip.size(), 11u);
    // The ids other components play by: each entry holds the clip of its own path.
    ASSERT_TRUE(rig.sound->m_bgClip[2]);
    EXPECT_EQ(rig.sound->m_bgClip[2]->path, kRoomMusic);
    ASSERT_TRUE(rig.sound->m_levelsClickClip[7]);
    EXPECT_EQ(rig.sound->m_levelsClickClip[7]->path, "Saund/OtherSaund/Magic_7");
    ASSERT_TRUE(rig.sound->m_levelsLongClip[5]);
    EXPECT_EQ(rig.sound->m_levelsLongClip[5]->path, "Saund/Bedroom/Floor/Vacuum");
    // Clips the backend cannot read leave their entries empty.
    EXPECT_FALSE(rig.sound->m_levelsClickClip[0]);
    EXPECT_FALSE(rig.sound->m_levelsLongClip[10]);

    ASSERT_EQ(rig.audio.plays.size(), 1u);
    EXPECT_EQ(rig.audio.plays[0].clip, kMenuMusic);
    EXPECT_TRUE(rig.Source("Background")->isPlaying());
}

TEST(ShellSound, EveryTablePathIsAGeneratedSound) {
    // Without a backend a clip loads whenever its file exists: no entry may stay empty.
    engine::EngineConfig config = Harness::DefaultConfig();
    config.extraAssetRoots.push_back(GeneratedAssets().string());
    Harness h(config);
    h.LoadText(kSoundScene);
    auto* sound = h.Find("Sound")->GetComponent<C_SaundMananger>();
    sound->f_Init();
    for (auto* table : {&sound->m_bgClip, &sound->m_clickClip, &sound->m_levelsClickClip, &sound->m_levelsLongClip})
        for (std::size_t i = 0; i < table->size(); ++i) EXPECT_TRUE((*table)[i]) << "entry " << i;
    EXPECT_EQ(h.log.Count(LogLevel::Warning), 0);
    // The two bytes are the Cyrillic capital Es in UTF-8. A Latin C looks the same but names
    // another file. The hex escape ends by itself at the "l", which is not a hex digit.
    ASSERT_TRUE(sound->m_levelsClickClip[21]);
    EXPECT_EQ(sound->m_levelsClickClip[21]->path, "Saund/Kitchen/Dishes/Krane\xD0\xA1lose");
}

TEST(ShellSound, CrossFadeToThePlayingClipStillRestartsIt) {
    SoundRig rig;
    AudioSource* bg = rig.Source("Background");
    // Ten frames bring the clock to 0.2 s, the start of the fade that is subtracted from
    // restartedAt below.
    rig.h->Step(10);
    C_SaundMananger::f_BGSaund(0);
    EXPECT_EQ(rig.sound->_idBgSaund, 0);

    // Down to 0.3 at 0.8 a second, then the same clip again from its start, then up to 1.
    double restartedAt = -1;
    float lowest = 1;
    // The 5 second limit ends the loop if the fade never finishes; the check after the loop then
    // fails instead of the test hanging.
    while (rig.sound->IsRunning("IEReloadedSaund") && engine::Time::Now() < 5) {
        // Read before the step, because the frame that swaps the clip may already begin to raise
        // the volume again.
        float before = bg->Volume();
        rig.h->Step();
        lowest = std::min(lowest, bg->Volume());
        if (restartedAt < 0 && rig.PlaysOf(kMenuMusic) == 2) {
            restartedAt = engine::Time::Now();
            EXPECT_LE(before, 0.3f + 1e-4f) << "restarted before the fade-down ended";
        }
    }
    EXPECT_FALSE(rig.sound->IsRunning("IEReloadedSaund"));
    EXPECT_EQ(rig.PlaysOf(kMenuMusic), 2);
    // Falling from 1 to 0.3 at 0.8 a second takes 0.7 / 0.8 = 0.875 s. With frames of 0.02 s the
    // swap can come a frame late, which the tolerance of 0.03 covers.
    EXPECT_NEAR(restartedAt - 0.2, 0.7 / 0.8, 0.03);
    // The fade must turn at 0.3 and not run down to silence. A frame lowers the volume by 0.016,
    // so 44 frames end at 0.296, a small overshoot that this bound allows.
    EXPECT_GT(lowest, 0.25f);
    EXPECT_FLOAT_EQ(bg->Volume(), 1.0f);
    EXPECT_TRUE(bg->isPlaying());
}

TEST(ShellSound, CrossFadeAtOrBelowTheSwapVolumeSwapsInTheSameFrame) {
    struct Case {
        float volume;
        bool swapsAtOnce;
    };
    // The limit itself counts as low enough: 0.3 swaps at once, while 0.31 still has to fade
    // first.
    for (Case c : {Case{0.3f, true}, Case{0.1f, true}, Case{0.0f, true}, Case{0.31f, false}, Case{1.0f, false}}) {
        SCOPED_TRACE(c.volume);
        SoundRig rig;
        rig.Source("Background")->SetVolume(c.volume);
        C_SaundMananger::f_BGSaund(2);
        // No frame is stepped between the call and this check, so a clip already changed here was
        // swapped inside the call itself.
        EXPECT_EQ(rig.ClipOn("Background") == kRoomMusic, c.swapsAtOnce);
        rig.h->StepSeconds(2.5);
        EXPECT_EQ(rig.ClipOn("Background"), kRoomMusic);
        // Exactly one start, whichever way the swap came about: the fade must not start the clip a
        // second time.
        EXPECT_EQ(rig.PlaysOf(kRoomMusic), 1);
        EXPECT_FLOAT_EQ(rig.Source("Background")->Volume(), 1.0f);
    }
}

// Click 6 takes source 0. Click 5 finds it busy and takes source 1. Click 8 finds both busy and
// replaces what source 1 plays, so the oldest click is the one that survives.
TEST(ShellSound, ThirdQuickLevelClickReplacesTheSecond) {
    SoundRig rig;
    C_SaundMananger::f_SaundLevelClick(6);
    C_SaundMananger::f_SaundLevelClick(5);
    C_SaundMananger::f_SaundLevelClick(8);
    EXPECT_EQ(rig.ClipOn("LevelClick0"), "Saund/OtherSaund/TakeItems");
    EXPECT_EQ(rig.ClipOn("LevelClick1"), "Saund/Kitchen/Dishes/Dishes_1/Take");
    // The menu music plus three clicks. The voices are read from plays[1] to plays[3], so the size
    // must be right first.
    ASSERT_EQ(rig.audio.plays.size(), 4u);
    int first = rig.audio.plays[1].voice, second = rig.audio.plays[2].voice, third = rig.audio.plays[3].voice;
    EXPECT_TRUE(rig.audio.sounding[first]);
    EXPECT_FALSE(rig.audio.sounding[second]);
    EXPECT_TRUE(rig.audio.sounding[third]);

    // Once the first has played out, source 0 is free again.
    rig.h->StepSeconds(0.6);
    C_SaundMananger::f_SaundLevelClick(7);
    EXPECT_EQ(rig.ClipOn("LevelClick0"), "Saund/OtherSaund/Magic_7");

    C_SaundMananger::f_SaundClickDone();
    EXPECT_FALSE(rig.Source("LevelClick0")->isPlaying());
    EXPECT_FALSE(rig.Source("LevelClick1")->isPlaying());
}

TEST(ShellSound, LongSourceRefusesASecondSoundAndKeepsItsVolume) {
    SoundRig rig;
    AudioSource* longSource = rig.Source("LevelLong");
    C_SaundMananger::f_SaundLevelLong(3, 0.5f);
    // The refused call must leave the volume alone too: setting 1.0 before noticing that the
    // source is busy would make the running sound jump.
    C_SaundMananger::f_SaundLevelLong(5, 1.0f);
    EXPECT_EQ(rig.ClipOn("LevelLong"), "Saund/Room/Window/Reg");
    EXPECT_FLOAT_EQ(longSource->Volume(), 0.5f);
    EXPECT_EQ(rig.PlaysOf("Saund/Bedroom/Floor/Vacuum"), 0);

    C_SaundMananger::f_SaundLongDone();
    EXPECT_FALSE(longSource->isPlaying());
    std::size_t stops = rig.audio.stops.size();
    C_SaundMananger::f_SaundLongDone();  // nothing plays: nothing to stop
    EXPECT_EQ(rig.audio.stops.size(), stops);

    // Stopping frees the source at once, with no frame in between, and the new sound brings its
    // own volume.
    C_SaundMananger::f_SaundLevelLong(5, 0.8f);
    EXPECT_EQ(rig.ClipOn("LevelLong"), "Saund/Bedroom/Floor/Vacuum");
    EXPECT_FLOAT_EQ(longSource->Volume(), 0.8f);
    EXPECT_TRUE(longSource->isPlaying());
}

// Menu clicks share one source, so the second stops the first although its 0.2 s are not over.
TEST(ShellSound, MenuClickCutsOffTheClickStillPlaying) {
    SoundRig rig;
    C_SaundMananger::f_ClickSaund(0);
    C_SaundMananger::f_ClickSaund(1);
    EXPECT_EQ(rig.ClipOn("Click"), "Saund/Meny/ButtonQuit");
    ASSERT_EQ(rig.audio.plays.size(), 3u);
    EXPECT_FALSE(rig.audio.sounding[rig.audio.plays[1].voice]);
    EXPECT_TRUE(rig.audio.sounding[rig.audio.plays[2].voice]);
}

// One bad call with the two pieces of text its error line must contain: the name of the table and
// the id.
struct BadId {
    const char* name;
    std::function<void()> call;
    const char* table;
    const char* id;
};

TEST(ShellSound, IdOutsideItsTableIsOneErrorAndPlaysNothing) {
    const std::vector<BadId> cases = {
        {"music 4", [] { C_SaundMananger::f_BGSaund(4); }, "background music", "4"},
        {"music -1", [] { C_SaundMananger::f_BGSaund(-1); }, "background music", "-1"},
        {"click 2", [] { C_SaundMananger::f_ClickSaund(2); }, "menu click", "2"},
        {"level click 25", [] { C_SaundMananger::f_SaundLevelClick(25); }, "level click sound", "25"},
        {"long 11", [] { C_SaundMananger::f_SaundLevelLong(11, 1.0f); }, "long sound", "11"},
    };
    for (const BadId& c : cases) {
        SCOPED_TRACE(c.name);
        SoundRig rig;
        // Drops what loading and f_Init logged, so the count below belongs to the bad call alone.
        rig.h->log.Clear();
        c.call();
        // Gives a fade started by mistake some frames to log or play something before the checks.
        rig.h->Step(5);
        ASSERT_EQ(rig.h->log.Count(LogLevel::Error), 1);
        const std::string& line = rig.h->log.Lines().back().text;
        EXPECT_NE(line.find(c.table), std::string::npos) << line;
        EXPECT_NE(line.find(std::string("id ") + c.id), std::string::npos) << line;
        EXPECT_EQ(rig.audio.plays.size(), 1u);  // the menu music alone
        EXPECT_FALSE(rig.sound->IsRunning("IEReloadedSaund"));
    }
}

TEST(ShellSound, EntryWithoutAClipWarnsOnceAndLeavesTheSourceAlone) {
    SoundRig rig;
    C_SaundMananger::f_SaundLevelClick(6);
    rig.h->log.Clear();
    // The id is valid but its entry is empty, which is a warning and not an error. Source 0 is
    // busy with click 6, so this click would have gone to source 1; that source having no clip
    // shows it was left untouched.
    C_SaundMananger::f_SaundLevelClick(0);  // its asset did not load
    EXPECT_EQ(rig.h->log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(rig.h->log.Count(LogLevel::Error), 0);
    EXPECT_EQ(rig.ClipOn("LevelClick0"), "Saund/OtherSaund/TakeItems");
    EXPECT_EQ(rig.ClipOn("LevelClick1"), "");
    EXPECT_TRUE(rig.Source("LevelClick0")->isPlaying());
}

TEST(ShellSound, OperationsWithoutAnInstanceLogOneErrorEach) {
    SoundRig rig(false);
    ASSERT_EQ(C_SaundMananger::mc_this, nullptr);
    // The ids are all valid, so the one error per call comes from the missing instance and not
    // from the range check.
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"f_BGSaund", [] { C_SaundMananger::f_BGSaund(1); }},
        {"f_ClickSaund", [] { C_SaundMananger::f_ClickSaund(0); }},
        {"f_SaundLevelClick", [] { C_SaundMananger::f_SaundLevelClick(6); }},
        {"f_SaundClickDone", [] { C_SaundMananger::f_SaundClickDone(); }},
        {"f_SaundLevelLong", [] { C_SaundMananger::f_SaundLevelLong(3, 1.0f); }},
        {"f_SaundLongDone", [] { C_SaundMananger::f_SaundLongDone(); }},
    };
    for (auto& [name, call] : calls) {
        rig.h->log.Clear();
        call();
        ASSERT_EQ(rig.h->log.Count(LogLevel::Error), 1) << name;
        EXPECT_TRUE(rig.h->log.ContainsPart(std::string("C_SaundMananger.") + name)) << name;
    }
    EXPECT_TRUE(rig.audio.plays.empty());
}

TEST(ShellSound, MissingSourceIsNamedAndNothingCrashes) {
    FakeAudio audio;
    audio.lengths = ClipLengths();
    engine::EngineConfig config = Harness::DefaultConfig();
    config.extraAssetRoots.push_back(GeneratedAssets().string());
    Harness h(config);
    h.engine.SetAudio(&audio);
    // The component stands alone here, without the child objects that hold its sources, which is
    // why SoundRig and its scene do not fit.
    h.LoadText(R"({"objects": [{"name": "Sound", "components": [{"type": "C_SaundMananger"}]}]})");
    h.Find("Sound")->GetComponent<C_SaundMananger>()->f_Init();
    EXPECT_TRUE(h.log.ContainsPart("Sound has no mh_bgSaund"));
    // f_Init has already named mh_bgSaund. Clearing the log makes the same message below prove
    // that f_BGSaund reports it as well.
    h.log.Clear();
    C_SaundMananger::f_SaundLevelLong(3, 1.0f);
    C_SaundMananger::f_BGSaund(1);
    h.Step(3);
    EXPECT_TRUE(h.log.ContainsPart("Sound has no mh_LevelsSaundLong_0"));
    EXPECT_TRUE(h.log.ContainsPart("Sound has no mh_bgSaund"));
    EXPECT_TRUE(audio.plays.empty());
}

}  // namespace
