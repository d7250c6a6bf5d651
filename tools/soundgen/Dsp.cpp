/*
 * Makes and shapes mono buffers of double samples. The sources fill a new buffer; the filters,
 * envelopes and fades then change it in place, and the two mixers add it into another. Each
 * time-varying setting is a Path read at sample index over kRate, so it counts seconds from the
 * buffer's start. Filter state lasts for one call only. Nothing here limits levels, so sums may
 * pass 1 until the caller scales them.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

// Negative lengths become 0 before the cast to an unsigned type, which could not hold them.
std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kRate)); }
double TimeAt(std::size_t i) { return static_cast<double>(i) / kRate; }
double Length(const Buffer& b) { return TimeAt(b.size()); }
double Smoothstep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}
double DbToGain(double db) { return std::pow(10.0, db / 20.0); }
// Gain that fades a partial out over the last 1500 Hz below the limit: 750 Hz under it gives 0.5,
// at or above it 0.
double Audible(double hz) { return Smoothstep((kHighestPartialHz - hz) / 1500.0); }

double WaveAt(Wave wave, double phase) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        // The distance to the nearest whole phase runs from 0 to 0.5, so phase 0 gives 1, 0.25
        // gives 0 and 0.5 gives -1: unlike the sine, it starts at its peak.
        case Wave::Triangle: return 1.0 - 4.0 * std::fabs(phase - std::floor(phase + 0.5));
        case Wave::SoftSquare: return std::tanh(3.0 * std::sin(kTwoPi * phase)) / std::tanh(3.0);
    }
    return 0.0;
}

Buffer Tone(double seconds, const Path& frequency, Wave wave) {
    Buffer b(SampleCount(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        b[i] = WaveAt(wave, phase);
        // Summing the phase step by step keeps the wave unbroken while the frequency glides.
        phase += frequency.At(TimeAt(i)) / kRate;
        phase -= std::floor(phase);
    }
    return b;
}

Buffer Noise(double seconds, std::uint32_t seed) {
    Buffer b(SampleCount(seconds));
    Rng rng(seed);
    for (double& v : b) v = 2.0 * rng.Uniform() - 1.0;
    return b;
}

namespace {

// Runs a filter step over the buffer. A loop is run round once first, unheard, so the filter
// enters the lap in the state the lap's own end leaves it in.
template <class Step>
void Run(Buffer& b, Edges edges, Step&& step) {
    // The warm-up discards its output and leaves the buffer untouched, so the second pass filters
    // the original samples. The step must keep its state between the passes.
    if (edges == Edges::Wrap)
        for (std::size_t i = 0; i < b.size(); ++i) static_cast<void>(step(b[i], TimeAt(i)));
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = step(b[i], TimeAt(i));
}

double OnePoleCoefficient(double cutoff) {
    return 1.0 - std::exp(-kTwoPi * std::clamp(cutoff, 1.0, 0.45 * kRate) / kRate);
}

// A fixed second-order low-pass (bilinear transform of the analogue prototype).
class LowBiquad {
public:
    LowBiquad(double cutoff, double q) {
        const double w = kTwoPi * cutoff / kRate, alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
        const double a0 = 1.0 + alpha;
        // Dividing by a0 normalises the recursion; the gain at 0 Hz comes out as exactly 1.
        b0_ = b2_ = (1.0 - c) / 2.0 / a0;
        b1_ = (1.0 - c) / a0;
        a1_ = -2.0 * c / a0;
        a2_ = (1.0 - alpha) / a0;
    }
    double operator()(double x, double /*t*/) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        // The older values must move first, or both delays would hold the newest sample.
        x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
        return y;
    }

private:
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace

void LowPass(Buffer& b, const Path& cutoff, Edges edges) {
    double y = 0;
    Run(b, edges, [&](double x, double t) { return y += OnePoleCoefficient(cutoff.At(t)) * (x - y); });
}

void HighPass(Buffer& b, const Path& cutoff, Edges edges) {
    double low = 0;
    Run(b, edges, [&](double x, double t) {
        low += OnePoleCoefficient(cutoff.At(t)) * (x - low);
        return x - low;
    });
}

// State-variable band-pass (trapezoidal form, stable however fast the centre moves).
void BandPass(Buffer& b, const Path& centre, double q, Edges edges) {
    double ic1 = 0, ic2 = 0;
    const double k = 1.0 / q;
    Run(b, edges, [&](double x, double t) {
        // The clamp keeps tan well short of its pole at half the sample rate.
        const double g = std::tan(kPi * std::clamp(centre.At(t), 1.0, 0.45 * kRate) / kRate);
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double v1 = a1 * ic1 + g * a1 * (x - ic2);
        const double v2 = ic2 + g * v1;
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        // At the centre the gain equals q, so a narrower band also comes out louder there. q must
        // be above zero.
        return v1;
    });
}

