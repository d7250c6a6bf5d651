#pragma once
// A sound file's length read from its headers alone, without decoding a sample: for WAV the
// format and data chunks, for Ogg Vorbis the identification header (the rate) and the last
// page's granule position (the sample count). Sound sources follow these lengths, so every
// backend, with a device or without, sees the same ones.

#include <string>

namespace engine {

struct ClipHeader {
    double seconds = 0;
    int rate = 0;
    int channels = 0;
};

// False with the reason when the file is neither a readable WAV nor an Ogg Vorbis stream.
bool ReadClipHeader(const std::string& file, ClipHeader& out, std::string& problem);

}  // namespace engine
