// The demo scene played through the pointer path (carrying the apple to the basket, dropping
// it elsewhere), its drifting clouds, and the sounds the build synthesises for it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "app/DemoCloud.h"
#include "app/DemoDraggable.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Particles.h"
#include "platform/engine/Physics.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Time.h"
#include "support/Fakes.h"
#include "support/GameAssets.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// The build writes generated assets beside the game's executable.
using testing_support::GeneratedAssets;

// The path has no extension: it serves as the clip's name in the audio, and ".wav" is added to
// reach the file.
struct DemoClip {
    const char* path;
    double seconds;
};
void PrintTo(const DemoClip& c, std::ostream* os) { *os << c.path; }
constexpr DemoClip kDemoClips[] = {
    {"sounds/demo/pop", 0.15},
    {"sounds/demo/chime", 0.6},
    {"sounds/demo/whoosh", 0.35},
};

struct Wav {
    std::string error;  // empty when the file is a readable PCM WAV
    int channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;
    // Counts single samples, which equals the duration only for one channel; the sound test checks
    // for mono separately.
    double Seconds() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0; }
};

// Starts at the highest byte and shifts down to the lowest: the bytes 0x22 0x56 give 0x5622, or
// 22050. The cast to unsigned char keeps a byte of 0x80 or more from being sign-extended over the
// others. The caller must make sure the bytes lie inside the string.
std::uint32_t LittleEndian(const std::string& d, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(d[at + static_cast<std::size_t>(i)]);
    return v;
}

// Walks the RIFF chunks rather than assuming the 44-byte layout, so a valid file with extra
// chunks still reads and a truncated one is caught.
Wav ReadWav(const fs::path& file) {
    Wav w;
    std::ifstream in(file, std::ios::binary);
    std::string d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The header takes 12 bytes: "RIFF", a four-byte size and "WAVE". The size test comes first,
    // so a short file is turned away before its contents are compared.
    if (d.size() < 12 || d.compare(0, 4, "RIFF") != 0 || d.compare(8, 4, "WAVE") != 0) {
        w.error = file.string() + ": not a RIFF/WAVE file";
        return w;
    }
    bool haveFormat = false;
    // Each chunk starts with a four-byte name and a four-byte size, so the walk goes on only while
    // those 8 bytes are there.
    for (std::size_t at = 12; at + 8 <= d.size();) {
        std::string id = d.substr(at, 4);
        std::size_t size = LittleEndian(d, at + 4, 4), body = at + 8;
        // Checked before the body is touched, since the size comes from the file and the reads
        // below index into the string directly.
        if (body + size > d.size()) {
            w.error = file.string() + ": chunk " + id + " runs past the end";
            return w;
        }
        // The last field read ends at byte 16 of the body, which is why a shorter format chunk is
        // passed over.
        if (id == "fmt " && size >= 16) {
            haveFormat = LittleEndian(d, body, 2) == 1;  // PCM
            w.channels = static_cast<int>(LittleEndian(d, body + 2, 2));
            w.rate = static_cast<int>(LittleEndian(d, body + 4, 4));
            w.bits = static_cast<int>(LittleEndian(d, body + 14, 2));
        } else if (id == "data" && haveFormat && w.bits == 16) {
            // The data is read only after a 16-bit PCM format was seen. The cast to a signed type
            // restores negative samples: 0xFFFF becomes -1.
            for (std::size_t i = 0; i + 1 < size; i += 2)
                w.samples.push_back(static_cast<std::int16_t>(LittleEndian(d, body + i, 2)));
        }
        // Chunks are padded to an even length, and the padding is not part of the size: a 5-byte
        // body is followed by 1 spare byte. Without this step the walk would lose its place after
        // an odd chunk.
        at = body + size + (size & 1);
    }
    // A file with a format but no data chunk gets no error here, just an empty sample list, so
    // callers test for that themselves.
    if (!haveFormat) w.error = file.string() + ": no PCM format chunk";
    return w;
}

// Widening to int lets -32768 count as 32768, which a 16-bit sample could not hold. An empty list
// gives 0.
int Peak(const std::vector<std::int16_t>& s) {
    int p = 0;
    for (std::int16_t v : s) p = std::max(p, std::abs(static_cast<int>(v)));
    return p;
}

EngineConfig DemoConfig() {
    EngineConfig c;
    c.assetRoot = TIDY_ASSETS;
    // The generated sounds live in a folder of their own, so it is added as a second place to look
    // for assets.
    c.extraAssetRoots = {GeneratedAssets().string()};
    return c;
}

