/*
 * Builds a whole WAV file in memory, a header and then the samples, and puts finished bytes on
 * disk under their final name only once they are written. WriteFile knows nothing of the format,
 * so it serves any kind of clip.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <system_error>

namespace soundgen {

namespace {

// Lowest byte first, whatever the machine's own order, as WAV requires.
void PutLE(std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xffu));
}

}  // namespace

std::string EncodeWav(const Buffer& b) {
    const auto dataBytes = static_cast<std::uint32_t>(b.size() * 2);
    std::string out = "RIFF";
    // The size leaves out the first 8 bytes, so the 44-byte header counts as 36.
    PutLE(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLE(out, 16, 4);         // format chunk size
    PutLE(out, 1, 2);          // PCM
    PutLE(out, 1, 2);          // mono
    PutLE(out, kRate, 4);
    PutLE(out, kRate * 2, 4);  // bytes per second
    PutLE(out, 2, 2);          // bytes per frame
    PutLE(out, 16, 2);         // bits per sample
    out += "data";
    PutLE(out, dataBytes, 4);
    for (double v : b) {
        // Clamped before scaling so that the result fits 16 bits: 1.0 becomes 32767 and -1.0
        // becomes -32767, where a louder value would otherwise wrap round to the opposite sign.
        const long s = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        PutLE(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(s)), 2);
    }
    return out;
}

std::string WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return "cannot make " + file.parent_path().string() + ": " + ec.message();
    // The temporary file sits beside the target, so the rename stays within one directory and
    // replaces an older file in one step.
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    {
        // The inner block closes the stream before the rename; Windows would not rename a file
        // still open here.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return "cannot write " + tmp.string();
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec) return "cannot write " + file.string() + ": " + ec.message();
    return "";
}

}  // namespace soundgen
