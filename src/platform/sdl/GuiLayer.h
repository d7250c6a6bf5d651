#pragma once
// The engine's immediate-mode GUI with Dear ImGui: components' buttons and labels at fixed
// pixel rectangles, and the developer inspector (F1). ImGui sees the engine's own pointer,
// not the live mouse, so recorded and replayed runs press the same buttons, and a touch that
// jumps straight onto a button still hits it. In a window ImGui's SDL2 platform backend adds
// keys, text and the wheel; headless there is no window and the display is the renderer's.
// The engine runs a GUI frame every frame and draws the last one only when it renders.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Backend.h"
#include "platform/engine/WorkerPool.h"

union SDL_Event;
struct SDL_Texture;
struct SDL_Window;
struct ImFont;
struct ImGuiContext;

namespace engine {
class Engine;
}

namespace sdlback {

class Inspector;
class Renderer;

class GuiLayer final : public engine::IGui {
public:
    // `fontDir` holds DejaVuSans-Bold.ttf (buttons and labels) and DejaVuSans.ttf (inspector).
    GuiLayer(engine::Engine& engine, Renderer& renderer, SDL_Window* window, const std::string& fontDir);
    ~GuiLayer() override;
    GuiLayer(const GuiLayer&) = delete;
    GuiLayer& operator=(const GuiLayer&) = delete;

    void ProcessEvent(const SDL_Event& e);            // keys, text, wheel; F1 toggles the inspector
    void NotePointer(const engine::PointerEvent& e);  // every event queued for the engine

    void BeginFrame() override;
    bool Button(const std::string& label, float x, float y, float w, float h) override;
    void Label(const std::string& text, float x, float y) override;
    void EndFrame() override;
    void Draw() override;
    bool WantsPointer() const override;
    bool ShowsOwn() const override { return inspectorVisible_; }

    void SetInspectorVisible(bool on) { inspectorVisible_ = on; }
    bool InspectorVisible() const { return inspectorVisible_; }
    void SetInspectorExpandAll(bool on);

private:
    struct Rect {
        float x, y, w, h;
        bool Contains(engine::Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    };
    void LoadFonts();
    void WaitForAtlas();
    void FeedDisplayAndPointer();

    engine::Engine& engine_;
    Renderer& renderer_;
    SDL_Window* window_;
    ImGuiContext* context_ = nullptr;
    SDL_Texture* fontTexture_ = nullptr;
    ImFont* regular_ = nullptr;
    ImFont* bold_ = nullptr;
    std::string fontDir_;
    bool fontsLoaded_ = false;
    // The font atlas, built on a worker from construction on; ImGui is not touched here until
    // it is done.
    engine::Job<bool> atlas_;
    std::unique_ptr<Inspector> inspector_;
    bool inspectorVisible_ = false;
    bool inFrame_ = false;
    bool rendered_ = false;  // a frame has been ended, so there is draw data
    bool pointerSeen_ = false;
    bool pressNoted_ = false;  // a press queued since the last GUI frame
    engine::Vec2 noted_{};
    std::vector<Rect> rects_, lastRects_;
    bool activeItem_ = false;  // an ImGui item kept the pointer last frame (a drag in progress)
};

}  // namespace sdlback
