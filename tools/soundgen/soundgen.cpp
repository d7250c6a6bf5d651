// Synthesises the game's sounds into 16-bit mono WAV files at build time.
//
//   soundgen OUT_DIR CLIP...   writes OUT_DIR/CLIP.wav for every clip of the table
//   soundgen --list            prints the table's clip paths
//
// The build passes the clip list it expects; a list that differs from the table is an error,
// so a clip added here but not to the build (or the other way round) is caught at once.
// Everything is deterministic (own noise source, no clocks), so a build always gives the same
// bytes. Sounds for children: soft, rounded, no clipping, no clicks.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
constexpr double kLoudestPeakDb = -1.0;
constexpr double kNoDecay = 1e9;  // an envelope's decay time that never falls noticeably

using Buffer = std::vector<double>;

std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }
double TimeAt(std::size_t i) { return static_cast<double>(i) / kRate; }
double Smoothstep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

// ---- building blocks ----

// A value over time through (time, value) points, eased between them and held outside.
class Path {
public:
    struct Point {
        double time, value;
    };
    Path(double constant) : points_{{0.0, constant}} {}  // NOLINT: a number is a flat path
    Path(std::initializer_list<Point> points) : points_(points) {}

    double At(double t) const {
        if (t <= points_.front().time) return points_.front().value;
        for (std::size_t i = 1; i < points_.size(); ++i) {
            const Point& a = points_[i - 1];
            const Point& b = points_[i];
            if (t < b.time) return a.value + (b.value - a.value) * Smoothstep((t - a.time) / (b.time - a.time));
        }
        return points_.back().value;
    }

private:
    std::vector<Point> points_;
};

enum class Wave { Sine, Triangle, SoftSquare };

double WaveAt(Wave wave, double phase) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Triangle: return 1.0 - 4.0 * std::fabs(phase - std::floor(phase + 0.5));
        case Wave::SoftSquare: return std::tanh(3.0 * std::sin(kTwoPi * phase)) / std::tanh(3.0);
    }
    return 0.0;
}

// An oscillator whose frequency follows a path; the phase is summed so glides stay smooth.
Buffer Tone(double seconds, const Path& frequency, Wave wave = Wave::Sine) {
    Buffer b(SampleCount(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        b[i] = WaveAt(wave, phase);
        phase += frequency.At(TimeAt(i)) / kRate;
        phase -= std::floor(phase);
    }
    return b;
}

// White noise from a fixed seed (xorshift32), the same on every machine.
Buffer Noise(double seconds, std::uint32_t seed) {
    Buffer b(SampleCount(seconds));
    std::uint32_t s = seed ? seed : 1u;
    for (double& v : b) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        v = static_cast<double>(s) / 2147483648.0 - 1.0;
    }
    return b;
}

// One-pole low-pass with a cutoff (Hz) that may move.
void LowPass(Buffer& b, const Path& cutoff) {
    double y = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        double a = 1.0 - std::exp(-kTwoPi * cutoff.At(TimeAt(i)) / kRate);
        y += a * (b[i] - y);
        b[i] = y;
    }
}

// State-variable band-pass (trapezoidal form, stable however fast the centre moves).
void BandPass(Buffer& b, const Path& centre, double q) {
    double ic1 = 0, ic2 = 0;
    const double k = 1.0 / q;
    for (std::size_t i = 0; i < b.size(); ++i) {
        double g = std::tan(kPi * std::min(centre.At(TimeAt(i)), 0.45 * kRate) / kRate);
        double a1 = 1.0 / (1.0 + g * (g + k));
        double v1 = a1 * ic1 + g * a1 * (b[i] - ic2);
        double v2 = ic2 + g * v1;
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        b[i] = v1;
    }
}

// Envelopes: a gain in 0..1 for a time within a clip of a given length.
struct Percussive {  // a quick rounded rise, then an exponential fall
    double attack, decay;
    double operator()(double t, double /*length*/) const {
        double rise = t < attack ? 0.5 - 0.5 * std::cos(kPi * t / attack) : 1.0;
        return rise * std::exp(-std::max(0.0, t - attack) / decay);
    }
};
struct Swell {  // rises to its peak at a fraction of the clip, then falls away
    double peakAt;
    double operator()(double t, double length) const {
        double x = t / length;
        double s = x < peakAt ? x / peakAt : (1.0 - x) / (1.0 - peakAt);
        return std::sin(0.5 * kPi * std::clamp(s, 0.0, 1.0));
    }
};
struct Adsr {  // notes of tunes: attack, decay to sustain, release before the end
    double attack, decay, sustain, release;
    double operator()(double t, double length) const {
        double g = t < attack ? t / attack : sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
        double left = length - t;
        return left < release ? g * std::max(0.0, left / release) : g;
    }
};

template <class Env>
void Shape(Buffer& b, const Env& envelope) {
    double length = TimeAt(b.size());
    for (std::size_t i = 0; i < b.size(); ++i) b[i] *= envelope(TimeAt(i), length);
}

