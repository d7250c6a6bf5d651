#include "Master.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace soundgen {

namespace {

constexpr double kShortest = 0.05, kLongest = 30.0;  // seconds
constexpr double kEdgeLevel = 1e-3;                   // a one-shot starts and ends at about silence
// A recipe's sound must have died away or been released by the end of its buffer: its last
// few milliseconds this far below its peak, or the sound is cut off mid-ring.
constexpr double kCutOffDb = -34.0, kLastMoment = 0.005;

bool EndsWhileSounding(const Buffer& b) {
    const std::size_t last = std::min(b.size(), SampleCount(kLastMoment));
    const Buffer end(b.end() - static_cast<std::ptrdiff_t>(last), b.end());
    return Peak(end) > Peak(b) * DbToGain(kCutOffDb);
}

void Level(const ClipRecipe& clip, Buffer& b) {
    const double peak = Peak(b);
    if (!(peak > 0)) return;
    double gain = DbToGain(clip.peakDb) / peak;
    if (clip.rmsDb < 0) gain = std::min(gain, DbToGain(clip.rmsDb) / Rms(b));
    Gain(b, gain);
}

double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    auto at = v.begin() + static_cast<std::ptrdiff_t>(q * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), at, v.end());
    return *at;
}

// The wrap from the last sample to the first is no bigger a step, nor a sharper bend, than
// all but the largest few inside the clip.
bool SeamlessAtWrap(const Buffer& b) {
    const std::size_t n = b.size();
    if (n < 3) return false;
    std::vector<double> steps, bends;
    for (std::size_t i = 1; i < n; ++i) steps.push_back(std::fabs(b[i] - b[i - 1]));
    for (std::size_t i = 2; i < n; ++i) bends.push_back(std::fabs(b[i] - 2 * b[i - 1] + b[i - 2]));
    const double step = std::fabs(b[0] - b[n - 1]);
    const double bend = std::max(std::fabs(b[0] - 2 * b[n - 1] + b[n - 2]), std::fabs(b[1] - 2 * b[0] + b[n - 1]));
    return step <= Quantile(steps, 0.99) && bend <= Quantile(bends, 0.99);
}

std::string Describe(const char* format, double value) {
    char text[160];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

Rendered Render(const ClipRecipe& clip) {
    Rendered r{clip.make(), false};
    Buffer& b = r.samples;
    if (clip.kind == Kind::Loop) {
        Tame(b, Edges::Wrap);
    } else {
        r.cutOff = EndsWhileSounding(b);
        Tame(b, Edges::Open);
        FadeEdges(b, 0.002, 0.02);
    }
    Level(clip, b);
    return r;
}

std::string Problem(const ClipRecipe& clip, const Rendered& r) {
    const Buffer& b = r.samples;
    const double peak = Peak(b), seconds = Length(b);
    if (!(peak > 0) || !std::isfinite(peak)) return "came out silent or invalid";
    if (seconds < kShortest || seconds > kLongest) return Describe("lasts %.2f s", seconds);
    if (clip.peakDb > kLoudestPeakDb) return Describe("asks for a peak of %.1f dBFS, louder than allowed", clip.peakDb);
    if (peak > DbToGain(clip.peakDb) * (1.0 + 1e-9)) return Describe("peaks at %.2f dBFS", 20.0 * std::log10(peak));
    if (clip.kind == Kind::Loop && !SeamlessAtWrap(b)) return "jumps where the loop wraps round";
    if (clip.kind == Kind::OneShot && (std::fabs(b.front()) > kEdgeLevel || std::fabs(b.back()) > kEdgeLevel))
        return "does not start and end in silence";
    if (r.cutOff) return "is cut off while it still sounds: give its recipe more time";
    return "";
}

}  // namespace soundgen
