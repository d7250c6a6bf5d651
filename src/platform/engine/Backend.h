#pragma once
// What the engine needs from a platform: drawing, sound, immediate-mode GUI and the pointer.
// The SDL backends and the headless ones implement these; tests may supply fakes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Assets.h"
#include "platform/engine/Math.h"

namespace engine {

// Screen coordinates given to backends are pixels with the origin at the top left.
struct ScreenQuad {
    Vec2 p[4];  // top-left, top-right, bottom-right, bottom-left corners of the picture
};

enum class TextAlign { Left, Center, Right };

// A picture a scene is about to show, and how many pixels it will cover.
struct SpriteWant {
    std::string path;      // as the scene names it, for messages
    std::string fullPath;  // the file
    Vec2 size;             // world units
    Vec2 onScreen;         // pixels
};

class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual int Width() const = 0;   // pixels
    virtual int Height() const = 0;
    virtual void BeginFrame(Color clear) = 0;
    // Draws the part (u0, v0)-(u1, v1) of the sprite's picture into the quad, tinted by colour.
    virtual void DrawSprite(const SpriteAsset& sprite, const ScreenQuad& quad, Color tint, Vec2 uv0 = {0, 0},
                            Vec2 uv1 = {1, 1}) = 0;
    virtual void DrawQuad(const ScreenQuad& quad, Color color) = 0;
    // Text of the given pixel height; `anchor` is the point the alignment refers to, vertically
    // the text's middle.
    virtual void DrawText(const std::string& text, float pixelHeight, Vec2 anchor, Color color, TextAlign align) = 0;
    virtual void EndFrame() = 0;                                  // present
    virtual bool SaveScreenshot(const std::string& pngPath) = 0;  // the last frame drawn
    // Makes these pictures ready in the background, so a scene that shows them later binds
    // ready textures. Never waits.
    virtual void Prepare(const std::vector<SpriteWant>& wants) { (void)wants; }
    // Another scene, or another screen of the scene, has replaced the one shown: what only that
    // one drew was not drawn lately.
    virtual void SceneChanged() {}
};

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    // Makes a clip playable and fills its backendId; its length is already known from the
    // file's header. False if it cannot be used.
    virtual bool Load(AudioClip& clip) = 0;
    // Decodes these files in the background, ahead of the loads that will want them.
    virtual void Prepare(const std::vector<std::string>& files) { (void)files; }
    virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;  // a voice id, or -1
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void PauseAll(bool paused) = 0;
};

// Immediate-mode buttons, drawn over the scene; rectangles in pixels from the top left.
class IGui {
public:
    virtual ~IGui() = default;
    virtual void BeginFrame() = 0;
    virtual bool Button(const std::string& label, float x, float y, float w, float h) = 0;
    virtual void Label(const std::string& text, float x, float y) = 0;
    virtual void EndFrame() = 0;
    virtual void Draw() = 0;                // what the last frame between Begin and End made
    virtual bool WantsPointer() const = 0;  // the pointer is over a GUI element
    virtual bool ShowsOwn() const = 0;      // something of the backend's own is up (an inspector)
};

struct PointerEvent {
    enum class Kind { Down, Move, Up } kind;
    float x, y;  // pixels from the top left
};

// Something drawn over the scene that sees the pointer before the scene does (the stand-in
// ads, a dialog). It keeps working while the app is paused.
class IOverlay {
public:
    virtual ~IOverlay() = default;
    virtual void DrawOverlay(IRenderer& renderer) = 0;
    // True when the overlay takes the event; the scene then never sees it.
    virtual bool OnPointer(const PointerEvent& e) = 0;
};

}  // namespace engine
