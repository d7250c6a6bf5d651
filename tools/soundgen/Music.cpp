/*
 * Builds each background tune in the same way: the notes are parsed into a score, a song of that
 * score's length is opened, and every part is mixed into the one lap buffer, which is then
 * returned as a copy. Times are given in beats and turned into seconds by the score, so tempo and
 * swing reach all parts alike. The song keeps only a reference to its score, so the score is
 * declared first and must outlive it.
 */
#include "Music.h"

#include <cmath>
#include <cstdint>

#include "Instruments.h"
#include "Score.h"
#include "Song.h"

namespace soundgen {

namespace {

// Eighth-note shaker taps, the off-beats a touch louder, each tap its own grain of noise.
void Shakers(Song& song, const Score& score, double gain) {
    // The fixed first seed makes a tune's taps the same on every run. Steps of half a beat are
    // exact in a double, so the remainder below is 0 or 0.5: with a gain of 0.05, taps on the beat
    // play at 0.035 and those between at 0.05.
    std::uint32_t seed = 0x5a4b3u;
    for (double beat = 0; beat < score.Beats(); beat += 0.5)
        song.Play(Shaker(seed++), gain * (std::fmod(beat, 1.0) > 0.25 ? 1.0 : 0.7), beat);
}

}  // namespace

Buffer MenuMusic() {
    const Score score("menu", {108, 4, 0.5}, "C | Am | F | G | C | Am | F G | C",
                      "E5:.5 G5:.5 C6:1 G5:.5 E5:.5 G5:1 | A5:.5 G5:.5 E5:.5 C5:.5 E5:1 r:1 |"
                      "F5:.5 A5:.5 C6:1 A5:.5 F5:.5 A5:1 | G5:.5 B5:.5 D6:.5 B5:.5 G5:1 r:1 |"
                      "E5:.5 G5:.5 C6:.5 D6:.5 E6:1 C6:1 | A5:.75 G5:.25 E5:.5 A5:.5 C6:1 A5:1 |"
                      "A5:.5 F5:.5 A5:1 G5:.5 B5:.5 D6:1 | C6:1.5 G5:.5 E5:.5 D5:.5 C5:1");
    Song song(score);
    song.Melody(Mallet, 0.55, 0.9);
    // The second hit asks for the fifth, but in the bar "F G" the G begins on that very beat, so
    // the bass line plays its root instead.
    song.BassLine({{0, 0, 1.5}, {2, 2, 1.5}}, Bass, 0.5);
    song.Chords({{1, kWholeChord, 0.5}, {3, kWholeChord, 0.5}}, EPiano, 0.12, 55);
    Shakers(song, score, 0.05);
    return song.Lap();
}

Buffer KitchenMusic() {
    // With a swing of 0.62, beat 0.5 sounds 0.62 × 60 / 116 = 0.32 s in, where straight time would
    // put it at 0.26 s. The shaker taps shift with it.
    const Score score("kitchen", {116, 4, 0.62}, "F | Bb | F | C | F | Bb | C7 | F",
                      "C5:.5 F5:.5 A5:.5 F5:.5 C6:1 A5:1 | Bb5:.5 A5:.5 G5:.5 F5:.5 D5:1 F5:1 |"
                      "A5:.5 C6:.5 A5:.5 F5:.5 A5:.5 G5:.5 F5:1 | G5:.5 E5:.5 C5:.5 E5:.5 G5:1 r:1 |"
                      "C5:.5 F5:.5 A5:.5 C6:.5 D6:1 C6:1 | Bb5:.5 D6:.5 Bb5:.5 F5:.5 G5:1 Bb5:1 |"
                      "A5:.5 G5:.5 E5:.5 G5:.5 C6:1 Bb5:1 | A5:1 F5:.5 G5:.5 F5:1 r:1");
    Song song(score);
    song.Melody(Pluck, 0.6, 0.7);
    song.BassLine({{0, 0, 0.7}, {2, 2, 0.7}}, Bass, 0.55);
    song.Chords({{1, kWholeChord, 0.35}, {3, kWholeChord, 0.35}}, EPiano, 0.11, 55);
    song.Drum({0, 2}, SoftKick(), 0.35);
    Shakers(song, score, 0.04);
    return song.Lap();
}

Buffer RoomMusic() {
    // The last bar's G4 and B4 are a pick-up that leads across the wrap into the D5 of the first
    // bar.
    const Score score("room", {132, 3, 0.5}, "G | D | Em | C | G | Am | D | D | G | D | Em | C | Am | D | G | G",
                      "D5:1 G5:1 B5:1 | A5:2 F#5:1 | G5:1.5 F#5:.5 E5:1 | E5:2 D5:1 |"
                      "D5:1 G5:1 B5:1 | C6:2 B5:.5 A5:.5 | A5:1 F#5:1 E5:1 | F#5:3 |"
                      "B5:1.5 A5:.5 G5:1 | F#5:1 A5:1 D6:1 | B5:1.5 A5:.5 G5:1 | E5:1 G5:1 C6:1 |"
                      "C6:1.5 B5:.5 A5:1 | A5:1 G5:1 F#5:1 | G5:3 | r:1 G4:1 B4:1");
    Song song(score);
    song.Melody(MusicBox, 0.5, 1.0);
    song.Chords({{0, kWholeChord, 3}}, Pad, 0.06, 55);
    song.Chords({{1, 1, 0.9}, {2, 2, 0.9}}, Mallet, 0.12, 60);
    song.BassLine({{0, 0, 2.5}}, Bass, 0.35);
    return song.Lap();
}

Buffer CabinetMusic() {
    const Score score("cabinet", {100, 4, 0.5}, "D | G | D | A | Bm | G | Em A | D",
                      "r:.5 A4:.5 D5:.5 F#5:.5 E5:.5 F5:.5 F#5:1 | r:.5 B4:.5 D5:.5 G5:.5 F#5:.5 G5:.5 B5:1 |"
                      "A5:.5 G#5:.5 A5:.5 F#5:.5 D5:1 A4:1 | C#5:.5 E5:.5 A5:.5 G5:.5 E5:1 r:1 |"
                      "r:.5 F#5:.5 B5:.5 A5:.5 F#5:.5 D5:.5 B4:1 | r:.5 G5:.5 B5:.5 A#5:.5 B5:1 G5:1 |"
                      "E5:.5 G5:.5 B5:1 A5:.5 G5:.5 E5:.5 C#5:.5 | D5:1 r:.5 A4:.5 D5:1 r:1");
    Song song(score);
    song.Melody(Reed, 0.5, 0.6);
    // Root, fifth, octave, fifth. In the bar "Em A" the third hit meets the start of the A chord
    // and so falls on its low root, not the octave.
    song.BassLine({{0, 0, 0.5}, {1, 2, 0.5}, {2, 3, 0.5}, {3, 2, 0.5}}, Bass, 0.45);
    song.Chords({{1.5, kWholeChord, 0.3}, {3.5, kWholeChord, 0.3}}, Pluck, 0.08, 57);
    song.Drum({1}, WoodTick(1250.0), 0.08);
    song.Drum({3}, WoodTick(940.0), 0.08);
    return song.Lap();
}

}  // namespace soundgen
