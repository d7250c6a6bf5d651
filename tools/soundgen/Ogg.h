// Ogg Vorbis files for the long clips (music and loops), which the mixer decodes as it loads
// them: a tenth of a WAV's size.
#pragma once

#include <cstdint>
#include <string>

#include "Dsp.h"

namespace soundgen {

// Mono at kRate. `serial` names the stream; a fixed one keeps the bytes the same every build.
std::string EncodeOgg(const Buffer& b, std::uint32_t serial);

}  // namespace soundgen
