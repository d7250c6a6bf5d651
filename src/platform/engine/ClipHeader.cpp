/*
 * Finds how long a WAV or Ogg Vorbis file plays by reading a few byte ranges of it. ReadClipHeader
 * picks the parser by the first twelve bytes, not by the file's name, and hands it the open stream
 * and the file size. Both parsers fetch their bytes through ReadRange and divide a count of sample
 * frames by the rate.
 */
#include "platform/engine/ClipHeader.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace engine {

namespace {

constexpr std::size_t kHeadBytes = 64 * 1024;
constexpr std::size_t kTailBytes = 64 * 1024;  // an Ogg page is at most 65307 bytes

// Starts at the highest byte and shifts down to the lowest: 44 AC 00 00 gives 0xAC44, or 44100.
// The caller must have checked that the bytes are there.
std::uint64_t LittleEndian(std::string_view d, std::size_t at, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(d[at + static_cast<std::size_t>(i)]);
    return v;
}

bool ReadRange(std::ifstream& in, std::uint64_t from, std::size_t count, std::string& out) {
    out.assign(count, '\0');
    // An earlier read past the end leaves the stream failed, and seekg would then do nothing. On a
    // short read the result is false, but the bytes that were read stay in out, which ReadOgg
    // relies on.
    in.clear();
    in.seekg(static_cast<std::streamoff>(from));
    in.read(out.data(), static_cast<std::streamsize>(count));
    out.resize(static_cast<std::size_t>(in.gcount()));
    return out.size() == count;
}

// Walks the RIFF chunks: the data chunk's size over the frame size.
bool ReadWav(std::ifstream& in, std::uint64_t fileSize, ClipHeader& out, std::string& problem) {
    std::string chunk;
    std::uint64_t at = 12;
    int blockAlign = 0;
    while (at + 8 <= fileSize) {
        if (!ReadRange(in, at, 8, chunk)) break;
        std::string_view id(chunk.data(), 4);
        std::uint64_t size = LittleEndian(chunk, 4, 4), body = at + 8;
        if (id == "fmt ") {
            std::string fmt;
            if (size < 16 || !ReadRange(in, body, 16, fmt)) break;
            out.channels = static_cast<int>(LittleEndian(fmt, 2, 2));
            out.rate = static_cast<int>(LittleEndian(fmt, 4, 4));
            blockAlign = static_cast<int>(LittleEndian(fmt, 12, 2));
        } else if (id == "data") {
            if (out.rate <= 0 || blockAlign <= 0) {
                problem = "no usable format chunk before the data";
                return false;
            }
            // A truncated file plays what it has.
            std::uint64_t bytes = std::min(size, fileSize - body);
            // The whole division drops an incomplete last frame. For example, 176400 bytes at 4
            // bytes a frame are 44100 frames, one second at 44100 Hz.
            out.seconds = static_cast<double>(bytes / static_cast<std::uint64_t>(blockAlign)) / out.rate;
            return true;
        }
        // RIFF chunks start at even offsets, so an odd size is followed by a padding byte. A
        // 16-byte format chunk at 12 puts the next one at 36.
        at = body + size + (size & 1);
    }
    problem = "a WAV file without a format and a data chunk";
    return false;
}

// The first page carries the identification header; the last page's granule position is the
// number of sample frames in the stream.
bool ReadOgg(std::ifstream& in, std::uint64_t fileSize, ClipHeader& out, std::string& problem) {
    std::string head;
    ReadRange(in, 0, static_cast<std::size_t>(std::min<std::uint64_t>(fileSize, kHeadBytes)), head);
    if (head.size() < 28) {
        problem = "an Ogg file too short for a page";
        return false;
    }
    std::size_t segments = static_cast<unsigned char>(head[26]);
    // The segment table follows the 27 fixed bytes, one byte per segment, so with a single segment
    // the packet starts at 28.
    std::size_t packet = 27 + segments;
    if (head.size() < packet + 16 || head.compare(packet, 7, "\x01vorbis") != 0) {
        problem = "an Ogg stream that is not Vorbis";
        return false;
    }
    std::uint64_t serial = LittleEndian(head, 14, 4);
    out.channels = static_cast<unsigned char>(head[packet + 11]);
    out.rate = static_cast<int>(LittleEndian(head, packet + 12, 4));
    if (out.rate <= 0 || out.channels <= 0) {
        problem = "a Vorbis header without a rate";
        return false;
    }
    std::uint64_t tailStart = fileSize > kTailBytes ? fileSize - kTailBytes : 0;
    std::string tail;
    ReadRange(in, tailStart, static_cast<std::size_t>(fileSize - tailStart), tail);
    // Searches backwards, as the last page counts. "OggS" can also turn up inside sound data, so
    // the version byte and the stream's serial must match too. A granule of 88200 at 44100 Hz
    // gives 2 seconds.
    for (std::size_t at = tail.rfind("OggS"); at != std::string::npos; at = at ? tail.rfind("OggS", at - 1) : std::string::npos) {
        if (at + 27 > tail.size() || tail[at + 4] != 0 || LittleEndian(tail, at + 14, 4) != serial) continue;
        std::uint64_t granule = LittleEndian(tail, at + 6, 8);
        if (granule == ~std::uint64_t{0}) continue;  // a page on which no packet ends
        out.seconds = static_cast<double>(granule) / out.rate;
        return true;
    }
    problem = "an Ogg stream without a last page";
    return false;
}

}  // namespace

bool ReadClipHeader(const std::string& file, ClipHeader& out, std::string& problem) {
    std::error_code ec;
    // Opening a folder as a stream can succeed on some platforms, so folders are refused first.
    if (std::filesystem::is_directory(file, ec)) {
        problem = "is a folder, not a sound file";
        return false;
    }
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        problem = "cannot be opened";
        return false;
    }
    auto size = static_cast<std::uint64_t>(in.tellg());
    std::string magic;
    if (!ReadRange(in, 0, 12, magic)) {
        problem = "too short for a sound file";
        return false;
    }
    // Clears what the caller's struct held, since ReadWav takes a rate above zero as a sign that
    // the format chunk was seen.
    out = {};
    if (magic.compare(0, 4, "RIFF") == 0 && magic.compare(8, 4, "WAVE") == 0) return ReadWav(in, size, out, problem);
    if (magic.compare(0, 4, "OggS") == 0) return ReadOgg(in, size, out, problem);
    problem = "neither a WAV file nor an Ogg Vorbis stream";
    return false;
}

}  // namespace engine
