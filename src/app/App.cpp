#include "app/App.h"

#include <SDL.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>

#include "app/AppPaths.h"
#include "app/Autoplay.h"
#include "app/Monkey.h"
#include "app/Scenes.h"
#include "app/StateDump.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Render.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/StopRequest.h"
#include "platform/engine/Time.h"
#include "platform/sdk/StandIns.h"
#include "plugin/core/QSDK.h"
#include "platform/sdl/GuiLayer.h"
#include "plugin/common/C_OnGUI.h"
#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/SilentAudio.h"
#include "platform/sdl/Window.h"

#ifdef __ANDROID__
#include <SDL_system.h>

#include "platform/sdk/JniJavaBridge.h"
#include "plugin/common/Utils.h"
#endif

namespace app {

namespace fs = std::filesystem;
using engine::Log;

namespace {
constexpr float kFirstFrameTime = 1.0f / 60.0f;
constexpr double kTimeSlack = 1e-6;  // fixed steps add up to a hair under the target
constexpr const char* kBoldFont = "fonts/DejaVuSans-Bold.ttf";
constexpr double kHeadlessAdSeconds = 5;  // a full-screen ad headless closes itself after this
constexpr std::uint64_t kFramesBeforePreparing = 2;  // frames a scene shows before the next is read
constexpr std::uint64_t kTrimAfterBytes = 8u << 20;  // textures let go before the heap's free pages are given back

// The Java bridge to the maker's native libraries: SDL's Java VM, with SDL's activity. Other
// hosts have no Java VM, and the plugin uses its logging backend there.
std::unique_ptr<sdk::IJavaBridge> StartJavaBridge() {
#ifdef __ANDROID__
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    JavaVM* vm = nullptr;
    if (!env || env->GetJavaVM(&vm) != JNI_OK) {
        Log::Error("Java bridge: SDL gives no Java VM");
        return nullptr;
    }
    std::string error;
    auto bridge = sdk::JniJavaBridge::Create(vm, QPlugins::Common::Utils::enginePlayerClassName, error);
    if (!bridge) Log::Error(error);
    return bridge;
#else
    return nullptr;
#endif
}

std::string ShotName(const std::string& dir, int index) {
    char name[32];
    std::snprintf(name, sizeof name, "shot-%04d.png", index);
    return (fs::path(dir) / name).string();
}
}  // namespace

App::App(Options options) : o_(std::move(options)) {}

App::~App() {
    if (ready_) Cleanup();
}

int App::Fail(int code, const std::string& message) {
    std::fprintf(stderr, "tidyhouse: %s\n", message.c_str());
    // Into the log file as well, without printing it twice.
    Log::SetStderr(false);
    Log::Error(message);
    Log::SetStderr(true);
    return code;
}

// ---- init ----

namespace {

extern "C" void OnStopSignal(int) { engine::RequestStop(); }

}  // namespace

int App::Init() {
    // Our own handlers rather than SDL's: SDL's only queue an event, which nobody reads while a
    // long load runs inside one frame.
    std::signal(SIGTERM, OnStopSignal);
    std::signal(SIGINT, OnStopSignal);
    Log::SetLevel(o_.logLevel);
    Log::SetStderr(true);
    if (int rc = StartFiles()) return rc;
    if (int rc = StartEngineAndBackends()) return rc;
    if (int rc = StartInput()) return rc;
    if (int rc = LoadFirstScene()) return rc;
    if (o_.monkey) monkey_ = std::make_unique<Monkey>(*engine_, &sdks_->ads(), seed_, *o_.monkey);
    else StartAutoplay();
    if (!o_.frameTimes.empty()) {
        frameTimes_ = std::fopen(o_.frameTimes.c_str(), "w");
        if (!frameTimes_) return Fail(kExitUsage, "--frame-times: cannot write " + o_.frameTimes);
    }
    counterStart_ = counterLast_ = paceMark_ = SDL_GetPerformanceCounter();
    nextShot_ = o_.screenshotEvery;
    ready_ = true;
    return 0;
}

int App::StartFiles() {
    std::string error;
    if (!o_.replay.empty()) {
        replay_.emplace();
        if (!replay_->Load(o_.replay, error)) return Fail(kExitUsage, error);
        // Another shape of screen lays the scene out otherwise: the presses would miss.
        if (!o_.sizeGiven && replay_->Width() > 0) {
            o_.width = replay_->Width();
            o_.height = replay_->Height();
        }
    }
    if (!o_.screenshotDir.empty() && !EnsureFolder(o_.screenshotDir, "--screenshot-dir", error))
        return Fail(kExitUsage, error);
    dataDir_ = o_.dataDir.empty() ? DefaultDataDir() : o_.dataDir;
    if (dataDir_.empty()) return Fail(kExitFailure, "no data folder: give --data-dir, or set XDG_DATA_HOME or HOME");
    if (!EnsureFolder(dataDir_, "--data-dir", error)) return Fail(kExitFailure, error);
    std::string logFile = (fs::path(dataDir_) / "log.txt").string();
    if (!Log::OpenFile(logFile)) Log::Warning("The log file " + logFile + " cannot be written; logging to stderr only");
    engine::SettingsStore::Open((fs::path(dataDir_) / "settings.json").string());
    if (replay_ && replay_->Settings() && !StartFromRecordedSettings(*replay_->Settings(), error))
        return Fail(kExitFailure, error);
    startSettings_ = engine::SettingsStore::Values();
    // A recording brings its seed, so playing it back needs no flags but --replay.
    std::optional<std::uint64_t> recorded = replay_ ? replay_->Seed() : std::nullopt;
    seed_ = o_.seed ? *o_.seed : recorded ? *recorded : std::random_device{}();
    engine::Random::Seed(seed_);
    Log::Info("Seed " + std::to_string(seed_));
    return 0;
}

// A replay begins where its recording began (a confirmed year skips the picker, say). What the
// data folder held instead is kept beside it, not lost.
bool App::StartFromRecordedSettings(const std::map<std::string, int>& recorded, std::string& error) {
    if (engine::SettingsStore::Values() == recorded) return true;
    const std::string& file = engine::SettingsStore::FilePath();
    std::string note;
    std::error_code ec;
    if (fs::exists(file, ec)) {
        std::string kept = file + ".before-replay";
        fs::copy_file(file, kept, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            error = "--replay: the recording starts from other settings, and " + file + " could not be kept as " + kept +
                    ": " + ec.message();
            return false;
        }
        note = "; what " + file + " held is kept in " + kept;
    }
    Log::Warning("--replay: the run starts from the recorded settings " + SettingsJson(recorded) + note);
    engine::SettingsStore::ReplaceAll(recorded);
    return true;
}

double App::AdAutoClose() const {
    if (replay_ && replay_->AutoClose()) return *replay_->AutoClose();
    return o_.headless ? kHeadlessAdSeconds : 0.0;
}

int App::StartEngineAndBackends() {
    std::string error;
    if (!sdl_.Start(!o_.headless, error)) return Fail(kExitFailure, error);
    AssetRoots roots = FindAssetRoots();
    engine::EngineConfig config;
    config.assetRoot = roots.root;
    config.extraAssetRoots = roots.extra;
    config.screenWidth = o_.width;
    config.screenHeight = o_.height;
    engine_ = std::make_unique<engine::Engine>(config);
    std::string font = engine_->assets().Resolve(kBoldFont);
    if (o_.headless) {
        renderer_ = sdlback::Renderer::Headless(o_.width, o_.height, font, error);
    } else {
        window_ = std::make_unique<sdlback::Window>();
        if (!window_->Open("Tidy House", o_.width, o_.height, error)) return Fail(kExitFailure, error);
        renderer_ = sdlback::Renderer::ForWindow(window_->Handle(), font, error);
    }
    if (!renderer_) return Fail(kExitFailure, error);
    // A run that never draws makes no pictures ahead either.
    renderer_->Sprites().SetPrepares(Draws());
    // Rasters made once are read back on the next start rather than made again.
    renderer_->Sprites().SetCacheFolder((fs::path(dataDir_) / "cache").string());
    Log::Info("Renderer " + renderer_->Name() + ", " + std::to_string(renderer_->Width()) + "x" +
              std::to_string(renderer_->Height()) + " pixels; assets from " + roots.root);
    StartAudio();
    gui_ = std::make_unique<sdlback::GuiLayer>(*engine_, *renderer_, window_ ? window_->Handle() : nullptr,
                                               fs::path(font).parent_path().string());
    engine_->SetRenderer(renderer_.get());
    engine_->SetAudio(audio_.get());
    engine_->SetGui(gui_.get());
    // The SDKs' desktop stand-ins: ads drawn over the scene, analytics and remote config in the
    // data folder. With fixed frame times their clocks follow the simulated time.
    sdks_ = sdk::StandIns::Create(*engine_, dataDir_,
                                  {.offline = o_.offline,
                                   .fixedStep = FixedSteps(),
                                   .fullscreenAutoClose = AdAutoClose()});
    sdk::Services services = sdks_->services();
    java_ = StartJavaBridge();
    services.java = java_.get();
    sdk::Install(services);
    return 0;
}

// The developer test panel of the plugin: a grid of buttons that drive every facade operation.
void App::StartPluginPanel() {
    engine::GameObject* panel = engine_->CreateObject("PluginTestPanel");
    panel->DontDestroyOnLoad();
    panel->AddComponent<QPlugins::C_OnGUI>();
}

// The device opens in the background after the first frame; the first frame after it has
// tells how it went.
void App::StartAudio() {
    if (o_.headless) {
        audio_ = std::make_unique<sdlback::SilentAudio>();
        return;
    }
    auto mixer = std::make_unique<sdlback::MixerAudio>();
    mixer_ = mixer.get();
    audio_ = std::move(mixer);
}

void App::ReportSound() {
    if (!mixer_ || soundReported_ || !mixer_->OpenFinished()) return;
    soundReported_ = true;
    std::string what;
    if (mixer_->Open(what))
        Log::Info("Sound on " + what);
    else
        Log::Warning("No sound: " + what);
}

int App::StartInput() {
    if (replay_) replay_->FitTo(renderer_->Width(), renderer_->Height());
    std::string error;
    InputRecorder::Header header{renderer_->Width(), renderer_->Height(), seed_, o_.dt, startSettings_, AdAutoClose()};
    if (!o_.record.empty() && !recorder_.Open(o_.record, header, error)) return Fail(kExitUsage, error);
    return 0;
}

// The first scene's own pictures, rasterised on every core before its first frame.
void App::PrepareSprites() {
    engine::Camera* cam = engine_->MainCamera();
    float ppu = cam ? cam->PixelsPerUnit() : static_cast<float>(renderer_->Height()) * 0.5f;
    std::vector<engine::SpriteWant> wants;
    for (const auto& o : engine_->Objects()) {
        engine::Vec3 scale = o->transform.LossyScale();
        for (const engine::SpriteRenderer* s : o->GetComponents<engine::SpriteRenderer>())
            if (s->sprite) {
                engine::Vec2 px{s->sprite->size.x * std::fabs(scale.x) * ppu,
                                s->sprite->size.y * std::fabs(scale.y) * ppu};
                wants.push_back({s->sprite->path, s->sprite->fullPath, s->sprite->size, px});
            }
    }
    renderer_->Prepare(wants);
    renderer_->Sprites().Finish();
}

bool App::Draws() const { return !o_.headless || !o_.screenshot.empty() || o_.screenshotEvery > 0; }

// Once a scene is up, the next one of the build is made ready behind it: the loading screen
// lasts seconds, and the game scene's pictures and sounds are all there when it opens. A screen
// that leads back to an earlier scene makes that one ready itself while it is shown. The new
// scene's first frames come first: reading a scene takes a core for tens of milliseconds, and on
// two cores the first frame would share one with it.
void App::PrepareNextScene() {
    engine::SceneManager& scenes = engine_->Scenes();
    if (scenes.LoadCount() == preparedAfterLoad_ || !Draws()) return;
    if (scenes.LoadCount() != loadSeen_) {
        loadSeen_ = scenes.LoadCount();
        loadSeenAt_ = frames_;
    }
    if (frames_ - loadSeenAt_ < kFramesBeforePreparing) return;
    preparedAfterLoad_ = scenes.LoadCount();
    if (scenes.Has(scenes.ActiveScene() + 1)) scenes.Prepare(scenes.ActiveScene() + 1);
}

int App::LoadFirstScene() {
    for (const BuildScene& s : kBuildScenes) engine_->Scenes().Register(s.index, std::string(s.path));
    if (!o_.scene.empty()) engine_->Scenes().Register(0, o_.scene);
    std::string path = o_.scene;
    for (const BuildScene& s : kBuildScenes)
        if (path.empty() && s.index == 0) path = s.path;
    if (o_.pluginPanel) StartPluginPanel();
    if (engine_->Scenes().LoadNow(0)) {
        // Headless runs that never draw need no pictures.
        if (Draws()) PrepareSprites();
        return 0;
    }
    std::string why = Log::Level() <= engine::LogLevel::Error ? "; the error above says why"
                                                              : " (run with --log-level error to see why)";
    return Fail(kExitFailure, "scene 0 (" + path + ") could not be loaded" + why);
}

// ---- events ----

void App::Event(const SDL_Event& e) {
    if (gui_) gui_->ProcessEvent(e);
    switch (sdlback::LifecycleOf(e)) {
        case sdlback::Lifecycle::Quit: quit_ = true; return;
        case sdlback::Lifecycle::Pause: engine_->SetPaused(true); return;
        case sdlback::Lifecycle::Resume: engine_->SetPaused(false); return;
        case sdlback::Lifecycle::None: break;
    }
    if (replay_) return;  // a replay is the only input
    engine::Vec2 scale = window_ ? window_->PixelScale() : engine::Vec2{1, 1};
    pointer_.SetGeometry(scale, {static_cast<float>(renderer_->Width()), static_cast<float>(renderer_->Height())});
    std::optional<engine::PointerEvent> p = pointer_.Translate(e);
    if (!p) return;
    // Moves between two frames only matter where they end.
    bool move = p->kind == engine::PointerEvent::Kind::Move;
    if (move && !pending_.empty() && pending_.back().kind == engine::PointerEvent::Kind::Move)
        pending_.back() = *p;
    else
        pending_.push_back(*p);
}

// ---- frames ----

// The scripted player starts when the game does, or takes over from wherever the monkey left it.
void App::StartAutoplay() {
    if (o_.autoplay && !autoplay_) autoplay_ = std::make_unique<Autoplay>(*engine_, &sdks_->ads(), o_.plays, seed_);
}

// What the game holds each time a play reaches the house after its intro: every play is
// alike there, so these stay flat after the first.
void App::ReportPlays() {
    if (!autoplay_ || o_.plays < 2 || autoplay_->HousesEntered() <= playsReported_) return;
    playsReported_ = autoplay_->HousesEntered();
    long pages = 0, residentPages = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &residentPages) != 2) residentPages = 0;
        std::fclose(f);
    }
    std::string line = "soak: play " + std::to_string(playsReported_) + ": objects " +
                       std::to_string(engine_->Objects().size()) + ", sequences " +
                       std::to_string(engine_->Sequences().Running().size()) + ", textures " +
                       std::to_string(renderer_->Sprites().Count()) + ", memory " +
                       std::to_string(residentPages * (sysconf(_SC_PAGESIZE) / 1024)) + " KB, texture memory " +
                       std::to_string(renderer_->Sprites().TextureBytes() / 1024) + " KB";
    Log::SetStderr(false);
    Log::Info(line);
    Log::SetStderr(true);
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Textures below the mmap threshold live in the heap, and the holes they leave when they go
// stay resident: glibc gives back only the heap's top by itself. After megabytes of them have
// gone, the free pages inside the heap are handed back too, on a worker: walking the heap
// takes milliseconds.
void App::GiveBackFreedMemory() {
#ifdef __GLIBC__
    std::uint64_t released = renderer_->Sprites().ReleasedBytes();
    if (released - releasedAtTrim_ < kTrimAfterBytes || (trim_.Valid() && !trim_.Ready())) return;
    releasedAtTrim_ = released;
    trim_ = engine::WorkerPool::Shared().Run([] { return malloc_trim(0); });
#endif
}

