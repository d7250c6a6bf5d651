/*
 * Owns the scene's objects through objects_ and drives them: each Frame takes input, starts and
 * updates components, resumes sequences, applies scene loads and runs the GUI, while Render draws
 * the result separately. The frame's passes walk live_, a list sorted by creation order that
 * NoteLive corrects whenever a component's activity changes, so ForEachLive can survive callbacks
 * that switch components on or off. Destruction has two stages: Destroy marks a subtree and
 * RemoveDestroyed later calls OnDestroy and frees it. Pointer events wait in a queue, pass the
 * overlays first, and what is left moves the polled state and the object holding the press.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Render.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {
// The newest engine, or null when there is none. Each engine keeps the one before it in previous_
// and puts it back when it ends, so engines that overlap are expected to end newest first.
Engine* g_engine = nullptr;
}

Engine::Engine(EngineConfig config) : config_(std::move(config)), previous_(g_engine) {
    g_engine = this;
    assets_.SetRoot(config_.assetRoot);
    for (const std::string& r : config_.extraAssetRoots) assets_.AddRoot(r);
    // No renderer is set yet, so the configured size is the size in force. Recording it here means
    // the first frame reports a view change only if the size or the safe area has really become
    // different.
    lastView_ = {config_.screenWidth, config_.screenHeight, safeArea_};
    Time::Reset();
}

Engine::~Engine() {
    sequences_.StopEverything();
    // Every object is marked destroyed and inactive before the first OnDestroy runs, so a
    // component that looks up others during shutdown is not handed one that may already have been
    // told it is gone.
    for (auto& o : objects_) o->destroyed_ = true, o->activeInHierarchy_ = false;
    for (auto& o : objects_)
        for (auto& c : o->components_) c->OnDestroy();
    objects_.clear();
    if (g_engine == this) g_engine = previous_;
}

Engine* Engine::Current() { return g_engine; }

std::uint64_t Engine::FrameNumber() const { return Time::FrameCount(); }

// ---- objects ----

GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
    // Each object has its own allocation, so the returned pointer stays good when objects_ grows;
    // it ends when RemoveDestroyed or the engine frees the object.
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* o = objects_.back().get();
    if (parent) {
        o->parent_ = parent;
        parent->children_.push_back(o);
        o->RefreshActive();
    }
    return o;
}

// Only marks: the subtree stays in objects_ until RemoveDestroyed, so pointers to it still work
// for the rest of the pass. OnDisable runs first, while the object still counts as active. Null
// and a second call do nothing.
void Engine::Destroy(GameObject* object) {
    if (!object || object->destroyed_) return;
    if (object->ActiveInHierarchy()) DisableComponents(*object);
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroyed_ = true;
        o->activeInHierarchy_ = false;
        // Comes after the flags are changed, because NoteLive compares the component's present
        // activity with its place in live_. A pass under way then no longer reaches these
        // components.
        NoteLive(*o);
        // DisableComponents skips inactive children, so their sequences and repeated calls are
        // stopped here.
        for (auto& c : o->components_) sequences_.StopAll(c.get()), sequences_.CancelInvoke(c.get(), "");
        for (GameObject* c : o->children_) stack.push_back(c);
    }
    pendingDestroy_ = true;
}

// For "Menu/Panel/Title" the root name is "Menu" and "Panel/Title" goes to that root's
// Transform::Find. When a root of the right name lacks the rest of the path, the search goes on to
// the next root of that name. Inactive roots are found too.
GameObject* Engine::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view root = path.substr(0, slash);
    for (auto& o : objects_) {
        if (o->destroyed_ || o->parent_ || o->name != root) continue;
        if (slash == std::string_view::npos) return o.get();
        if (Transform* t = o->transform.Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

std::vector<GameObject*> Engine::Roots() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->destroyed_ && !o->parent_) out.push_back(o.get());
    return out;
}

// Only a root's persistent_ flag counts; a child goes or stays with its root. The removal happens
// before this returns, so pointers to the destroyed objects are invalid afterwards.
void Engine::DestroyAllExceptPersistent() {
    for (GameObject* r : Roots())
        if (!r->persistent_) Destroy(r);
    RemoveDestroyed();
}

void Engine::DestroyAll() {
    for (GameObject* r : Roots()) Destroy(r);
    RemoveDestroyed();
}

void Engine::EndBuild(const std::vector<GameObject*>& roots) {
    if (building_ > 0) --building_;
    // Builds nest: with building_ at 2, the inner call lowers it to 1 and returns without using
    // its roots. Only the outermost call brings objects to life, and only those under the roots it
    // was given.
    if (building_ > 0) return;
    for (GameObject* r : roots)
        if (r->ActiveInHierarchy()) Activate(*r);
}

// The component must be fully constructed, since the casts below depend on its final type. order_
// is set before NoteLive because live_ is sorted by it.
void Engine::Register(Component* c) {
    c->order_ = nextOrder_++;
    if (c->hasGui_) guiOn_ = true;
    if (auto* b = dynamic_cast<BoxCollider*>(c)) colliders_.push_back(b);
    if (auto* d = dynamic_cast<Drawable*>(c)) drawables_.push_back(d);
    if (auto* cam = dynamic_cast<Camera*>(c)) cameras_.push_back(cam);
    NoteLive(c);
}

// Keeps the rule that live_ on the component is true exactly when the list holds it, so repeated
// calls change nothing. Order numbers are unique, so the search finds either the component itself
// or its place: with 2, 5 and 9 in the list, 7 goes in before 9.
void Engine::NoteLive(Component* c) {
    bool now = c->IsActiveAndEnabled();
    if (now == c->live_) return;
    c->live_ = now;
    auto at = std::lower_bound(live_.begin(), live_.end(), c->order_,
                               [](const Component* x, std::uint64_t order) { return x->order_ < order; });
    if (now)
        live_.insert(at, c);
    else
        live_.erase(at);
    ++liveChanges_;
}

void Engine::NoteLive(GameObject& o) {
    for (auto& c : o.components_) NoteLive(c.get());
}

// The live components made before the pass began, in creation order, each visited if it is
// still live when its turn comes: what a visit switches on after itself is visited in the same
// pass, what it switches on before itself waits for the next one.
template <class F>
void Engine::ForEachLive(F&& visit) {
    // Components registered during the pass get this number or a higher one. As the list is
    // sorted, the first such component ends the pass.
    const std::uint64_t end = nextOrder_;
    std::uint64_t seen = liveChanges_;
    for (std::size_t i = 0; i < live_.size();) {
        Component* c = live_[i];
        // Copied before the visit, so that the component need not be read again after a callback
        // that may have removed it.
        const std::uint64_t order = c->order_;
        if (order >= end) break;
        visit(c);
        if (liveChanges_ == seen) {
            ++i;
            continue;
        }
        seen = liveChanges_;
        // The list has shifted, so the position is found again from the order number. With 2, 5
        // and 9 live, if visiting 5 switches off 2, the list becomes 5 and 9; the search gives
        // index 1, which is 9, where a plain increment would have skipped it.
        i = static_cast<std::size_t>(
            std::upper_bound(live_.begin(), live_.end(), order,
                             [](std::uint64_t o, const Component* x) { return o < x->order_; }) -
            live_.begin());
    }
}

void Engine::Activate(GameObject& o) {
    if (!o.ActiveInHierarchy()) return;
    // By index: Awake may add components.
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i].get();
        if (!c->awoken_) {
            // Set before the call, so that an Activate reached from within Awake does not run
            // Awake twice. Awake runs even for a component that is not enabled; OnEnable does not.
            c->awoken_ = true;
            c->Awake();
        }
        // The object's activity is asked again because Awake may have switched it off.
        // enabledCalled_ pairs each OnEnable with one later OnDisable.
        if (c->enabled_ && !c->enabledCalled_ && o.ActiveInHierarchy()) {
            c->enabledCalled_ = true;
            c->OnEnable();
        }
    }
    // A copy, since callbacks further down may change the list of children.
    std::vector<GameObject*> children = o.children_;
    for (GameObject* ch : children) Activate(*ch);
}

void Engine::DisableComponents(GameObject& o) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i].get();
        sequences_.StopAll(c);
        sequences_.CancelInvoke(c, "");
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            c->OnDisable();
        }
    }
    std::vector<GameObject*> children = o.children_;
    // Children switched off themselves are passed over.
    for (GameObject* ch : children)
        if (ch->activeSelf_) DisableComponents(*ch);
    // A gesture ends silently when its object goes inactive: no further drag or release reaches
    // it. During Destroy the object still counts as active here, so RemoveDestroyed clears
    // pressed_ instead, and DeliverPointer ignores the object meanwhile.
    if (pressed_ && !pressed_->ActiveInHierarchy()) pressed_ = nullptr;
}

void Engine::RemoveDestroyed() {
    if (!pendingDestroy_) return;
    // Cleared before the callbacks, so a Destroy called from an OnDestroy sets it again for the
    // next sweep.
    pendingDestroy_ = false;
    if (pressed_ && pressed_->destroyed_) pressed_ = nullptr;
    for (auto& o : objects_) {
        if (!o->destroyed_) continue;
        for (auto& c : o->components_) c->OnDestroy();
        // Only a surviving parent needs its list corrected; one that is going takes its list
        // along.
        if (o->parent_ && !o->parent_->destroyed_) {
            auto& sib = o->parent_->children_;
            sib.erase(std::remove(sib.begin(), sib.end(), o.get()), sib.end());
        }
    }
    // Destroyed objects are inactive, so nothing that looks for active ones finds their
    // components while the others hear OnDestroy; the lists let go of them all in one sweep.
    auto gone = [](auto* c) { return static_cast<Component*>(c)->object_->destroyed_; };
    // These sweeps must come before objects_ is erased: the test reads each component and its
    // object, which that erase frees.
    std::erase_if(colliders_, gone);
    std::erase_if(drawables_, gone);
    std::erase_if(cameras_, gone);
    std::erase_if(live_, gone);
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& o) { return o->destroyed_; }),
                   objects_.end());
}

// ---- preparing what is about to be shown ----

namespace {
// Walks a field by its described type, with p pointing at a value of that type. Lists and structs
// recurse, so a list of structs each holding a sprite yields one entry per sprite set; null
// sprites and other kinds add nothing.
void CollectSprites(const FieldType& t, void* p, std::vector<const SpriteAsset*>& out) {
    switch (t.kind) {
        case FieldKind::Sprite:
            if (auto& s = *static_cast<SpriteRef*>(p)) out.push_back(s.get());
            break;
        case FieldKind::List:
            for (std::size_t i = 0, n = t.size(p); i < n; ++i) CollectSprites(*t.element, t.at(p, i), out);
            break;
        case FieldKind::Struct: {
            FieldList inner;
            t.fields(p, inner);
            for (const Field& f : inner.Fields()) CollectSprites(*f.type, f.ptr, out);
            break;
        }
        default: break;
    }
}
}  // namespace

void Engine::PrepareToShow(GameObject* root) {
    if (!root || !renderer_) return;
    Camera* cam = MainCamera();
    // Without a camera, the screen is taken to be two units high: 720 pixels give 360 per unit. A
    // sprite of size 0.5 by 0.25 at scale -2 by 2 is then wanted at 360 by 180 pixels, the sign of
    // a mirrored scale being dropped.
    float ppu = cam ? cam->PixelsPerUnit() : static_cast<float>(ScreenHeight()) * 0.5f;
    std::vector<SpriteWant> wants;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        Vec3 scale = o->transform.LossyScale();
        for (auto& c : o->components_) {
            std::vector<const SpriteAsset*> sprites;
            FieldList list = FieldsOf(*c);
            for (const Field& f : list.Fields()) CollectSprites(*f.type, f.ptr, sprites);
            for (const SpriteAsset* s : sprites)
                wants.push_back({s->path, s->fullPath, s->size,
                                 {s->size.x * std::fabs(scale.x) * ppu, s->size.y * std::fabs(scale.y) * ppu}});
        }
        for (GameObject* ch : o->children_) stack.push_back(ch);
    }
    renderer_->Prepare(wants);
}

// ---- the frame ----

void Engine::SetAudio(IAudioBackend* a) {
    audio_ = a;
    assets_.SetAudio(a);
}

int Engine::ScreenWidth() const { return renderer_ ? renderer_->Width() : config_.screenWidth; }
int Engine::ScreenHeight() const { return renderer_ ? renderer_->Height() : config_.screenHeight; }

void Engine::SetScreenSize(int width, int height) {
    config_.screenWidth = width;
    config_.screenHeight = height;
    // With a renderer set, its own size still decides, so the new numbers only change the
    // fallback.
    NoteViewChange();
}

void Engine::SetSafeArea(ScreenInsets insets) {
    safeArea_ = insets;
    NoteViewChange();
}

void Engine::NoteViewChange() {
    ViewShape now{ScreenWidth(), ScreenHeight(), safeArea_};
    if (now == lastView_) return;
    // Stored before anyone is told, so a component that sets the same safe area again from
    // OnViewChanged stops at the comparison above instead of looping.
    lastView_ = now;
    ForEachLive([](Component* c) { c->OnViewChanged(); });
}

// The earliest registered camera that is active wins; a later one takes over only when those
// before it are off.
Camera* Engine::MainCamera() const {
    for (Camera* c : cameras_)
        if (c->IsActiveAndEnabled()) return c;
    return nullptr;
}

void Engine::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (audio_) audio_->PauseAll(paused);
    ForEachLive([paused](Component* c) { c->OnApplicationPause(paused); });
}

GameObject* Engine::HitUnder(Vec2 screen) const {
    Camera* cam = MainCamera();
    if (!cam) return nullptr;
    RaycastHit hit;
    if (!Physics::Raycast(cam->ScreenPointToRay(screen), hit)) return nullptr;
    return hit.object;
}

void Engine::DeliverPointer(GameObject* target, void (Component::*handler)()) {
    if (!target || !target->ActiveInHierarchy()) return;
    // The count is fixed first, so components added by a handler do not hear this same event. Each
    // one's activity is checked at its turn, because an earlier handler may have switched it off.
    std::size_t n = target->components_.size();
    for (std::size_t i = 0; i < n && i < target->components_.size(); ++i) {
        Component* c = target->components_[i].get();
        if (c->IsActiveAndEnabled()) (c->*handler)();
    }
}

// Down and Up arriving together are spread over two frames: the first takes the Down and puts the
// Up back at the front, the second takes the Up. Code that polls the pointer therefore sees both.
void Engine::ProcessInput() {
    pointer_.pressed = pointer_.released = false;
    bool guiTakes = gui_ && gui_->WantsPointer();
    // One press and one release at most take effect per frame; the rest waits for the next.
    while (!pointerQueue_.empty()) {
        PointerEvent e = pointerQueue_.front();
        float h = static_cast<float>(ScreenHeight());
        // Backend pixels count from the top, the scene's from the bottom: on a screen 720 high, y
        // 100 becomes 620.
        Vec2 pos{e.x, h - e.y};
        if (e.kind == PointerEvent::Kind::Down) {
            if (pointer_.pressed || pointer_.released) break;
            pointerQueue_.pop_front();
            // A second press while one is held is dropped.
            if (pointer_.held) continue;
            pointer_.position = pos;
            pointer_.pressed = pointer_.held = true;
            // When the GUI wants the pointer, the polled state still shows the press, but no
            // object gets it, nor the drags and release that follow.
            pressed_ = guiTakes ? nullptr : HitUnder(pos);
            DeliverPointer(pressed_, &Component::OnPointerDown);
        } else if (e.kind == PointerEvent::Kind::Up) {
            if (pointer_.released) break;
            pointerQueue_.pop_front();
            pointer_.position = pos;
            if (!pointer_.held) continue;  // a release that never had a press
            if (pointer_.pressed) {
                // Pressed and released in one frame: the press still gets its frame.
                pointerQueue_.push_front(e);
                break;
            }
            pointer_.held = false;
            pointer_.released = true;
        } else {
            pointerQueue_.pop_front();
            pointer_.position = pos;
        }
    }
    // Drags run only on frames between press and release, whether or not the pointer moved.
    if (pointer_.held && !pointer_.pressed && pressed_) DeliverPointer(pressed_, &Component::OnPointerDrag);
    if (pointer_.released) {
        GameObject* target = pressed_;
        // Cleared before delivery, so PressedObject is already null inside OnPointerUp.
        pressed_ = nullptr;
        DeliverPointer(target, &Component::OnPointerUp);
    }
}

int Engine::AddFrameStartHook(std::function<void(float)> hook) {
    frameStartHooks_.emplace_back(nextHookId_, std::move(hook));
    // Numbers start at 1 and are not reused after a hook is removed.
    return nextHookId_++;
}

void Engine::RemoveFrameStartHook(int id) {
    std::erase_if(frameStartHooks_, [id](auto& h) { return h.first == id; });
}

void Engine::AddOverlay(IOverlay* overlay) {
    // Adding an overlay that is already present moves it to the top rather than listing it twice.
    RemoveOverlay(overlay);
    overlays_.push_back(overlay);
}

void Engine::RemoveOverlay(IOverlay* overlay) { std::erase(overlays_, overlay); }

// Overlays (newest first) take the pointer events they want; while paused the scene gets no
// new presses, only the release of a gesture it already holds.
void Engine::RouteToOverlays() {
    std::deque<PointerEvent> rest;
    for (const PointerEvent& e : pointerQueue_) {
        bool taken = false;
        for (auto it = overlays_.rbegin(); it != overlays_.rend() && !taken; ++it) taken = (*it)->OnPointer(e);
        if (taken) continue;
        // ProcessInput does not run while paused, so a kept release waits in the queue and ends
        // the held gesture on the first frame after the pause.
        if (paused_ && e.kind != PointerEvent::Kind::Up) continue;
        rest.push_back(e);
    }
    pointerQueue_.swap(rest);
}

void Engine::Frame(float dt, double realNow) {
    // With the default limit, a stall of 0.5 seconds advances the game by 0.1. When realNow is
    // negative, the real clock advances by this clamped step too.
    dt = std::clamp(dt, 0.0f, config_.maxDelta);
    double real = realNow >= 0 ? realNow : Time::RealtimeSinceStartup() + dt;
    // Set before the hooks run, so they already read this frame's real time.
    Time::SetReal(real);
    for (std::size_t i = 0; i < frameStartHooks_.size(); ++i) {
        auto hook = frameStartHooks_[i].second;  // a copy: a hook may add or remove hooks
        hook(dt);
    }
    scenes_.PollPreparation();
    NoteViewChange();
    // Done before the pause check, so overlays still get the pointer while the scene stands still.
    RouteToOverlays();
    if (paused_) {
        // Game time stands still; only the real clock goes on.
        Time::SetReal(real);
        scenes_.ApplyPending();
        RunGui();
        if (onFrameEnd) onFrameEnd();
        return;
    }
    Time::BeginFrame(dt, real);
    sequences_.BeginFrame(Time::FrameCount());

    ProcessInput();

    // Start has a pass of its own, so components live at this point have started before any Update
    // runs.
    ForEachLive([](Component* c) {
        if (c->started_) return;
        c->started_ = true;
        c->Start();
    });
    ForEachLive([](Component* c) {
        // A component switched on for the first time by another's Update has not started yet; it
        // waits for the next frame's start pass.
        if (c->started_ && c->updates_) c->Update();
    });

    sequences_.Tick(Time::Now(), Time::FrameCount());

    scenes_.ApplyPending();
    RemoveDestroyed();
    RunGui();
    if (onFrameEnd) onFrameEnd();
}

// Every frame, drawn or not: the buttons' answers must not depend on whether a frame is shown
// (a headless run draws only for its screenshots). Until a component with an OnGUI of its own
// has been made or the backend shows something of its own, a GUI frame would hold nothing and
// none runs; from the first that can hold something on, every frame has one, so the GUI sees
// the pointer frame by frame.
void Engine::RunGui() {
    if (!gui_) return;
    if (!guiOn_ && !gui_->ShowsOwn()) return;
    guiOn_ = true;
    gui_->BeginFrame();
    ForEachLive([](Component* c) {
        if (c->drawsGui_) c->OnGUI();
    });
    gui_->EndFrame();
}

void Engine::Render() {
    if (!renderer_) return;
    // Without an active camera the screen is cleared to black and the scene is skipped, but the
    // overlays and the GUI are still drawn.
    Camera* cam = MainCamera();
    renderer_->BeginFrame(cam ? cam->backgroundColor : Color::Black());
    if (cam) {
        struct Item {
            float depth;
            int order;
            std::size_t index;
            Drawable* d;
        };
        std::vector<Item> items;
        items.reserve(drawables_.size());
        for (std::size_t i = 0; i < drawables_.size(); ++i) {
            Drawable* d = drawables_[i];
            if (d->IsActiveAndEnabled()) items.push_back({d->Depth(), d->sortingOrder, i, d});
        }
        // Depth 5 draws before depth 2; at equal depth, sorting order 0 draws before 1; a full tie
        // falls back to registration order, so overlapping sprites do not swap from frame to
        // frame.
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            if (a.depth != b.depth) return a.depth > b.depth;  // far (larger z) first
            if (a.order != b.order) return a.order < b.order;
            return a.index < b.index;
        });
        RenderContext ctx(*renderer_, *cam);
        for (auto& it : items) it.d->Draw(ctx);
    }
    // Oldest first, the reverse of the order in which RouteToOverlays offers the pointer, so the
    // overlay seen on top is also the first to be asked.
    for (IOverlay* o : overlays_) o->DrawOverlay(*renderer_);
    if (gui_) gui_->Draw();
    renderer_->EndFrame();
}

}  // namespace engine