// Adds `src` times `gain` into `into`, starting at `at` seconds; `into` grows as needed.
void Mix(Buffer& into, const Buffer& src, double gain, double at = 0) {
    std::size_t offset = SampleCount(at);
    if (into.size() < offset + src.size()) into.resize(offset + src.size(), 0.0);
    for (std::size_t i = 0; i < src.size(); ++i) into[offset + i] += gain * src[i];
}

// A softly struck bell: a few harmonic partials, the higher ones dying sooner, and a slightly
// detuned twin that gives a gentle shimmer. The strike is rounded over a few milliseconds.
Buffer Bell(double seconds, double frequency, double decay) {
    constexpr double kStrike = 0.004;
    struct Partial {
        double ratio, gain, decayScale;
    };
    static constexpr Partial kPartials[] = {{1.0, 1.0, 1.0}, {1.003, 0.35, 0.9}, {2.0, 0.22, 0.5}, {3.0, 0.06, 0.3}};
    Buffer b(SampleCount(seconds));
    for (const Partial& p : kPartials) {
        double w = kTwoPi * frequency * p.ratio;
        for (std::size_t i = 0; i < b.size(); ++i) {
            double t = TimeAt(i);
            b[i] += p.gain * std::sin(w * t) * std::exp(-t / (decay * p.decayScale));
        }
    }
    Shape(b, Percussive{kStrike, kNoDecay});
    return b;
}

// Raised-cosine fades at both ends: no step at the first or the last sample, so no click.
void FadeEdges(Buffer& b, double fadeIn, double fadeOut) {
    std::size_t in = std::min(SampleCount(fadeIn), b.size()), out = std::min(SampleCount(fadeOut), b.size());
    for (std::size_t i = 0; i < in; ++i) b[i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(in));
    for (std::size_t i = 0; i < out; ++i)
        b[b.size() - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(out));
}

// Folds the last `crossfade` seconds over the start with an equal-power fade, so the clip
// played in a loop has no seam. The result is `crossfade` shorter than the input.
Buffer SeamlessLoop(const Buffer& b, double crossfade) {
    std::size_t xf = std::min(SampleCount(crossfade), b.size() / 2);
    std::size_t n = b.size() - xf;
    Buffer out(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n));
    for (std::size_t i = 0; i < xf; ++i) {
        double a = 0.5 * kPi * static_cast<double>(i) / static_cast<double>(xf);
        out[i] = b[i] * std::sin(a) + b[n + i] * std::cos(a);
    }
    return out;
}

double Peak(const Buffer& b) {
    double p = 0;
    for (double v : b) p = std::max(p, std::fabs(v));
    return p;
}

void Normalize(Buffer& b, double peakDb) {
    double p = Peak(b);
    if (p <= 0) return;
    double g = std::pow(10.0, peakDb / 20.0) / p;
    for (double& v : b) v *= g;
}

// ---- the clips ----

// A rounded bubble pop: a sine gliding up most of an octave and dying fast.
Buffer Pop(double seconds) {
    Buffer b = Tone(seconds, Path{{0.0, 320.0}, {0.05, 560.0}});
    Mix(b, Tone(seconds, Path{{0.0, 640.0}, {0.05, 1120.0}}, Wave::Triangle), 0.12);
    Shape(b, Percussive{0.006, 0.035});
    LowPass(b, 2500.0);
    return b;
}

// Rising major arpeggio of soft bells with a few faint high sparkles on top.
Buffer Chime(double seconds) {
    struct Note {
        double at, frequency, gain;
    };
    static constexpr Note kNotes[] = {{0.0, 1046.5, 0.8}, {0.07, 1318.5, 0.7}, {0.14, 1568.0, 0.65}, {0.21, 2093.0, 0.5}};
    static constexpr Note kSparkles[] = {{0.25, 3136.0, 0.12}, {0.31, 3520.0, 0.1}, {0.38, 4186.0, 0.08}};
    Buffer b(SampleCount(seconds), 0.0);
    for (const Note& n : kNotes) Mix(b, Bell(seconds - n.at, n.frequency, 0.16), n.gain, n.at);
    for (const Note& n : kSparkles) Mix(b, Bell(seconds - n.at, n.frequency, 0.06), n.gain, n.at);
    LowPass(b, 7000.0);
    return b;
}

// Air moving past: band-passed noise whose centre sweeps up and back down, swelling and fading.
Buffer Whoosh(double seconds) {
    Buffer b = Noise(seconds, 0x5eed1u);
    BandPass(b, Path{{0.0, 300.0}, {0.14, 1300.0}, {seconds, 450.0}}, 1.4);
    Buffer body = Noise(seconds, 0x5eed2u);
    BandPass(body, Path{{0.0, 180.0}, {0.14, 600.0}, {seconds, 220.0}}, 1.0);
    Mix(b, body, 0.6);
    LowPass(b, 3200.0);
    Shape(b, Swell{0.4});
    return b;
}

