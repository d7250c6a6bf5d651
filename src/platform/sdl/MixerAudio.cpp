#include "platform/sdl/MixerAudio.h"

#include <SDL_mixer.h>

#include <climits>
#include <cmath>

namespace sdlback {

namespace {
constexpr int kChannelBits = 6;  // 64 channels at most
static_assert(MixerDevice::kChannels <= (1 << kChannelBits));

int MixVolume(float v) { return static_cast<int>(std::lround(engine::Clamp01(v) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::Open(std::string& error) {
    std::unique_ptr<MixerDevice> device = MixerDevice::Open(false, error);
    if (!device) return nullptr;
    return std::unique_ptr<MixerAudio>(new MixerAudio(std::move(device)));
}

MixerAudio::MixerAudio(std::unique_ptr<MixerDevice> device)
    : device_(std::move(device)), plays_(MixerDevice::kChannels, 0) {}

MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : chunks_) Mix_FreeChunk(c);
}

bool MixerAudio::Load(engine::AudioClip& clip) {
    Mix_Chunk* chunk = device_->Decode(clip.fullPath);
    if (!chunk) return false;
    clip.length = device_->Seconds(*chunk);
    clip.backendId = static_cast<std::int64_t>(chunks_.size());
    chunks_.push_back(chunk);
    return true;
}

int MixerAudio::Play(const engine::AudioClip& clip, float volume, bool loop) {
    if (clip.backendId < 0 || clip.backendId >= static_cast<std::int64_t>(chunks_.size())) return -1;
    int channel = Mix_PlayChannel(-1, chunks_[static_cast<std::size_t>(clip.backendId)], loop ? -1 : 0);
    if (channel < 0 || channel >= MixerDevice::kChannels) return -1;
    Mix_Volume(channel, MixVolume(volume));
    int& plays = plays_[static_cast<std::size_t>(channel)];
    plays = plays >= (INT_MAX >> kChannelBits) ? 1 : plays + 1;
    return (plays << kChannelBits) | channel;
}

int MixerAudio::Channel(int voice) const {
    if (voice < 0) return -1;
    int channel = voice & ((1 << kChannelBits) - 1);
    if (channel >= MixerDevice::kChannels || plays_[static_cast<std::size_t>(channel)] != (voice >> kChannelBits))
        return -1;
    return channel;
}

void MixerAudio::Stop(int voice) {
    int channel = Channel(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudio::SetVolume(int voice, float volume) {
    int channel = Channel(voice);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void MixerAudio::PauseAll(bool paused) {
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace sdlback
