// The ImGui layer, headless: buttons pressed through the engine's pointer, what it keeps from
// the scene below, and the inspector over a scene with every kind of field.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Gui.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics.h"
#include "platform/sdl/GuiLayer.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SdlRuntime.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Drives the ImGui layer headlessly on a 320x240 frame and checks its clicks, its claim on the
// pointer, its pixels and its inspector. The fixture lays a component's button over a collider
// that fills the view, and two counters tell which of them took a press. Step hands pointer input
// to both the engine and the GUI layer, runs a frame and renders it; Shot then reads the drawn
// frame back through a PNG file.
class ButtonProbe : public Component {
public:
    int clicks = 0;
    bool label = false;
    void OnGUI() override {
        // The button spans x 40 to 160 and y 30 to 80, so the tests press its centre at (100, 55)
        // and miss it at (250, 200).
        if (Gui::Button(40, 30, 120, 50, "Play")) ++clicks;
        if (label) Gui::Label(20, 150, "Score 12");
    }
};

class PressProbe : public Component {
public:
    int presses = 0;
    void OnPointerDown() override { ++presses; }
};

enum class Mood { Calm, Busy };
}  // namespace
// The macro stands at global scope, so the unnamed namespace is closed for it and reopened after;
// Mood can still be named from there.
TIDY_ENUM_NAMES(Mood, "Calm", "Busy");
namespace {

struct Point {
    float x = 0;
    std::string label = "p";
    void Fields(FieldList& f) {
        f("x", x);
        f("label", label);
    }
};

// One field of every kind the inspector shows.
class EveryField : public Component {
public:
    bool flag = true;
    int count = 3;
    float speed = 1.5f;
    std::string text = "hello";
    Vec2 v2{1, 2};
    Vec3 v3{1, 2, 3};
    Color tint{1, 0.5f, 0, 1};
    MotionCurve curve = MotionCurve::Linear(0, 0, 1, 1);
    SpriteRef sprite;
    ClipRef clip;
    GameObject* object = nullptr;
    Transform* where = nullptr;
    PressProbe* probe = nullptr;
    Mood mood = Mood::Busy;
    std::vector<float> list{1, 2};
    Point point;
    // A deque hands out real bool references, while std::vector<bool> gives proxy objects that
    // cannot bind to a bool&.
    std::deque<bool> flags{true, false};

    void Fields(FieldList& f) override {
        f("flag", flag);
        f("count", count);
        f("speed", speed);
        f("text", text);
        f("v2", v2);
        f("v3", v3);
        f("tint", tint);
        f("curve", curve);
        f("sprite", sprite);
        f("clip", clip);
        f("object", object);
        f("where", where);
        f("probe", probe);
        f("mood", mood);
        f("list", list);
        f("point", point);
        f("flags", flags);
    }
};

class SdlGuiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        runtime_ = new sdlback::SdlRuntime();
        std::string error;
        ASSERT_TRUE(runtime_->Start(false, error)) << error;
    }
    static void TearDownTestSuite() { delete runtime_; }

    void SetUp() override {
        Log::SetStderr(false);
        std::string error;
        renderer_ = sdlback::Renderer::Headless(320, 240, TIDY_ASSETS "/fonts/DejaVuSans-Bold.ttf", error);
        ASSERT_TRUE(renderer_) << error;
        engine_ = std::make_unique<Engine>();
        gui_ = std::make_unique<sdlback::GuiLayer>(*engine_, *renderer_, nullptr, TIDY_ASSETS "/fonts");
        engine_->SetRenderer(renderer_.get());
        engine_->SetGui(gui_.get());
        GameObject* cam = engine_->CreateObject("Main Camera");
        cam->transform.localPosition = {0, 0, -10};
        cam->AddComponent<Camera>()->backgroundColor = Color::Black();
        // A pressable box covering the whole screen, under the GUI.
        GameObject* box = engine_->CreateObject("Box");
        box->AddComponent<BoxCollider>()->size = {10, 10, 1};
        pressed_ = box->AddComponent<PressProbe>();
        probe_ = engine_->CreateObject("Menu")->AddComponent<ButtonProbe>();
    }
    void TearDown() override {
        // The engine goes while the two objects it was given pointers to still exist, and the
        // renderer goes last because the GUI layer was built on it. Left to the destructor, the
        // GUI layer would go before the engine.
        engine_.reset();
        gui_.reset();
        renderer_.reset();
        Log::SetStderr(true);
    }

    // One frame as the app runs it: input queued, the frame, then the drawing.
    void Step(std::vector<PointerEvent> input = {}) {
        for (const PointerEvent& e : input) {
            // The engine needs the event for the scene, and the GUI layer needs it to tell whether
            // the pointer is over one of its own controls.
            engine_->QueuePointer(e);
            gui_->NotePointer(e);
        }
        engine_->Frame(0.02f);
        engine_->Render();
    }
    // Down and Up fall in separate frames, so the GUI sees the button held in one frame and
    // released in the next.
    void Tap(float x, float y) {
        Step({{PointerEvent::Kind::Down, x, y}});
        Step({{PointerEvent::Kind::Up, x, y}});
    }
    // Needs a frame rendered before it. The caller frees the surface, which may be null, so tests
    // assert on it first.
    SDL_Surface* Shot() {
        fs::path png = fs::temp_directory_path() / ("tidy_sdl_gui_" + std::to_string(::getpid()) + ".png");
        EXPECT_TRUE(renderer_->SaveScreenshot(png.string()));
        SDL_Surface* raw = IMG_Load(png.string().c_str());
        fs::remove(png);
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        return s;
    }
    // Counts pixels with any colour in a box whose right and bottom edges are excluded. The mask
    // drops alpha, so opaque black, the camera's background, counts as unlit; pitch is in bytes
    // and is divided by 4 to step in 32-bit pixels.
    static int LitPixels(SDL_Surface* s, int x0, int y0, int x1, int y1) {
        int lit = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                lit += (static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] & 0xffffff) != 0;
        return lit;
    }

    static inline sdlback::SdlRuntime* runtime_ = nullptr;
    std::unique_ptr<sdlback::Renderer> renderer_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<sdlback::GuiLayer> gui_;
    ButtonProbe* probe_ = nullptr;
    PressProbe* pressed_ = nullptr;
    LogCapture log_;
};

