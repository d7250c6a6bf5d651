/*
 * Turns an SVG file into an RGBA surface on the worker pool and keeps large results on disk.
 * RasterJob::Start queues one Band call for each strip of the picture; the first to run does Load
 * for them all, which reads the file, tries the cache and finds out whether the SVG can be cut.
 * Each band then rasterises a rewritten SVG showing only its rows and copies them into one shared
 * surface, or band 0 draws the whole picture. Get collects the bands and hands the surface over;
 * the caller writes it to the cache when ShouldCache says so.
 */
#include "platform/sdl/SvgRaster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <thread>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sdlback {

namespace fs = std::filesystem;

namespace {
// About this many pixels a band: a band is still a good part of a millisecond's work, and a
// screen-sized picture is split in enough bands to keep every core busy.
constexpr long kBandPixels = 256 * 1024;
constexpr int kMaxBands = 16;
constexpr int kMinBandRows = 32;
// Smaller rasters are made faster than a file is read.
constexpr long kCacheMinPixels = 64 * 1024;
// The first bytes of a cache file. There is no closing zero, so it is compared with memcmp and not
// as a string.
constexpr char kMagic[8] = {'T', 'H', 'R', 'A', 'S', 'T', 'R', '1'};

struct Attribute {
    std::string name, value;
};

// The attributes of the tag that starts at `open` ('<'), and where it ends (its '>').
bool ParseTag(const std::string& text, std::size_t open, std::string& name, std::vector<Attribute>& attrs,
              std::size_t& close) {
    std::size_t i = open + 1;
    auto space = [&](std::size_t at) { return at < text.size() && std::isspace(static_cast<unsigned char>(text[at])); };
    while (i < text.size() && !space(i) && text[i] != '>' && text[i] != '/') ++i;
    name = text.substr(open + 1, i - open - 1);
    // Values are taken raw, entities and all, so SvgBand can write them back. Anything but quoted
    // name="value" pairs gives false, and the picture is then drawn whole.
    for (;;) {
        while (space(i)) ++i;
        if (i >= text.size()) return false;
        if (text[i] == '>' || text[i] == '/') {
            close = text.find('>', i);
            return close != std::string::npos;
        }
        std::size_t eq = text.find('=', i);
        if (eq == std::string::npos) return false;
        std::string key = text.substr(i, eq - i);
        while (!key.empty() && std::isspace(static_cast<unsigned char>(key.back()))) key.pop_back();
        std::size_t q = eq + 1;
        while (space(q)) ++q;
        if (q >= text.size() || (text[q] != '"' && text[q] != '\'')) return false;
        std::size_t end = text.find(text[q], q + 1);
        if (end == std::string::npos) return false;
        attrs.push_back({key, text.substr(q + 1, end - q - 1)});
        i = end + 1;
    }
}

// A plain number, or one in px.
bool Length(const std::string& v, float& out) {
    // strtod stops at the unit: "24px" leaves "px" and gives 24, while "50%" and "2em" leave
    // something else and fail. So do zero and negative lengths.
    const char* begin = v.c_str();
    char* end = nullptr;
    double d = std::strtod(begin, &end);
    if (end == begin) return false;
    std::string rest(end);
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
    if (!rest.empty() && rest != "px") return false;
    out = static_cast<float>(d);
    return out > 0;
}

// Four numbers parted by spaces or commas, with nothing after them. Width and height must be above
// zero, as SvgBand divides by them.
bool ViewBox(const std::string& v, float box[4]) {
    std::string s = v;
    std::replace(s.begin(), s.end(), ',', ' ');
    std::istringstream in(s);
    for (int i = 0; i < 4; ++i)
        if (!(in >> box[i])) return false;
    std::string more;
    return !(in >> more) && box[2] > 0 && box[3] > 0;
}

// Lengths in % are taken of the viewport, which a band narrows; in a gradient that measures in
// its shape's bounding box (the default) they are not.
bool PercentsOnlyInGradients(const std::string& text) {
    for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
        std::size_t open = text.rfind('<', at);
        if (open == std::string::npos) return false;
        std::size_t nameEnd = text.find_first_of(" \t\r\n/>", open + 1);
        std::string name = text.substr(open + 1, nameEnd - open - 1);
        std::size_t close = text.find('>', open);
        if (close == std::string::npos || close < at) return false;  // outside any tag: text or a style sheet
        // A stop's offset is a fraction of its gradient, whatever the viewport.
        if (name == "stop") continue;
        if (name != "linearGradient" && name != "radialGradient") return false;
        // userSpaceOnUse measures the gradient against the viewport, so its percentages would
        // change from band to band.
        if (text.substr(open, close - open).find("userSpaceOnUse") != std::string::npos) return false;
    }
    return true;
}

