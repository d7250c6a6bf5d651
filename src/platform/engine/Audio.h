#pragma once
// Sound source: one clip at a time, volume 0..1 (clamped), loop or once. isPlaying follows the
// game clock and the clip's length, so it is the same with or without a sound device. Stop
// and volume changes reach the backend only while the clip is playing by that clock: a voice
// that has played out may already carry another sound. The audio backend must outlive the
// engine, whose shutdown stops the voices still playing.

#include "platform/engine/Fields.h"

namespace engine {

class AudioSource : public Component {
public:
    ClipRef clip;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;

    void Fields(FieldList& f) override {
        f("clip", clip);
        f("volume", volume, Limits{0, 1});
        f("loop", loop);
        f("playOnAwake", playOnAwake);
    }
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Play();  // from the start, stopping what this source played before
    void Stop();
    bool isPlaying() const;
    void SetVolume(float v);
    float Volume() const { return volume; }
    void SetClip(ClipRef c) { clip = std::move(c); }

private:
    int voice_ = -1;
    double startedAt_ = -1;
    double playingLength_ = 0;
    bool playingLoop_ = false;
};

}  // namespace engine
