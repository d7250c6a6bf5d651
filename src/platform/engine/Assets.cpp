/*
 * Turns asset paths into shared sprites and sound clips, taking a picture's size or a sound's
 * length from the file's header. LoadSprite and LoadClip first look in a map keyed by the path as
 * asked for. On a first request they resolve the path against the roots, read the header and store
 * the result, null included. A stored entry is returned without looking again, so the roots and
 * the audio backend have to be set before a path is first loaded.
 */
#include "platform/engine/Assets.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "platform/engine/Backend.h"
#include "platform/engine/ClipHeader.h"
#include "platform/engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// 1 world unit is 540 picture units (a 1080-pixel-tall reference screen is 2 units).
constexpr float kUnitsPerWorld = 540.0f;

// The start of a picture file, as far as its size is written: a PNG's header, an SVG's text up
// to the end of its <svg ...> tag (the whole file when it has none).
bool ReadHead(const std::string& path, bool png, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.clear();
    constexpr std::string_view kTag = "<svg";
    std::size_t tag = std::string::npos, from = 0;
    char chunk[4096];
    while (!in.eof()) {
        in.read(chunk, sizeof chunk);
        out.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (in.bad()) break;  // what was read is all there is (a folder reads as nothing)
        if (png) {
            // The signature takes 8 bytes, the IHDR chunk's length and type 8 more, and width and
            // height 4 each, so 24 bytes are enough.
            if (out.size() >= 24) break;
            continue;
        }
        if (tag == std::string::npos) {
            tag = out.find(kTag, from);
            // The next search goes back over the last three bytes, because the tag's start may be
            // split between chunks: after a first chunk of 4096 bytes it goes on at 4093.
            from = out.size() >= kTag.size() ? out.size() - kTag.size() + 1 : 0;
            if (tag == std::string::npos) continue;
            // The closing bracket is looked for from the tag on, so the one ending an XML
            // declaration before it does not count.
            from = tag;
        }
        if (out.find('>', from) != std::string::npos) break;
        from = out.size();
    }
    return true;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The value of `name="..."` (or '...') in a tag's text; the name must follow white space, so
// "stroke-width" is never taken for "width".
bool Attribute(std::string_view tag, std::string_view name, std::string& out) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        if (at == 0 || !IsSpace(tag[at - 1])) continue;
        std::size_t i = at + name.size();
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && IsSpace(tag[i])) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        std::size_t end = tag.find_first_of("\"'", i + 1);
        if (end == std::string_view::npos) return false;
        out.assign(tag.substr(i + 1, end - i - 1));
        return true;
    }
    return false;
}

// strtof stops at the first character it cannot use, so "64px" gives 64. Text with no leading
// number, zero, negative values and NaN are refused.
bool Number(const std::string& s, float& out) {
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return end != s.c_str() && out > 0;
}

// PNG width and height from the IHDR chunk.
bool ReadPngSize(const std::string& data, Vec2& size) {
    if (data.size() < 24 || data.compare(1, 3, "PNG") != 0) return false;
    auto be32 = [&](std::size_t at) {
        // Each byte goes through unsigned char because plain char may be signed, and a byte of
        // 0x80 or more would then fill the higher bits with ones.
        return (static_cast<unsigned>(static_cast<unsigned char>(data[at])) << 24) |
               (static_cast<unsigned>(static_cast<unsigned char>(data[at + 1])) << 16) |
               (static_cast<unsigned>(static_cast<unsigned char>(data[at + 2])) << 8) |
               static_cast<unsigned>(static_cast<unsigned char>(data[at + 3]));
    };
    size = {static_cast<float>(be32(16)), static_cast<float>(be32(20))};
    return size.x > 0 && size.y > 0;
}
}  // namespace

