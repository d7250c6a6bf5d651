#pragma once
// No sound, but clips are still measured: the game's sound sources follow clip lengths, so a
// headless run (or a machine without a sound device) must see the same lengths as a run with
// sound. WAVs are read by SDL's own WAV reader; other formats are decoded with SDL_mixer on
// SDL's dummy driver, when that can be opened.

#include <memory>
#include <string>

#include "platform/engine/Backend.h"
#include "platform/sdl/MixerDevice.h"

namespace sdlback {

class SilentAudio final : public engine::IAudioBackend {
public:
    SilentAudio();
    ~SilentAudio() override;
    SilentAudio(const SilentAudio&) = delete;
    SilentAudio& operator=(const SilentAudio&) = delete;

    bool Load(engine::AudioClip& clip) override;
    // Voices exist only as ids: nothing is heard, so there is nothing to stop or pause.
    int Play(const engine::AudioClip& clip, float volume, bool loop) override;
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    void PauseAll(bool) override {}

    bool DecodesWithMixer() const { return decoder_ != nullptr; }

private:
    std::unique_ptr<MixerDevice> decoder_;
    std::int64_t loaded_ = 0;
    int nextVoice_ = 0;
};

}  // namespace sdlback
