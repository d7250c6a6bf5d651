/*
 * Hands out ids without any sound: a clip with a negative backendId gets -1, and voice ids wrap to
 * 0.
 */
#include "platform/sdl/SilentAudio.h"

#include <climits>

namespace sdlback {

bool SilentAudio::Load(engine::AudioClip& clip) {
    clip.backendId = loaded_++;
    return true;
}

int SilentAudio::Play(const engine::AudioClip& clip, float, bool) {
    if (clip.backendId < 0) return -1;
    nextVoice_ = nextVoice_ == INT_MAX ? 0 : nextVoice_ + 1;
    return nextVoice_;
}

}  // namespace sdlback