void Tame(Buffer& b, Edges edges) {
    constexpr double kCutoff = 6800.0;
    // Two sections with the Q values of a fourth-order Butterworth response.
    Run(b, edges, LowBiquad(kCutoff, 0.5412));
    Run(b, edges, LowBiquad(kCutoff, 1.3066));
    HighPass(b, 20.0, edges);
}

// A raised cosine climbs to 1 over the attack, then the level falls to about 0.37 after each
// further decay time.
double Percussive::operator()(double t, double /*length*/) const {
    const double rise = t < attack ? 0.5 - 0.5 * std::cos(kPi * t / attack) : 1.0;
    return rise * std::exp(-std::max(0.0, t - attack) / decay);
}

double Swell::operator()(double t, double length) const {
    const double x = t / length;
    const double s = x < peakAt ? x / peakAt : (1.0 - x) / (1.0 - peakAt);
    return std::sin(0.5 * kPi * std::clamp(s, 0.0, 1.0));
}

double Adsr::operator()(double t, double length) const {
    const double g = t < attack ? Smoothstep(t / attack) : sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
    const double left = length - t;
    // The release multiplies whatever level is current, so in a note too short for its stages it
    // simply overlaps the attack.
    return left < release ? g * Smoothstep(left / release) : g;
}

void Shape(Buffer& b, const Path& gain) {
    for (std::size_t i = 0; i < b.size(); ++i) b[i] *= gain.At(TimeAt(i));
}

void Mix(Buffer& into, const Buffer& src, double gain, double at) {
    const std::size_t offset = SampleCount(at);
    if (into.size() < offset + src.size()) into.resize(offset + src.size(), 0.0);
    for (std::size_t i = 0; i < src.size(); ++i) into[offset + i] += gain * src[i];
}

void MixWrapped(Buffer& into, const Buffer& src, double gain, double at) {
    if (into.empty()) return;
    const std::size_t n = into.size();
    const double lap = Length(into);
    // Any time folds into the lap, negative ones too: -0.5 in a 2 s lap becomes 1.5. The final
    // modulo catches a time that rounds up to n.
    const std::size_t offset = SampleCount(at - std::floor(at / lap) * lap) % n;
    for (std::size_t i = 0; i < src.size(); ++i) into[(offset + i) % n] += gain * src[i];
}

Buffer Struck(double seconds, double frequency, std::initializer_list<Partial> partials, double strike) {
    Buffer b(SampleCount(seconds), 0.0);
    for (const Partial& p : partials) {
        const double f = frequency * p.ratio;
        if (f > kHighestPartialHz) continue;
        for (std::size_t i = 0; i < b.size(); ++i) {
            const double t = TimeAt(i);
            b[i] += p.gain * std::sin(kTwoPi * f * t) * std::exp(-t / p.decay);
        }
    }
    // Each partial already has its own decay, so the huge one here leaves only the attack in
    // effect.
    Shape(b, Percussive{strike, 1e9});
    return b;
}

// The 1.003 partial beats slowly against the fundamental: 3 times a second at 1000 Hz.
Buffer Bell(double frequency, double decay) {
    return Struck(kRingsFor * decay, frequency,
                  {{1.0, 1.0, decay}, {1.003, 0.35, 0.9 * decay}, {2.0, 0.22, 0.5 * decay}, {3.0, 0.06, 0.3 * decay}}, 0.004);
}

void FadeEdges(Buffer& b, double fadeIn, double fadeOut) {
    // Fades are cut to the buffer's length; where the two overlap, their gains multiply.
    const std::size_t in = std::min(SampleCount(fadeIn), b.size()), out = std::min(SampleCount(fadeOut), b.size());
    for (std::size_t i = 0; i < in; ++i) b[i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(in));
    for (std::size_t i = 0; i < out; ++i)
        b[b.size() - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(out));
}

double Peak(const Buffer& b) {
    double p = 0;
    for (double v : b) p = std::max(p, std::fabs(v));
    return p;
}

double Rms(const Buffer& b) {
    if (b.empty()) return 0;
    double sum = 0;
    for (double v : b) sum += v * v;
    return std::sqrt(sum / static_cast<double>(b.size()));
}

void Gain(Buffer& b, double gain) {
    for (double& v : b) v *= gain;
}

}  // namespace soundgen
