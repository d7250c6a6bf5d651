#pragma once

#include <cstdint>

namespace soundgen {

// Deterministic random numbers (xorshift32): the same sounds on every machine and every build.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    double Uniform();  // 0 ≤ x < 1
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }

private:
    std::uint32_t state_;
};

}  // namespace soundgen
