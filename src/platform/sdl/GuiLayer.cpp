/*
 * Builds the font atlas on a worker, runs one ImGui frame per engine frame and hands the finished
 * draw data to DrawImGui. Calls go BeginFrame, then Button and Label, then EndFrame; Draw comes
 * after that and may repeat the last frame. Code that needs the context's fonts first joins the
 * worker through WaitForAtlas. Each frame collects the rectangles it covers, and EndFrame
 * publishes them so WantsPointer can answer between frames from the last finished one.
 */
#include "platform/sdl/GuiLayer.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/sdl/ImGuiDraw.h"
#include "platform/sdl/Inspector.h"
#include "platform/sdl/Renderer.h"

namespace sdlback {

namespace {
// Button text is baked once at this size and scaled down or up per button, so one bold font serves
// every button height.
constexpr float kBoldPixels = 48.0f;
constexpr float kInspectorPixels = 18.0f;
constexpr ImGuiWindowFlags kButtonWindow = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                           ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                           ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav |
                                           ImGuiWindowFlags_NoBringToFrontOnFocus;

// The game's buttons: warm and round with a dark warm outline, unlike the inspector's.
void PushButtonLook(float height) {
    // The counts here must match PopButtonLook: five colours and two style variables.
    ImGui::PushStyleColor(ImGuiCol_Button, IM_COL32(250, 158, 64, 255));
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, IM_COL32(255, 182, 96, 255));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, IM_COL32(226, 128, 40, 255));
    ImGui::PushStyleColor(ImGuiCol_Border, IM_COL32(92, 52, 30, 255));
    ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(255, 255, 255, 255));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, height * 0.3f);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, std::max(2.0f, height * 0.05f));
}

void PopButtonLook() {
    ImGui::PopStyleVar(2);
    ImGui::PopStyleColor(5);
}

// ImGui asserts on a missing file, so it is checked first ("" for none).
std::string FontFile(const std::string& file) {
    // The error_code overload reports a failed lookup as false instead of throwing, so an
    // unreadable path also ends in the built-in font.
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file;
    engine::Log::Warning("GUI font " + file + " not found; using ImGui's built-in font");
    return {};
}
}  // namespace

GuiLayer::GuiLayer(engine::Engine& engine, Renderer& renderer, SDL_Window* window, const std::string& fontDir)
    : engine_(engine), renderer_(renderer), window_(window), fontDir_(fontDir), inspector_(std::make_unique<Inspector>(engine)) {
    IMGUI_CHECKVERSION();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    // Null file names keep ImGui from writing its settings and log files, so window positions do
    // not carry over between runs.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.BackendRendererName = "tidyhouse-sdl-geometry";
    // Lets ImGui emit commands with a vertex offset, so 16-bit indices can serve lists of more
    // than 65,535 vertices. DrawList must keep honouring VtxOffset while this flag is set.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    ImGui::StyleColorsDark();
    ImGui::GetStyle().FrameRounding = 8.0f;
    if (window_) ImGui_ImplSDL2_InitForSDLRenderer(window_);
    // The atlas takes milliseconds of font rasterising: it is built while the first scene loads,
    // not on the first frame.
    float scale = std::clamp(static_cast<float>(renderer_.Height()) / 720.0f, 1.0f, 3.0f);
    // The scale follows the renderer's height at construction: 1080 gives 1.5 and a 27 pixel
    // inspector font, while 360 is clamped to 1. Later size changes do not rebuild the atlas.
    std::string regularFile = FontFile(fontDir_ + "/DejaVuSans.ttf"), boldFile = FontFile(fontDir_ + "/DejaVuSans-Bold.ttf");
    // The job writes regular_, bold_ and the atlas through this object, so nothing may read them
    // before WaitForAtlas. The scale and file names are captured by copy because the constructor
    // returns while the job may still run.
    atlas_ = engine::WorkerPool::Shared().Run([this, &atlas = *io.Fonts, scale, regularFile, boldFile] {
        regular_ = regularFile.empty() ? atlas.AddFontDefault()
                                       : atlas.AddFontFromFileTTF(regularFile.c_str(), kInspectorPixels * scale);
        bold_ = boldFile.empty() ? regular_ : atlas.AddFontFromFileTTF(boldFile.c_str(), kBoldPixels);
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        // Asking for the pixels is what forces the rasterising; LoadFonts repeats the call and
        // gets the finished result.
        atlas.GetTexDataAsRGBA32(&pixels, &w, &h);
        return pixels != nullptr;
    });
}