void App::QueueInput(std::uint64_t frame) {
    if (replay_) pending_ = replay_->Take(frame);
    if (monkey_ && !monkey_->Done()) monkey_->BeforeFrame(pending_);
    else if (monkey_) StartAutoplay();
    if (autoplay_) autoplay_->BeforeFrame(pending_);
    for (const engine::PointerEvent& e : pending_) {
        engine_->QueuePointer(e);
        gui_->NotePointer(e);
        recorder_.Add({frame, e});
    }
    pending_.clear();
}

bool App::FixedSteps() const { return o_.dt || (replay_ && replay_->Timed()); }

float App::FrameTime() {
    if (o_.dt) return *o_.dt;
    if (replay_ && replay_->Timed()) return replay_->FrameTime(frames_ + 1);
    std::uint64_t now = SDL_GetPerformanceCounter();
    float dt = frames_ == 0 ? kFirstFrameTime
                            : static_cast<float>(static_cast<double>(now - counterLast_) /
                                                 static_cast<double>(SDL_GetPerformanceFrequency()));
    counterLast_ = now;
    return dt;
}

double App::RealSeconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - counterStart_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void App::Render() {
    engine_->Render();
    drawnAt_ = frames_;
}

// A window shows frames without keeping them: the frame to save is drawn again and read back.
void App::RenderForShot() {
    if (o_.headless && drawnAt_ == frames_) return;
    if (!o_.headless) renderer_->CaptureNextFrame();
    Render();
}

