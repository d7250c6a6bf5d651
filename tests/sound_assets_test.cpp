// The sounds the build synthesises for the game: every clip of the sound tables is a readable
// file the engine finds by its asset path (short effects as WAV, music and loops as Ogg
// Vorbis, all mono at the rate the sound device is opened at), of a fitting length, soft (no
// clipping, nothing shrill), faded in and out or, for the looping ones, seamless where the
// loop wraps round; and each sits where its kind belongs in the mix, heard the moment it is
// played. The compressed ones are checked as they decode.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include "support/GameAssets.h"
#include "support/GameCommand.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <vorbis/vorbisfile.h>

#include "platform/engine/Assets.h"
#include "platform/engine/ClipHeader.h"
#include "platform/engine/Log.h"
#include "platform/sdl/MixerDevice.h"

namespace {

namespace fs = std::filesystem;

// The build writes generated assets beside the game's executable.
using testing_support::GeneratedAssets;

// The letter after "Krane" is the Cyrillic capital Es (U+0421), spelled as its UTF-8 bytes.
#define KRANE_CLOSE "Saund/Kitchen/Dishes/Krane\xD0\xA1lose"

// What a clip is for decides where it sits in the mix.
enum class Use {
    Music,    // background music: a quiet seamless loop under everything
    Effect,   // played once, for the player's own actions
    Praise,   // played once, when something is finished: the loudest of all
    Mistake,  // played once, when something did not fit: a soft nudge
    Loop,     // a long level sound, played looping while a tool works
};

bool Loops(Use use) { return use == Use::Music || use == Use::Loop; }

struct SoundAsset {
    const char* path;
    Use use;
    double minSeconds, maxSeconds;
};
void PrintTo(const SoundAsset& c, std::ostream* os) { *os << c.path; }

constexpr SoundAsset kClips[] = {
    {"Saund/BG/Meny", Use::Music, 16, 24},
    {"Saund/BG/Kitchen", Use::Music, 16, 24},
    {"Saund/BG/Room", Use::Music, 16, 24},
    {"Saund/BG/Cabinet", Use::Music, 16, 24},
    {"Saund/Meny/ButtonPlay", Use::Effect, 0.05, 0.4},
    {"Saund/Meny/ButtonQuit", Use::Effect, 0.05, 0.4},
    {"Saund/Kitchen/Dishes/Wisp", Use::Effect, 0.1, 0.8},
    {"Saund/Kitchen/Dishes/SoapingDone", Use::Praise, 0.4, 2.0},
    {"Saund/Kitchen/Dishes/DishesClear", Use::Praise, 0.4, 2.0},
    {"Saund/Kitchen/Dishes/Krane", Use::Effect, 0.4, 1.5},
    {"Saund/Kitchen/Dishes/DishesDone", Use::Praise, 0.4, 2.0},
    {"Saund/OtherSaund/LevelDone", Use::Praise, 0.8, 2.5},
    {"Saund/OtherSaund/TakeItems", Use::Effect, 0.05, 0.4},
    {"Saund/OtherSaund/Magic_7", Use::Effect, 0.4, 2.0},
    {"Saund/Kitchen/Dishes/Dishes_1/Take", Use::Effect, 0.05, 0.5},
    {"Saund/Kitchen/Dishes/Dishes_1/Drop", Use::Effect, 0.05, 0.6},
    {"Saund/Kitchen/Stove/Pots", Use::Effect, 0.2, 1.2},
    {"Saund/Kitchen/Fridge/Take", Use::Effect, 0.05, 0.5},
    {"Saund/Kitchen/Fridge/Drop", Use::Effect, 0.05, 0.6},
    {"Saund/Room/TV/Saund", Use::Effect, 0.6, 2.5},
    {"Saund/OtherSaund/WrongItem", Use::Mistake, 0.2, 0.8},
    {"Saund/Room/Shoes/Drop", Use::Effect, 0.05, 0.6},
    {"Saund/OtherSaund/ReturnItem", Use::Mistake, 0.2, 0.8},
    {"Saund/Cabinet/Trash/DropTrash", Use::Effect, 0.3, 1.2},
    {"Saund/Bedroom/Bed/Blanket", Use::Effect, 0.3, 1.0},
    {"Saund/Loft/Stairs/Nail", Use::Effect, 0.05, 0.4},
    {"Saund/Loft/Table/OpenCap", Use::Effect, 0.05, 0.4},
    {KRANE_CLOSE, Use::Effect, 0.2, 1.0},
    {"Saund/Kitchen/Dishes/Dishes_1/DropSpoon", Use::Effect, 0.1, 0.6},
    {"Saund/OtherSaund/Move", Use::Effect, 0.2, 1.0},
    {"Saund/Loft/Table/CloseCap", Use::Effect, 0.05, 0.4},
    {"Saund/Kitchen/Dishes/Soaping", Use::Loop, 2, 4},
    {"Saund/Kitchen/Dishes/Water", Use::Loop, 2, 4},
    {"Saund/Kitchen/Table/Rub", Use::Loop, 2, 4},
    {"Saund/Room/Window/Reg", Use::Loop, 2, 4},
    {"Saund/Room/Window/Washing", Use::Loop, 2, 4},
    {"Saund/Bedroom/Floor/Vacuum", Use::Loop, 2, 4},
    {"Saund/Loft/Cleaning/ClearDusd", Use::Loop, 2, 4},
    {"Saund/Loft/Cleaning/ClearFlor", Use::Loop, 2, 4},
    {"Saund/Loft/Stairs/Hammer", Use::Loop, 2, 4},
    {"Saund/Loft/Stairs/Screwdriver", Use::Loop, 2, 4},
    {"Saund/OtherSaund/Bird", Use::Loop, 2, 4},
};

// Music and loops are long: compressed. Effects stay as they are.
bool Compressed(const SoundAsset& c) { return Loops(c.use); }

fs::path FileOf(const SoundAsset& c) {
    return GeneratedAssets() / (std::string(c.path) + (Compressed(c) ? ".ogg" : ".wav"));
}

struct Wav {
    std::string error;  // empty when the file is a readable 16-bit PCM WAV (or Ogg Vorbis)
    int channels = 0, rate = 0, bits = 0;
    std::vector<int> samples;
    double Seconds() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0; }
};

