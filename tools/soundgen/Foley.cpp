/*
 * Builds short sounds out of sines, noise and struck partials for clips to layer. The usual path
 * is to render a tone or noise, filter it, mix in a second layer and apply one envelope late, so
 * that the layers rise and fall together. Scrub, and RunningWater when given Edges::Wrap, fill one
 * lap of a loop, so their filters wrap and their length stays exact. A second layer of noise takes
 * a changed seed, or it would repeat the first.
 */
#include "Foley.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace soundgen {

Buffer Pop(double seconds, double fromHz, double toHz, double decay) {
    // A pop longer than 60 ms still reaches its final pitch in 60 ms; a shorter one gets there
    // just as it ends.
    const double glide = std::min(seconds, 0.06);
    Buffer b = Tone(seconds, Path{{0.0, fromHz}, {glide, toHz}});
    Mix(b, Tone(seconds, Path{{0.0, 2.0 * fromHz}, {glide, 2.0 * toHz}}, Wave::Triangle), 0.1);
    Shape(b, Percussive{0.005, decay});
    LowPass(b, 3000.0);
    return b;
}

Buffer Thud(double seconds, double fromHz, double toHz, double decay, std::uint32_t seed) {
    Buffer b = Tone(seconds, Path{{0.0, fromHz}, {0.05, toHz}});
    Buffer dark = Noise(seconds, seed);
    LowPass(dark, 600.0);
    LowPass(dark, 600.0);
    // Two low-passes leave little of the noise, so it goes in at twice its level to be heard
    // beside the sine.
    Mix(b, dark, 2.0);
    Shape(b, Percussive{0.003, decay});
    return b;
}

Buffer Whoosh(double seconds, const Path& centre, double q, double peakAt, std::uint32_t seed) {
    Buffer b = Noise(seconds, seed);
    BandPass(b, centre, q);
    Buffer body = Noise(seconds, seed + 1);
    LowPass(body, 400.0);
    Mix(b, body, 0.5);
    LowPass(b, centre.Scaled(2.0));  // the hiss follows the sweep, so the air never sounds sharp
    Shape(b, Swell{peakAt});
    return b;
}

Buffer Squeak(double seconds, const Path& hz, double wobbleHz, double wobbleDepth) {
    Buffer b(SampleCount(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = TimeAt(i), f = hz.At(t) * (1.0 + wobbleDepth * std::sin(kTwoPi * wobbleHz * t));
        // Audible fades each harmonic as it nears 6500 Hz: for a squeak from 1800 to 2400 Hz, the
        // third climbs from 5400 to 7200 Hz and is gone before the end.
        b[i] = std::sin(kTwoPi * phase) + 0.3 * Audible(2.0 * f) * std::sin(2.0 * kTwoPi * phase) +
               0.1 * Audible(3.0 * f) * std::sin(3.0 * kTwoPi * phase);
        phase += f / kRate;
        phase -= std::floor(phase);
    }
    Shape(b, Swell{0.35});
    LowPass(b, 4000.0);
    return b;
}

Buffer Bubble(double hz, double seconds) {
    Buffer b = Tone(seconds, Path{{0.0, hz}, {seconds, hz * 2.2}});
    // Ends after 4.5 decays, about 39 dB down, whatever the length.
    Shape(b, Percussive{0.002, seconds / 4.5});
    return b;
}

Buffer Clink(double hz, double decay) {
    return Struck(kRingsFor * decay, hz, {{1.0, 1.0, decay}, {2.76, 0.5, 0.6 * decay}, {5.4, 0.25, 0.35 * decay}}, 0.0015);
}

Buffer Knock(double hz, double decay, std::uint32_t seed) {
    Buffer b = Struck(decay * 6.0, hz, {{1.0, 1.0, decay}, {2.3, 0.45, 0.5 * decay}, {3.9, 0.2, 0.3 * decay}}, 0.0015);
    Buffer tap = Noise(0.03, seed);
    BandPass(tap, 1800.0, 1.2);
    Shape(tap, Percussive{0.001, 0.006});
    Mix(b, tap, 0.8);
    return b;
}

Buffer Arpeggio(std::initializer_list<double> hz, double spacing, double decay) {
    Buffer b;
    double at = 0, gain = 1.0;
    for (double f : hz) {
        Mix(b, Bell(f, decay), gain, at);
        at += spacing;
        gain *= 0.85;
    }
    return b;
}

Buffer RunningWater(double seconds, Edges edges, std::uint32_t seed) {
    Buffer b = Noise(seconds, seed);
    BandPass(b, 1100.0, 0.6, edges);
    LowPass(b, 2800.0, edges);
    LowPass(b, 3500.0, edges);
    Gain(b, 0.4);
    // Droplets that start near the end make Mix lengthen an open buffer, so the length is kept
    // here and restored by the resize below.
    const std::size_t n = b.size();
    Rng rng(seed ^ 0x9e3779b9u);
    const int drops = static_cast<int>(seconds * 45.0);
    for (int i = 0; i < drops; ++i) {
        const double at = rng.Range(0.0, seconds);
        const double hz = 450.0 * std::pow(2.0, rng.Range(0.0, 1.8));
        const Buffer drop = Bubble(hz, rng.Range(0.02, 0.06));
        const double gain = rng.Range(0.15, 0.5);
        if (edges == Edges::Wrap) {
            MixWrapped(b, drop, gain, at);
        } else {
            Mix(b, drop, gain, at);
        }
    }
    b.resize(n);
    // The flow swells a little, three times a lap, so it does not sound like a machine.
    for (std::size_t i = 0; i < n; ++i) b[i] *= 1.0 + 0.15 * std::sin(kTwoPi * 3.0 * TimeAt(i) / seconds);
    return b;
}

Buffer Scrub(double seconds, const Strokes& s) {
    Rng rng(s.seed * 31u + 7u);
    std::vector<Path::Point> centre, level;
    // Needs at least one stroke. An even count keeps forth and back alternating across the seam as
    // well.
    const double stroke = seconds / s.strokes;
    for (int k = 0; k < s.strokes; ++k) {
        const double t0 = k * stroke;
        const double way = k % 2 == 0 ? 1.12 : 0.9;  // forth a touch brighter than back
        centre.push_back({t0, 0.85 * s.centreHz});
        centre.push_back({t0 + 0.5 * stroke, way * s.centreHz * rng.Range(0.95, 1.05)});
        level.push_back({t0, s.rest});
        // The loudest moment falls 40 to 55 % of the way through a stroke: with eight strokes in 3
        // s, 0.15 to 0.21 s after it starts.
        level.push_back({t0 + rng.Range(0.4, 0.55) * stroke, rng.Range(0.75, 1.0)});
    }
    // Ending where it began makes both paths loop smoothly.
    centre.push_back({seconds, 0.85 * s.centreHz});
    level.push_back({seconds, s.rest});

    Buffer b = Noise(seconds, s.seed);
    BandPass(b, Path(centre), s.q, Edges::Wrap);
    Buffer body = Noise(seconds, s.seed + 1);
    BandPass(body, 0.5 * s.centreHz, 0.7, Edges::Wrap);
    Mix(b, body, 0.4);
    LowPass(b, 2.5 * s.centreHz, Edges::Wrap);  // soft cloth, not hiss
    Shape(b, Path(level));
    return b;
}

}  // namespace soundgen