bool App::Frame() {
    if (engine::StopRequested()) quit_ = true;
    if (quit_) return false;
    NoteFrameTime();
    // The sound device opens once the first frame is up: its opening takes no part of a start.
    if (mixer_ && frames_ >= 1) mixer_->StartOpening();
    QueueInput(frames_ + 1);
    float dt = FrameTime();
    recorder_.FrameTime(frames_ + 1, dt);
    engine_->Frame(dt, FixedSteps() ? -1.0 : RealSeconds());
    ++frames_;
    ReportSound();
    renderer_->Tick();
    // Headless, only screenshots draw: drawing changes nothing of the game. A paused window
    // still draws: a full-screen ad is up over the scene.
    if (!o_.headless) Render();
    if (frames_ == 1) LogStartTime();
    PrepareNextScene();
    GiveBackFreedMemory();
    ReportPlays();
    TakeScreenshotsDue();
    if (Over()) return false;
    Pace();
    return !quit_;
}

// The real time from the start of one frame to the start of the next: what a player sees.
void App::NoteFrameTime() {
    if (!frameTimes_) return;
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (frameMark_ != 0)
        std::fprintf(frameTimes_, "%.3f\n", static_cast<double>(now - frameMark_) * 1000.0 /
                                                static_cast<double>(SDL_GetPerformanceFrequency()));
    frameMark_ = now;
}

