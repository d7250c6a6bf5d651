#pragma once
// Scene objects, their transforms and the components attached to them.
//
// Lifecycle of a component: Awake() when it is created on an object that is active in the
// hierarchy (or when that object first becomes active), OnEnable()/OnDisable() when it starts
// or stops taking part, Start() on the first frame it is active, Update() every frame while
// active. Pointer handlers run before every Update() of the same frame.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Sequence.h"

namespace engine {

class Component;
class Engine;
class FieldList;
class GameObject;

// A value passed by by-name message delivery.
using MessageValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;
using MessageArgs = std::vector<MessageValue>;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition{};
    Quat localRotation{};
    Vec3 localScale{1, 1, 1};

    GameObject& gameObject() const { return owner_; }
    Transform* Parent() const;

    Affine LocalToWorld() const;
    Affine WorldToLocal() const { return LocalToWorld().Inverse(); }

    Vec3 Position() const { return LocalToWorld().t; }
    void SetPosition(Vec3 world);
    Quat Rotation() const;
    void SetRotation(Quat world);
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 deg) { SetRotation(Quat::Euler(deg)); }
    Vec3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 deg) { localRotation = Quat::Euler(deg); }
    Vec3 LossyScale() const;

    Vec3 Forward() const { return Rotation() * Vec3{0, 0, 1}; }
    Vec3 Right() const { return Rotation() * Vec3{1, 0, 0}; }
    Vec3 Up() const { return Rotation() * Vec3{0, 1, 0}; }

    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().Point(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal().Point(world); }

    // Re-parents; with worldPositionStays the world position, rotation and scale are kept,
    // otherwise the local values are kept. A parent of nullptr makes it a root. Refuses (and
    // returns false) a parent that is the object itself or one of its descendants.
    bool SetParent(Transform* parent, bool worldPositionStays = true);

    int ChildCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view path) const;  // "a/b/c" below this one

private:
    GameObject& owner_;
};

class GameObject {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag;
    Transform transform{*this};

    Engine& engine() const { return engine_; }

    bool ActiveSelf() const { return activeSelf_; }
    // Kept up to date on every change below, and with it the engine's list of the active
    // and enabled components that every frame visits.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    GameObject* Parent() const { return parent_; }
    const std::vector<GameObject*>& Children() const { return children_; }
    std::string Path() const;  // "Root/Child/Grandchild"

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    Component* AddComponentByName(const std::string& typeName);  // nullptr if unknown

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_) if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // By-name message delivery to every component that registered `method`. Returns whether any
    // component took it; when none did, a warning names the object and the method.
    bool SendMessage(const std::string& method, const MessageArgs& args = {});

    // Survives scene loads (root objects only; a child is re-parented to the root first).
    void DontDestroyOnLoad();
    bool Persistent() const { return persistent_; }

private:
    friend class Engine;
    friend class Transform;
    void Attach(std::unique_ptr<Component> c);
    void PropagateActive(bool wasActive);
    void RefreshActive();  // this subtree's activeInHierarchy_ after a change above it

    Engine& engine_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool destroyed_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Asset paths a component loads in code rather than through its fields.
struct CodeAssets {
    std::vector<std::string> sprites;
    std::vector<std::string> clips;
};

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The type name scene files use; set by the registry or by AddComponent's caller.
    virtual std::string_view TypeName() const;

    // The component's authored fields, declared once in order: f("name", member); ...
    virtual void Fields(FieldList&) {}
    // What it will load by path once it runs, so a scene can be prepared before it is shown.
    // Called on an unattached instance, possibly on another thread: constants only.
    virtual void AssetsLoadedInCode(CodeAssets&) const {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The default does nothing, and the frame loop then leaves the component out of its updates.
    virtual void Update() { updates_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerUp() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The screen's size or the safe area changed (Engine::SetSafeArea): what lays itself out
    // by the view does it again.
    virtual void OnViewChanged() {}
    // The default draws nothing, and the GUI pass then leaves the component out.
    virtual void OnGUI() { drawsGui_ = false; }

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const { return object_->transform; }
    Engine& engine() const { return object_->engine(); }
    const std::string& name() const { return object_->name; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool IsActiveAndEnabled() const { return enabled_ && object_ && object_->ActiveInHierarchy(); }

    // Sequences run by this component.
    SequenceHandle StartSequence(std::string name, Sequence seq);
    void StopSequence(const std::string& name);
    void StopAllSequences();
    bool IsRunning(const std::string& name) const;

    // Repeated calls of a registered message by name.
    void Invoke(const std::string& method, double delay);
    void InvokeRepeating(const std::string& method, double delay, double period);
    void CancelInvoke(const std::string& method = "");
    bool IsInvoking(const std::string& method) const;

    // Operations reachable by name (SendMessage, Invoke); registered by the component itself.
    using MessageHandler = std::function<void(const MessageArgs&)>;
    void RegisterMessage(std::string method, MessageHandler handler);
    bool HasMessage(const std::string& method) const { return messages_.count(method) != 0; }
    bool CallMessage(const std::string& method, const MessageArgs& args);

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

    // Makes a component the way AddComponent and the registry do, knowing whether its type
    // has an OnGUI of its own (the engine runs no GUI frames while no such component was made).
    template <class T, class... Args>
    static std::unique_ptr<T> Make(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        c->hasGui_ = !std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>;
        c->drawsGui_ = c->hasGui_;
        return c;
    }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool updates_ = true;         // false once the default Update has run
    bool drawsGui_ = true;        // false once the default OnGUI has run
    bool hasGui_ = true;          // the type has an OnGUI of its own (true when not known)
    bool live_ = false;           // in the engine's list of active and enabled components
    std::uint64_t order_ = 0;     // creation order, the order every pass visits components in
    std::string typeName_;
    std::map<std::string, MessageHandler, std::less<>> messages_;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    auto c = Component::Make<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (includeInactive || ActiveInHierarchy())
        if (T* t = GetComponent<T>()) return t;
    for (GameObject* c : children_)
        if (T* t = c->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

}  // namespace engine