TEST_F(SdlGuiTest, ATapOnAButtonClicksItAndKeepsItFromTheSceneBelow) {
    Step();  // the button exists from its first frame drawn
    Tap(100, 55);
    EXPECT_EQ(probe_->clicks, 1);
    EXPECT_EQ(pressed_->presses, 0);
    Tap(250, 200);  // beside it
    EXPECT_EQ(probe_->clicks, 1);
    EXPECT_EQ(pressed_->presses, 1);
}

// A headless run draws only the frames it takes pictures of: the buttons work all the same.
TEST_F(SdlGuiTest, AButtonIsPressedOnFramesThatAreNeverDrawn) {
    // Calls Frame without Render, which Step would add. Each event gets a frame of its own, so the
    // press and the release are seen apart.
    for (auto kind : {PointerEvent::Kind::Move, PointerEvent::Kind::Down, PointerEvent::Kind::Up}) {
        engine_->QueuePointer({kind, 100, 55});
        gui_->NotePointer({kind, 100, 55});
        engine_->Frame(0.02f);
    }
    EXPECT_EQ(probe_->clicks, 1);
    EXPECT_EQ(pressed_->presses, 0);
}

TEST_F(SdlGuiTest, WantsThePointerWhereAPressLandsOnAButton) {
    Step();
    EXPECT_FALSE(gui_->WantsPointer()) << "no pointer seen yet";
    gui_->NotePointer({PointerEvent::Kind::Move, 100, 55});
    EXPECT_TRUE(gui_->WantsPointer());
    // A touch lifts off the button and lands elsewhere: the landing decides.
    gui_->NotePointer({PointerEvent::Kind::Down, 250, 200});
    // This Move comes while the press from (250, 200) is still down, so passing over the button
    // must not claim the pointer.
    gui_->NotePointer({PointerEvent::Kind::Move, 100, 55});
    EXPECT_FALSE(gui_->WantsPointer());
}

TEST_F(SdlGuiTest, PressedBesideAndReleasedOnTheButtonIsNoClick) {
    Step();
    Step({{PointerEvent::Kind::Down, 250, 200}});
    Step({{PointerEvent::Kind::Move, 100, 55}});
    Step({{PointerEvent::Kind::Up, 100, 55}});
    EXPECT_EQ(probe_->clicks, 0);
    EXPECT_EQ(pressed_->presses, 1);
}

TEST_F(SdlGuiTest, ButtonsAndLabelsDrawOverTheScene) {
    probe_->label = true;
    Step();
    SDL_Surface* s = Shot();
    ASSERT_TRUE(s);
    // The face is 120 x 50 = 6000 pixels, and more than 3000 must be lit, which leaves room for
    // dark parts.
    EXPECT_GT(LitPixels(s, 40, 30, 160, 80), 120 * 50 / 2) << "the button's face";
    EXPECT_GT(LitPixels(s, 20, 150, 160, 180), 50) << "the label's letters";
    // A strip clear of button and label must stay black, so the lit counts above cannot come from
    // a frame filled all over.
    EXPECT_EQ(LitPixels(s, 200, 100, 320, 140), 0);
    SDL_FreeSurface(s);
}

TEST_F(SdlGuiTest, InspectorShowsEveryFieldKindAndTakesThePointer) {
    GameObject* holder = engine_->CreateObject("Holder");
    GameObject* child = engine_->CreateObject("Child", holder);
    child->SetActive(false);
    EveryField* fields = holder->AddComponent<EveryField>();
    fields->object = child;
    fields->where = &child->transform;
    fields->probe = pressed_;
    GameObject* doomed = engine_->CreateObject("Doomed");
    engine_->Destroy(doomed);
    Step();  // Doomed is gone; a reference to it must not be followed
    // Only the stale address is copied here; the inspector meets a non-null pointer with no object
    // behind it.
    fields->object = doomed;

    gui_->SetInspectorVisible(true);
    gui_->SetInspectorExpandAll(true);
    Step();
    SDL_Surface* s = Shot();
    ASSERT_TRUE(s);
    EXPECT_GT(LitPixels(s, 10, 10, 130, 100), 1000) << "the inspector window";
    SDL_FreeSurface(s);
    // (12, 12) lies outside the Play button, which starts at (40, 30), so the claim on the pointer
    // must come from the inspector window.
    gui_->NotePointer({PointerEvent::Kind::Down, 12, 12});
    EXPECT_TRUE(gui_->WantsPointer());
}

TEST_F(SdlGuiTest, F1TogglesTheInspector) {
    SDL_Event f1{};
    f1.type = SDL_KEYDOWN;
    f1.key.keysym.sym = SDLK_F1;
    gui_->ProcessEvent(f1);
    EXPECT_TRUE(gui_->InspectorVisible());
    f1.key.repeat = 1;  // held down: no flicker
    gui_->ProcessEvent(f1);
    EXPECT_TRUE(gui_->InspectorVisible());
    f1.key.repeat = 0;
    gui_->ProcessEvent(f1);
    EXPECT_FALSE(gui_->InspectorVisible());
}

}  // namespace
