#pragma once
// The engine's renderer over SDL_Renderer, in a window or headless. In a window frames are
// drawn straight into the window; one that is to be saved is read back before it is shown
// (CaptureNextFrame). Headless draws with the software renderer into an off-screen surface: no
// display is needed, and frames are drawn only when someone asks for one.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Backend.h"
#include "platform/sdl/SpriteTextures.h"
#include "platform/sdl/TextTextures.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace sdlback {

class Renderer final : public engine::IRenderer {
public:
    // Accelerated with vsync, else software. nullptr and a message when neither works.
    static std::unique_ptr<Renderer> ForWindow(SDL_Window* window, const std::string& fontPath, std::string& error);
    static std::unique_ptr<Renderer> Headless(int width, int height, const std::string& fontPath, std::string& error);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    int Width() const override;
    int Height() const override;
    void BeginFrame(engine::Color clear) override;
    void DrawSprite(const engine::SpriteAsset& sprite, const engine::ScreenQuad& quad, engine::Color tint,
                    engine::Vec2 uv0 = {0, 0}, engine::Vec2 uv1 = {1, 1}) override;
    void DrawQuad(const engine::ScreenQuad& quad, engine::Color color) override;
    void DrawText(const std::string& text, float pixelHeight, engine::Vec2 anchor, engine::Color color,
                  engine::TextAlign align) override;
    void EndFrame() override;
    // Once a frame the game runs, drawn or not, so a run that draws now and then (screenshots)
    // still lets the pictures it drew long ago go.
    void Tick() { sprites_->Tick(); }
    // The last frame drawn; in a window, only one drawn after CaptureNextFrame.
    bool SaveScreenshot(const std::string& pngPath) override;
    void CaptureNextFrame() { capture_ = true; }

    // Rasterises the pictures a scene is about to show, in the background (see SpriteTextures).
    void Prepare(const std::vector<engine::SpriteWant>& wants) override { sprites_->Prepare(wants, Height()); }

    SDL_Renderer* Handle() const { return renderer_; }
    const std::string& Name() const { return name_; }  // the SDL render driver
    bool Headless() const { return surface_ != nullptr; }
    std::size_t FramesDrawn() const { return framesDrawn_; }
    SpriteTextures& Sprites() { return *sprites_; }
    TextTextures& Texts() { return *texts_; }

private:
    Renderer() = default;
    void Init(SDL_Renderer* renderer, const std::string& fontPath);
    SDL_Surface* ReadBackBuffer();
    SDL_Surface* ReadFrame();

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the headless frame
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* captured_ = nullptr;  // the windowed frame read back before it was shown
    std::size_t capturedAt_ = 0;
    bool capture_ = false;
    std::string name_;
    std::size_t framesDrawn_ = 0;
    bool wholePixels_ = false;
    std::unique_ptr<SpriteTextures> sprites_;
    std::unique_ptr<TextTextures> texts_;
};

}  // namespace sdlback