// The scene is built into a bare engine: it must bring its own camera.
class DemoScene : public ::testing::Test {
protected:
    // Seconds per frame: the Step(40) used below to outlast a flight is 0.8 s.
    static constexpr float kDt = 0.02f;

    // Declared ahead of the engine, so it is already capturing while the engine is built and the
    // scene loads.
    LogCapture log;
    testing_support::FakeAudio audio;  // outlives the engine, whose sources stop their voices
    Engine engine{DemoConfig()};
    GameObject* apple = nullptr;
    DemoDraggable* drag = nullptr;

    void SetUp() override {
        Log::SetStderr(false);
        // The fake audio gets its clip lengths from the real files, before the scene is loaded, so
        // a clip's length in the engine reflects what was generated.
        for (const DemoClip& c : kDemoClips)
            audio.lengths[c.path] = ReadWav(GeneratedAssets() / (std::string(c.path) + ".wav")).Seconds();
        engine.SetAudio(&audio);
        SceneLoadResult r = SceneLoader(engine).LoadFile("scenes/demo.json");
        // A fatal failure in SetUp skips the test body, so the tests can use apple and drag
        // without checking them for null.
        ASSERT_TRUE(r.ok) << r.error;
        apple = engine.Find("Apple");
        ASSERT_NE(apple, nullptr);
        drag = apple->GetComponent<DemoDraggable>();
        ASSERT_NE(drag, nullptr);
        Step();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(kDt);
    }
    // Sends a pointer event at a world position and runs one frame to handle it. The camera
    // measures y upwards and pointer events downwards, hence the flip: on a screen 600 high, 100
    // becomes 500.
    void Pointer(PointerEvent::Kind kind, Vec3 world) {
        Vec2 s = Camera::Main()->WorldToScreenPoint(world);
        engine.QueuePointer({kind, s.x, static_cast<float>(engine.ScreenHeight()) - s.y});
        Step();
    }
    // Press on the apple, carry it to `to` over a few frames, let go there.
    void Carry(Vec3 to) {
        // The start is read once, before the press, because the apple moves along with the
        // pointer. A full carry takes 12 frames: one press, ten moves and one release.
        Vec3 from = apple->transform.Position();
        Pointer(PointerEvent::Kind::Down, from);
        for (int i = 1; i <= 10; ++i) Pointer(PointerEvent::Kind::Move, Vec3::Lerp(from, to, static_cast<float>(i) / 10));
        Pointer(PointerEvent::Kind::Up, to);
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> out;
        for (auto& p : audio.plays) out.push_back(p.clip);
        return out;
    }
    Vec3 BasketPoint(float dx, float dy) const {
        Vec3 b = engine.Find("Basket")->transform.Position();
        return {b.x + dx, b.y + dy, 0};
    }
};

TEST_F(DemoScene, LoadsEveryPictureAndSoundWithItsOwnCamera) {
    // The load must be silent: each logged line becomes a failure that quotes its text.
    for (const LogLine& l : log.Lines()) ADD_FAILURE() << "logged while loading: " << l.text;
    Camera* cam = Camera::Main();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->gameObject().name, "Main Camera");
    EXPECT_FLOAT_EQ(cam->transform().Position().z, -10.0f);
    ASSERT_NE(drag->pickClip, nullptr);
    // The length was measured from the pop file in SetUp, so this ties the clip on the apple to
    // the right sound.
    EXPECT_NEAR(drag->pickClip->length, 0.15, 1e-3);
}

TEST_F(DemoScene, TakingTheAppleLiftsItUnderTheFingerAndShowsItsPlace) {
    Vec3 start = apple->transform.Position();
    Pointer(PointerEvent::Kind::Down, start);
    EXPECT_TRUE(drag->Carried());
    EXPECT_EQ(Played(), std::vector<std::string>{"sounds/demo/pop"});
    GameObject* ghost = engine.Find("Basket/Ghost");
    ASSERT_NE(ghost, nullptr);
    // The ghost marks the place in the basket and is shown during the carry; the drop test expects
    // it hidden again after the release.
    EXPECT_TRUE(ghost->ActiveInHierarchy());

    Vec3 to{0.2f, 0.3f, 0};
    Pointer(PointerEvent::Kind::Move, to);
    Vec3 p = apple->transform.Position();
    EXPECT_NEAR(p.x, to.x, 0.01f);
    EXPECT_NEAR(p.y, to.y, 0.01f);
    // The camera stands at z = -10, so -2 is nearer to it than the scene around z = 0.
    EXPECT_FLOAT_EQ(p.z, -2.0f);  // in front of everything while carried
}

