#pragma once
// The executable: reads the flags, picks the backends (a window with sound, or headless),
// opens scene 0 and runs the frames. It has the four entry points a platform drives — init,
// event, frame, cleanup — so a phone's activity can drive it as the desktop loop in Run does.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/InputRecorder.h"
#include "app/InputReplay.h"
#include "app/Options.h"
#include "platform/engine/WorkerPool.h"
#include "platform/sdl/PointerInput.h"
#include "platform/sdl/SdlRuntime.h"

namespace engine {
class Engine;
class IAudioBackend;
}  // namespace engine

namespace sdk {
class IJavaBridge;
class StandIns;
}  // namespace sdk

namespace sdlback {
class GuiLayer;
class MixerAudio;
class Renderer;
class Window;
}  // namespace sdlback

namespace app {

class Autoplay;
class Monkey;

// Exit codes: 0 the run ended as asked, 1 it could not start or finish, 2 a bad command line.
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

class App {
public:
    explicit App(Options options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    int Init();  // 0 when ready, else the exit code (after a message on stderr)
    void Event(const SDL_Event& e);
    bool Frame();   // false once the run is over
    int Cleanup();  // the exit code

    // The desktop: parse the command line, then init, events and frames until done, cleanup.
    static int Run(int argc, char** argv);

    engine::Engine* GetEngine() const { return engine_.get(); }

private:
    int Fail(int code, const std::string& message);
    int StartFiles();
    int StartEngineAndBackends();
    void StartAudio();
    void ReportSound();
    bool StartFromRecordedSettings(const std::map<std::string, int>& recorded, std::string& error);
    double AdAutoClose() const;  // how long a full-screen ad stays up before it closes itself
    int StartInput();
    int LoadFirstScene();
    void StartPluginPanel();
    void PrepareSprites();
    bool Draws() const;
    void PrepareNextScene();
    void FinishAutoplay();
    void StartAutoplay();
    void ReportPlays();
    void GiveBackFreedMemory();

    void QueueInput(std::uint64_t frame);
    bool FixedSteps() const;  // frame times from --dt or a recording, not the clock
    float FrameTime();
    double RealSeconds() const;
    void Render();
    void RenderForShot();
    void LogStartTime() const;
    void NoteFrameTime();
    void TakeScreenshotsDue();
    bool Over() const;
    void Pace();
    int Finish();

    Options o_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    sdlback::SdlRuntime sdl_;
    std::unique_ptr<sdlback::Window> window_;
    std::unique_ptr<sdlback::Renderer> renderer_;
    std::unique_ptr<engine::IAudioBackend> audio_;
    sdlback::MixerAudio* mixer_ = nullptr;  // audio_ in a window
    bool soundReported_ = false;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<sdk::StandIns> sdks_;  // after the engine: goes before it
    std::unique_ptr<sdk::IJavaBridge> java_;  // only on Android
    std::unique_ptr<sdlback::GuiLayer> gui_;
    std::unique_ptr<Monkey> monkey_;      // --monkey; before the scripted player
    std::unique_ptr<Autoplay> autoplay_;  // --autoplay; goes before the scene and the SDKs
    sdlback::PointerInput pointer_;
    InputRecorder recorder_;
    std::optional<InputReplay> replay_;
    std::vector<engine::PointerEvent> pending_;  // live input for the next frame
    std::string dataDir_;
    std::map<std::string, int> startSettings_;
    std::uint64_t seed_ = 0;
    std::uint64_t frames_ = 0;   // frames run
    std::uint64_t drawnAt_ = 0;  // the frame last drawn, 0 for none
    std::uint64_t releasedAtTrim_ = 0;  // the textures' released bytes when memory was last given back
    engine::Job<int> trim_;
    double nextShot_ = 0;
    int shotIndex_ = 0;
    std::uint64_t counterStart_ = 0, counterLast_ = 0, paceMark_ = 0;
    int preparedAfterLoad_ = 0;
    int loadSeen_ = 0;
    std::uint64_t loadSeenAt_ = 0;  // the frame on which the scene loaded last was first seen
    std::FILE* frameTimes_ = nullptr;  // --frame-times
    std::uint64_t frameMark_ = 0;
    int playsReported_ = 0;
    bool ready_ = false;
    bool quit_ = false;
    int exitCode_ = 0;
};

}  // namespace app
