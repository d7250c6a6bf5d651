/*
 * Draws numbers by shifting and xoring a state that must never be zero, as it would then stay zero
 * for ever.
 */
#include "Rng.h"

namespace soundgen {

double Rng::Uniform() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 4294967296.0;
}

}  // namespace soundgen
