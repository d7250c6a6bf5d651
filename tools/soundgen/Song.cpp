/*
 * Plays the parts of a score into one buffer that is exactly one lap long. Each part works out
 * beats, pitches and lengths, has a voice make the sound, and passes it to Play, which turns the
 * beat into seconds and mixes it in, wrapping at the end. Patterns are written for one bar and
 * repeated over all of them, with pitches taken from the chord at each hit.
 */
#include "Song.h"

#include <cmath>

namespace soundgen {

namespace {

constexpr int kBassLowest = 40;  // E2

// Tone 3 is the octave even in a chord of four notes: in C7 it gives 12, not the seventh at 10.
// The tone must not be negative, so Chords handles kWholeChord before it calls this.
int ChordTone(const Chord& c, int tone) {
    if (tone == 3) return 12;
    return c.intervals[static_cast<std::size_t>(tone) % c.intervals.size()];
}

// The lowest note of pitch class `pc` at or above `lowest`.
int Voiced(int pc, int lowest) { return lowest + ((pc - lowest) % 12 + 12) % 12; }

}  // namespace

Song::Song(const Score& score) : score_(score), lap_(SampleCount(score.Seconds()), 0.0) {}

// Hands each hit over with its beat counted from the start of the tune: beat 2 of the third bar in
// 4/4 is 2 × 4 + 2 = 10.
template <class F>
void Song::EachHit(std::initializer_list<Hit> bar, F&& f) {
    for (int b = 0; b < score_.Bars(); ++b)
        for (const Hit& h : bar) f(h, b * score_.GetMetre().beatsPerBar + h.beat);
}

void Song::Melody(Voice voice, double gain, double legato) {
    for (const Note& n : score_.Melody())
        Play(voice(MidiToHz(n.midi), Held(n.beat, n.beats, legato)), gain * Accent(n.beat), n.beat);
}

void Song::BassLine(std::initializer_list<Hit> bar, Voice voice, double gain) {
    EachHit(bar, [&](const Hit& h, double beat) {
        const Chord& c = score_.ChordAt(beat);
        const int tone = std::fabs(c.beat - beat) < 1e-9 ? 0 : h.tone;
        // The root lies between 40 and 51, with the tone added on top: for A the root is 45 and
        // the fifth 52.
        const int midi = Voiced(c.pitchClass, kBassLowest) + ChordTone(c, tone);
        Play(voice(MidiToHz(midi), Held(beat, h.beats, 1.0)), gain, beat);
    });
}

void Song::Chords(std::initializer_list<Hit> bar, Voice voice, double gain, int lowest) {
    EachHit(bar, [&](const Hit& h, double beat) {
        const Chord& c = score_.ChordAt(beat);
        const double held = Held(beat, h.beats, 1.0);
        if (h.tone != kWholeChord) {
            Play(voice(MidiToHz(Voiced(c.pitchClass + ChordTone(c, h.tone), lowest)), held), gain, beat);
            return;
        }
        // Each note is voiced on its own, so the chord stays within an octave and may be inverted:
        // Am from 55 upwards is A 57, C 60, E 64.
        for (int interval : c.intervals) Play(voice(MidiToHz(Voiced(c.pitchClass + interval, lowest)), held), gain, beat);
    });
}

void Song::Drum(std::initializer_list<double> beats, const Buffer& sound, double gain) {
    for (int bar = 0; bar < score_.Bars(); ++bar)
        for (double b : beats) Play(sound, gain, bar * score_.GetMetre().beatsPerBar + b);
}

void Song::Play(const Buffer& sound, double gain, double beat) { MixWrapped(lap_, sound, gain, score_.TimeOf(beat)); }

// Measured between two moments, as swing makes equal beats unequal in time: at 0.62 the first half
// of a beat lasts 0.62 of it and the second 0.38.
double Song::Held(double beat, double beats, double legato) const {
    return legato * (score_.TimeOf(beat + beats) - score_.TimeOf(beat));
}

// Downbeats lead, off-beats lean back a little: the tune breathes instead of ticking.
double Song::Accent(double beat) const {
    const double perBar = score_.GetMetre().beatsPerBar;
    if (std::fmod(beat, perBar) < 1e-9) return 1.0;
    return std::fmod(beat, 1.0) < 1e-9 ? 0.9 : 0.8;
}

}  // namespace soundgen
