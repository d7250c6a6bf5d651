#pragma once
// SDL_mixer opened on the sound device in the format every clip is made in (22050 Hz, mono,
// 16-bit), so decoding a clip converts nothing; SDL converts to what the hardware wants as it
// plays.

#include <memory>
#include <string>

struct Mix_Chunk;

namespace sdlback {

class MixerDevice {
public:
    static constexpr int kChannels = 32;
    static constexpr int kRate = 22050;

    // nullptr and a message when the device cannot be opened.
    static std::unique_ptr<MixerDevice> Open(std::string& error);
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    // Decodes a whole file into the device's format; nullptr when it cannot be read. Safe on
    // any thread once the device is open.
    Mix_Chunk* Decode(const std::string& file) const;
    const std::string& Driver() const { return driver_; }

private:
    MixerDevice() = default;
    std::string driver_;
};

}  // namespace sdlback
