/*
 * Parses a tune's two lines of text into chords and notes placed in beats from the start, then
 * answers questions about them: which chord sounds at a beat, and at what second a beat falls.
 * Both lines are cut into bars, and each bar's chords and notes are read and checked before the
 * next bar. The first mistake throws, so a score that exists has at least one bar, a chord in
 * every bar and bars that add up.
 */
#include "Score.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace soundgen {

namespace {

// Keeps empty parts, and even empty text gives one. A stray "|" at the end therefore counts as a
// bar and is caught as a mistake. The views point into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            parts.push_back(text.substr(from, i - from));
            from = i + 1;
        }
    }
    return parts;
}

// Dropping the empty parts lets the tunes use any number of spaces around bars and notes.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::string_view w : Split(text, ' '))
        if (!w.empty()) words.push_back(w);
    return words;
}

// "C", "F#", "Bb": semitones above C of the same letter's octave (Cb is -1), and how many
// characters it took; -2 when not a note name.
int Semitones(std::string_view s, std::size_t& used) {
    static constexpr int kNatural[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (s.empty() || s[0] < 'A' || s[0] > 'G') return -2;
    int pc = kNatural[s[0] - 'A'];
    used = 1;
    if (s.size() > 1 && (s[1] == '#' || s[1] == 'b')) {
        pc += s[1] == '#' ? 1 : -1;
        used = 2;
    }
    return pc;
}

// Prints 3.5 as "3.5", where std::to_string would give "3.500000" in the message.
std::string Number(double beats) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", beats);
    return text;
}

// The name must match in full; no name at all means a major chord. An unknown one gives an empty
// list, which ReadChord turns into an error.
std::vector<int> Quality(std::string_view q) {
    struct Kind {
        std::string_view name;
        std::vector<int> intervals;
    };
    static const Kind kKinds[] = {{"", {0, 4, 7}},        {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
                                  {"m7", {0, 3, 7, 10}},  {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}},
                                  {"sus4", {0, 5, 7}},    {"sus2", {0, 2, 7}}};
    for (const Kind& k : kKinds)
        if (k.name == q) return k.intervals;
    return {};
}

class Parser {
public:
    explicit Parser(std::string_view name) : name_(name) {}

    // Bars are counted from 0 in the code and from 1 in the message.
    [[noreturn]] void Fail(const std::string& what, int bar) const {
        throw std::runtime_error("tune '" + name_ + "', bar " + std::to_string(bar + 1) + ": " + what);
    }

    // "E5:.5" → a note; "r:1" → a rest (midi -1). Returns the length in beats.
    double ReadNote(std::string_view token, int bar, int& midi) const {
        const std::size_t colon = token.find(':');
        if (colon == std::string_view::npos) Fail("'" + std::string(token) + "' has no ':length'", bar);
        // strtod needs text that ends in a zero byte, which a view does not promise, hence the
        // copy.
        std::string length(token.substr(colon + 1));
        char* end = nullptr;
        const double beats = std::strtod(length.c_str(), &end);
        // Refuses a length with no digits, with anything after the number, or not above zero;
        // written as !(beats > 0), the test catches NaN too.
        if (end == length.c_str() || *end != '\0' || !(beats > 0))
            Fail("'" + std::string(token) + "' has no valid length", bar);
        std::string_view pitch = token.substr(0, colon);
        if (pitch == "r") {
            midi = -1;
            return beats;
        }
        std::size_t used = 0;
        const int semitones = Semitones(pitch, used);
        // Exactly one octave digit must follow the name, so "C" and "C10" are both refused.
        if (semitones < -1 || pitch.size() != used + 1 || pitch[used] < '0' || pitch[used] > '8')
            Fail("'" + std::string(pitch) + "' is not a note such as C5, F#4 or Bb3", bar);
        // C5 gives 12 × 6 + 0 = 72. Cb4 gives 12 × 5 - 1 = 59, the B just below C4, as it should.
        midi = 12 * (pitch[used] - '0' + 1) + semitones;
        return beats;
    }

    Chord ReadChord(std::string_view token, int bar) const {
        std::size_t used = 0;
        const int semitones = Semitones(token, used);
        std::vector<int> intervals = semitones < -1 ? std::vector<int>{} : Quality(token.substr(used));
        if (intervals.empty()) Fail("'" + std::string(token) + "' is not a chord such as C, Am, G7 or Fmaj7", bar);
        // Brings the root into 0 to 11: Cb goes from -1 to 11, B# from 12 to 0. The constructor
        // fills in the beat and length.
        return {0, 0, (semitones + 12) % 12, intervals};
    }

private:
    std::string name_;
};

}  // namespace

Score::Score(std::string_view name, Metre metre, std::string_view chords, std::string_view melody)
    : name_(name), metre_(metre) {
    const Parser parser(name);
    const std::vector<std::string_view> chordBars = Split(chords, '|'), noteBars = Split(melody, '|');
    bars_ = static_cast<int>(chordBars.size());
    // The error names the last bar that both lines have: with 7 bars against 8, bar 7.
    if (noteBars.size() != chordBars.size())
        parser.Fail("the melody has " + std::to_string(noteBars.size()) + " bars but the chords " +
                        std::to_string(chordBars.size()),
                    static_cast<int>(std::min(noteBars.size(), chordBars.size())) - 1);
    const double perBar = metre.beatsPerBar;
    for (int bar = 0; bar < bars_; ++bar) {
        const double start = bar * perBar;
        std::vector<std::string_view> names = Words(chordBars[static_cast<std::size_t>(bar)]);
        if (names.empty()) parser.Fail("no chord", bar);
        // In a bar of four beats "F G" gives each chord two, G starting on the third beat.
        const double share = perBar / static_cast<double>(names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            Chord c = parser.ReadChord(names[i], bar);
            c.beat = start + share * static_cast<double>(i);
            c.beats = share;
            chords_.push_back(c);
        }
        double at = start;
        for (std::string_view token : Words(noteBars[static_cast<std::size_t>(bar)])) {
            int midi = -1;
            const double beats = parser.ReadNote(token, bar, midi);
            // A rest is not stored, but its length still moves the next note along.
            if (midi >= 0) melody_.push_back({at, beats, midi});
            at += beats;
        }
        // The small tolerance is for lengths that a double cannot hold exactly, such as .1, whose
        // sum may miss the bar by a hair.
        if (std::fabs(at - start - perBar) > 1e-9)
            parser.Fail("the notes last " + Number(at - start) + " beats, not " + std::to_string(metre.beatsPerBar), bar);
    }
}

// Each beat keeps its length; only the point halfway through it moves to the swing fraction, and
// the halves are stretched evenly around it. With swing 0.62 at 116 bpm, beat 2.5 falls at 2.62 ×
// 60 / 116 = 1.355 s.
double Score::TimeOf(double beat) const {
    const double whole = std::floor(beat), part = beat - whole;
    const double s = metre_.swing;
    const double swung = part < 0.5 ? part / 0.5 * s : s + (part - 0.5) / 0.5 * (1.0 - s);
    return (whole + swung) * 60.0 / metre_.bpm;
}

// The tolerance gives a beat that rounding left just short of a chord's start to that chord, not
// the one before. A beat past the end gets the last chord. The reference is good only as long as
// the score.
const Chord& Score::ChordAt(double beat) const {
    for (const Chord& c : chords_)
        if (beat >= c.beat - 1e-9 && beat < c.beat + c.beats - 1e-9) return c;
    return chords_.back();
}

// Note 69 is A at 440 Hz, and 12 more doubles it: 81 gives 880 Hz.
double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

}  // namespace soundgen
