/*
 * Keeps the scene tree and drives component callbacks from changes to it. World placement is
 * worked out on demand by walking up the parents, while activity in the hierarchy is cached in
 * each object. SetActive and SetParent therefore follow the same order: note the old activity,
 * change the flag or the links, refresh the cached flags down the subtree, and only then let the
 * engine run enable or disable handling. Components are owned by their object; their sequences and
 * delayed calls are handed to the engine together with the component's pointer.
 */
#include "platform/engine/Object.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"

namespace engine {

// ---- Transform ----

Transform* Transform::Parent() const {
    GameObject* p = owner_.Parent();
    return p ? &p->transform : nullptr;
}

// Recurses up to the root, with the parent's matrix on the left so that local values apply first:
// under an unrotated parent at x 10 with scale 2, local x 3 lands at world x 16.
Affine Transform::LocalToWorld() const {
    Affine local = Affine::TRS(localPosition, localRotation, localScale);
    const Transform* p = Parent();
    return p ? p->LocalToWorld() * local : local;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = Parent();
    localPosition = p ? p->WorldToLocal().Point(world) : world;
}

Quat Transform::Rotation() const {
    const Transform* p = Parent();
    return p ? (p->Rotation() * localRotation).Normalized() : localRotation;
}

void Transform::SetRotation(Quat world) {
    const Transform* p = Parent();
    localRotation = p ? (p->Rotation().Inverse() * world).Normalized() : world;
}

Vec3 Transform::LossyScale() const {
    Affine m = LocalToWorld();
    Quat r = Rotation().Inverse();
    // The world axes brought back into the object's own orientation; their lengths are the scale.
    Vec3 x = r * m.cx, y = r * m.cy, z = r * m.cz;
    return {x.x, y.y, z.z};
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* newParent = parent ? &parent->gameObject() : nullptr;
    // Walks from the new parent to the root; meeting this object there would close a loop, which
    // the recursive walks over parents and children could never leave.
    for (GameObject* p = newParent; p; p = p->Parent())
        if (p == &owner_) return false;
    if (newParent == owner_.parent_) return true;

    bool wasActive = owner_.ActiveInHierarchy();
    Vec3 worldPos = Position();
    Quat worldRot = Rotation();
    Vec3 worldScale = LossyScale();

    if (owner_.parent_) {
        auto& siblings = owner_.parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &owner_), siblings.end());
    }
    owner_.parent_ = newParent;
    if (newParent) newParent->children_.push_back(&owner_);
    owner_.RefreshActive();

    if (worldPositionStays) {
        SetRotation(worldRot);
        Vec3 parentScale = parent ? parent->LossyScale() : Vec3{1, 1, 1};
        // A parent axis of scale 0 cannot be divided out, so the world scale is then used as the
        // local one; otherwise world 2 under parent 4 gives local 0.5.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale = {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y), div(worldScale.z, parentScale.z)};
        SetPosition(worldPos);
    }
    // Comes last so that handlers see the object already placed under its new parent.
    owner_.PropagateActive(wasActive);
    return true;
}

int Transform::ChildCount() const { return static_cast<int>(owner_.children_.size()); }

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return &owner_.children_[index]->transform;
}

Transform* Transform::Find(std::string_view path) const {
    const GameObject* at = &owner_;
    // Takes one name per round and the first child that bears it, without going back to try a
    // later namesake. An empty path gives this transform itself, so "a/" ends at "a".
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (GameObject* c : at->Children())
            if (c->name == part) { next = c; break; }
        if (!next) return nullptr;
        at = next;
    }
    return &const_cast<GameObject*>(at)->transform;
}

// ---- GameObject ----

GameObject::GameObject(Engine& engine, std::string n) : name(std::move(n)), engine_(engine) {}

GameObject::~GameObject() = default;

void GameObject::RefreshActive() {
    bool now = activeSelf_ && !destroyed_ && (!parent_ || parent_->activeInHierarchy_);
    // Children depend on this object only through its cached flag, so while that stays the same
    // the subtree needs no visit. The flag must be stored before the recursion, because each child
    // reads it from its parent.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    engine_.NoteLive(*this);
    for (GameObject* c : children_) c->RefreshActive();
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    RefreshActive();
    // Under an inactive parent the old and new activity are both false, so only activeSelf_
    // changes and no handler runs.
    PropagateActive(wasActive);
}