// Ten significant digits, so that rounding to text moves a band's edge by far less than a pixel.
std::string Number(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

// Pass an earlier result as `h` to go on from it, as RasterKey does to add the size to the
// content.
std::uint64_t Fnv(const void* data, std::size_t n, std::uint64_t h = 1469598103934665603ull) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// A check of a cache file's pixels: four lanes, so it runs at memory speed.
std::uint64_t Checksum(const unsigned char* p, std::size_t n) {
    // Each step (xor, odd multiply, shifted xor) can be undone, so damage within a single word
    // always changes the result. The lanes start from different values, so the same word counts
    // differently in each.
    std::uint64_t lane[4] = {1, 2, 3, 4};
    std::size_t words = n / 8, i = 0;
    for (; i + 4 <= words; i += 4)
        for (int k = 0; k < 4; ++k) {
            std::uint64_t v;
            std::memcpy(&v, p + (i + static_cast<std::size_t>(k)) * 8, 8);
            lane[k] = (lane[k] ^ v) * 0x9E3779B97F4A7C15ull;
            lane[k] ^= lane[k] >> 29;
        }
    // The tail after the last full group of four words, under 32 bytes: of 44 bytes the loop takes
    // 32 and this takes 12.
    std::uint64_t h = Fnv(p + i * 8, n - i * 8);
    for (std::uint64_t l : lane) h = (h ^ l) * 1099511628211ull;
    return h;
}

// Written and read as raw memory: 8 + 2 * 4 + 3 * 8 = 40 bytes without padding, and the pixels
// follow at once. A changed field changes the file format.
struct CacheHeader {
    char magic[8];
    std::uint32_t w, h;
    std::uint64_t key, checksum, bytes;
};

// A cache file mapped into memory: the pixels are read where the system keeps the file, with
// no copy of their own to fill and page in.
struct MappedFile {
    void* data = nullptr;
    std::size_t bytes = 0;
    MappedFile() = default;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() {
        if (data) ::munmap(data, bytes);
    }
    bool Open(const std::string& file) {
        int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        struct stat st{};
        if (::fstat(fd, &st) == 0 && st.st_size > 0) {
            // The mapping is read-only, so nobody may write to the pixels of a cached surface. It
            // stays valid after the descriptor is closed.
            void* p = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED) {
                data = p;
                bytes = static_cast<std::size_t>(st.st_size);
            }
        } else if (st.st_size == 0) {
            bytes = 0;
            data = nullptr;
            ::close(fd);
            return true;  // an empty file: there, but holding nothing
        }
        ::close(fd);
        return data != nullptr;
    }
};

