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

// A sound is heard the moment it is asked for: its first sample above this level comes within
// this time of its start.
constexpr double kAudibleDb = -40.0, kLatestStart = 0.02;

// A loop that is started from silence would click if its first sample were far from zero; the
// lap is turned round (never by more than a few milliseconds) to begin where its wave rises
// through zero.
void StartAtZeroCrossing(Buffer& b) {
    const std::size_t reach = std::min(b.size(), SampleCount(0.005));
    std::size_t best = 0;
    for (std::size_t i = 1; i < reach; ++i) {
        if (!(b[i - 1] < 0.0 && b[i] >= 0.0)) continue;
        if (best == 0 || std::fabs(b[i]) < std::fabs(b[best])) best = i;
    }
    std::rotate(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(best), b.end());
}

double StartsAfter(const Buffer& b) {
    const double audible = DbToGain(kAudibleDb);
    for (std::size_t i = 0; i < b.size(); ++i)
        if (std::fabs(b[i]) > audible) return TimeAt(i);
    return Length(b);
}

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

// The wrap from the last sample to the first is no bigger a step, nor a sharper bend, than the
// clip makes anywhere in the few milliseconds on either side of it.
bool SeamlessAtWrap(const Buffer& b) {
    const std::size_t n = b.size(), near = SampleCount(0.01);
    if (n < 2 * near + 3) return false;
    auto at = [&](std::ptrdiff_t i) { return b[static_cast<std::size_t>((i + static_cast<std::ptrdiff_t>(n)) % static_cast<std::ptrdiff_t>(n))]; };
    const auto step = [&](std::ptrdiff_t i) { return std::fabs(at(i) - at(i - 1)); };
    const auto bend = [&](std::ptrdiff_t i) { return std::fabs(at(i) - 2 * at(i - 1) + at(i - 2)); };
    double steps = 0, bends = 0;
    for (std::ptrdiff_t i = 2; i < static_cast<std::ptrdiff_t>(near); ++i) {
        steps = std::max({steps, step(i), step(-i + 1)});
        bends = std::max({bends, bend(i + 1), bend(-i + 1)});
    }
    constexpr double kSlack = 1.05;
    return step(0) <= kSlack * steps && std::max(bend(0), bend(1)) <= kSlack * bends;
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
        StartAtZeroCrossing(b);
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
    if (StartsAfter(b) > kLatestStart) return Describe("stays silent for its first %.3f s", StartsAfter(b));
    return "";
}

}  // namespace soundgen
