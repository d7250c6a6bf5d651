/*
 * Builds a whole PNG in memory and writes it out in one go. WritePng cuts the rows into bands, and
 * Deflate compresses each one, the first on the calling thread and the rest on the pool. The
 * pieces are joined in row order behind one zlib header, with a checksum combined from those of
 * the bands. Chunk then wraps header, data and end marker in PNG's framing, and the file is opened
 * only after all of that has succeeded.
 */
#include "platform/sdl/PngFile.h"

#include <SDL.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace sdlback {

namespace {
// Rows below this many a band are not worth a thread of their own.
constexpr int kMinBandRows = 64;

// Besides its compressed bytes, a band carries the checksum and length of its raw bytes, which
// WritePng needs to work out the checksum of the whole picture.
struct Band {
    std::vector<unsigned char> deflated;
    uLong adler = 1;
    uLong length = 0;  // bytes before compression
    bool ok = false;
};

// Rows [y0, y1) as one raw deflate stream: each row its filter byte (0, none) and its pixels
// as R, G, B, A. The last band ends the stream; the others end on a byte boundary with an
// empty stored block, so the next band's stream can follow them directly.
Band Deflate(const SDL_Surface* s, int y0, int y1, bool last) {
    Band band;
    z_stream z{};
    // Negative window bits mean raw deflate with a 32K window and no zlib header or trailer, which
    // would otherwise end up in the middle of the joined stream.
    if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return band;
    // One filter byte and four bytes a pixel: a row 1280 wide takes 5121 bytes.
    const std::size_t rowBytes = static_cast<std::size_t>(s->w) * 4 + 1;
    std::vector<unsigned char> row(rowBytes);
    // Sized once for the worst case, with some room for the closing flush, because the loop never
    // supplies more output space.
    band.deflated.resize(deflateBound(&z, static_cast<uLong>(rowBytes) * static_cast<uLong>(y1 - y0)) + 64);
    z.next_out = band.deflated.data();
    z.avail_out = static_cast<uInt>(band.deflated.size());
    int rc = Z_OK;
    for (int y = y0; y < y1 && rc == Z_OK; ++y) {
        // Rows are found by pitch, since a surface may pad them beyond width * 4.
        const auto* px = reinterpret_cast<const Uint32*>(static_cast<const unsigned char*>(s->pixels) +
                                                         static_cast<std::size_t>(y) * static_cast<std::size_t>(s->pitch));
        row[0] = 0;
        for (int x = 0; x < s->w; ++x) {
            Uint32 p = px[x];
            unsigned char* o = &row[1 + static_cast<std::size_t>(x) * 4];
            // Shifting the 32-bit value gives the same order on any byte order: 0x80FF4020 is
            // written as FF 40 20 80.
            o[0] = static_cast<unsigned char>(p >> 16);
            o[1] = static_cast<unsigned char>(p >> 8);
            o[2] = static_cast<unsigned char>(p);
            o[3] = static_cast<unsigned char>(p >> 24);
        }
        band.adler = adler32(band.adler, row.data(), static_cast<uInt>(rowBytes));
        band.length += static_cast<uLong>(rowBytes);
        z.next_in = row.data();
        z.avail_in = static_cast<uInt>(rowBytes);
        bool end = y + 1 == y1;
        // Rows inside a band are passed without a flush, so matches can reach back to earlier
        // rows; only the band's last row closes it.
        rc = deflate(&z, end ? (last ? Z_FINISH : Z_SYNC_FLUSH) : Z_NO_FLUSH);
        if (end && !last && rc == Z_OK) rc = Z_STREAM_END;  // a band that is not last ends here
    }
    // Input left over means the output space ran out, which counts as a failure.
    band.ok = rc == Z_STREAM_END && z.avail_in == 0;
    band.deflated.resize(z.total_out);
    deflateEnd(&z);
    return band;
}

// PNG and the zlib trailer store numbers with the high byte first.
void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

// The length counts the data alone, while the checksum covers the type and the data. That is why
// start is taken after the length is written.
void Chunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    Put32(out, static_cast<std::uint32_t>(crc));
}
}  // namespace

bool WritePng(const std::string& path, const SDL_Surface* surface, engine::WorkerPool& pool, std::string& error) {
    if (!surface || surface->w <= 0 || surface->h <= 0 || surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        error = "the frame is not an ARGB8888 picture";
        return false;
    }
    const int h = surface->h;
    // One band per 64 rows, up to the pool's threads plus the caller: 720 rows allow 11, and 50
    // rows give 0, raised to 1.
    int bands = std::clamp(h / kMinBandRows, 1, static_cast<int>(pool.Threads()) + 1);
    std::vector<engine::Job<Band>> jobs;
    for (int i = 1; i < bands; ++i) {
        // Each band ends where the next begins, so no row is lost to rounding: 720 rows in 7 bands
        // start at 0, 102, 205 and so on.
        int y0 = h * i / bands, y1 = h * (i + 1) / bands;
        jobs.push_back(pool.RunFirst([surface, y0, y1, last = i + 1 == bands] { return Deflate(surface, y0, y1, last); }));
    }
    std::vector<Band> done;
    done.push_back(Deflate(surface, 0, h / bands, bands == 1));
    // Results are taken in band order, whichever finishes first. The jobs read the surface through
    // a pointer, so it must stay unchanged until they are all in.
    for (auto& j : jobs) done.push_back(j.Get());

    std::vector<unsigned char> idat = {0x78, 0x01};  // zlib stream: deflate, 32K window, fastest
    // 1 is Adler-32's value for no data, the right start for combining.
    uLong adler = 1;
    for (const Band& b : done) {
        if (!b.ok) {
            error = "the picture could not be compressed";
            return false;
        }
        idat.insert(idat.end(), b.deflated.begin(), b.deflated.end());
        adler = adler32_combine(adler, b.adler, static_cast<z_off_t>(b.length));
    }
    Put32(idat, static_cast<std::uint32_t>(adler));

    std::vector<unsigned char> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    Put32(header, static_cast<std::uint32_t>(surface->w));
    Put32(header, static_cast<std::uint32_t>(h));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits a sample, RGBA, deflate, no filter choice, no interlace
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", idat);
    Chunk(out, "IEND", {});

    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = std::strerror(errno);
        return false;
    }
    bool written = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // Saved now, because fclose may change errno.
    int writeErrno = errno;
    // Buffered bytes may reach the disk only on closing, so a full disk can show up here first.
    if (std::fclose(f) != 0 && written) {
        written = false;
        writeErrno = errno;
    }
    if (!written) {
        error = std::strerror(writeErrno);
        // A partly written file is not left behind.
        std::remove(path.c_str());
    }
    return written;
}

}  // namespace sdlback
