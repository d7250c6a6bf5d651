// Sound backends: clip lengths with and without a device, and voices on the mixer.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/Assets.h"
#include "platform/engine/ClipHeader.h"
#include "platform/engine/Log.h"
#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/MixerDevice.h"
#include "platform/sdl/SilentAudio.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// WAV fields are little-endian, so the low byte goes first whatever the host's byte order: 22050
// is 0x5622 and is written as 0x22, 0x56.
void Put16(std::ofstream& out, std::uint16_t v) { out.put(static_cast<char>(v & 255)).put(static_cast<char>(v >> 8)); }
void Put32(std::ofstream& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xffff));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

// A quiet 16-bit PCM tone of `frames` sample frames.
void WriteWav(const fs::path& file, int rate, int channels, int frames) {
    std::ofstream out(file, std::ios::binary);
    // Two bytes for each 16-bit sample: 11025 mono frames make 22050 bytes, 36000 stereo frames
    // make 144000.
    std::uint32_t data = static_cast<std::uint32_t>(frames * channels * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file. With 36 more header bytes before the
    // samples, the whole file is 44 + data bytes long.
    Put32(out, 36 + data);
    out.write("WAVEfmt ", 8);
    // The size of the format chunk in bytes, followed by format tag 1, which is uncompressed PCM.
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(rate));
    // Bytes per second, then bytes per frame: 48000 Hz stereo gives 192000 and 4.
    Put32(out, static_cast<std::uint32_t>(rate * channels * 2));
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, data);
    // A sawtooth that climbs from 0 to 63 * 64 = 4032 and starts over, far below the 16-bit peak
    // of 32767.
    for (int i = 0; i < frames * channels; ++i) Put16(out, static_cast<std::uint16_t>((i % 64) * 64));
}

// Play returns a voice id and not a channel, so the tests ask the mixer itself. Gives the lowest
// busy channel, or -1 when none is playing.
int PlayingChannel() {
    for (int c = 0; c < sdlback::MixerDevice::kChannels; ++c)
        if (Mix_Playing(c)) return c;
    return -1;
}

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStderr(false);
        // The process id keeps test processes that run at the same time out of each other's files.
        dir_ = fs::temp_directory_path() / ("tidy_sdl_audio_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        // Only the event subsystem is started. Audio stays closed, so a test can tell whether a
        // backend opened it.
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        WriteWav(dir_ / "half.wav", 22050, 1, 11025);
        WriteWav(dir_ / "stereo.wav", 48000, 2, 36000);
        std::ofstream(dir_ / "text.wav") << "this is not a sound at all";
        std::ofstream(dir_ / "fake.ogg") << "OggS but nothing after it";
        WriteWav(dir_ / "truncated.wav", 22050, 1, 22050);
        // The header still promises 22050 frames, a full second. Keeping 44 header bytes and 22050
        // data bytes leaves 11025 frames, half a second, so the length has to come from the data
        // that is there.
        fs::resize_file(dir_ / "truncated.wav", 44 + 22050);
    }
    // Also runs after a fatal assertion, so the files go and logging to stderr comes back even
    // when a test stops early.
    void TearDown() override {
        SDL_Quit();
        fs::remove_all(dir_);
        Log::SetStderr(true);
    }
    // Only names the file, without opening it, so it also serves for files that do not exist. The
    // backend's Load fills in backendId.
    AudioClip Clip(const std::string& name) {
        AudioClip c;
        c.path = name;
        c.fullPath = (dir_ / name).string();
        return c;
    }
    fs::path dir_;
};