void App::LogStartTime() const {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_);
    Log::Info("First frame " + std::string(drawnAt_ == 1 ? "drawn " : "run ") + std::to_string(ms.count()) +
              " ms after start");
}

void App::TakeScreenshotsDue() {
    if (!(o_.screenshotEvery > 0) || engine::Time::RealtimeSinceStartup() + kTimeSlack < nextShot_) return;
    RenderForShot();
    renderer_->SaveScreenshot(ShotName(o_.screenshotDir, ++shotIndex_));
    // A frame longer than the interval gives one picture, not a burst of copies.
    while (nextShot_ <= engine::Time::RealtimeSinceStartup() + kTimeSlack) nextShot_ += o_.screenshotEvery;
}

bool App::Over() const {
    if (autoplay_ && autoplay_->Finished()) return true;
    if (monkey_ && monkey_->Done() && !o_.autoplay) return true;
    if (o_.frames) return frames_ >= static_cast<std::uint64_t>(*o_.frames);
    if (!o_.seconds && replay_ && replay_->End()) return frames_ >= *replay_->End();
    // Real time (simulated with --dt): game time stands still while a full-screen ad is up.
    if (o_.seconds) return engine::Time::RealtimeSinceStartup() + kTimeSlack >= *o_.seconds;
    return false;
}