// The raster kept under `file` for `key`, its pixels in `map` (the surface is valid while the
// map is); nullptr when there is none (`warning` empty) or when the file is not a whole, sound
// cache entry (`warning` says what is wrong with it).
SDL_Surface* ReadCachedRaster(const std::string& file, std::uint64_t key, MappedFile& map, std::string& warning) {
    if (!map.Open(file)) return nullptr;
    CacheHeader head{};
    SDL_Surface* s = nullptr;
    // The size is tested first: an empty file opens with null data, which memcmp must not be
    // given.
    if (map.bytes < sizeof head || std::memcmp(map.data, kMagic, sizeof kMagic) != 0) {
        warning = "it is not a raster cache file";
    } else if (std::memcpy(&head, map.data, sizeof head); head.key != key) {
        warning = "it holds another picture";
    } else if (head.w == 0 || head.h == 0 || head.w > 16384 || head.h > 16384 ||
               head.bytes != static_cast<std::uint64_t>(head.w) * head.h * 4 || map.bytes != sizeof head + head.bytes) {
        // A file that is too long ends here as well: 1024x512 pixels need exactly 40 + 2097152
        // bytes.
        warning = "it is truncated (" + std::to_string(map.bytes) + " bytes)";
    } else {
        auto* pixels = static_cast<unsigned char*>(map.data) + sizeof head;
        if (Checksum(pixels, head.bytes) != head.checksum) {
            warning = "its pixels are damaged";
        } else {
            // SDL does not own pixels passed in this way: SDL_FreeSurface frees the surface only
            // and leaves them to MappedFile.
            s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, static_cast<int>(head.w), static_cast<int>(head.h), 32,
                                                   static_cast<int>(head.w) * 4, SDL_PIXELFORMAT_RGBA32);
            if (!s) warning = "no memory for it";
        }
    }
    std::error_code ec;
    // Whatever the warning, the file goes, so that a later start does not stumble over it again.
    // Errors here are ignored: the cache is only a help.
    if (!warning.empty()) fs::remove(file, ec);
    else fs::last_write_time(file, fs::file_time_type::clock::now(), ec);  // recently used: kept longest
    return s;
}

// Deletes the files unused for longest until the rest fit in `limit`. ReadCachedRaster renews the
// write time of a file it uses, so sorting by that time sorts by last use.
void TrimFolder(const fs::path& folder, std::uint64_t limit) {
    std::error_code ec;
    struct Kept {
        fs::path path;
        fs::file_time_type at;
        std::uint64_t bytes;
    };
    std::vector<Kept> files;
    std::uint64_t total = 0;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        // Files still being written are passed over: their names end in ".part" and numbers, which
        // gives them another extension.
        if (entry.path().extension() != ".raster") continue;
        std::uint64_t bytes = entry.file_size(ec);
        if (ec) continue;
        files.push_back({entry.path(), entry.last_write_time(ec), bytes});
        total += bytes;
    }
    if (total <= limit) return;
    std::sort(files.begin(), files.end(), [](const Kept& a, const Kept& b) { return a.at < b.at; });
    for (const Kept& k : files) {
        if (total <= limit) break;
        if (fs::remove(k.path, ec)) total -= k.bytes;
    }
}
}  // namespace

