#pragma once
// The row of the sequential levels. A pool holds the movers not yet handed out, `used` the ones
// waiting in the slots (list index = slot index) and `slots` the slots in use. Every placement
// takes the placed mover out, moves the others up one slot and lets a random one from the pool
// in at the end; once the pool is empty the row shortens from its end.
//
// The lists are the manager's own fields (each level names them its own way); the row only
// works on them.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "levels/placing/TakeRandom.h"
#include "platform/engine/Object.h"

namespace placing {

template <class Mover>
class SlotRow {
public:
    using HandOut = void (Mover::*)(engine::GameObject* slot);

    SlotRow(std::vector<Mover*>& pool, std::vector<Mover*>& used, std::vector<engine::GameObject*>& slots,
            HandOut handOut)
        : pool_(pool), used_(used), slots_(slots), handOut_(handOut) {}

    // What is wrong with the scene for a row of `count` slots, if anything.
    static std::optional<std::string> SceneError(const std::vector<Mover*>& movers,
                                                 const std::vector<engine::GameObject*>& slotObjects,
                                                 std::size_t count, const std::string& moversField) {
        if (slotObjects.size() < count ||
            std::count(slotObjects.begin(), slotObjects.begin() + static_cast<std::ptrdiff_t>(count), nullptr) > 0)
            return "mh_point needs " + std::to_string(count) + " slots, it has " + std::to_string(slotObjects.size()) +
                   " (null ones included)";
        if (std::count(movers.begin(), movers.end(), nullptr) > 0) return moversField + " has an entry that is not set";
        if (movers.size() < count)
            return moversField + " has " + std::to_string(movers.size()) + " entries, fewer than the " +
                   std::to_string(count) + " slots";
        return std::nullopt;
    }

    // Empties the lists, sets every mover up (StartGame) in array order and fills the first
    // `count` slots from the pool. The scene must have passed SceneError.
    void Fill(const std::vector<Mover*>& movers, const std::vector<engine::GameObject*>& slotObjects,
              std::size_t count) {
        pool_.clear();
        used_.clear();
        slots_.clear();
        for (Mover* mover : movers) {
            pool_.push_back(mover);
            mover->StartGame();
        }
        for (std::size_t k = 0; k < count; ++k) {
            Mover* mover = TakeRandom(pool_);
            used_.push_back(mover);
            (mover->*handOut_)(slotObjects[k]);
            slots_.push_back(slotObjects[k]);
        }
    }

    // Starts the row afresh on every entry: the lists emptied, then, when the scene can make a
    // row of `count` slots, every mover set up and the slots filled. Otherwise says what is
    // wrong, and the lists stay empty.
    std::optional<std::string> Start(const std::vector<Mover*>& movers,
                                     const std::vector<engine::GameObject*>& slotObjects, std::size_t count,
                                     const std::string& moversField) {
        Clear();
        if (auto error = SceneError(movers, slotObjects, count, moversField)) return error;
        Fill(movers, slotObjects, count);
        return std::nullopt;
    }

    // Advance, saying what is wrong when `placed` was not waiting in the row.
    std::optional<std::string> Place(Mover* placed) {
        if (Advance(placed)) return std::nullopt;
        return (placed ? placed->gameObject().Path() : std::string("null")) + " is not waiting in a slot";
    }

    // Takes `placed` out of the row and hands every waiting mover the slot of its index again.
    // False when `placed` was not waiting in the row (nothing changes then).
    bool Advance(Mover* placed) {
        auto at = std::find(used_.begin(), used_.end(), placed);
        if (at == used_.end()) return false;
        used_.erase(at);
        if (!pool_.empty()) used_.push_back(TakeRandom(pool_));
        for (std::size_t i = 0; i < used_.size() && i < slots_.size(); ++i) (used_[i]->*handOut_)(slots_[i]);
        return true;
    }

    void Clear() {
        pool_.clear();
        used_.clear();
        slots_.clear();
    }

private:
    std::vector<Mover*>& pool_;
    std::vector<Mover*>& used_;
    std::vector<engine::GameObject*>& slots_;
    HandOut handOut_;
};

}  // namespace placing
