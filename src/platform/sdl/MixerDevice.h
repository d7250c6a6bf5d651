#pragma once
// SDL_mixer opened on the sound device in the format every clip is made in (22050 Hz, mono,
// 16-bit), so decoding a clip converts nothing; SDL converts to what the hardware wants as it
// plays.

#include <SDL_stdinc.h>

#include <memory>
#include <string>

struct Mix_Chunk;
struct SDL_RWops;

namespace sdlback {

// SDL_mixer's functions, found in its library when a device is first opened. The library and
// the dozens it brings (a MIDI synthesiser, the sound servers' clients) load on the worker that
// opens the device instead of before the program starts: no start waits for them, and a
// headless run never loads them.
struct MixerApi {
    int (*Init)(int flags);
    void (*Quit)();
    int (*OpenAudioDevice)(int frequency, Uint16 format, int channels, int chunksize, const char* device,
                           int allowedChanges);
    void (*CloseAudio)();
    int (*AllocateChannels)(int count);
    int (*HaltChannel)(int channel);
    Mix_Chunk* (*LoadWAV_RW)(SDL_RWops* src, int freesrc);
    void (*FreeChunk)(Mix_Chunk* chunk);
    int (*PlayChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks);
    int (*Volume)(int channel, int volume);
    void (*Pause)(int channel);
    void (*Resume)(int channel);
};

class MixerDevice {
public:
    static constexpr int kChannels = 32;
    static constexpr int kRate = 22050;

    // nullptr and a message when the device cannot be opened.
    static std::unique_ptr<MixerDevice> Open(std::string& error);
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    // Decodes a whole file into the device's format; nullptr when it cannot be read. Safe on
    // any thread once the device is open.
    Mix_Chunk* Decode(const std::string& file) const;
    const std::string& Driver() const { return driver_; }
    const MixerApi& Mix() const { return *mix_; }

private:
    MixerDevice() = default;
    std::string driver_;
    const MixerApi* mix_ = nullptr;
};

}  // namespace sdlback
