/*
 * Ties component names, C++ types and factories together, so that a component can be made from the
 * name a scene file gives. The macros at the end define a static registrar whose constructor
 * registers the type while static objects are being initialized.
 */
#pragma once
// Component types by the name scene files use. Each component's unit registers it:
//
//   TIDY_COMPONENT(C_Level);

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/engine/Object.h"

namespace engine {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static void Register(std::string name, std::type_index type, Factory factory);
    static std::unique_ptr<Component> Create(std::string_view name);  // nullptr if unknown
    static bool Known(std::string_view name);
    static std::string_view NameOf(std::type_index type);  // "" if not registered
    static std::vector<std::string> Names();

    template <class T>
    struct Registrar {
        explicit Registrar(const char* name) {
            Register(name, typeid(T), [] { return Component::Make<T>(); });
        }
    };
};

// The extra step lets __LINE__ expand first; pasted directly, the variable's name would end in the
// word __LINE__ instead of the number.
#define TIDY_CONCAT_INNER(a, b) a##b
#define TIDY_CONCAT(a, b) TIDY_CONCAT_INNER(a, b)
#define TIDY_COMPONENT(T) \
    static const ::engine::ComponentRegistry::Registrar<T> TIDY_CONCAT(tidy_registrar_, __LINE__)(#T)
#define TIDY_COMPONENT_NAMED(T, NAME) \
    static const ::engine::ComponentRegistry::Registrar<T> TIDY_CONCAT(tidy_registrar_, __LINE__)(NAME)

}  // namespace engine