std::uint32_t LittleEndian(const std::string& d, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(d[at + static_cast<std::size_t>(i)]);
    return v;
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Walks the RIFF chunks, so extra chunks are fine and a truncated file is caught.
Wav ReadWav(const fs::path& file) {
    Wav w;
    const std::string d = ReadBytes(file);
    if (d.size() < 12 || d.compare(0, 4, "RIFF") != 0 || d.compare(8, 4, "WAVE") != 0) {
        w.error = file.string() + ": not a RIFF/WAVE file";
        return w;
    }
    bool pcm = false, data = false;
    for (std::size_t at = 12; at + 8 <= d.size();) {
        const std::string id = d.substr(at, 4);
        const std::size_t size = LittleEndian(d, at + 4, 4), body = at + 8;
        if (body + size > d.size()) {
            w.error = file.string() + ": chunk '" + id + "' runs past the end";
            return w;
        }
        if (id == "fmt " && size >= 16) {
            pcm = LittleEndian(d, body, 2) == 1;
            w.channels = static_cast<int>(LittleEndian(d, body + 2, 2));
            w.rate = static_cast<int>(LittleEndian(d, body + 4, 4));
            w.bits = static_cast<int>(LittleEndian(d, body + 14, 2));
        } else if (id == "data" && pcm && w.bits == 16) {
            data = true;
            for (std::size_t i = 0; i + 1 < size; i += 2)
                w.samples.push_back(static_cast<std::int16_t>(LittleEndian(d, body + i, 2)));
        }
        at = body + size + (size & 1);
    }
    if (!pcm) w.error = file.string() + ": no PCM format chunk";
    else if (w.bits != 16) w.error = file.string() + ": " + std::to_string(w.bits) + "-bit, not 16-bit";
    else if (!data) w.error = file.string() + ": no data chunk after the format";
    return w;
}

// The samples as the mixer's decoder sees them, 16-bit.
Wav ReadOgg(const fs::path& file) {
    Wav w;
    OggVorbis_File vf;
    if (ov_fopen(file.string().c_str(), &vf) != 0) {
        w.error = file.string() + ": not an Ogg Vorbis file";
        return w;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    w.channels = info->channels;
    w.rate = static_cast<int>(info->rate);
    w.bits = 16;
    char buffer[8192];
    int section = 0;
    for (long n; (n = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section)) != 0;) {
        if (n < 0) {
            w.error = file.string() + ": damaged Vorbis data";
            break;
        }
        for (long i = 0; i + 1 < n; i += 2)
            w.samples.push_back(static_cast<std::int16_t>(LittleEndian(std::string(buffer + i, 2), 0, 2)));
    }
    ov_clear(&vf);
    return w;
}

double Db(double level) { return 20.0 * std::log10(std::max(level, 1e-12) / 32768.0); }

double PeakOf(const std::vector<int>& s, std::size_t from, std::size_t to) {
    int p = 0;
    for (std::size_t i = from; i < to; ++i) p = std::max(p, std::abs(s[i]));
    return p;
}

double RmsOf(const std::vector<double>& s) {
    double sum = 0;
    for (double v : s) sum += v * v;
    return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}

// What is left above `cutoff` (a fourth-order Butterworth high-pass: two biquad sections).
std::vector<double> Above(const std::vector<int>& s, int rate, double cutoff) {
    std::vector<double> y(s.begin(), s.end());
    for (double q : {0.5412, 1.3066}) {
        const double w = 2.0 * 3.14159265358979 * cutoff / rate, alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
        const double a0 = 1.0 + alpha, b0 = (1.0 + c) / 2.0 / a0, b1 = -(1.0 + c) / a0, a1 = -2.0 * c / a0,
                     a2 = (1.0 - alpha) / a0;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& v : y) {
            const double x = v;
            v = b0 * x + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = x, y2 = y1, y1 = v;
        }
    }
    return y;
}