// After a change of activeSelf or parent: the subtree gets its enable or disable handling if
// its activity in the hierarchy changed.
void GameObject::PropagateActive(bool wasActive) {
    bool now = ActiveInHierarchy();
    if (now == wasActive) return;
    if (now) {
        engine_.Activate(*this);
    } else {
        engine_.DisableComponents(*this);
    }
}

std::string GameObject::Path() const {
    std::string p = name;
    for (const GameObject* o = parent_; o; o = o->parent_) p = o->name + "/" + p;
    return p;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->object_ = this;
    components_.push_back(std::move(c));
    engine_.Register(raw);
    // While a scene is being built its fields are not set yet; the builder activates it after.
    if (ActiveInHierarchy() && !engine_.Building()) {
        raw->awoken_ = true;
        raw->Awake();
        // Awake may itself disable the component, deactivate the object or already have brought on
        // OnEnable through SetEnabled, so all three are tested after it.
        if (raw->enabled_ && ActiveInHierarchy() && !raw->enabledCalled_) {
            raw->enabledCalled_ = true;
            raw->OnEnable();
        }
    }
}

Component* GameObject::AddComponentByName(const std::string& typeName) {
    auto c = ComponentRegistry::Create(typeName);
    if (!c) return nullptr;
    Component* raw = c.get();
    Attach(std::move(c));
    return raw;
}

bool GameObject::SendMessage(const std::string& method, const MessageArgs& args) {
    bool taken = false;
    // Handlers may add components; walk by index over the ones present now.
    std::size_t n = components_.size();
    // Both bounds matter: n leaves out components a handler adds, and the live size stops the walk
    // if the list gets shorter.
    for (std::size_t i = 0; i < n && i < components_.size(); ++i)
        if (components_[i]->CallMessage(method, args)) taken = true;
    if (!taken) Log::Warning("SendMessage " + method + " has no receiver on " + Path());
    return taken;
}

void GameObject::DontDestroyOnLoad() {
    if (parent_) transform.SetParent(nullptr, true);
    persistent_ = true;
}

// ---- Component ----

Component::~Component() = default;

std::string_view Component::TypeName() const {
    std::string_view n = ComponentRegistry::NameOf(typeid(*this));
    return n.empty() ? std::string_view(typeid(*this).name()) : n;
}

void Component::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (object_) object_->engine().NoteLive(this);
    if (!object_ || !object_->ActiveInHierarchy()) return;
    if (on) {
        // The flags are set before the calls, so a nested SetEnabled from inside Awake neither
        // wakes the component again nor leads to a second OnEnable here.
        if (!awoken_) { awoken_ = true; Awake(); }
        if (!enabledCalled_) { enabledCalled_ = true; OnEnable(); }
    } else if (enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

SequenceHandle Component::StartSequence(std::string name, Sequence seq) {
    // Only the object's activity counts: a disabled component on an active object can still start
    // a sequence. A refusal returns an empty handle.
    if (!object_ || !object_->ActiveInHierarchy()) {
        Log::Warning("Sequence " + name + " not started: " + (object_ ? object_->Path() : std::string("?")) +
                     " is inactive");
        return {};
    }
    return engine().Sequences().Start(this, std::move(name), std::move(seq));
}

// These calls reach the engine through object_, so the component must be attached first.
void Component::StopSequence(const std::string& name) { engine().Sequences().Stop(this, name); }
void Component::StopAllSequences() { engine().Sequences().StopAll(this); }
bool Component::IsRunning(const std::string& name) const { return engine().Sequences().CountRunning(this, name) > 0; }

void Component::Invoke(const std::string& method, double delay) { engine().Sequences().Invoke(this, method, delay, 0); }
void Component::InvokeRepeating(const std::string& method, double delay, double period) {
    engine().Sequences().Invoke(this, method, delay, period);
}
void Component::CancelInvoke(const std::string& method) { engine().Sequences().CancelInvoke(this, method); }
bool Component::IsInvoking(const std::string& method) const { return engine().Sequences().IsInvoking(this, method); }

void Component::RegisterMessage(std::string method, MessageHandler handler) {
    // A second handler under the same name replaces the first.
    messages_[std::move(method)] = std::move(handler);
}

bool Component::CallMessage(const std::string& method, const MessageArgs& args) {
    auto it = messages_.find(method);
    if (it == messages_.end()) return false;
    it->second(args);
    return true;
}

}  // namespace engine
