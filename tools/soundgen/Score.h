// A tune written as text: chord names and melody notes, bar by bar.
//
//   chords: "C | Am | F G | C"           several chords in a bar share it evenly
//   melody: "E5:.5 G5:.5 C6:1 r:2 | ..." pitch (or r, a rest) and its length in beats
//
// Every bar must add up to the metre and both lines must have the same number of bars; a tune
// that does not is refused with the bar named, so a slip in the notes stops the build.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace soundgen {

struct Note {
    double beat, beats;
    int midi;
};

struct Chord {
    double beat, beats;
    int pitchClass;               // of the root, 0 = C
    std::vector<int> intervals;   // semitones above the root, root first
};

struct Metre {
    double bpm;
    int beatsPerBar;
    double swing;  // where the second eighth of a beat falls: 0.5 straight, about 0.62 a shuffle
};

class Score {
public:
    Score(std::string_view name, Metre metre, std::string_view chords, std::string_view melody);

    const std::vector<Note>& Melody() const { return melody_; }
    const std::vector<Chord>& Chords() const { return chords_; }
    const Metre& GetMetre() const { return metre_; }
    int Bars() const { return bars_; }
    double Beats() const { return static_cast<double>(bars_ * metre_.beatsPerBar); }
    double Seconds() const { return TimeOf(Beats()); }
    double TimeOf(double beat) const;  // seconds from the start, swing applied
    const Chord& ChordAt(double beat) const;

private:
    std::string name_;
    Metre metre_;
    int bars_ = 0;
    std::vector<Note> melody_;
    std::vector<Chord> chords_;
};

double MidiToHz(double midi);

}  // namespace soundgen
