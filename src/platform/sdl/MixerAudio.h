#pragma once
// Sound through SDL_mixer on the real device: each clip decoded once into a chunk, each Play
// on a free channel. Voice ids carry the channel's play count, so stopping an old voice never
// silences a newer sound that reuses its channel.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Backend.h"
#include "platform/sdl/MixerDevice.h"

namespace sdlback {

class MixerAudio final : public engine::IAudioBackend {
public:
    // nullptr and a message when there is no sound device.
    static std::unique_ptr<MixerAudio> Open(std::string& error);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    bool Load(engine::AudioClip& clip) override;
    int Play(const engine::AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void PauseAll(bool paused) override;

    const std::string& Driver() const { return device_->Driver(); }

private:
    explicit MixerAudio(std::unique_ptr<MixerDevice> device);
    int Channel(int voice) const;  // the voice's channel while it is still that voice, else -1

    std::unique_ptr<MixerDevice> device_;
    std::vector<Mix_Chunk*> chunks_;
    std::vector<int> plays_;  // per channel
};

}  // namespace sdlback
