/*
 * Turns samples into an Ogg Vorbis stream held in a string and back again, with no files involved.
 * For a loop the two are paired: each quality is encoded, decoded again and measured at the wrap,
 * and the first that passes is kept. The decoder reads the string through callbacks that act like
 * file functions on a small cursor.
 */
#include "Ogg.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace soundgen {

namespace {

// About 25 kbit/s for mono at 22050 Hz: no audible loss on soft music and noise loops. Higher
// ones are tried when a loop's wrap needs them.
constexpr float kQualities[] = {0.4f, 0.45f, 0.5f, 0.55f, 0.6f, 0.7f, 0.8f, 0.9f};
constexpr double kWrapWindow = 0.01;  // seconds either side of the wrap compared with it
// Samples handed to the encoder at a time; finished packets are taken out after each block, so
// they do not pile up inside it.
constexpr std::size_t kBlock = 1024;

// A page only points into the stream's own memory, so its bytes are copied out before the next
// call on that stream.
void Append(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

}  // namespace

// Values beyond ±1 are clamped, not refused. An empty buffer skips the sample loop but still
// yields the headers and the end of the stream. Throws when the encoder does not accept the
// settings.
std::string EncodeOgg(const Buffer& b, std::uint32_t serial, float quality) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, kRate, quality) != 0) {
        vorbis_info_clear(&info);
        throw std::runtime_error("the Vorbis encoder refused mono at the clips' rate");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, static_cast<int>(serial));

    std::string out;
    ogg_page page;
    ogg_packet id, comments, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &codebooks);
    // A Vorbis stream must open with these three packets in this order: identification, comments,
    // codebooks.
    ogg_stream_packetin(&stream, &id);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &codebooks);
    // The headers end a page of their own, so the audio starts on a fresh one.
    while (ogg_stream_flush(&stream, &page) != 0) Append(out, page);

    // Moves whatever is ready through the chain: blocks of samples become packets, packets become
    // pages. It runs until the encoder wants more input. Only full pages come out here; the flush
    // at the end forces out the last, partly filled one.
    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) Append(out, page);
            }
        }
    };
    for (std::size_t at = 0; at < b.size(); at += kBlock) {
        const std::size_t n = std::min(kBlock, b.size() - at);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
        for (std::size_t i = 0; i < n; ++i) buffer[0][i] = static_cast<float>(std::clamp(b[at + i], -1.0, 1.0));
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        drain();
    }
    vorbis_analysis_wrote(&dsp, 0);  // the end: the last page's granule is the sample count
    drain();
    while (ogg_stream_flush(&stream, &page) != 0) Append(out, page);

    // Freed in the reverse order of setup, because the block refers to the analysis state and that
    // state to the info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

namespace {

// A read position in bytes owned by the caller, which must outlive it. The position never passes
// the end, or the subtraction in Read would wrap round to a huge count.
struct Reader {
    const std::string* bytes;
    std::size_t at = 0;
};

// Follows fread: copies what is left, at most, and returns whole items. With 10 bytes left, a
// request for 4096 items of one byte gives 10, and the next gives 0, which the decoder takes as
// the end.
std::size_t Read(void* out, std::size_t size, std::size_t count, void* source) {
    auto* r = static_cast<Reader*>(source);
    std::size_t n = std::min(size * count, r->bytes->size() - r->at);
    std::memcpy(out, r->bytes->data() + r->at, n);
    r->at += n;
    return size ? n / size : 0;
}

// A target outside the bytes is refused and leaves the position alone. The very end is allowed,
// since the decoder seeks there to learn the length.
int Seek(void* source, ogg_int64_t offset, int whence) {
    auto* r = static_cast<Reader*>(source);
    auto base = static_cast<ogg_int64_t>(whence == SEEK_SET ? 0 : whence == SEEK_CUR ? r->at : r->bytes->size());
    if (base + offset < 0 || base + offset > static_cast<ogg_int64_t>(r->bytes->size())) return -1;
    r->at = static_cast<std::size_t>(base + offset);
    return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<Reader*>(source)->at); }

// Compares the jump across the wrap, and the change of slope on both sides of it, with the largest
// found within 220 samples before and after. The indices run from n upwards and are taken modulo
// n, so step(n) is first sample minus last, and looking two samples back never goes below zero. A
// loop under 2 × 220 + 3 = 443 samples is too short for the two windows and passes unmeasured.
bool SmoothWrap(const Buffer& s) {
    const std::size_t n = s.size(), near = static_cast<std::size_t>(kRate * kWrapWindow);
    if (n < 2 * near + 3) return true;
    auto at = [&](std::size_t i) { return s[i % n]; };
    auto step = [&](std::size_t i) { return std::fabs(at(i) - at(i - 1)); };
    auto bend = [&](std::size_t i) { return std::fabs(at(i) - 2 * at(i - 1) + at(i - 2)); };
    double steps = 0, bends = 0;
    // Starting at 2 keeps the wrap itself out of its own yardstick: the nearest steps measured are
    // s[2] - s[1] and s[n-1] - s[n-2].
    for (std::size_t k = 2; k < near; ++k) {
        steps = std::max({steps, step(n + k), step(2 * n - k + 1)});
        bends = std::max({bends, bend(n + k + 1), bend(2 * n - k + 1)});
    }
    // Against the loop's own roughness, with a margin below what a 16-bit check allows.
    return step(n) <= steps && std::max(bend(n), bend(n + 1)) <= bends;
}

}  // namespace

// Gives an empty buffer when the stream cannot be opened. There is no close callback, as the bytes
// stay with the caller.
Buffer DecodeOgg(const std::string& bytes) {
    Reader r{&bytes};
    OggVorbis_File vf;
    ov_callbacks io{Read, Seek, nullptr, Tell};
    Buffer out;
    if (ov_open_callbacks(&r, &vf, nullptr, 0, io) != 0) return out;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        long n = ov_read_float(&vf, &pcm, 1024, &section);
        // Zero is the end of the stream and a negative count an error; either way, what was
        // decoded so far is returned.
        if (n <= 0) break;
        out.insert(out.end(), pcm[0], pcm[0] + n);
    }
    ov_clear(&vf);
    return out;
}

// The check needs the decoded samples, since the coder's error does not exist before them. The
// qualities are listed in rising order, so the first to pass is the lowest.
std::string EncodeLoopOgg(const Buffer& b, std::uint32_t serial) {
    for (float q : kQualities) {
        std::string bytes = EncodeOgg(b, serial, q);
        if (SmoothWrap(DecodeOgg(bytes))) return bytes;
    }
    return "";
}

}  // namespace soundgen