// Joins the worker once. Later calls rely on the job no longer being valid after Get and return at
// once.
void GuiLayer::WaitForAtlas() {
    if (atlas_.Valid()) atlas_.Get();
}

GuiLayer::~GuiLayer() {
    // The job uses this object and the context's atlas, so it has to end before either is torn
    // down. The platform backend then shuts down while its context still exists. The font texture
    // belongs to the SDL renderer, which must outlive this layer.
    WaitForAtlas();
    ImGui::SetCurrentContext(context_);
    if (window_) ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context_);
    if (fontTexture_) SDL_DestroyTexture(fontTexture_);
}

// The atlas becomes a texture when the GUI is first drawn.
void GuiLayer::LoadFonts() {
    if (fontsLoaded_) return;
    // Set before the work, so a failed texture is reported once and not retried every frame.
    fontsLoaded_ = true;
    WaitForAtlas();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.FontDefault = regular_;
    ImFontAtlas& atlas = *io.Fonts;
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &w, &h);
    fontTexture_ = SDL_CreateTexture(renderer_.Handle(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!fontTexture_) {
        engine::Log::Warning(std::string("GUI font texture could not be made: ") + SDL_GetError());
        return;
    }
    // The pitch is four bytes per RGBA pixel: a 512 pixel wide atlas has rows of 2048 bytes.
    SDL_UpdateTexture(fontTexture_, nullptr, pixels, 4 * w);
    SDL_SetTextureBlendMode(fontTexture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(fontTexture_, SDL_ScaleModeLinear);
    atlas.SetTexID(static_cast<ImTextureID>(fontTexture_));
    // The texture has the pixels now; the atlas keeps only where each glyph sits.
    atlas.ClearTexData();
}

void GuiLayer::ProcessEvent(const SDL_Event& e) {
    // Handled before the window test, so F1 also works headless. Key repeats are ignored, or
    // holding the key would flicker the inspector.
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F1 && !e.key.repeat) inspectorVisible_ = !inspectorVisible_;
    if (!window_) return;
    switch (e.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return;  // the pointer comes from the engine
        default: WaitForAtlas(); ImGui::SetCurrentContext(context_); ImGui_ImplSDL2_ProcessEvent(&e);
    }
}

void GuiLayer::SetInspectorExpandAll(bool on) { inspector_->expandAll = on; }

// Tracks the position WantsPointer tests. Once a press is noted, moves and releases no longer
// shift it until the next BeginFrame, so a quick tap is judged where it landed even if the finger
// moved on within the same frame. A further press does replace it.
void GuiLayer::NotePointer(const engine::PointerEvent& e) {
    pointerSeen_ = true;
    if (e.kind == engine::PointerEvent::Kind::Down) {
        noted_ = {e.x, e.y};
        pressNoted_ = true;
    } else if (!pressNoted_) {
        noted_ = {e.x, e.y};
    }
}

void GuiLayer::FeedDisplayAndPointer() {
    ImGuiIO& io = ImGui::GetIO();
    float w = static_cast<float>(renderer_.Width()), h = static_cast<float>(renderer_.Height());
    io.DisplaySize = ImVec2(w, h);
    io.DisplayFramebufferScale = ImVec2(1, 1);
    float dt = engine::Time::DeltaTime();
    // ImGui requires a positive time step, so a stopped clock is fed as a sixtieth of a second.
    io.DeltaTime = dt > 0 ? dt : 1.0f / 60.0f;
    const engine::PointerState& p = engine_.PointerNow();
    // ImGui's y runs down from the top, so the engine's is flipped: at height 720, y 700 becomes
    // 20. Before the first pointer event the position is -FLT_MAX, ImGui's mark for no mouse, so
    // nothing is hovered.
    io.MousePos = pointerSeen_ ? ImVec2(p.position.x, h - p.position.y) : ImVec2(-FLT_MAX, -FLT_MAX);
    std::fill(std::begin(io.MouseDown), std::end(io.MouseDown), false);
    io.MouseDown[0] = p.held;
}

