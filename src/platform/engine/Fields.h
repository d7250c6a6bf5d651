#pragma once
// Component fields, declared once by name and in order:
//
//   void C_Level::Fields(FieldList& f) {
//       f("e_level", e_level);  f("c_player", c_player);  f("mh_level", mh_level);
//   }
//
// The scene loader fills them from scene files and the inspector shows them. Supported member
// types: bool, int, float, std::string, Vec2, Vec3, Color, MotionCurve, SpriteRef, ClipRef,
// GameObject*, Transform*, pointers to components or to interfaces that components implement,
// enums with TIDY_ENUM_NAMES, structs with a
// Fields(FieldList&) member, and std::vector of any of these (flag arrays: std::deque<bool>).

#include <array>
#include <cstddef>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Assets.h"
#include "platform/engine/Math.h"
#include "platform/engine/MotionCurve.h"
#include "platform/engine/Object.h"

namespace engine {

enum class FieldKind { Bool, Int, Float, String, Vec2, Vec3, Color, Curve, Sprite, Clip, Object, Transform, Component, Enum, List, Struct };

class FieldList;

struct FieldType {
    FieldKind kind;
    std::string_view typeName;  // for messages: "int", "C_Player", "list of float", ...
    // Component references.
    bool (*accepts)(const Component*) = nullptr;
    void (*setComponent)(void*, Component*) = nullptr;
    Component* (*getComponent)(const void*) = nullptr;
    // Enums: the names of values 0, 1, 2, ...
    std::span<const std::string_view> enumNames{};
    int (*getEnum)(const void*) = nullptr;
    void (*setEnum)(void*, int) = nullptr;
    // Lists.
    const FieldType* element = nullptr;
    std::size_t (*size)(const void*) = nullptr;
    void (*resize)(void*, std::size_t) = nullptr;
    void* (*at)(void*, std::size_t) = nullptr;
    // Structs.
    void (*fields)(void*, FieldList&) = nullptr;
};

// The values a number field (or each number of a list field) may take. A field declared
// without limits still takes no number beyond kDefaultLimits: no authored value of the game is
// anywhere near it, and a count or size far beyond it can only be a mistake.
struct Limits {
    double min, max;
    static constexpr double kBound = 1e6;
};
inline constexpr Limits kDefaultLimits{-Limits::kBound, Limits::kBound};

// A reference the component cannot work without: a scene that leaves it unset loads, with a
// warning naming the file, the object and the field.
struct Needed {};
inline constexpr Needed kNeeded{};

struct Field {
    std::string_view name;
    const FieldType* type;
    void* ptr;
    Limits limits = kDefaultLimits;
    bool needed = false;
};

template <class E>
struct EnumTraits;  // specialised by TIDY_ENUM_NAMES

#define TIDY_ENUM_NAMES(E, ...)                                                        \
    template <>                                                                        \
    struct engine::EnumTraits<E> {                                                     \
        static constexpr std::string_view kTypeName = #E;                              \
        static constexpr auto kNames = std::to_array<std::string_view>({__VA_ARGS__}); \
    }

template <class T>
const FieldType& FieldTypeOf();

namespace detail {
template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type { using Element = T; };
template <class T> struct IsVector<std::deque<T>> : std::true_type { using Element = T; };
template <class T>
concept HasFields = requires(T& t, FieldList& f) { t.Fields(f); };
template <class T>
concept HasEnumNames = requires { EnumTraits<T>::kNames; };
}  // namespace detail

class FieldList {
public:
    template <class T>
    void operator()(std::string_view name, T& member) {
        fields_.push_back({name, &FieldTypeOf<T>(), &member});
    }
    template <class T>
    void operator()(std::string_view name, T& member, Limits limits) {
        fields_.push_back({name, &FieldTypeOf<T>(), &member, limits});
    }
    template <class T>
    void operator()(std::string_view name, T& member, Needed) {
        fields_.push_back({name, &FieldTypeOf<T>(), &member, kDefaultLimits, true});
    }
    const std::vector<Field>& Fields() const { return fields_; }
    const Field* Get(std::string_view name) const {
        for (auto& f : fields_) if (f.name == name) return &f;
        return nullptr;
    }

private:
    std::vector<Field> fields_;
};

// Every field of a component (or struct) in declaration order.
inline FieldList FieldsOf(Component& c) {
    FieldList f;
    c.Fields(f);
    return f;
}

template <class T>
const FieldType& FieldTypeOf() {
    using detail::HasEnumNames;
    using detail::HasFields;
    if constexpr (std::is_same_v<T, bool>) { static const FieldType t{FieldKind::Bool, "bool"}; return t; }
    else if constexpr (std::is_same_v<T, int>) { static const FieldType t{FieldKind::Int, "int"}; return t; }
    else if constexpr (std::is_same_v<T, float>) { static const FieldType t{FieldKind::Float, "float"}; return t; }
    else if constexpr (std::is_same_v<T, std::string>) { static const FieldType t{FieldKind::String, "string"}; return t; }
    else if constexpr (std::is_same_v<T, Vec2>) { static const FieldType t{FieldKind::Vec2, "vector2"}; return t; }
    else if constexpr (std::is_same_v<T, Vec3>) { static const FieldType t{FieldKind::Vec3, "vector3"}; return t; }
    else if constexpr (std::is_same_v<T, Color>) { static const FieldType t{FieldKind::Color, "colour"}; return t; }
    else if constexpr (std::is_same_v<T, MotionCurve>) { static const FieldType t{FieldKind::Curve, "curve"}; return t; }
    else if constexpr (std::is_same_v<T, SpriteRef>) { static const FieldType t{FieldKind::Sprite, "sprite"}; return t; }
    else if constexpr (std::is_same_v<T, ClipRef>) { static const FieldType t{FieldKind::Clip, "clip"}; return t; }
    else if constexpr (std::is_same_v<T, GameObject*>) { static const FieldType t{FieldKind::Object, "object"}; return t; }
    else if constexpr (std::is_same_v<T, Transform*>) { static const FieldType t{FieldKind::Transform, "transform"}; return t; }
    else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Component, std::remove_pointer_t<T>>) {
        using C = std::remove_pointer_t<T>;
        static const FieldType t = [] {
            FieldType ft{FieldKind::Component, "component"};
            ft.accepts = [](const Component* c) { return dynamic_cast<const C*>(c) != nullptr; };
            ft.setComponent = [](void* p, Component* c) { *static_cast<C**>(p) = dynamic_cast<C*>(c); };
            ft.getComponent = [](const void* p) -> Component* { return *static_cast<C* const*>(p); };
            return ft;
        }();
        return t;
    } else if constexpr (std::is_pointer_v<T> && std::is_polymorphic_v<std::remove_pointer_t<T>>) {
        // An interface some components implement (not a component itself): the reference is to
        // the first component on the object that implements it.
        using I = std::remove_pointer_t<T>;
        static const FieldType t = [] {
            FieldType ft{FieldKind::Component, "component"};
            ft.accepts = [](const Component* c) { return dynamic_cast<const I*>(c) != nullptr; };
            ft.setComponent = [](void* p, Component* c) { *static_cast<I**>(p) = dynamic_cast<I*>(c); };
            ft.getComponent = [](const void* p) -> Component* { return dynamic_cast<Component*>(*static_cast<I* const*>(p)); };
            return ft;
        }();
        return t;
    } else if constexpr (std::is_enum_v<T> && HasEnumNames<T>) {
        static const FieldType t = [] {
            FieldType ft{FieldKind::Enum, EnumTraits<T>::kTypeName};
            ft.enumNames = std::span<const std::string_view>(EnumTraits<T>::kNames);
            ft.getEnum = [](const void* p) { return static_cast<int>(*static_cast<const T*>(p)); };
            ft.setEnum = [](void* p, int v) { *static_cast<T*>(p) = static_cast<T>(v); };
            return ft;
        }();
        return t;
    } else if constexpr (detail::IsVector<T>::value) {
        using E = typename detail::IsVector<T>::Element;
        static_assert(!std::is_same_v<T, std::vector<bool>>, "flag arrays are std::deque<bool>");
        static const FieldType t = [] {
            FieldType ft{FieldKind::List, "list"};
            ft.element = &FieldTypeOf<E>();
            ft.size = [](const void* p) { return static_cast<const T*>(p)->size(); };
            ft.resize = [](void* p, std::size_t n) { static_cast<T*>(p)->resize(n); };
            ft.at = [](void* p, std::size_t i) -> void* { return &(*static_cast<T*>(p))[i]; };
            return ft;
        }();
        return t;
    } else if constexpr (HasFields<T>) {
        static const FieldType t = [] {
            FieldType ft{FieldKind::Struct, "struct"};
            ft.fields = [](void* p, FieldList& f) { static_cast<T*>(p)->Fields(f); };
            return ft;
        }();
        return t;
    } else {
        static_assert(sizeof(T) == 0, "this member type cannot be a component field");
    }
}

}  // namespace engine