class GameSound : public ::testing::TestWithParam<SoundAsset> {
protected:
    void SetUp() override {
        const fs::path file = FileOf(GetParam());
        ASSERT_TRUE(fs::exists(file)) << file << " was not generated";
        wav = Compressed(GetParam()) ? ReadOgg(file) : ReadWav(file);
        ASSERT_EQ(wav.error, "");
        ASSERT_FALSE(wav.samples.empty());
    }
    Wav wav;
};

TEST_P(GameSound, Mono22k) {
    const SoundAsset& c = GetParam();
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.rate, 22050) << "the sound device is opened at 22050 Hz; another rate is converted on every load";
    EXPECT_GE(wav.Seconds(), c.minSeconds);
    EXPECT_LE(wav.Seconds(), c.maxSeconds);
}

// Sound sources follow the length the header gives: it must be what the decoder delivers.
TEST_P(GameSound, HeaderLength) {
    engine::ClipHeader header;
    std::string problem;
    ASSERT_TRUE(engine::ReadClipHeader(FileOf(GetParam()).string(), header, problem)) << problem;
    EXPECT_EQ(std::lround(header.seconds * header.rate), static_cast<long>(wav.samples.size()));
    EXPECT_EQ(header.rate, wav.rate);
}

TEST_P(GameSound, Soft) {
    const SoundAsset& c = GetParam();
    const double peakDb = Db(PeakOf(wav.samples, 0, wav.samples.size()));
    const double rmsDb = Db(RmsOf(std::vector<double>(wav.samples.begin(), wav.samples.end())));
    EXPECT_LT(peakDb, c.use == Use::Music ? -3.0 : -1.0) << "too loud";
    EXPECT_GT(peakDb, -20.0) << "next to silent";
    EXPECT_GT(rmsDb, -40.0) << "next to silent";
}

TEST_P(GameSound, NotShrill) {
    const double all = RmsOf(std::vector<double>(wav.samples.begin(), wav.samples.end()));
    const double high = RmsOf(Above(wav.samples, wav.rate, 8000.0));
    EXPECT_LT(20.0 * std::log10(high / all), -30.0) << "too much above 8 kHz";
}