// Opens a GUI frame. With an empty renderer it leaves inFrame_ false, which turns Button, Label
// and EndFrame into no-ops until a later frame succeeds.
void GuiLayer::BeginFrame() {
    inFrame_ = false;
    if (renderer_.Width() <= 0 || renderer_.Height() <= 0) return;
    ImGui::SetCurrentContext(context_);
    LoadFonts();
    if (window_) ImGui_ImplSDL2_NewFrame();
    // Must follow the platform backend's NewFrame, which fills in display size, time step and
    // mouse itself; these values replace its own.
    FeedDisplayAndPointer();
    ImGui::NewFrame();
    inFrame_ = true;
    pressNoted_ = false;
    rects_.clear();
}

// Makes each button its own borderless ImGui window at the given pixels and returns true on the
// frame it is clicked. The negated comparisons reject NaN sizes as well as zero and negative ones.
bool GuiLayer::Button(const std::string& label, float x, float y, float w, float h) {
    if (!inFrame_ || !(w > 0) || !(h > 0)) return false;
    ImGui::SetNextWindowPos(ImVec2(x, y));
    ImGui::SetNextWindowSize(ImVec2(w, h));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowMinSize, ImVec2(1, 1));
    // The position in the name separates buttons that share a label. ImGui matches a press to its
    // release by this identity, so label and position should stay put between the two.
    std::string window = "##button " + label + " " + std::to_string(x) + "," + std::to_string(y);
    ImGui::Begin(window.c_str(), nullptr, kButtonWindow);
    PushButtonLook(h);
    ImGui::PushFont(bold_);
    ImVec2 text = ImGui::CalcTextSize(label.c_str(), nullptr, true);
    // The text takes half the height unless that would exceed 85% of the width. For a 200 by 96
    // button and text measured at 400, height allows 1.0 and width 0.425, so 0.425 is used. Empty
    // text skips the division.
    float fit = std::min(h * 0.5f / kBoldPixels, text.x > 0 ? w * 0.85f / text.x : 1.0f);
    ImGui::SetWindowFontScale(std::max(fit, 0.05f));
    bool clicked = ImGui::Button(label.c_str(), ImVec2(w, h));
    ImGui::PopFont();
    PopButtonLook();
    ImGui::End();
    ImGui::PopStyleVar(3);
    rects_.push_back({x, y, w, h});
    return clicked;
}

void GuiLayer::Label(const std::string& text, float x, float y) {
    if (!inFrame_ || text.empty()) return;
    float size = std::max(14.0f, static_cast<float>(renderer_.Height()) / 30.0f);
    // The background list lies beneath all ImGui windows, so labels never cover buttons. No
    // rectangle is recorded either, so a label does not claim the pointer.
    ImDrawList* list = ImGui::GetBackgroundDrawList();
    list->AddText(bold_, size, ImVec2(x + 2, y + 2), IM_COL32(40, 24, 16, 200), text.c_str());
    list->AddText(bold_, size, ImVec2(x, y), IM_COL32(255, 255, 255, 255), text.c_str());
}

void GuiLayer::EndFrame() {
    if (!inFrame_) return;
    inFrame_ = false;
    if (inspectorVisible_) {
        float r[4];
        inspector_->Draw(static_cast<float>(renderer_.Width()), static_cast<float>(renderer_.Height()), r);
        rects_.push_back({r[0], r[1], r[2], r[3]});
    }
    // Closes the frame into draw data that stays valid until the next NewFrame.
    ImGui::Render();
    rendered_ = true;
    activeItem_ = ImGui::IsAnyItemActive();
    // The swap publishes this frame's rectangles; the old ones left in rects_ are cleared by
    // BeginFrame.
    lastRects_.swap(rects_);
}

// Call it outside BeginFrame and EndFrame, since ImGui offers no draw data while a frame is open.
void GuiLayer::Draw() {
    if (!rendered_) return;
    ImGui::SetCurrentContext(context_);
    DrawImGui(renderer_.Handle(), *ImGui::GetDrawData());
}

bool GuiLayer::WantsPointer() const {
    // A drag that began on an item keeps the pointer even after leaving every rectangle.
    if (activeItem_) return true;
    if (!pointerSeen_) return false;
    return std::any_of(lastRects_.begin(), lastRects_.end(), [&](const Rect& r) { return r.Contains(noted_); });
}

}  // namespace sdlback