// Rewrites the root tag so that the SVG shows only pixel rows y0 up to, but not including, y1 of
// the picture fitted into `size`; the rest of the text stays as it is. `whole` gets the full
// picture's size. nullopt means the strips might not match the picture drawn in one piece, and the
// caller must draw it whole.
std::optional<std::string> SvgBand(const std::string& svg, RasterSize size, int y0, int y1, RasterSize& whole) {
    std::size_t open = svg.find("<svg");
    std::string name;
    std::vector<Attribute> attrs;
    std::size_t close = 0;
    if (open == std::string::npos || !ParseTag(svg, open, name, attrs, close) || name != "svg") return std::nullopt;
    float w0 = 0, h0 = 0, box[4] = {0, 0, 0, 0};
    bool haveW = false, haveH = false, haveBox = false;
    for (const Attribute& a : attrs) {
        if (a.name == "width") haveW = Length(a.value, w0);
        else if (a.name == "height") haveH = Length(a.value, h0);
        else if (a.name == "viewBox") haveBox = ViewBox(a.value, box);
        else if (a.name == "preserveAspectRatio" || a.name == "style") return std::nullopt;
    }
    if (!haveW || !haveH || !haveBox || size.w <= 0 || size.h <= 0) return std::nullopt;
    // As the rasteriser scales: the viewBox to the picture's size, the picture to fit the raster.
    float kx = w0 / box[2], ky = h0 / box[3];
    // Unequal scales leave margins around the picture, which the viewBox of a band does not allow
    // for.
    if (std::fabs(kx - ky) > 1e-5f * std::max(kx, ky)) return std::nullopt;
    if (!PercentsOnlyInGradients(svg)) return std::nullopt;
    // The smaller ratio wins, so `whole` can be smaller than `size`: a 100x50 picture in a 300x100
    // raster gives 200x100.
    float fit = std::min(static_cast<float>(size.w) / w0, static_cast<float>(size.h) / h0);
    whole = {static_cast<int>(std::ceil(w0 * fit)), static_cast<int>(std::ceil(h0 * fit))};
    if (y0 < 0 || y1 > whole.h || y0 >= y1) return std::nullopt;
    // For a 100x50 picture with viewBox "0 0 200 100" in a 400x200 raster, kx = ky = 0.5 and fit =
    // 4, so a unit is 2 pixels. Rows 50 to 100 then get height 50 and viewBox "0 25 200 25".
    double perUnit = static_cast<double>(fit) * static_cast<double>(std::min(kx, ky));  // pixels a user unit
    std::string root = "<svg";
    for (const Attribute& a : attrs) {
        if (a.name == "width" || a.name == "height" || a.name == "viewBox") continue;
        root += " " + a.name + "=\"" + a.value + "\"";
    }
    root += " width=\"" + std::to_string(whole.w) + "\" height=\"" + std::to_string(y1 - y0) + "\" viewBox=\"" +
            Number(box[0]) + " " + Number(static_cast<double>(box[1]) + y0 / perUnit) + " " +
            Number(whole.w / perUnit) + " " + Number((y1 - y0) / perUnit) + "\"";
    root += svg[close - 1] == '/' ? "/>" : ">";
    return svg.substr(0, open) + root + svg.substr(close + 1);
}

SDL_Surface* RasteriseSvg(const std::string& svg, RasterSize size) {
    // The stream reads `svg` in place, so the text must outlive it. IMG_LoadSizedSVG_RW leaves the
    // stream open, hence the SDL_RWclose.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, size.w, size.h);
    SDL_RWclose(rw);
    return s;
}

// 1920x1080 is 2073600 pixels, which rounds up to 8 bands. 8192x40 would make 2, but its 40 rows
// allow only one band of at least 32. Under 32 rows the division gives 0, which the clamp lifts to
// 1.
int BandsFor(RasterSize size) {
    long pixels = static_cast<long>(size.w) * static_cast<long>(size.h);
    int bands = static_cast<int>((pixels + kBandPixels - 1) / kBandPixels);
    return std::clamp(std::min(bands, size.h / kMinBandRows), 1, kMaxBands);
}

// Made from the content and not the file's name: an edited picture gets a new key, and equal
// pictures of one size share a cache file.
std::uint64_t RasterKey(const std::string& content, RasterSize size) {
    SDL_version v = *IMG_Linked_Version();  // another rasteriser may draw otherwise
    std::uint64_t h = Fnv(content.data(), content.size());
    int parts[] = {size.w, size.h, v.major, v.minor, v.patch, 1};
    return Fnv(parts, sizeof parts, h);
}

