#include "platform/sdl/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace sdlback {

namespace {
constexpr int kChunkFrames = 512;  // about 23 ms at 22050 Hz
}

std::unique_ptr<MixerDevice> MixerDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("the sound system could not start: ") + SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    // No changes allowed: SDL resamples for the hardware, and the clips stay as they are.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 1, kChunkFrames, nullptr, 0) != 0) {
        error = std::string("the sound device could not be opened: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerDevice> d(new MixerDevice());
    const char* driver = SDL_GetCurrentAudioDriver();
    d->driver_ = driver ? driver : "";
    Mix_AllocateChannels(kChannels);
    return d;
}

MixerDevice::~MixerDevice() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerDevice::Decode(const std::string& file) const { return Mix_LoadWAV(file.c_str()); }

}  // namespace sdlback