struct ClipRecipe {
    std::string_view path;    // asset path, without the extension
    double seconds;           // length of the file
    double peakDb;            // loudness of the loudest sample, dB below full scale
    double loopCrossfade;     // > 0: a seamless loop; the recipe then makes this much more
    Buffer (*make)(double seconds);
};

// Every generated sound. A new clip is one more line here and in tools/CMakeLists.txt.
constexpr ClipRecipe kClips[] = {
    {"sounds/demo/pop", 0.15, -6.0, 0.0, Pop},
    {"sounds/demo/chime", 0.6, -7.0, 0.0, Chime},
    {"sounds/demo/whoosh", 0.35, -9.0, 0.0, Whoosh},
};

// ---- output ----

Buffer Render(const ClipRecipe& clip) {
    double made = clip.seconds + clip.loopCrossfade;
    Buffer b = clip.make(made);
    b.resize(SampleCount(made), 0.0);
    if (clip.loopCrossfade > 0) {
        b = SeamlessLoop(b, clip.loopCrossfade);
    } else {
        FadeEdges(b, 0.002, 0.02);
    }
    b.resize(SampleCount(clip.seconds), 0.0);
    Normalize(b, clip.peakDb);
    return b;
}

void PutLE(std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xffu));
}

std::string EncodeWav(const Buffer& b) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(b.size() * 2);
    std::string out = "RIFF";
    PutLE(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLE(out, 16, 4);                   // format chunk size
    PutLE(out, 1, 2);                    // PCM
    PutLE(out, 1, 2);                    // mono
    PutLE(out, kRate, 4);
    PutLE(out, kRate * 2, 4);            // bytes per second
    PutLE(out, 2, 2);                    // bytes per frame
    PutLE(out, 16, 2);                   // bits per sample
    out += "data";
    PutLE(out, dataBytes, 4);
    for (double v : b) {
        long s = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        PutLE(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(s))), 2);
    }
    return out;
}

// Going from the last sample back to the first is no bigger a step than the clip takes anywhere.
bool SeamlessAtWrap(const Buffer& b) {
    double largest = 0;
    for (std::size_t i = 1; i < b.size(); ++i) largest = std::max(largest, std::fabs(b[i] - b[i - 1]));
    return b.size() > 1 && std::fabs(b.front() - b.back()) <= largest;
}

bool Check(const ClipRecipe& clip, const Buffer& b) {
    std::string name(clip.path);
    double p = Peak(b);
    if (!(p > 0) || !std::isfinite(p)) {
        std::fprintf(stderr, "soundgen: %s came out silent or invalid\n", name.c_str());
        return false;
    }
    if (clip.loopCrossfade > 0 && !SeamlessAtWrap(b)) {
        std::fprintf(stderr, "soundgen: %s jumps where the loop wraps round\n", name.c_str());
        return false;
    }
    if (clip.peakDb > kLoudestPeakDb) {
        std::fprintf(stderr, "soundgen: %s: peak %.1f dBFS is louder than %.1f dBFS\n", name.c_str(), clip.peakDb,
                     kLoudestPeakDb);
        return false;
    }
    return true;
}

bool Write(const std::filesystem::path& file, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", tmp.string().c_str());
            return false;
        }
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec) std::fprintf(stderr, "soundgen: cannot write %s: %s\n", file.string().c_str(), ec.message().c_str());
    return !ec;
}

// The clips asked for must be exactly the table's clips.
bool SameAsTable(const std::vector<std::string>& asked) {
    std::set<std::string> table, wanted(asked.begin(), asked.end());
    bool ok = true;
    for (const ClipRecipe& c : kClips) {
        if (!table.emplace(c.path).second) {
            std::fprintf(stderr, "soundgen: %s is in the table twice\n", std::string(c.path).c_str());
            ok = false;
        }
    }
    for (const std::string& w : wanted)
        if (!table.count(w)) std::fprintf(stderr, "soundgen: no recipe for '%s'\n", w.c_str()), ok = false;
    for (const std::string& t : table)
        if (!wanted.count(t))
            std::fprintf(stderr, "soundgen: '%s' is in the table but not in TIDY_SOUND_CLIPS (tools/CMakeLists.txt)\n",
                         t.c_str()),
                ok = false;
    return ok;
}

int Usage() {
    std::fprintf(stderr, "usage: soundgen OUT_DIR CLIP...  |  soundgen --list\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--list") {
        for (const ClipRecipe& c : kClips) std::printf("%s\n", std::string(c.path).c_str());
        return 0;
    }
    if (argc < 3) return Usage();
    std::filesystem::path outDir = argv[1];
    if (!SameAsTable(std::vector<std::string>(argv + 2, argv + argc))) return 1;
    for (const ClipRecipe& clip : kClips) {
        Buffer b = Render(clip);
        if (!Check(clip, b) || !Write(outDir / (std::string(clip.path) + ".wav"), EncodeWav(b))) return 1;
    }
    return 0;
}