bool WriteCachedRaster(const std::string& file, std::uint64_t key, const SDL_Surface* s, std::uint64_t folderBytes) {
    // The pixels are written as one block and read back as RGBA32 with rows of w * 4 bytes, so
    // another format or padded rows cannot be kept.
    if (!s || s->format->format != SDL_PIXELFORMAT_RGBA32 || s->pitch != s->w * 4) return false;
    std::error_code ec;
    fs::path path(file);
    fs::create_directories(path.parent_path(), ec);
    CacheHeader head{};
    std::memcpy(head.magic, kMagic, sizeof kMagic);
    head.w = static_cast<std::uint32_t>(s->w);
    head.h = static_cast<std::uint32_t>(s->h);
    head.bytes = static_cast<std::uint64_t>(s->w) * static_cast<std::uint64_t>(s->h) * 4;
    head.key = key;
    head.checksum = Checksum(static_cast<const unsigned char*>(s->pixels), head.bytes);
    // Written aside and renamed: a start that reads the cache never sees half a file.
    std::string temp = file + ".part" + std::to_string(::getpid()) + "-" +
                       std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(&head, sizeof head, 1, f) == 1 && std::fwrite(s->pixels, 1, head.bytes, f) == head.bytes;
    // fclose writes out what is still buffered and can fail on a full disk, so its result counts
    // too. It stands first so that the file is closed even after a failed write.
    ok = std::fclose(f) == 0 && ok;
    if (ok) fs::rename(temp, file, ec);
    if (!ok || ec) {
        fs::remove(temp, ec);
        return false;
    }
    TrimFolder(path.parent_path(), folderBytes);
    return true;
}

// ---- the job ----

struct RasterJob::State {
    std::string file;
    RasterSize size;
    std::shared_ptr<std::atomic<bool>> cancelled;
    std::string cacheFolder;  // empty: not cached
    // Set by Load together with `key`, and only when the raster may be cached; while empty,
    // ShouldCache says no.
    std::string cacheFile;
    std::uint64_t key = 0;
    int bands = 1;

    // The first band to arrive runs Load while the others wait for it, so they can read what it
    // set without a lock.
    std::once_flag loaded;
    std::string text;
    bool readOk = false;
    bool fromCache = false;
    bool banded = false;
    RasterSize whole;
    MappedFile map;  // a raster read from the cache: its pixels
    // Owned here until Get takes it.
    SDL_Surface* surface = nullptr;
    std::mutex warningsMutex;
    std::vector<std::string> warnings;

    // Runs when the last holder, job or worker, lets go. The surface goes before `map`, whose
    // pixels it may be using, because members are destroyed after this body.
    ~State() {
        if (surface) SDL_FreeSurface(surface);
    }

    void Load() {
        std::ifstream in(file, std::ios::binary);
        if (!in) return;
        std::ostringstream all;
        all << in.rdbuf();
        text = all.str();
        readOk = true;
        if (!cacheFolder.empty()) {
            key = RasterKey(text, size);
            // Exactly large enough: 16 hex digits, 7 characters of ".raster" and the closing zero.
            char name[24];
            std::snprintf(name, sizeof name, "%016llx.raster", static_cast<unsigned long long>(key));
            cacheFile = (fs::path(cacheFolder) / name).string();
            std::string warning;
            surface = ReadCachedRaster(cacheFile, key, map, warning);
            fromCache = surface != nullptr;
            if (!warning.empty()) {
                std::lock_guard<std::mutex> lock(warningsMutex);
                warnings.push_back("The cached raster " + cacheFile + " of " + file + " is ignored (" + warning +
                                   "); it is made again");
            }
            if (fromCache) return;
        }
        if (bands > 1) {
            // A trial cut of row 0 alone, to learn whether the picture can be cut and how large it
            // is as a whole.
            banded = SvgBand(text, size, 0, 1, whole).has_value();
            if (banded)
                surface = SDL_CreateRGBSurfaceWithFormat(0, whole.w, whole.h, 32, SDL_PIXELFORMAT_RGBA32);
            // Without memory for the shared surface, band 0 tries the whole picture instead.
            if (banded && !surface) banded = false;
        }
    }

