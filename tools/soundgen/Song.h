// A tune being played into one lap of a loop: the melody, bass line, chords and drums of a
// score, each by its own voice and pattern, every note mixed in where the score puts it.
#pragma once

#include <initializer_list>

#include "Instruments.h"
#include "Score.h"

namespace soundgen {

// One sound of a bar's pattern: at `beat` within the bar, for `beats`. `tone` picks the chord
// tone: 0 root, 1 third, 2 fifth, 3 the root an octave up; kWholeChord plays them all.
struct Hit {
    double beat;
    int tone;
    double beats;
};
constexpr int kWholeChord = -1;

class Song {
public:
    explicit Song(const Score& score);

    void Melody(Voice voice, double gain, double legato);
    // A bass line: a chord that begins on a hit is greeted by its root, whatever the pattern says.
    void BassLine(std::initializer_list<Hit> bar, Voice voice, double gain);
    // Chord notes voiced upwards from `lowest` (a MIDI note).
    void Chords(std::initializer_list<Hit> bar, Voice voice, double gain, int lowest);
    // The same sound at the given beats of every bar.
    void Drum(std::initializer_list<double> beats, const Buffer& sound, double gain);
    void Play(const Buffer& sound, double gain, double beat);

    const Buffer& Lap() const { return lap_; }

private:
    double Held(double beat, double beats, double legato) const;
    double Accent(double beat) const;
    template <class F>
    void EachHit(std::initializer_list<Hit> bar, F&& f);

    const Score& score_;
    Buffer lap_;
};

}  // namespace soundgen