// A one-shot starts and ends at silence; a loop starts near zero (it is started from silence)
// and its last sample leads into its first no more abruptly, in step or in slope, than the clip
// moves in the few milliseconds either side of the wrap.
TEST_P(GameSound, NoClicks) {
    const std::vector<int>& s = wav.samples;
    const std::size_t n = s.size();
    ASSERT_GT(n, 3u);
    EXPECT_LT(std::abs(s.front()), 330) << "starts with a step out of silence";
    if (!Loops(GetParam().use)) {
        EXPECT_LT(std::abs(s.back()), 100);
        const std::size_t last5ms = static_cast<std::size_t>(wav.rate / 200);
        EXPECT_LT(Db(PeakOf(s, n - last5ms, n)), Db(PeakOf(s, 0, n)) - 30.0) << "cut off while still sounding";
        return;
    }
    const std::size_t near = static_cast<std::size_t>(wav.rate / 100);
    ASSERT_GT(n, 2 * near + 3);
    auto at = [&](std::size_t i) { return s[i % n]; };  // i counts from one lap before the start
    auto step = [&](std::size_t i) { return std::abs(at(i) - at(i - 1)); };
    auto bend = [&](std::size_t i) { return std::abs(at(i) - 2 * at(i - 1) + at(i - 2)); };
    int steps = 0, bends = 0;
    for (std::size_t k = 2; k < near; ++k) {
        steps = std::max({steps, step(n + k), step(2 * n - k + 1)});
        bends = std::max({bends, bend(n + k + 1), bend(2 * n - k + 1)});
    }
    EXPECT_LE(step(n), 1.05 * steps) << "a step where the loop wraps round";
    EXPECT_LE(std::max(bend(n), bend(n + 1)), 1.05 * bends) << "a kink where the loop wraps round";
}

TEST_P(GameSound, Found) {
    engine::LogCapture log;
    engine::Assets assets;
    assets.SetRoot(TIDY_ASSETS);
    assets.AddRoot(GeneratedAssets().string());
    engine::ClipRef clip = assets.LoadClip(GetParam().path);
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(fs::equivalent(clip->fullPath, FileOf(GetParam()))) << clip->fullPath;
}

// Where each kind sits in the mix, as the game hears it: the clip found by its asset path and
// decoded by the mixer (whatever the file's format), its loudness taken over the whole clip.
// Praise is the loudest, the player's own actions sit below it, a mistake is a soft nudge, the
// music stays under the effects, and nothing waits before it sounds.
struct MixPlace {
    Use use;
    double loudestPeakDb, softestRmsDb, loudestRmsDb;
};
constexpr MixPlace kMix[] = {
    {Use::Music, -6.0, -27.0, -23.5},
    {Use::Praise, -1.0, -17.5, -13.0},
    {Use::Effect, -1.0, -23.0, -18.5},
    {Use::Mistake, -6.0, -29.0, -24.0},
    {Use::Loop, -2.0, -25.0, -20.0},
};
constexpr double kLatestStart = 0.02;  // seconds to the first sample above -40 dBFS

struct Decoded {
    int rate = 0;
    std::vector<double> mono;  // full scale is 32768
};

// The mixer's own decoder, on its dummy device: as the game loads the clip.
Decoded DecodeWithMixer(const std::string& file) {
    static std::unique_ptr<sdlback::MixerDevice> device;
    Decoded d;
    std::string error;
    if (!device) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        device = sdlback::MixerDevice::Open(error);
        unsetenv("SDL_AUDIODRIVER");
    }
    if (!device) {
        ADD_FAILURE() << error;
        return d;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    Mix_Chunk* chunk = device->Decode(file);
    if (!chunk) {
        ADD_FAILURE() << file << ": " << Mix_GetError();
        return d;
    }
    if (format == AUDIO_S16SYS && channels > 0) {
        const auto* pcm = reinterpret_cast<const Sint16*>(chunk->abuf);
        const std::size_t frames = chunk->alen / (2u * static_cast<unsigned>(channels));
        d.rate = rate;
        for (std::size_t f = 0; f < frames; ++f) d.mono.push_back(pcm[f * static_cast<std::size_t>(channels)]);
    } else {
        ADD_FAILURE() << "the mixer decodes to format " << format << ", not 16-bit";
    }
    Mix_FreeChunk(chunk);
    return d;
}