TEST_F(SdlAudioTest, HeadersGiveLengthsWithoutDecoding) {
    struct Case {
        const char* file;
        bool ok;
        double seconds;
        int rate, channels;
    };
    const Case cases[] = {
        {"half.wav", true, 0.5, 22050, 1},
        {"stereo.wav", true, 0.75, 48000, 2},
        {"truncated.wav", true, 0.5, 22050, 1},  // plays what it has
        {"text.wav", false, 0, 0, 0},
        {"fake.ogg", false, 0, 0, 0},
        {"missing.wav", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ClipHeader h;
        std::string problem;
        EXPECT_EQ(ReadClipHeader((dir_ / c.file).string(), h, problem), c.ok) << problem;
        if (!c.ok) {
            // A refused file must come with a reason; its header fields are not looked at.
            EXPECT_FALSE(problem.empty());
            continue;
        }
        // The length counts frames, not samples: 36000 stereo frames at 48000 Hz last 0.75
        // seconds, although they hold 72000 samples.
        EXPECT_NEAR(h.seconds, c.seconds, 1e-9);
        EXPECT_EQ(h.rate, c.rate);
        EXPECT_EQ(h.channels, c.channels);
    }
}

TEST_F(SdlAudioTest, SilentBackendNeedsNoDevice) {
    sdlback::SilentAudio audio;
    AudioClip half = Clip("half.wav"), stereo = Clip("stereo.wav");
    ASSERT_TRUE(audio.Load(half));
    ASSERT_TRUE(audio.Load(stereo));
    EXPECT_GE(half.backendId, 0);
    EXPECT_NE(half.backendId, stereo.backendId);
    // Playing one clip twice gives two voices with ids of their own, so each can be controlled
    // separately.
    int v1 = audio.Play(half, 1, false), v2 = audio.Play(half, 1, true);
    EXPECT_GE(v1, 0);
    EXPECT_NE(v1, v2);
    // A clip that did not go through Load cannot be played, and -1 stands for no voice.
    EXPECT_EQ(audio.Play(Clip("never-loaded.wav"), 1, false), -1);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "a silent run opened the sound system";
}

TEST_F(SdlAudioTest, AssetsRefuseWhatHasNoReadableHeader) {
    LogCapture log;
    Assets assets;
    assets.SetRoot(dir_.string());
    sdlback::SilentAudio audio;
    assets.SetAudio(&audio);
    // The name is given without an extension; the assets find half.wav under the root and take the
    // length from its header.
    ClipRef half = assets.LoadClip("half");
    ASSERT_NE(half, nullptr);
    EXPECT_NEAR(half->length, 0.5, 1e-9);
    EXPECT_EQ(assets.LoadClip("text"), nullptr);
    EXPECT_TRUE(log.ContainsPart("text.wav"));
    EXPECT_TRUE(log.ContainsPart("neither a WAV file nor an Ogg Vorbis stream"));
}

TEST_F(SdlAudioTest, StoppingAnOldVoiceSparesTheSoundNowOnItsChannel) {
    // The real-device backend, on the dummy driver so the test needs no sound card.
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "dummy", 1), 0);
    auto audio = std::make_unique<sdlback::MixerAudio>();
    std::string driver;
    bool open = audio->Open(driver);
    // Cleared before the assertion below, so a failed open does not leave the dummy driver set for
    // later tests.
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(open) << driver;
    EXPECT_EQ(driver, "dummy");
    AudioClip clip = Clip("stereo.wav");
    ASSERT_TRUE(audio->Load(clip));

    // Looped, so the sound cannot run out by itself while the checks are made.
    int first = audio->Play(clip, 0.5f, true);
    ASSERT_GE(first, 0);
    int channel = PlayingChannel();
    ASSERT_GE(channel, 0);
    // A volume of -1 only asks for the current value. The mixer's scale ends at 128, so 0.5
    // becomes 64.
    EXPECT_EQ(Mix_Volume(channel, -1), 64);
    audio->Stop(first);
    // Channel -1 stands for all channels and gives the number playing. None may be left, so that
    // the next sound can take the same channel.
    EXPECT_EQ(Mix_Playing(-1), 0);

    int second = audio->Play(clip, 1, true);
    // The case under test exists only when both voices used one channel; on different channels the
    // checks below would pass without proving anything.
    ASSERT_EQ(PlayingChannel(), channel) << "the mixer took another channel; the test needs the same one";
    EXPECT_NE(second, first);
    // The first voice has ended, so its id must no longer affect anything, although its old
    // channel is busy again. Full volume below shows that the 0 was ignored as well.
    audio->Stop(first);
    audio->SetVolume(first, 0);
    EXPECT_EQ(Mix_Playing(-1), 1) << "a stale voice id stopped the newer sound";
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);
    audio->SetVolume(second, 0.25f);
    // A quarter of 128.
    EXPECT_EQ(Mix_Volume(channel, -1), 32);
    audio->SetVolume(second, 2.0f);  // clamped
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);
    audio->PauseAll(true);
    EXPECT_EQ(Mix_Paused(channel), 1);
    audio->PauseAll(false);
    EXPECT_EQ(Mix_Paused(channel), 0);
    audio->Stop(second);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace

namespace {

TEST_F(SdlAudioTest, MixerDecodesPreparedFilesInTheBackground) {
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "dummy", 1), 0);
    LogCapture log;
    {
        // The block ends the mixer before the log is read, so the count below also covers anything
        // logged while it shuts down.
        sdlback::MixerAudio audio;
        std::string driver;
        ASSERT_TRUE(audio.Open(driver)) << driver;
        unsetenv("SDL_AUDIODRIVER");
        AudioClip half = Clip("half.wav"), text = Clip("text.wav");
        audio.Prepare({half.fullPath, text.fullPath});
        // Decoding runs in the background, so this polls, for 500 rounds of 2 ms or about a second
        // at most, and stops early once both files are done.
        for (int i = 0; i < 500 && !(audio.DecodeDone(half.fullPath) && audio.DecodeDone(text.fullPath)); ++i)
            SDL_Delay(2);
        EXPECT_TRUE(audio.DecodeDone(half.fullPath));
        ASSERT_TRUE(audio.Load(half));
        EXPECT_GE(audio.Play(half, 1, false), 0);
        // A file the mixer cannot decode plays nothing and says so once.
        ASSERT_TRUE(audio.Load(text));
        // Loading the text file succeeds, so the failure shows only here, as -1. The second try
        // must fail the same way but without a second warning.
        EXPECT_EQ(audio.Play(text, 1, false), -1);
        EXPECT_EQ(audio.Play(text, 1, false), -1);
    }
    // Two failed plays and one background decode of the same file may add up to a single warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.ContainsPart("text.wav"));
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