void App::Pace() {
    // A hidden window draws nothing, so no vsync holds the loop back; a headless real-time run
    // has none either. Both keep about 60 frames a second. A fixed-step headless run goes flat out.
    bool hidden = !o_.headless && engine_->Paused();
    if (!hidden && (FixedSteps() || !o_.headless)) return;
    double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - paceMark_) /
                     static_cast<double>(SDL_GetPerformanceFrequency());
    double wait = kFirstFrameTime - elapsed;
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    paceMark_ = SDL_GetPerformanceCounter();
}

// ---- cleanup ----

// The player's one line of result on stdout (and in the log file); a player that got stuck
// makes the run fail.
void App::FinishAutoplay() {
    if (monkey_) {
        Log::SetStderr(false);
        Log::Info(monkey_->Summary());
        Log::SetStderr(true);
        std::printf("%s\n", monkey_->Summary().c_str());
    }
    if (!autoplay_) return;
    std::string summary = autoplay_->Summary();
    Log::SetStderr(false);
    Log::Info(summary);
    Log::SetStderr(true);
    std::printf("%s\n", summary.c_str());
    std::fflush(stdout);
    if (autoplay_->GaveUp()) exitCode_ = kExitFailure;
}

int App::Finish() {
    std::string error;
    FinishAutoplay();
    if (!o_.screenshot.empty()) {
        RenderForShot();
        if (!renderer_->SaveScreenshot(o_.screenshot))
            exitCode_ = Fail(kExitFailure, "--screenshot: " + o_.screenshot + " was not written");
    }
    if (!o_.dumpState.empty() && !WriteStateDump(*engine_, o_.dumpState, error)) exitCode_ = Fail(kExitFailure, error);
    recorder_.End(frames_);
    if (!recorder_.Close()) exitCode_ = Fail(kExitFailure, "--record: writing " + o_.record + " failed");
    if (frameTimes_ && std::fclose(frameTimes_) != 0)
        exitCode_ = Fail(kExitFailure, "--frame-times: writing " + o_.frameTimes + " failed");
    frameTimes_ = nullptr;
    return exitCode_;
}

