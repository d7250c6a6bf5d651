// Small synthesis building blocks: oscillators, noise, filters, envelopes, mixing.
//
// A buffer is either open (a one-shot: silence before and after it) or one lap of a loop
// (Edges::Wrap): filters then start in the state they are in when the loop comes round, and
// sounds mixed past the end continue at the start, so the seam is as smooth as any other point.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "Path.h"
#include "Rng.h"

namespace soundgen {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
// Partials above this are left out: the sounds stay round and nothing is shrill.
constexpr double kHighestPartialHz = 6500.0;

using Buffer = std::vector<double>;

enum class Edges { Open, Wrap };

std::size_t SampleCount(double seconds);
double TimeAt(std::size_t i);
double Length(const Buffer& b);
double Smoothstep(double x);
double DbToGain(double db);
// How much of a partial at `hz` to keep: all of it well below kHighestPartialHz, fading to none
// there, so a gliding tone loses its top smoothly instead of with a jump.
double Audible(double hz);

enum class Wave { Sine, Triangle, SoftSquare };
double WaveAt(Wave wave, double phase);

// An oscillator whose frequency follows a path; the phase is summed so glides stay smooth.
Buffer Tone(double seconds, const Path& frequency, Wave wave = Wave::Sine);
Buffer Noise(double seconds, std::uint32_t seed);

// Filters, in place. Cutoffs and centres in Hz; they may move over time.
void LowPass(Buffer& b, const Path& cutoff, Edges edges = Edges::Open);
void HighPass(Buffer& b, const Path& cutoff, Edges edges = Edges::Open);
void BandPass(Buffer& b, const Path& centre, double q, Edges edges = Edges::Open);
// Every clip's last stage: a steep low-pass well below the top of the band, and no DC offset.
void Tame(Buffer& b, Edges edges);

// Envelopes: a gain in 0..1 for a time within a clip of a given length.
struct Percussive {  // a quick rounded rise, then an exponential fall
    double attack, decay;
    double operator()(double t, double length) const;
};
struct Swell {  // rises to its peak at a fraction of the clip, then falls away
    double peakAt;
    double operator()(double t, double length) const;
};
struct Adsr {  // notes: attack, decay to sustain, rounded release before the end
    double attack, decay, sustain, release;
    double operator()(double t, double length) const;
};

template <class Env>
void Shape(Buffer& b, const Env& envelope) {
    const double length = Length(b);
    for (std::size_t i = 0; i < b.size(); ++i) b[i] *= envelope(TimeAt(i), length);
}
void Shape(Buffer& b, const Path& gain);

// Adds `src` times `gain` into `into` from `at` seconds; `into` grows as needed.
void Mix(Buffer& into, const Buffer& src, double gain, double at = 0);
// Adds `src` into one lap of a loop: what runs past the end continues at the start.
void MixWrapped(Buffer& into, const Buffer& src, double gain, double at);

// A sum of sine partials (frequency ratio, gain, decay in seconds), struck softly.
struct Partial {
    double ratio, gain, decay;
};
Buffer Struck(double seconds, double frequency, std::initializer_list<Partial> partials, double strike = 0.003);
// How many decay times a struck sound is left to ring: by then it is about 48 dB down.
constexpr double kRingsFor = 5.5;
// A softly struck bell with a slightly detuned twin that gives a gentle shimmer; it lasts
// until it has died away.
Buffer Bell(double frequency, double decay);

// Raised-cosine fades at both ends: no step at the first or the last sample, so no click.
void FadeEdges(Buffer& b, double fadeIn, double fadeOut);

double Peak(const Buffer& b);
double Rms(const Buffer& b);
void Gain(Buffer& b, double gain);

}  // namespace soundgen