// An absolute path is returned unchecked. When no root has the file, the result is the path under
// the main root, so callers must still test it.
std::string Assets::Resolve(const std::string& path) const {
    if (fs::path(path).is_absolute()) return path;
    std::string first = (fs::path(root_) / path).string();
    std::error_code ec;
    if (fs::exists(first, ec)) return first;
    for (const std::string& r : extraRoots_) {
        std::string candidate = (fs::path(r) / path).string();
        if (fs::exists(candidate, ec)) return candidate;
    }
    return first;
}

bool Assets::ReadSvgSize(const std::string& text, Vec2& size) {
    auto start = text.find("<svg");
    if (start == std::string::npos) return false;
    auto end = text.find('>', start);
    if (end == std::string::npos) return false;
    std::string_view tag = std::string_view(text).substr(start, end - start);
    std::string w, h, vb;
    float fw, fh;
    // Width and height count only as a pair of positive numbers. If either is absent or unusable,
    // the viewBox's last two numbers decide: "0 0 1080 540" gives 1080 by 540.
    if (Attribute(tag, "width", w) && Attribute(tag, "height", h) && Number(w, fw) && Number(h, fh)) {
        size = {fw, fh};
        return true;
    }
    if (Attribute(tag, "viewBox", vb)) {
        std::istringstream in(vb);
        float x, y;
        if (in >> x >> y >> fw >> fh && fw > 0 && fh > 0) {
            size = {fw, fh};
            return true;
        }
    }
    return false;
}

bool Assets::ReadSpriteFile(const std::string& full, Vec2& worldSize, std::string& problem) {
    std::string data;
    Vec2 units;
    bool png = full.ends_with(".png");
    if (!ReadHead(full, png, data)) {
        problem = "not found at " + full;
        return false;
    }
    if (!(png ? ReadPngSize(data, units) : ReadSvgSize(data, units))) {
        problem = "is not a readable picture (no size)";
        return false;
    }
    // A picture of 1080 by 540 becomes 2 by 1 world units.
    worldSize = units * (1.0f / kUnitsPerWorld);
    return true;
}

SpriteRef Assets::LoadSprite(const std::string& path) {
    if (path.empty()) return nullptr;
    auto it = sprites_.find(path);
    if (it != sprites_.end()) return it->second;
    std::string full = Resolve(path), problem;
    SpriteRef result;
    Vec2 size;
    if (!ReadSpriteFile(full, size, problem)) {
        Log::Warning("Sprite " + path + " " + problem);
    } else {
        auto s = std::make_shared<SpriteAsset>();
        s->path = path;
        s->fullPath = full;
        s->size = size;
        result = s;
    }
    sprites_[path] = result;  // a failure is remembered, so it warns once
    return result;
}

std::string Assets::FindClipFile(const std::string& path) const {
    for (const char* ext : {"", ".ogg", ".wav", ".mp3"}) {
        std::string candidate = Resolve(path + ext);
        std::error_code ec;
        // Resolve may return a folder or a path that does not exist, so each candidate is tested
        // here: a folder "menu" is passed over and "menu.ogg" is tried next.
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

ClipRef Assets::LoadClip(const std::string& path) {
    if (path.empty()) return nullptr;
    auto it = clips_.find(path);
    if (it != clips_.end()) return it->second;
    ClipRef result;
    std::string full = FindClipFile(path), problem;
    ClipHeader header;
    if (full.empty()) {
        Log::Warning("Sound " + path + " not found under " + root_);
    } else if (!ReadClipHeader(full, header, problem)) {
        Log::Warning("Sound " + path + " could not be read (" + full + "): " + problem);
    } else {
        auto clip = std::make_shared<AudioClip>();
        clip->path = path;
        clip->fullPath = full;
        clip->length = header.seconds;
        // Load has to run while the clip can still be changed, since it fills in backendId;
        // afterwards the clip is shared as const. With no backend the clip is kept, with its
        // length known and backendId still -1.
        if (audio_ && !audio_->Load(*clip)) {
            Log::Warning("Sound " + path + " could not be read (" + full + ")");
        } else {
            result = clip;
        }
    }
    clips_[path] = result;
    return result;
}

}  // namespace engine
