#pragma once
// SDL_mixer opened on a sound device: the real one, or SDL's "dummy" driver, which plays into
// nothing but still lets the mixer decode files (so clip lengths are known headless too).

#include <memory>
#include <string>

struct Mix_Chunk;

namespace sdlback {

class MixerDevice {
public:
    static constexpr int kChannels = 32;

    // nullptr and a message when the device cannot be opened.
    static std::unique_ptr<MixerDevice> Open(bool dummyDriver, std::string& error);
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    // Decodes a whole file into the device's format; nullptr when it cannot be read.
    Mix_Chunk* Decode(const std::string& file) const;
    double Seconds(const Mix_Chunk& chunk) const;  // the decoded length
    const std::string& Driver() const { return driver_; }

private:
    MixerDevice() = default;
    int frequency_ = 0;
    int channels_ = 0;
    int bytesPerSample_ = 0;
    std::string driver_;
};

// The length of a WAV file read with SDL alone, for when no mixer can be opened at all.
bool WavSeconds(const std::string& file, double& seconds);

}  // namespace sdlback
