#pragma once
// No sound and no device: headless runs, and tests. Clip lengths come from the files' headers
// (Assets reads them), so nothing needs decoding and a run sees the same lengths as one with
// sound.

#include <cstdint>

#include "platform/engine/Backend.h"

namespace sdlback {

class SilentAudio final : public engine::IAudioBackend {
public:
    bool Load(engine::AudioClip& clip) override;
    // Voices exist only as ids: nothing is heard, so there is nothing to stop or pause.
    int Play(const engine::AudioClip& clip, float volume, bool loop) override;
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    void PauseAll(bool) override {}

private:
    std::int64_t loaded_ = 0;
    int nextVoice_ = 0;
};

}  // namespace sdlback