    // True when this strip is done or has nothing to do; a single false makes Get return nullptr.
    bool Band(int i) {
        std::call_once(loaded, [this] { Load(); });
        if (!readOk) return false;
        if (fromCache) return true;
        // Asked after the load and before the costly part. A band already rasterising runs to its
        // end.
        if (cancelled->load()) return false;
        if (!banded) {
            if (i != 0) return true;
            surface = RasteriseSvg(text, size);
            return surface != nullptr;
        }
        // Each band ends on the row where the next begins, so none is lost or drawn twice: 100
        // rows in 3 bands split at 33 and 66. With fewer rows than bands, some strips are empty.
        int y0 = whole.h * i / bands, y1 = whole.h * (i + 1) / bands;
        if (y0 == y1) return true;
        RasterSize unused;
        std::optional<std::string> band = SvgBand(text, size, y0, y1, unused);
        SDL_Surface* s = band ? RasteriseSvg(*band, {whole.w, y1 - y0}) : nullptr;
        // The copy below relies on this size and format. It goes row by row, as the two pitches
        // may differ, and needs no lock because no two bands share a row.
        bool ok = s && s->w == whole.w && s->h == y1 - y0 && s->format->format == SDL_PIXELFORMAT_RGBA32;
        if (ok)
            for (int y = 0; y < s->h; ++y)
                std::memcpy(static_cast<unsigned char*>(surface->pixels) + static_cast<std::size_t>(y0 + y) * surface->pitch,
                            static_cast<unsigned char*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch,
                            static_cast<std::size_t>(whole.w) * 4);
        if (s) SDL_FreeSurface(s);
        return ok;
    }
};

// The state is filled in before the first Run, since workers read it without a lock. Each queued
// call holds a share of it, so a job may be dropped while its bands are still running.
RasterJob RasterJob::Start(engine::WorkerPool& pool, const std::string& file, RasterSize size,
                           std::shared_ptr<std::atomic<bool>> cancelled, const std::string& cacheFolder) {
    RasterJob job;
    job.state_ = std::make_shared<State>();
    State& st = *job.state_;
    st.file = file;
    st.size = size;
    st.cancelled = std::move(cancelled);
    // 256x256 is just large enough to be cached; 255x256 is not.
    if (static_cast<long>(size.w) * static_cast<long>(size.h) >= kCacheMinPixels) st.cacheFolder = cacheFolder;
    st.bands = BandsFor(size);
    for (int i = 0; i < st.bands; ++i)
        job.bands_.push_back(pool.Run([state = job.state_, i] { return state->Band(i); }));
    return job;
}

bool RasterJob::Ready() const {
    return std::all_of(bands_.begin(), bands_.end(), [](const engine::Job<bool>& b) { return b.Ready(); });
}

SDL_Surface* RasterJob::Get() {
    bool ok = true;
    // Get stands before `ok` so that it is called for each band, even after one has failed.
    for (const engine::Job<bool>& b : bands_) ok = b.Get() && ok;
    if (!ok) return nullptr;
    // The caller now owns the surface and must free it; a second Get returns nullptr. If it came
    // from the cache, its pixels lie in the state's mapping, so the job must be kept until the
    // surface is freed.
    SDL_Surface* s = state_->surface;
    state_->surface = nullptr;
    return s;
}

// Hands each warning out once, as the list is moved away.
std::vector<std::string> RasterJob::TakeWarnings() {
    std::lock_guard<std::mutex> lock(state_->warningsMutex);
    return std::move(state_->warnings);
}

// Ask after Get, when Load has surely finished. A raster from the cache gives false, which also
// keeps a surface over mapped pixels from going to a writer that outlives the job.
bool RasterJob::ShouldCache() const { return state_ && !state_->cacheFile.empty() && !state_->fromCache; }

std::string RasterJob::CacheFile() const { return state_ ? state_->cacheFile : std::string(); }

std::uint64_t RasterJob::CacheKey() const { return state_ ? state_->key : 0; }

}  // namespace sdlback