TEST_P(GameSound, InTheMix) {
    const SoundAsset& c = GetParam();
    engine::LogCapture log;
    engine::Assets assets;
    assets.SetRoot(TIDY_ASSETS);
    assets.AddRoot(GeneratedAssets().string());
    engine::ClipRef clip = assets.LoadClip(c.path);
    ASSERT_NE(clip, nullptr);
    const Decoded d = DecodeWithMixer(clip->fullPath);
    ASSERT_FALSE(d.mono.empty());
    const MixPlace* place = std::find_if(std::begin(kMix), std::end(kMix), [&](const MixPlace& m) { return m.use == c.use; });
    ASSERT_NE(place, std::end(kMix));

    double peak = 0;
    std::size_t first = d.mono.size();
    for (std::size_t i = 0; i < d.mono.size(); ++i) {
        peak = std::max(peak, std::fabs(d.mono[i]));
        if (first == d.mono.size() && Db(std::fabs(d.mono[i])) > -40.0) first = i;
    }
    const double rmsDb = Db(RmsOf(d.mono));
    EXPECT_LE(static_cast<double>(first) / d.rate, kLatestStart) << "silent before it starts";
    EXPECT_LE(Db(peak), place->loudestPeakDb) << "peaks too high for its kind";
    EXPECT_GE(rmsDb, place->softestRmsDb) << "too quiet for its kind";
    EXPECT_LE(rmsDb, place->loudestRmsDb) << "too loud for its kind";
}

// "Saund/Kitchen/Fridge/Take" is "Kitchen_Fridge_Take", short enough for a ctest line.
std::string TestName(const ::testing::TestParamInfo<SoundAsset>& info) {
    std::string_view path = info.param.path;
    if (path.starts_with("Saund/")) path.remove_prefix(std::string_view("Saund/").size());
    std::string name(path);
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Tables, GameSound, ::testing::ValuesIn(kClips), TestName);

TEST(SoundAssets, TapClosingPathUsesTheCyrillicEs) {
    const std::string path = KRANE_CLOSE;
    EXPECT_NE(path.find("Krane\xD0\xA1lose"), std::string::npos);
    EXPECT_TRUE(fs::exists(GeneratedAssets() / (path + ".wav")));
    EXPECT_FALSE(fs::exists(GeneratedAssets() / "Saund/Kitchen/Dishes/KraneClose.wav")) << "spelled with a Latin C";
}

// The package must stay small: a music loop written uncompressed again would be 800 KB.
TEST(SoundAssets, StaySmall) {
    std::uintmax_t total = 0;
    for (const SoundAsset& c : kClips) {
        std::error_code ec;
        total += fs::file_size(FileOf(c), ec);
        EXPECT_FALSE(ec) << c.path;
        if (Compressed(c)) {
            EXPECT_FALSE(fs::exists(GeneratedAssets() / (std::string(c.path) + ".wav"))) << c.path;
        }
    }
    EXPECT_LT(total, 2u * 1024 * 1024);
}

// Running the generator again gives the same bytes, and its table holds every clip above.
TEST(SoundAssets, GeneratorIsDeterministic) {
    std::vector<std::string> listed;
    {
        FILE* pipe = popen((testing_support::SoundgenCommand() + " --list").c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        char line[512];
        while (std::fgets(line, sizeof line, pipe)) listed.emplace_back(line, std::strcspn(line, "\n"));
        ASSERT_EQ(pclose(pipe), 0);
    }
    const std::set<std::string> table(listed.begin(), listed.end());
    for (const SoundAsset& c : kClips) {
        const std::string file = fs::relative(FileOf(c), GeneratedAssets()).generic_string();
        EXPECT_TRUE(table.count(file)) << file << " is not in soundgen's table";
    }

    const fs::path again = fs::temp_directory_path() / ("tidy-soundgen-" + std::to_string(::getpid()));
    std::string command = testing_support::SoundgenCommand() + " '" + again.string() + "'";
    for (const std::string& p : listed) command += " '" + p + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const std::string& p : listed)
        EXPECT_TRUE(ReadBytes(again / p) == ReadBytes(GeneratedAssets() / p)) << p << " differs";
    fs::remove_all(again);
}

}  // namespace