struct DropCase {
    const char* name;
    float dx, dy;  // the drop point relative to the basket
    bool intoBasket;
    const char* sound;
};
// The drop anchor sits a little below the apple's centre.
const DropCase kDrops[] = {
    {"OnTheBasket", 0.0f, 0.0f, true, "sounds/demo/chime"},
    {"OnTheBasketRim", -0.25f, 0.15f, true, "sounds/demo/chime"},
    {"BesideTheBasket", 0.35f, 0.0f, false, "sounds/demo/whoosh"},
    {"OnEmptyFloor", -1.1f, -0.35f, false, "sounds/demo/whoosh"},
    {"InTheSky", -0.5f, 1.2f, false, "sounds/demo/whoosh"},
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class DemoDrop : public DemoScene, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DemoDrop, FliesToSlotOrBack) {
    const DropCase& c = GetParam();
    Vec3 start = apple->transform.Position();
    Vec3 slot = engine.Find("Basket/Slot")->transform.Position();
    // A drop in the basket ends at the slot, a miss at the starting place, so both outcomes share
    // the checks below. The start has to be read before the carry moves the apple.
    Vec3 goal = c.intoBasket ? slot : start;

    Carry(BasketPoint(c.dx, c.dy));
    ASSERT_FALSE(drag->Carried());
    EXPECT_FALSE(engine.Find("Basket/Ghost")->ActiveInHierarchy());
    Step();
    EXPECT_TRUE(drag->Flying()) << "it should travel, not jump";
    // One frame into the flight the apple must still be clear of its goal, which rules out a jump
    // that merely reports itself as flying.
    EXPECT_GT(Vec3::Distance(apple->transform.Position(), goal), 0.05f);

    // flySpeed is the share of the way covered per second, so a flight lasts 1 / flySpeed: at 2
    // that is 0.5 s. The extra 0.1 s is five frames of slack, and the limit makes an endless
    // flight fail instead of hanging the test.
    double until = Time::Now() + 1.0 / drag->flySpeed + 0.1;
    while (drag->Flying() && Time::Now() < until) Step();
    ASSERT_FALSE(drag->Flying()) << "the flight did not end";
    Vec3 end = apple->transform.Position();
    EXPECT_NEAR(end.x, goal.x, 1e-4f);
    EXPECT_NEAR(end.y, goal.y, 1e-4f);
    EXPECT_NEAR(end.z, goal.z, 1e-4f);
    EXPECT_EQ(drag->InPlace(), c.intoBasket);
    // Compared without tolerance, so the flight must leave the scale at exactly 1.
    EXPECT_EQ(apple->transform.localScale, (Vec3{1, 1, 1}));
    EXPECT_EQ(Played(), (std::vector<std::string>{"sounds/demo/pop", c.sound}));
    auto* sparkles = engine.Find("Basket/Sparkles")->GetComponent<ParticleEmitter>();
    ASSERT_NE(sparkles, nullptr);
    // The sparkles belong to a successful drop and must stay off after a miss.
    EXPECT_EQ(sparkles->IsAlive(), c.intoBasket);
}

