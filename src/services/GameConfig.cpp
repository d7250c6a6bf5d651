/*
 * Ties each ad duration's key to its static variable and default, so other code can loop over them
 * all.
 */
#include "services/GameConfig.h"

#include <array>

namespace {
// The last column repeats the header's initialisers; change both together, or ResetForTests
// restores something other than the start-up value.
const std::array<GameConfig::Key, 6> kKeys = {{
    {"InterstitialAdDuration", &GameConfig::InterstitialAdDuration, 30},
    {"InterstitialAdDurationSomeTime", &GameConfig::InterstitialAdDurationSomeTime, 60},
    {"InterstitialAdDurationStep1", &GameConfig::InterstitialAdDurationStep1, 15},
    {"InterstitialAdDurationStep2", &GameConfig::InterstitialAdDurationStep2, 20},
    {"InterstitialAdDurationStep3", &GameConfig::InterstitialAdDurationStep3, 30},
    {"InterstitialAdDurationInGame", &GameConfig::InterstitialAdDurationInGame, 30},
}};
}  // namespace

std::span<const GameConfig::Key> GameConfig::Keys() { return kKeys; }

void GameConfig::ResetForTests() {
    for (const Key& k : kKeys) *k.value = k.defaultValue;
}
