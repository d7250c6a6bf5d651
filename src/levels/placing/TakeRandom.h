#pragma once
// Shuffles of the placing levels: one entry at a time taken out of a working list at random,
// with the game's random source, so a seed replays the same deal.

#include <cstddef>
#include <vector>

#include "platform/engine/Random.h"

namespace placing {

// Takes a uniformly chosen entry out of `list`, which must not be empty.
template <class T>
T TakeRandom(std::vector<T>& list) {
    auto r = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
    T taken = list[r];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(r));
    return taken;
}

}  // namespace placing
