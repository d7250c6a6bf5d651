#pragma once
// The engine: owns the scene objects and runs the frame.
//
// Frame order (Frame(dt)):
//   1. input: pointer presses go to the nearest collision shape under the pointer, drags to
//      the pressed object every frame while held, the release to the object that took the
//      press; the polled pointer state is updated for the same frame;
//   2. start steps of components active since the last frame;
//   3. per-frame updates of active components;
//   4. sequences resume in the order they were started; repeated calls fire;
//   5. scene load requests take effect; destroyed objects go.
//   6. the components' immediate-mode GUI (OnGUI), drawn or not, every frame from the first
//      one on which something can show on it.
// Render() then draws sprites far to near, the overlays and the GUI on top.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Assets.h"
#include "platform/engine/Backend.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Sequence.h"

namespace engine {

class BoxCollider;
class Camera;
class Drawable;

// Pixels at the edges of the screen that the scene's view keeps clear, the way phone apps keep
// clear of the system's bars: the main camera lays its view out in the rest (Camera::Viewport).
struct ScreenInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const ScreenInsets&) const = default;
};

struct EngineConfig {
    std::string assetRoot = "assets";
    std::vector<std::string> extraAssetRoots;  // searched after assetRoot
    int screenWidth = 1280;   // used while no renderer tells the real size
    int screenHeight = 720;
    float maxDelta = 0.1f;    // frame times above this are clamped
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine the static facades (Time, Pointer, Camera::Main, ...) refer to: the newest.
    static Engine* Current();

