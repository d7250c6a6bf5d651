#include "platform/sdl/SilentAudio.h"

#include <SDL_mixer.h>

#include <climits>

#include "platform/engine/Log.h"

namespace sdlback {

SilentAudio::SilentAudio() {
    std::string error;
    decoder_ = MixerDevice::Open(true, error);
    if (!decoder_) engine::Log::Warning("Sounds other than WAV cannot be measured: " + error);
}

SilentAudio::~SilentAudio() = default;

bool SilentAudio::Load(engine::AudioClip& clip) {
    // A WAV is measured from its own format and size: the mixer would first convert every sample
    // to the device's rate and channels, work a start-up cannot afford for every clip.
    const bool wav = clip.fullPath.ends_with(".wav") || clip.fullPath.ends_with(".WAV");
    if (decoder_ && !wav) {
        Mix_Chunk* chunk = decoder_->Decode(clip.fullPath);
        if (!chunk) return false;
        clip.length = decoder_->Seconds(*chunk);
        Mix_FreeChunk(chunk);
    } else if (!WavSeconds(clip.fullPath, clip.length)) {
        return false;
    }
    clip.backendId = loaded_++;
    return true;
}

int SilentAudio::Play(const engine::AudioClip& clip, float, bool) {
    if (clip.backendId < 0) return -1;
    nextVoice_ = nextVoice_ == INT_MAX ? 0 : nextVoice_ + 1;
    return nextVoice_;
}

}  // namespace sdlback
