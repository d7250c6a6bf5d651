#pragma once
// The seedable random source of a run. Integer ranges include the lower bound and exclude
// the upper one; float ranges include both.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void Seed(std::uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);  // min when max <= min
    static float Range(float minInclusive, float maxInclusive);
    static float Value() { return Range(0.0f, 1.0f); }

private:
    static std::mt19937_64& Source();
};

}  // namespace engine