    // Objects.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    void Destroy(GameObject* object);  // at the end of the frame, with its children
    GameObject* Find(std::string_view path) const;  // "Root/Child"; the first match
    std::vector<GameObject*> Roots() const;
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_) {
            if (o->destroyed_ || (!includeInactive && !o->ActiveInHierarchy())) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    void DestroyAllExceptPersistent();  // what a scene load does first
    void DestroyAll();                  // shutting down: every object, persistent ones too

    // While building, new components are not awoken; EndBuild awakens and enables the active
    // ones among the given roots (the way a loaded scene comes to life once its fields are set).
    void BeginBuild() { ++building_; }
    void EndBuild(const std::vector<GameObject*>& roots);
    bool Building() const { return building_ > 0; }

    // The frame.
    // dt is clamped to maxDelta; realNow is the real time since start (< 0: advance it by dt,
    // as a fixed-step run does).
    void Frame(float dt, double realNow = -1);
    void Render();
    std::uint64_t FrameNumber() const;

    // Pointer input for the next frame, in backend pixels (origin top left).
    void QueuePointer(PointerEvent e) { pointerQueue_.push_back(e); }
    const PointerState& PointerNow() const { return pointer_; }
    GameObject* PressedObject() const { return pressed_; }

    // The app goes to the background (or a full-screen ad covers it) and comes back. While
    // paused, frames run no input, updates or sequences and game time stands still.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }

    // Has the renderer make ready, in the background, every picture under `root` (inactive
    // ones too, and those in components' sprite fields), for a screen about to be switched on.
    // Changes nothing the game sees.
    void PrepareToShow(GameObject* root);
    // One screen of the scene has been switched off and another on: the pictures only the one
    // before drew need not stay ready. Changes nothing the game sees.
    void ScreenSwitched() {
        if (renderer_) renderer_->SceneChanged();
    }

    // Backends.
    void SetRenderer(IRenderer* r) { renderer_ = r; }
    IRenderer* Renderer() const { return renderer_; }
    void SetAudio(IAudioBackend* a);
    IAudioBackend* Audio() const { return audio_; }
    void SetGui(IGui* g) { gui_ = g; }
    IGui* Gui() const { return gui_; }
    int ScreenWidth() const;
    int ScreenHeight() const;
    // The screen size while no renderer tells the real one (tests, layout checks).
    void SetScreenSize(int width, int height);

    // Kept clear of the scene (a banner ad, say). When it or the screen's size changes, every
    // active component hears OnViewChanged: at once from here, at the next frame's start for a
    // new screen size.
    void SetSafeArea(ScreenInsets insets);
    const ScreenInsets& SafeArea() const { return safeArea_; }

    // Sleep timeout of the screen: a no-op on the desktop, kept so the game can set it.
    static constexpr int kNeverSleep = -1;  // the screen never dims while the app runs
    void SetSleepTimeout(int seconds) { sleepTimeout_ = seconds; }
    int SleepTimeout() const { return sleepTimeout_; }

    Assets& assets() { return assets_; }
    SceneManager& Scenes() { return scenes_; }
    SequenceScheduler& Sequences() { return sequences_; }
    Camera* MainCamera() const;
    const std::vector<BoxCollider*>& Colliders() const { return colliders_; }
    float MaxDelta() const { return config_.maxDelta; }

    // Called every frame after step 5 (the app's screenshot and recording hooks).
    std::function<void()> onFrameEnd;

    // Called at the very start of every frame, paused or not, with the frame time (the SDK
    // stand-ins deliver their queued notifications here, on the main thread).
    int AddFrameStartHook(std::function<void(float)> hook);
    void RemoveFrameStartHook(int id);

    // Overlays are drawn after the scene, the newest on top, and see the pointer first.
    void AddOverlay(IOverlay* overlay);
    void RemoveOverlay(IOverlay* overlay);

private:
    friend class GameObject;
    friend class Component;
    void Register(Component* c);
    void NoteLive(Component* c);      // after its enabled flag or its object's activity changed
    void NoteLive(GameObject& o);     // every component of the object
    template <class F>
    void ForEachLive(F&& visit);
    void Activate(GameObject& o);           // Awake and OnEnable down the active subtree
    void DisableComponents(GameObject& o);  // OnDisable, sequences and repeated calls stopped
    void ProcessInput();
    void DeliverPointer(GameObject* target, void (Component::*handler)());
    void RemoveDestroyed();
    void RouteToOverlays();
    GameObject* HitUnder(Vec2 screenBottomLeft) const;
    void NoteViewChange();  // tells the components when the screen or the safe area changed
    void RunGui();

    struct ViewShape {
        int width = 0, height = 0;
        ScreenInsets safe;
        bool operator==(const ViewShape&) const = default;
    };

    EngineConfig config_;
    SequenceScheduler sequences_;  // destroyed after the objects' sequences are stopped
    Assets assets_;
    SceneManager scenes_{*this};
    std::vector<std::unique_ptr<GameObject>> objects_;
    // The active and enabled components, in creation order: what the frame's passes visit.
    // Every change of a component's enabled flag or its object's activity updates it at once,
    // and counts in liveChanges_.
    std::vector<Component*> live_;
    std::uint64_t liveChanges_ = 0;
    std::uint64_t nextOrder_ = 0;
    std::vector<BoxCollider*> colliders_;
    std::vector<Drawable*> drawables_;
    std::vector<Camera*> cameras_;
    std::deque<PointerEvent> pointerQueue_;
    PointerState pointer_;
    GameObject* pressed_ = nullptr;
    bool pendingDestroy_ = false;
    int building_ = 0;
    bool paused_ = false;
    int sleepTimeout_ = 0;
    IRenderer* renderer_ = nullptr;
    IAudioBackend* audio_ = nullptr;
    IGui* gui_ = nullptr;
    bool guiOn_ = false;  // GUI frames run: something could show on the GUI since then
    Engine* previous_ = nullptr;
    std::vector<std::pair<int, std::function<void(float)>>> frameStartHooks_;
    int nextHookId_ = 1;
    std::vector<IOverlay*> overlays_;
    ScreenInsets safeArea_;
    ViewShape lastView_;
};

}  // namespace engine
