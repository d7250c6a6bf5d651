#pragma once
// The base of the application-wide services: one live instance per service type, found among
// the loaded objects or created on demand, kept across scene loads.
//
//   class AdsManager : public Singleton<AdsManager> { ... };
//   if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
//
// Instance() answers nullptr once the instance has been destroyed (the application is shutting
// down), so services reached from another's OnDestroy are not brought back.

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"

template <class T>
class Singleton : public engine::Component {
public:
    static inline bool debugThis = false;

    static T* Instance() {
        if (applicationIsQuitting) {
            if (debugThis)
                engine::Log::Warning("[Singleton] Instance '" + TypeFullName() +
                                     "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        std::lock_guard<std::recursive_mutex> hold(_lock);
        if (_instance) return _instance;
        return FindOrCreate();
    }

    virtual void Init() {}

    // The services live for the whole run of the app; tests run many engines in one process
    // and call this between them to forget the previous engine's instance.
    static void ResetForTests() {
        std::lock_guard<std::recursive_mutex> hold(_lock);
        _instance = nullptr;
        applicationIsQuitting = false;
        debugThis = false;
    }

    static bool ApplicationIsQuitting() { return applicationIsQuitting; }

    // The name scene files use for the type, else its C++ name.
    static std::string TypeFullName() {
        std::string_view registered = engine::ComponentRegistry::NameOf(typeid(T));
        if (!registered.empty()) return std::string(registered);
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> demangled(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        return status == 0 && demangled ? std::string(demangled.get()) : std::string(typeid(T).name());
    }

    // The live instance goes only when the app shuts down. A stray second component (a scene
    // that also placed one) may go with its scene without taking the service away.
    void OnDestroy() override {
        if (_instance == this) {
            applicationIsQuitting = true;
            _instance = nullptr;
        }
        alive_.reset();
    }

protected:
    // Wraps a completion handed to an SDK so that it does nothing once this service is gone:
    // an answer may arrive after the engine has destroyed the object.
    template <class F>
    auto WhileAlive(F f) {
        return [alive = std::weak_ptr<char>(alive_), f = std::move(f)](auto&&... args) {
            if (!alive.expired()) f(std::forward<decltype(args)>(args)...);
        };
    }

private:
    static T* FindOrCreate() {
        engine::Engine* eng = engine::Engine::Current();
        if (!eng) {
            engine::Log::Error("[Singleton] No engine is running; cannot find or create " + TypeFullName());
            return nullptr;
        }
        _instance = eng->FindObjectOfType<T>();
        if (_instance && CountOf(*eng) > 1) {
            if (debugThis)
                engine::Log::Error(
                    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                    "Reopening the scene might fix it.");
            return _instance;
        }
        if (!_instance) return Create(*eng);
        _instance->gameObject().DontDestroyOnLoad();
        if (debugThis) engine::Log::Info("[Singleton] Using instance already created: " + _instance->name());
        return _instance;
    }

    static T* Create(engine::Engine& eng) {
        engine::GameObject* object = eng.CreateObject("(singleton) " + TypeFullName());
        T* created = object->AddComponent<T>();
        // Creation-time set-up may already have asked for the instance and adopted this one.
        if (!_instance) _instance = created;
        object->DontDestroyOnLoad();
        if (debugThis)
            engine::Log::Info("[Singleton] An instance of " + TypeFullName() + " is needed in the scene, so '" +
                              object->name + "' was created to survive scene loads.");
        return _instance;
    }

    static int CountOf(const engine::Engine& eng) {
        int n = 0;
        for (auto& o : eng.Objects())
            if (o->ActiveInHierarchy()) n += static_cast<int>(o->GetComponents<T>().size());
        return n;
    }

    static inline T* _instance = nullptr;
    static inline std::recursive_mutex _lock;
    static inline bool applicationIsQuitting = false;

    std::shared_ptr<char> alive_ = std::make_shared<char>();
};
