// 16-bit mono PCM WAV files.
#pragma once

#include <filesystem>
#include <string>

#include "Dsp.h"

namespace soundgen {

std::string EncodeWav(const Buffer& b);
// Writes through a temporary file, so a failed build never leaves half a sound behind.
// Returns an error message, or an empty string.
std::string WriteFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace soundgen
