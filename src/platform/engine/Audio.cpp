#include "platform/engine/Audio.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"

namespace engine {

TIDY_COMPONENT(AudioSource);

namespace {
// Frame times add up in floats: a clip of one second ends after fifty frames of 0.02 s.
constexpr double kClockSlack = 1e-6;

float ClampVolume(float v) { return v > 0 ? (v < 1 ? v : 1.0f) : 0.0f; }  // NaN gives 0
}  // namespace

void AudioSource::Awake() {
    volume = ClampVolume(volume);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    volume = ClampVolume(volume);
    if (IAudioBackend* audio = engine().Audio()) voice_ = audio->Play(*clip, volume, loop);
    startedAt_ = Time::Now();
    playingLength_ = clip->length;
    playingLoop_ = loop;
}

void AudioSource::Stop() {
    // A voice whose clip has played out may already carry another source's sound.
    if (voice_ >= 0 && isPlaying())
        if (IAudioBackend* audio = engine().Audio()) audio->Stop(voice_);
    voice_ = -1;
    startedAt_ = -1;
}

bool AudioSource::isPlaying() const {
    if (startedAt_ < 0) return false;
    return playingLoop_ || Time::Now() - startedAt_ < playingLength_ - kClockSlack;
}

void AudioSource::SetVolume(float v) {
    volume = ClampVolume(v);
    if (voice_ >= 0 && isPlaying())
        if (IAudioBackend* audio = engine().Audio()) audio->SetVolume(voice_, volume);
}

}  // namespace engine
