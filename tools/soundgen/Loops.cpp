#include "Loops.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "Foley.h"

namespace soundgen {

namespace {

// Little bubbles scattered over a lap of a loop.
void LoopBubbles(Buffer& lap, int count, double lowHz, double gain, std::uint32_t seed) {
    Rng rng(seed);
    const double seconds = Length(lap);
    for (int i = 0; i < count; ++i) {
        const double hz = lowHz * std::pow(2.0, rng.Range(0.0, 1.5));
        MixWrapped(lap, Bubble(hz, rng.Range(0.03, 0.07)), gain * rng.Range(0.5, 1.0), rng.Range(0.0, seconds));
    }
}

// A band of noise that runs all round the lap, for beds under the strokes.
Buffer NoiseBed(double seconds, double centreHz, double q, std::uint32_t seed) {
    Buffer b = Noise(seconds, seed);
    BandPass(b, centreHz, q, Edges::Wrap);
    return b;
}

// A bird's call: a pure whistle following a pitch path, with an optional warble.
Buffer Chirp(double seconds, const Path& hz, double warbleHz = 0, double warbleDepth = 0) {
    Buffer b(SampleCount(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = TimeAt(i);
        b[i] = std::sin(kTwoPi * phase);
        phase += hz.At(t) * (1.0 + warbleDepth * std::sin(kTwoPi * warbleHz * t)) / kRate;
        phase -= std::floor(phase);
    }
    Shape(b, Swell{0.3});
    return b;
}

}  // namespace

Buffer SoapingLoop() {
    Buffer b = Scrub(3.0, {8, 1100.0, 1.0, 0.25, 0x50a1u});
    LoopBubbles(b, 24, 700.0, 0.15, 0x50a2u);
    return b;
}

Buffer WaterLoop() { return RunningWater(3.0, Edges::Wrap, 0xa7e1u); }

Buffer TableRubLoop() { return Scrub(2.4, {6, 750.0, 0.8, 0.2, 0x7ab1u}); }

Buffer WindowRagLoop() { return Scrub(2.4, {6, 1400.0, 1.2, 0.15, 0x3e61u}); }

Buffer WindowWashLoop() {
    Buffer b = Scrub(3.0, {4, 1800.0, 1.5, 0.15, 0x3a51u});
    Gain(b, 0.6);
    MixWrapped(b, Squeak(0.28, Path{{0.0, 1250.0}, {0.28, 1500.0}}, 28.0, 0.02), 0.4, 0.35);
    MixWrapped(b, Squeak(0.25, Path{{0.0, 1400.0}, {0.25, 1200.0}}, 28.0, 0.02), 0.35, 1.85);
    return b;
}

Buffer VacuumLoop() {
    constexpr double kSeconds = 3.0, kWobble = 0.004;
    constexpr int kWobbles = 2;
    // A whole number of motor turns per lap, and a wobble whose phase sum over the lap is nil,
    // so every harmonic arrives back at the start in step.
    const double f0 = std::round(118.0 * kSeconds) / kSeconds;
    Buffer hum(SampleCount(kSeconds), 0.0);
    for (std::size_t i = 0; i < hum.size(); ++i) {
        const double t = TimeAt(i);
        const double turns =
            f0 * t - f0 * kWobble * kSeconds / (kTwoPi * kWobbles) * std::cos(kTwoPi * kWobbles * t / kSeconds);
        for (int n = 1; n <= 10; ++n) hum[i] += std::sin(kTwoPi * n * turns) / n;
    }
    LowPass(hum, 700.0, Edges::Wrap);
    LowPass(hum, 700.0, Edges::Wrap);
    Buffer b = NoiseBed(kSeconds, 650.0, 0.6, 0xfac1u);
    Mix(b, NoiseBed(kSeconds, 1900.0, 1.2, 0xfac2u), 0.35);
    LowPass(b, 2500.0, Edges::Wrap);
    for (std::size_t i = 0; i < b.size(); ++i) b[i] *= 1.0 + 0.08 * std::sin(kTwoPi * TimeAt(i) / kSeconds);
    Mix(b, hum, 0.5);
    return b;
}

Buffer DustingLoop() {
    constexpr double kSeconds = 2.4;
    Buffer b = NoiseBed(kSeconds, 2500.0, 0.7, 0xd057u);
    Gain(b, 0.05);
    Rng rng(0xd058u);
    // The first flick starts the lap, and every flick has died away before the lap comes round,
    // so no flick is cut in two where the loop wraps.
    for (int k = 0; k < 8; ++k) {
        const Buffer flick = Whoosh(0.14, Path{{0.0, 2200.0}, {0.14, 3200.0}}, 1.2, 0.3, 0xd060u + static_cast<std::uint32_t>(k));
        MixWrapped(b, flick, rng.Range(0.6, 1.0), k * kSeconds / 8 + (k == 0 ? 0.0 : rng.Range(-0.03, 0.03)));
    }
    LowPass(b, 4000.0, Edges::Wrap);
    return b;
}

Buffer SweepingLoop() {
    constexpr double kSeconds = 3.0;
    Buffer b(SampleCount(kSeconds), 0.0);
    Rng rng(0x5e3eu);
    for (int k = 0; k < 4; ++k) {
        const double at = k * 0.75 + rng.Range(-0.04, 0.04);
        const Buffer sweep =
            Whoosh(0.55, Path{{0.0, 900.0}, {0.2, 2000.0}, {0.55, 1200.0}}, 0.7, 0.35, 0x5e40u + static_cast<std::uint32_t>(k));
        MixWrapped(b, sweep, rng.Range(0.8, 1.0), at);
        for (int g = 0; g < 10; ++g) {  // bristles catching on the floor
            Buffer grain = Noise(0.02, 0x5e50u + static_cast<std::uint32_t>(10 * k + g));
            BandPass(grain, 3000.0, 1.5);
            Shape(grain, Percussive{0.001, 0.004});
            MixWrapped(b, grain, 0.15 * rng.Range(0.5, 1.0), at + rng.Range(0.05, 0.45));
        }
    }
    LowPass(b, 4000.0, Edges::Wrap);
    return b;
}

Buffer HammerLoop() {
    constexpr double kSeconds = 2.4;
    Buffer b(SampleCount(kSeconds), 0.0);
    const double pitches[] = {210.0, 200.0, 215.0, 195.0};
    for (int k = 0; k < 4; ++k) {
        const double at = 0.6 * k;  // the first blow lands as the tool touches
        MixWrapped(b, Knock(pitches[k], 0.05, 0x4a30u + static_cast<std::uint32_t>(k)), 1.0, at);
        MixWrapped(b, Thud(0.2, 120.0, 80.0, 0.04, 0x4a40u + static_cast<std::uint32_t>(k)), 0.6, at);
    }
    return b;
}

Buffer ScrewdriverLoop() {
    constexpr double kSeconds = 2.4;
    Buffer b(SampleCount(kSeconds), 0.0);
    Rng rng(0x5c2eu);
    std::uint32_t seed = 0x5c30u;
    // Two turns a lap: a run of ratchet clicks over the soft grind of the blade in the screw's
    // head, then a rest while the hand goes back. The grind keeps the clicks from standing out
    // of silence, so the turn is heard as one movement.
    for (double turn : {0.0, 1.2}) {
        Buffer grind = Noise(0.8, seed++);
        BandPass(grind, Path{{0.0, 900.0}, {0.8, 1300.0}}, 1.4);
        Shape(grind, Swell{0.5});
        MixWrapped(b, grind, 1.2, turn);
        for (int c = 0; c < 11; ++c) {
            Buffer click = Noise(0.02, seed++);
            BandPass(click, 3000.0, 3.0);
            Shape(click, Percussive{0.0005, 0.003});
            Mix(click, Struck(0.05, 2200.0, {{1.0, 1.0, 0.006}, {1.7, 0.5, 0.004}}, 0.0005), 0.5);
            MixWrapped(b, click, rng.Range(0.7, 1.0), turn + c / 14.0);
        }
    }
    return b;
}

Buffer BirdLoop() {
    constexpr double kSeconds = 4.0;
    Buffer b(SampleCount(kSeconds), 0.0);
    for (int i = 0; i < 3; ++i) MixWrapped(b, Chirp(0.07, Path{{0.0, 2800.0}, {0.07, 3800.0}}), 0.8, 0.11 * i);
    for (int i = 0; i < 2; ++i) MixWrapped(b, Chirp(0.12, Path{{0.0, 4200.0}, {0.12, 3000.0}}), 0.9, 1.3 + 0.18 * i);
    for (int i = 0; i < 7; ++i) MixWrapped(b, Chirp(0.045, i % 2 ? 3300.0 : 3600.0), 0.6, 2.2 + 0.06 * i);
    MixWrapped(b, Chirp(0.3, Path{{0.0, 3000.0}, {0.15, 3600.0}, {0.3, 3200.0}}, 12.0, 0.04), 0.8, 3.2);
    return b;
}

}  // namespace soundgen
