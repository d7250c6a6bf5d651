/*
 * Renders single notes and percussion hits for the tunes. A voice makes its buffer longer than
 * `held`, fills it, then brings it to silence by the end: most through Release, which fades from a
 * given moment, while Reed and Pad use an Adsr whose release equals the extra time. Lengthening a
 * tail therefore means changing both numbers.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

// Damps a ringing note softly once the key is let go.
void Release(Buffer& b, double held, double release) {
    const std::size_t from = SampleCount(held);
    const std::size_t fade = SampleCount(release);
    for (std::size_t i = from; i < b.size(); ++i) {
        const std::size_t k = i - from;
        // `k` counts samples since the fade began. After the fade the rest is silenced outright,
        // and with a zero fade the test fails first, so nothing is divided by zero.
        b[i] *= k < fade ? Smoothstep(1.0 - static_cast<double>(k) / static_cast<double>(fade)) : 0.0;
    }
}

}  // namespace

Buffer Mallet(double hz, double held) {
    Buffer b = Struck(held + 0.5, hz, {{1.0, 1.0, 0.45}, {3.98, 0.18, 0.06}, {2.0, 0.05, 0.1}}, 0.002);
    // 0.2 + 0.3 is the 0.5 s added above, so the fade reaches zero just as the buffer ends.
    Release(b, held + 0.2, 0.3);
    return b;
}

Buffer Pluck(double hz, double held) {
    constexpr double kPluckedAt = 0.2;  // where along the string: sets which harmonics sound
    Buffer b(SampleCount(held + 0.15), 0.0);
    for (int n = 1; n <= 12 && hz * n < kHighestPartialHz; ++n) {
        // A string has no harmonic with a node where it is plucked: at a fifth of its length, n =
        // 5 and n = 10 come out at about zero.
        const double gain = std::sin(kPi * n * kPluckedAt) / std::pow(n, 1.2);
        const double decay = 0.8 / (1.0 + 0.7 * n);
        for (std::size_t i = 0; i < b.size(); ++i) {
            const double t = TimeAt(i);
            b[i] += gain * std::sin(kTwoPi * hz * n * t) * std::exp(-t / decay);
        }
    }
    // The huge decay time leaves just the 2 ms rise; the harmonics already bring their own decays.
    Shape(b, Percussive{0.002, 1e9});
    Release(b, held, 0.12);
    return b;
}

Buffer MusicBox(double hz, double held) {
    Buffer b = Struck(held + 1.2, hz, {{1.0, 1.0, 1.0}, {2.0, 0.25, 0.4}, {3.0, 0.08, 0.2}, {4.16, 0.04, 0.08}}, 0.003);
    Release(b, held + 0.9, 0.3);
    return b;
}

Buffer Reed(double hz, double held) {
    struct Harmonic {
        int n;
        double gain;
    };
    static constexpr Harmonic kOdd[] = {{1, 1.0}, {2, 0.06}, {3, 0.32}, {5, 0.14}, {7, 0.06}, {9, 0.03}};
    Buffer b(SampleCount(held + 0.07), 0.0);
    double phase = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = TimeAt(i);
        const double vibrato = 1.0 + 0.004 * std::sin(kTwoPi * 5.2 * t) * Smoothstep((t - 0.15) / 0.2);
        for (const Harmonic& h : kOdd)
            if (hz * h.n < kHighestPartialHz) b[i] += h.gain * std::sin(kTwoPi * h.n * phase);
        phase += hz * vibrato / kRate;
        phase -= std::floor(phase);
    }
    Shape(b, Adsr{0.03, 0.25, 0.75, 0.07});
    LowPass(b, 3200.0);
    return b;
}

Buffer EPiano(double hz, double held) {
    Buffer b(SampleCount(held + 0.1));
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = TimeAt(i);
        const double index = 0.15 + 1.0 * std::exp(-t / 0.12);  // bright at the strike, mellow after
        b[i] = std::sin(kTwoPi * hz * t + index * std::sin(kTwoPi * hz * t));
    }
    Shape(b, Percussive{0.003, 0.9});
    Release(b, held, 0.1);
    return b;
}

Buffer Pad(double hz, double held) {
    Buffer b(SampleCount(held + 0.35), 0.0);
    for (double detune : {0.9983, 1.0017}) {
        const double f = hz * detune;
        for (std::size_t i = 0; i < b.size(); ++i) {
            const double t = TimeAt(i);
            // At 440 Hz the two copies lie about 1.5 Hz apart, and their beating is the slow
            // movement in the sound.
            b[i] += std::sin(kTwoPi * f * t) + std::sin(kTwoPi * 3 * f * t) / 9.0 + std::sin(kTwoPi * 5 * f * t) / 25.0;
        }
    }
    Gain(b, 0.5);
    Shape(b, Adsr{0.18, 1.0, 1.0, 0.35});
    return b;
}

Buffer Bass(double hz, double held) {
    Buffer b = Struck(held + 0.08, hz, {{1.0, 1.0, 0.6}, {2.0, 0.45, 0.3}, {3.0, 0.18, 0.18}, {4.0, 0.06, 0.1}}, 0.006);
    Release(b, held, 0.08);
    return b;
}

Buffer SoftKick() {
    Buffer b = Tone(0.4, Path{{0.0, 130.0}, {0.07, 52.0}});
    Shape(b, Percussive{0.002, 0.08});
    return b;
}

Buffer Shaker(std::uint32_t seed) {
    Buffer b = Noise(0.1, seed);
    BandPass(b, 4200.0, 1.2);
    Shape(b, Percussive{0.006, 0.02});
    // Scaled to a peak of 1, since what the filter leaves of the noise varies with the seed; the
    // tiny floor guards against dividing by zero.
    Gain(b, 1.0 / std::max(Peak(b), 1e-9));
    return b;
}

Buffer WoodTick(double hz) { return Struck(0.16, hz, {{1.0, 1.0, 0.03}, {2.71, 0.35, 0.015}}, 0.001); }

}  // namespace soundgen
