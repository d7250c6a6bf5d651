#include "platform/sdl/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace sdlback {

namespace {
// Selects the driver for one initialisation only, so later ones in the process are not bound.
class DriverHint {
public:
    explicit DriverHint(const char* driver) {
        if (!driver) return;
        const char* old = SDL_GetHint(SDL_HINT_AUDIODRIVER);
        had_ = old != nullptr;
        if (had_) old_ = old;
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
        set_ = true;
    }
    ~DriverHint() {
        if (set_) SDL_SetHint(SDL_HINT_AUDIODRIVER, had_ ? old_.c_str() : nullptr);
    }
    DriverHint(const DriverHint&) = delete;
    DriverHint& operator=(const DriverHint&) = delete;

private:
    bool set_ = false, had_ = false;
    std::string old_;
};

int BytesPerSample(Uint16 format) { return SDL_AUDIO_BITSIZE(format) / 8; }
}  // namespace

std::unique_ptr<MixerDevice> MixerDevice::Open(bool dummyDriver, std::string& error) {
    // A subsystem left running on another driver would be reused as it is.
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    {
        DriverHint hint(dummyDriver ? "dummy" : nullptr);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = std::string("the sound system could not start: ") + SDL_GetError();
            return nullptr;
        }
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("the sound device could not be opened: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerDevice> d(new MixerDevice());
    Uint16 format = 0;
    Mix_QuerySpec(&d->frequency_, &format, &d->channels_);
    d->bytesPerSample_ = BytesPerSample(format);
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

double MixerDevice::Seconds(const Mix_Chunk& chunk) const {
    double bytesPerSecond = static_cast<double>(frequency_) * channels_ * bytesPerSample_;
    return bytesPerSecond > 0 ? chunk.alen / bytesPerSecond : 0.0;
}

bool WavSeconds(const std::string& file, double& seconds) {
    SDL_AudioSpec wav;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &wav, &data, &length)) return false;
    SDL_FreeWAV(data);
    double bytesPerSecond = static_cast<double>(wav.freq) * wav.channels * BytesPerSample(wav.format);
    seconds = bytesPerSecond > 0 ? length / bytesPerSecond : 0.0;
    return true;
}

}  // namespace sdlback
