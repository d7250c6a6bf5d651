/*
 * Keeps one table from level to strategy factory, which the registrars fill during static
 * initialisation and Create reads to build a strategy. The context's helpers serve that strategy
 * while it plays.
 */
#include "app/AutoplayStrategy.h"

#include <map>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace app {

namespace {
// Filled while units start up, before main: a function-local map is ready whoever comes first.
std::map<E_Level, LevelStrategies::Factory>& Factories() {
    static std::map<E_Level, LevelStrategies::Factory> factories;
    return factories;
}
}  // namespace

// Relies on the order of E_Level: the play levels must stay one unbroken run from dishes to
// tableLoft.
bool IsPlayLevel(E_Level level) { return level >= E_Level::dishes && level <= E_Level::tableLoft; }

std::string LevelName(E_Level level) {
    const auto& names = engine::EnumTraits<E_Level>::kNames;
    // A negative value becomes a huge index here, so it too falls through to the numbered name.
    auto i = static_cast<std::size_t>(level);
    return i < names.size() ? std::string(names[i]) : "level " + std::to_string(static_cast<int>(level));
}

double AutoplayContext::Seconds() const { return engine::Time::Now() - startedAt_; }

int AutoplayContext::Choose(int count) const {
    // A count of 1 or less draws nothing from choices_, so the later choices do not shift.
    if (count <= 1) return 0;
    return std::uniform_int_distribution<int>(0, count - 1)(choices_);
}

engine::GameObject* AutoplayContext::Find(std::string_view path) const { return engine_.Find(path); }

void AutoplayContext::Note(std::string_view what) const {
    engine::Log::Info("autoplay: " + LevelName(level_) + ": " + std::string(what));
}

bool LevelStrategies::Register(E_Level level, Factory factory) {
    if (!IsPlayLevel(level) || !factory) return false;
    // emplace leaves an existing entry alone and reports that through second.
    return Factories().emplace(level, std::move(factory)).second;
}

LevelStrategies::Factory LevelStrategies::Replace(E_Level level, Factory factory) {
    Factory before;
    if (auto it = Factories().find(level); it != Factories().end()) {
        before = std::move(it->second);
        Factories().erase(it);
    }
    // The old entry must be erased by now, because emplace would not overwrite it. An empty
    // factory or a level out of range leaves the place vacant.
    if (factory && IsPlayLevel(level)) Factories().emplace(level, std::move(factory));
    return before;
}

bool LevelStrategies::Has(E_Level level) { return Factories().count(level) != 0; }

std::unique_ptr<LevelStrategy> LevelStrategies::Create(E_Level level) {
    auto it = Factories().find(level);
    return it == Factories().end() ? nullptr : it->second();
}

}  // namespace app