INSTANTIATE_TEST_SUITE_P(Drops, DemoDrop, ::testing::ValuesIn(kDrops),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(DemoScene, ADropOnAnythingButTheTargetFliesBack) {
    Vec3 start = apple->transform.Position();
    // The stool has a collider right under the drop point, so the drop does hit something. Only
    // the basket may accept the apple, so it has to fly back.
    GameObject* stool = engine.CreateObject("Stool");
    stool->transform.localPosition = {-0.2f, -0.7f, 1};
    stool->AddComponent<BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
    Carry({-0.2f, -0.7f, 0});
    Step(40);
    EXPECT_FALSE(drag->InPlace());
    EXPECT_LT(Vec3::Distance(apple->transform.Position(), start), 1e-4f);
    EXPECT_EQ(Played().back(), "sounds/demo/whoosh");
}

TEST_F(DemoScene, AppleComesOutAgain) {
    Vec3 start = apple->transform.Position();
    Carry(BasketPoint(0, 0));
    Step(40);
    ASSERT_TRUE(drag->InPlace());
    // Carry starts from wherever the apple is, here the slot. After the miss it returns to its
    // first place in the scene, not to the slot it was taken from.
    Carry(BasketPoint(-1.1f, -0.35f));
    Step(40);
    EXPECT_FALSE(drag->InPlace());
    EXPECT_LT(Vec3::Distance(apple->transform.Position(), start), 1e-4f);
}

TEST_F(DemoScene, APressWhileItFliesIsIgnored) {
    Carry(BasketPoint(-1.1f, -0.35f));
    Step();
    ASSERT_TRUE(drag->Flying());
    // Pressed at the apple's present position in mid-flight, so the press would find it if it
    // could be taken. A third sound would be a second pop.
    Pointer(PointerEvent::Kind::Down, apple->transform.Position());
    EXPECT_FALSE(drag->Carried());
    EXPECT_EQ(audio.plays.size(), 2u);  // pop and whoosh only
}

TEST_F(DemoScene, CloudsCrossTheSkyAndComeBackRound) {
    GameObject* cloud = engine.Find("Cloud Near");
    ASSERT_NE(cloud, nullptr);
    auto* drift = cloud->GetComponent<DemoCloud>();
    ASSERT_NE(drift, nullptr);
    float x0 = cloud->transform.Position().x;
    float minX = x0, maxX = x0;
    // The number of frames in one full crossing. Rounding matters because the division can land
    // just below a whole number, and truncating would then lose a frame.
    int frames = static_cast<int>(std::lround(drift->crossingSeconds / kDt));
    for (int i = 0; i < frames; ++i) {
        Step();
        minX = std::min(minX, cloud->transform.Position().x);
        maxX = std::max(maxX, cloud->transform.Position().x);
    }
    EXPECT_LT(minX, -2.0f);  // off the left edge and off the right: a full loop
    EXPECT_GT(maxX, 2.0f);
    // After exactly one crossing the cloud must be back where it began, within 0.02.
    EXPECT_NEAR(cloud->transform.Position().x, x0, 0.02f);
}

TEST(DemoCloudFields, ACloudWithoutADriftCurveSaysSoAndStaysPut) {
    LogCapture log;
    Log::SetStderr(false);
    Engine engine;
    engine.BeginBuild();
    GameObject* o = engine.CreateObject("Lonely");
    o->transform.localPosition = {0.5f, 0.4f, 0};
    auto* c = o->AddComponent<DemoCloud>();
    // The curve is emptied before EndBuild and the first frame, so the component starts up without
    // one. An empty curve evaluates to 0 and not to an error, so the cloud has to notice the gap
    // itself, name its object in the log and leave x at 0.5.
    c->driftX = MotionCurve();
    engine.EndBuild({o});
    engine.Frame(0.02f);
    EXPECT_TRUE(log.ContainsPart("DemoCloud on Lonely"));
    EXPECT_FLOAT_EQ(o->transform.localPosition.x, 0.5f);
}

class GeneratedSound : public ::testing::TestWithParam<DemoClip> {};

TEST_P(GeneratedSound, IsASoftMonoWavOfTheRightLength) {
    const DemoClip& c = GetParam();
    fs::path file = GeneratedAssets() / (std::string(c.path) + ".wav");
    ASSERT_TRUE(fs::exists(file)) << file << " was not generated";
    Wav w = ReadWav(file);
    // Checked before the fields, which keep their zeros when the file could not be read.
    ASSERT_EQ(w.error, "");
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bits, 16);
    EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << w.rate;
    EXPECT_NEAR(w.Seconds(), c.seconds, 0.001);
    ASSERT_FALSE(w.samples.empty());
    int peak = Peak(w.samples);
    // Full scale is 32768, and -1 dB is a factor of about 0.891, so the peak must stay below
    // 29204. The lower bound is about a tenth of full scale.
    EXPECT_LT(peak, static_cast<int>(32768 * std::pow(10.0, -1.0 / 20.0))) << "louder than -1 dBFS";
    EXPECT_GT(peak, 3000) << "next to silent";
    // Fades at both ends: no step from or to silence, so no click.
    EXPECT_LT(std::abs(static_cast<int>(w.samples.front())), 100);
    // 100 is about 0.3 percent of full scale.
    EXPECT_LT(std::abs(static_cast<int>(w.samples.back())), 100);
}

// The last part of the path, such as "pop", names each case, since test names may not contain
// slashes.
INSTANTIATE_TEST_SUITE_P(Demo, GeneratedSound, ::testing::ValuesIn(kDemoClips),
                         [](const auto& p) { return fs::path(p.param.path).filename().string(); });

}  // namespace