int App::Cleanup() {
    if (ready_) Finish();
    ready_ = false;
    // The player first: its level strategy may hold on to scene objects. Then the scene: its
    // components may still talk to the SDKs and backends as they go. Then the SDK stand-ins,
    // which unhook themselves from the engine, then the engine.
    autoplay_.reset();
    monkey_.reset();
    if (engine_) engine_->DestroyAll();
    // The plugin lets go of its Java objects while the bridge is still there.
    QPlugins::Core::QSDK::Shutdown();
    sdk::Install({});
    java_.reset();
    sdks_.reset();
    engine_.reset();
    gui_.reset();
    audio_.reset();
    renderer_.reset();
    window_.reset();
    engine::SettingsStore::Close();
    Log::CloseFile();
    return exitCode_;
}

// ---- the desktop loop ----

int App::Run(int argc, char** argv) {
#ifdef __GLIBC__
    // Pictures are made on worker threads and freed on this one, megabytes at a time. Left to
    // itself glibc raises its mmap threshold after the first such free and keeps later pictures
    // in its heaps, where freed memory is not given back. Below a few megabytes they stay in
    // the heaps: the software renderer makes a turned picture's copy on every draw, and fresh
    // pages for each would cost more than the drawing.
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = ParseOptions(args);
    if (parsed.help) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    if (!parsed.ok) {
        std::fprintf(stderr, "tidyhouse: %s\nRun tidyhouse --help to see the flags.\n", parsed.error.c_str());
        return kExitUsage;
    }
    App app(std::move(parsed.options));
    if (int rc = app.Init()) {
        app.Cleanup();
        return rc;
    }
    for (;;) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) app.Event(e);
        if (!app.Frame()) break;
    }
    return app.Cleanup();
}

}  // namespace app
