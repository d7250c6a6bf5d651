#include "platform/engine/Random.h"

namespace engine {

std::mt19937_64& Random::Source() {
    static std::mt19937_64 source(1);
    return source;
}

void Random::Seed(std::uint64_t seed) { Source().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Written out rather than std::uniform_int_distribution so a seed gives the same run with
    // every standard library.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    do { r = Source()(); } while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(r % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    // 24 random bits over 2^24 - 1 steps, so both ends can come out.
    std::uint64_t bits = Source()() >> 40;
    float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

}  // namespace engine
