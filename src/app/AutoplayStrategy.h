#pragma once
// How the scripted player plays a level: one strategy per level, each registered by its own
// unit. A level without one is left through its return button. A strategy plays through the
// finger only, as a person would; it may read the scene (positions, active flags, public
// state) to decide where to press, and never changes it.
//
//   namespace {  (in src/app/strategies/<Level>Play.cpp)
//   class DishesPlay : public app::LevelStrategy {
//       bool Step(app::AutoplayContext& ctx) override;  // true once it has done its part
//   };
//   const app::LevelStrategyRegistrar kDishes(E_Level::dishes, [] { return std::make_unique<DishesPlay>(); });
//   }

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "platform/engine/Object.h"
#include "shell/E_Level.h"

namespace engine {
class Engine;
}  // namespace engine

namespace app {

class AutoplayFinger;

bool IsPlayLevel(E_Level level);     // one of the twenty levels, not a house screen
std::string LevelName(E_Level level);  // as scenes write it: "dishes"

// What a strategy works with while its level is shown.
// The player's own choices (which icon to press first, say) come from `choices`, a source of
// the player's, never the game's: a replay, which has no player, must draw the game's numbers
// exactly as the recorded run did.
class AutoplayContext {
public:
    AutoplayContext(engine::Engine& engine, AutoplayFinger& finger, E_Level level, double startedAt,
                    std::mt19937_64& choices)
        : engine_(engine), finger_(finger), level_(level), startedAt_(startedAt), choices_(choices) {}

    engine::Engine& engine() const { return engine_; }
    AutoplayFinger& finger() const { return finger_; }
    E_Level level() const { return level_; }
    double Seconds() const;  // game time since the level was ready to play
    engine::GameObject* Find(std::string_view path) const;
    // The component of type T on the object at `path`; null when either is missing.
    template <class T>
    T* Component(std::string_view path) const {
        engine::GameObject* object = Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    void Note(std::string_view what) const;  // a log line "autoplay: <level>: <what>"
    int Choose(int count) const;              // a whole number from 0 to count - 1

private:
    engine::Engine& engine_;
    AutoplayFinger& finger_;
    E_Level level_;
    double startedAt_;
    std::mt19937_64& choices_;
};

class LevelStrategy {
public:
    virtual ~LevelStrategy() = default;
    // Once a frame while the level is shown and no ad covers it. True when the strategy has
    // done all it can: the level's win is expected to follow.
    virtual bool Step(AutoplayContext& ctx) = 0;
};

class LevelStrategies {
public:
    using Factory = std::function<std::unique_ptr<LevelStrategy>()>;
    // False when the level has one already (the first stays) or the level is not 1 to 20.
    static bool Register(E_Level level, Factory factory);
    // Puts `factory` in the level's place (an empty one removes it) and hands back the one
    // that was there: tests put their own in and the old one back.
    static Factory Replace(E_Level level, Factory factory);
    static bool Has(E_Level level);
    static std::unique_ptr<LevelStrategy> Create(E_Level level);  // null when there is none
};

struct LevelStrategyRegistrar {
    LevelStrategyRegistrar(E_Level level, LevelStrategies::Factory factory) {
        LevelStrategies::Register(level, std::move(factory));
    }
};

}  // namespace app
