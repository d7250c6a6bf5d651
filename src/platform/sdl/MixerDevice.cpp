/*
 * Loads SDL_mixer at run time and opens the sound device through the functions found in it. Open
 * takes the function table from LoadMixer, starts SDL's audio, then opens the device, undoing the
 * earlier steps if a later one fails. The table is shared by the whole process and outlives each
 * device, which holds only a pointer to it. Decode and the destructor work through that same
 * table.
 */
#include "platform/sdl/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <mutex>

namespace sdlback {

namespace {
constexpr int kChunkFrames = 512;  // about 23 ms at 22050 Hz

#if defined(__ANDROID__)
constexpr const char* kMixerLibrary = "libSDL2_mixer.so";
#elif defined(_WIN32)
constexpr const char* kMixerLibrary = "SDL2_mixer.dll";
#elif defined(__APPLE__)
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.0.dylib";
#else
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";
#endif

// Keeps only the first name not found, so the message names one function even when several are
// absent.
template <class F>
bool Find(void* library, const char* name, F& out, std::string& missing) {
    out = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    if (!out && missing.empty()) missing = name;
    return out != nullptr;
}

// Loaded once, and kept: the library stays until the program ends.
const MixerApi* LoadMixer(std::string& error) {
    // Threads arriving together wait here for the first one to finish. The outcome is kept either
    // way: a failed load is not tried again, and later callers get the same message.
    static std::once_flag once;
    static MixerApi api{};
    static std::string failure;
    static bool loaded = false;
    std::call_once(once, [] {
        void* library = SDL_LoadObject(kMixerLibrary);
        if (!library) {
            failure = std::string("SDL_mixer could not be loaded: ") + SDL_GetError();
            return;
        }
        std::string missing;
        Find(library, "Mix_Init", api.Init, missing);
        Find(library, "Mix_Quit", api.Quit, missing);
        Find(library, "Mix_OpenAudioDevice", api.OpenAudioDevice, missing);
        Find(library, "Mix_CloseAudio", api.CloseAudio, missing);
        Find(library, "Mix_AllocateChannels", api.AllocateChannels, missing);
        Find(library, "Mix_HaltChannel", api.HaltChannel, missing);
        Find(library, "Mix_LoadWAV_RW", api.LoadWAV_RW, missing);
        Find(library, "Mix_FreeChunk", api.FreeChunk, missing);
        Find(library, "Mix_PlayChannelTimed", api.PlayChannelTimed, missing);
        Find(library, "Mix_Volume", api.Volume, missing);
        Find(library, "Mix_Pause", api.Pause, missing);
        Find(library, "Mix_Resume", api.Resume, missing);
        // One absent function rejects the whole table, so callers need not test its pointers one
        // by one.
        if (!missing.empty()) {
            failure = std::string("SDL_mixer (") + kMixerLibrary + ") has no " + missing;
            return;
        }
        loaded = true;
    });
    if (!loaded) error = failure;
    return loaded ? &api : nullptr;
}
}  // namespace

// On success the audio subsystem, the mixer and the device are all held, and the destructor gives
// them back. On failure none is held and error says which step failed.
std::unique_ptr<MixerDevice> MixerDevice::Open(std::string& error) {
    const MixerApi* mix = LoadMixer(error);
    if (!mix) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("the sound system could not start: ") + SDL_GetError();
        return nullptr;
    }
    mix->Init(MIX_INIT_OGG);
    // No changes allowed: SDL resamples for the hardware, and the clips stay as they are.
    if (mix->OpenAudioDevice(kRate, AUDIO_S16SYS, 1, kChunkFrames, nullptr, 0) != 0) {
        // The message is copied before the clean-up calls, which could replace SDL's error text.
        error = std::string("the sound device could not be opened: ") + Mix_GetError();
        mix->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerDevice> d(new MixerDevice());
    d->mix_ = mix;
    const char* driver = SDL_GetCurrentAudioDriver();
    // SDL gives null when no driver is current, and a std::string cannot be built from null.
    d->driver_ = driver ? driver : "";
    mix->AllocateChannels(kChannels);
    return d;
}

// Gives back what Open took, in reverse order. Chunks should be freed before this, as MixerAudio
// does.
MixerDevice::~MixerDevice() {
    mix_->HaltChannel(-1);
    mix_->CloseAudio();
    mix_->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerDevice::Decode(const std::string& file) const {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    // The 1 hands rw over to the mixer, which closes it whether or not the decode succeeds.
    return rw ? mix_->LoadWAV_RW(rw, 1) : nullptr;
}

}  // namespace sdlback
