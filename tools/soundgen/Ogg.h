// Ogg Vorbis files for the long clips (music and loops), which the mixer decodes as it loads
// them: a tenth of a WAV's size.
#pragma once

#include <cstdint>
#include <string>

#include "Dsp.h"

namespace soundgen {

// Mono at kRate. `serial` names the stream; a fixed one keeps the bytes the same every build.
std::string EncodeOgg(const Buffer& b, std::uint32_t serial, float quality);
// The samples a decoder gives out of an encoded stream, full scale 1.
Buffer DecodeOgg(const std::string& bytes);
// Encoded one lap of a loop, the wrap from its last sample to its first is no rougher than the
// loop is just before and after it: a coder's error at a stream's edges can put a tick there.
// The lowest quality that keeps it so, or "" when none does.
std::string EncodeLoopOgg(const Buffer& b, std::uint32_t serial);

}  // namespace soundgen
