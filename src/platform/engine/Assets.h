#pragma once
// Sprites and sound clips loaded by asset path (relative to the asset root, e.g.
// "sprites/house/tile_dishes.svg" or "sounds/Music/menu" with or without the file extension).
// A missing or unreadable asset gives an empty reference and one warning naming it.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

struct SpriteAsset {
    std::string path;      // as asked for
    std::string fullPath;  // the file on disk
    Vec2 size;             // natural size in world units (SVG user units / 540, PNG pixels / 540)
    Vec2 pivot{0.5f, 0.5f};
};
using SpriteRef = std::shared_ptr<const SpriteAsset>;

struct AudioClip {
    std::string path;
    std::string fullPath;
    double length = 0;         // seconds
    std::int64_t backendId = -1;  // the audio backend's handle of the decoded data
};
using ClipRef = std::shared_ptr<const AudioClip>;

class IAudioBackend;

class Assets {
public:
    void SetRoot(std::string root) { root_ = std::move(root); }
    const std::string& Root() const { return root_; }
    // Further folders searched after the root (e.g. sounds the build generates).
    void AddRoot(std::string root) { extraRoots_.push_back(std::move(root)); }
    // The first existing file among root + path and the further roots + path (root + path when
    // none exists).
    std::string Resolve(const std::string& path) const;

    SpriteRef LoadSprite(const std::string& path);
    // Tries path, then .ogg, .wav, .mp3; the length comes from the file's header.
    ClipRef LoadClip(const std::string& path);
    std::string FindClipFile(const std::string& path) const;  // "" when there is none
    void SetAudio(IAudioBackend* audio) { audio_ = audio; }

    // Reads an SVG's width and height (or viewBox) in user units; false when it has none.
    static bool ReadSvgSize(const std::string& text, Vec2& size);
    // A picture file's size in world units; false with the reason. Safe on any thread.
    static bool ReadSpriteFile(const std::string& fullPath, Vec2& worldSize, std::string& problem);

private:
    std::string root_ = "assets";
    std::vector<std::string> extraRoots_;
    IAudioBackend* audio_ = nullptr;
    std::map<std::string, SpriteRef> sprites_;
    std::map<std::string, ClipRef> clips_;
};

}  // namespace engine
