/*
 * Maps component names to factories, and types back to names, in two maps that Register fills
 * together and the lookups read.
 */
#include "platform/engine/Registry.h"

namespace engine {

namespace {
struct Entry {
    std::type_index type;
    ComponentRegistry::Factory factory;
};
std::map<std::string, Entry, std::less<>>& ByName() {
    // Built on first call, so static initialisers elsewhere can register in whatever order they
    // run.
    static std::map<std::string, Entry, std::less<>> m;
    return m;
}
std::map<std::type_index, std::string>& ByType() {
    static std::map<std::type_index, std::string> m;
    return m;
}
}  // namespace

void ComponentRegistry::Register(std::string name, std::type_index type, Factory factory) {
    // Copied here because the next line moves name. A type registered under two names can be
    // created by both, but NameOf gives the later one.
    ByType().insert_or_assign(type, name);
    ByName().insert_or_assign(std::move(name), Entry{type, std::move(factory)});
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    auto it = ByName().find(name);
    if (it == ByName().end()) return nullptr;
    return it->second.factory();
}

bool ComponentRegistry::Known(std::string_view name) { return ByName().find(name) != ByName().end(); }

std::string_view ComponentRegistry::NameOf(std::type_index type) {
    auto it = ByType().find(type);
    return it == ByType().end() ? std::string_view{} : std::string_view(it->second);
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [name, e] : ByName()) out.push_back(name);
    return out;
}

}  // namespace engine
