#pragma once
// Sound through SDL_mixer on the real device. The device opens in the background, on a thread
// of its own, once a sound is first wanted or the game asks (after its first frame), so a
// machine without one pays nothing at start-up and plays silent; clips are decoded in the
// background too, each file once (ahead of its scene when prepared), and each Play takes a free
// channel. Voice ids carry the channel's play count, so stopping an old voice never silences a
// newer sound that reuses its channel.

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Backend.h"
#include "platform/engine/WorkerPool.h"
#include "platform/sdl/MixerDevice.h"

namespace sdlback {

class MixerAudio final : public engine::IAudioBackend {
public:
    explicit MixerAudio(engine::WorkerPool& pool = engine::WorkerPool::Shared());
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // Never fails: a file that cannot be decoded is reported when it is first played.
    bool Load(engine::AudioClip& clip) override;
    void Prepare(const std::vector<std::string>& files) override;
    int Play(const engine::AudioClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void PauseAll(bool paused) override;

    // Starts opening the device, if that has not started yet.
    void StartOpening() const;
    // Whether the device's opening has ended, without waiting for it; then Open() tells how.
    bool OpenFinished() const { return open_.Valid() && open_.Ready(); }
    bool Open(std::string& driverOrError) const;  // starts the opening if need be, and waits for it
    bool DecodeDone(const std::string& file) const;  // its decode has finished (for tests)

private:
    struct Opening {
        MixerDevice* device = nullptr;  // ours: deleted when the last decode is done
        std::string error;
    };
    struct Decoded {
        Mix_Chunk* chunk = nullptr;
        std::string error;  // SDL's messages belong to the thread that decoded
    };
    struct Decode {
        engine::Job<Decoded> job;
        bool reported = false;
    };
    Decode& DecodeOf(const std::string& file);
    MixerDevice* Device() const;  // nullptr while opening or without a device
    int Channel(int voice) const;  // the voice's channel while it is still that voice, else -1

    engine::WorkerPool& pool_;
    // The device's opening waits on the sound system, and must not hold up the pool's work.
    mutable engine::WorkerPool opener_{1};
    std::shared_ptr<std::atomic<bool>> cancelled_ = std::make_shared<std::atomic<bool>>(false);
    mutable engine::Job<Opening> open_;
    std::map<std::string, Decode> decodes_;  // by file
    std::vector<std::string> clips_;          // file by backendId
    std::vector<int> plays_;                  // per channel
};

}  // namespace sdlback
