/*
 * Builds one-shot clips by layering synthesised ingredients. A recipe renders its main layer, or
 * an empty buffer, then adds layers with Mix, whose last two arguments are the layer's gain and
 * its start in seconds. The buffer grows when a layer runs past its end, so a length given up
 * front is a minimum. Gain called before a Mix quiets just what is already there. Render in
 * Master.cpp scales a clip to the peak its recipe asks for, so for clips that go through it the
 * gains here set balance, not loudness.
 */
#include "Effects.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "Foley.h"
#include "Instruments.h"
#include "Score.h"

namespace soundgen {

namespace {

// A soft round blip gliding between two pitches, for buttons.
Buffer Blip(double seconds, double fromHz, double toHz) {
    Buffer b = Tone(seconds, Path{{0.0, fromHz}, {0.5 * seconds, toHz}});
    Mix(b, Tone(seconds, Path{{0.0, 2.0 * fromHz}, {0.5 * seconds, 2.0 * toHz}}), 0.15);
    Shape(b, Adsr{0.006, 0.04, 0.4, 0.05});
    return b;
}

// A mellow brass-like note for the fanfare: falling harmonics, a soft attack, a little vibrato.
Buffer Horn(double hz, double held) {
    Buffer b(SampleCount(held), 0.0);
    double phase = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = TimeAt(i);
        for (int n = 1; n <= 6 && n * hz < kHighestPartialHz; ++n) b[i] += std::sin(kTwoPi * n * phase) / (n * n * 0.7 + 0.3);
        // The pitch bends by at most 0.3 %, 5.5 times a second. The vibrato fades in between 0.12
        // s and 0.27 s, so the fanfare's 0.1 s notes end before it begins.
        phase += hz * (1.0 + 0.003 * std::sin(kTwoPi * 5.5 * t) * Smoothstep((t - 0.12) / 0.15)) / kRate;
        // Dropping whole turns changes nothing audible because n is an integer, and it keeps the
        // phase small and precise on long notes.
        phase -= std::floor(phase);
    }
    Shape(b, Adsr{0.025, 0.2, 0.7, 0.12});
    LowPass(b, 3000.0);
    return b;
}

// A handful of bubbles at random moments within `spread` seconds.
void Bubbles(Buffer& into, int count, double spread, double gain, std::uint32_t seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Random octaves rather than random hertz spread the pitches evenly to the ear, from 500
        // Hz up to about 1320 Hz.
        const double hz = 500.0 * std::pow(2.0, rng.Range(0.0, 1.4));
        Mix(into, Bubble(hz, rng.Range(0.05, 0.09)), gain * rng.Range(0.6, 1.0), rng.Range(0.0, spread));
    }
}

// A chunk of running water that comes in or dies away over `seconds`.
Buffer WaterChunk(double seconds, const Path& level, std::uint32_t seed) {
    Buffer w = RunningWater(seconds, Edges::Open, seed);
    Shape(w, level);
    return w;
}

}  // namespace

Buffer ButtonPlay() {
    Buffer b = Blip(0.11, 520.0, 700.0);
    Mix(b, Blip(0.13, 700.0, 1040.0), 0.8, 0.06);
    return b;
}

Buffer ButtonQuit() {
    Buffer b = Blip(0.11, 700.0, 620.0);
    Mix(b, Blip(0.14, 560.0, 420.0), 0.85, 0.07);
    return b;
}

Buffer SpongeSquish() {
    Buffer b = Whoosh(0.3, Path{{0.0, 1000.0}, {0.3, 480.0}}, 2.0, 0.3, 0x51a5u);
    Bubbles(b, 3, 0.15, 0.35, 0x51a6u);
    return b;
}

Buffer SoapingDone() {
    Buffer b(SampleCount(0.8), 0.0);
    Bubbles(b, 7, 0.35, 0.5, 0x50a9u);
    // The fourth bell starts at 0.22 + 3 * 0.07 = 0.43 s, and its ring carries the clip beyond the
    // 0.8 s reserved above.
    Mix(b, Arpeggio({1046.5, 1318.5, 1568.0, 2093.0}, 0.07, 0.18), 0.6, 0.22);
    return b;
}

Buffer DishesClear() {
    Buffer b = Squeak(0.25, Path{{0.0, 1500.0}, {0.25, 2200.0}}, 24.0, 0.02);
    Gain(b, 0.45);
    Mix(b, Arpeggio({1568.0, 1975.5, 2349.3, 3136.0}, 0.07, 0.2), 0.7, 0.2);
    return b;
}

Buffer TapOpen() {
    Buffer b = Squeak(0.25, Path{{0.0, 700.0}, {0.25, 1000.0}}, 18.0, 0.03);
    Gain(b, 0.5);
    Mix(b, WaterChunk(0.8, Path{{0.0, 0.0}, {0.4, 1.0}, {0.6, 1.0}, {0.8, 0.0}}, 0x7a11u), 0.9, 0.2);
    return b;
}

Buffer DishesDone() {
    Buffer b = Arpeggio({1046.5, 1174.7, 1318.5, 1568.0, 1760.0, 2093.0}, 0.06, 0.25);
    Mix(b, Squeak(0.18, Path{{0.0, 1800.0}, {0.18, 2400.0}}, 26.0, 0.02), 0.25, 0.0);
    Mix(b, Bell(2637.0, 0.2), 0.25, 0.4);
    return b;
}

Buffer LevelDone() {
    struct Blow {
        double at, midi, held, gain;
    };
    static constexpr Blow kFanfare[] = {{0.0, 67, 0.1, 0.7}, {0.12, 72, 0.1, 0.75}, {0.24, 76, 0.1, 0.8},
                                        {0.36, 79, 0.75, 1.0}, {0.36, 72, 0.75, 0.45}, {0.36, 76, 0.75, 0.45}};
    Buffer b(SampleCount(1.5), 0.0);
    for (const Blow& n : kFanfare) Mix(b, Horn(MidiToHz(n.midi), n.held), 0.5 * n.gain, n.at);
    Mix(b, Arpeggio({2093.0, 2637.0, 3136.0}, 0.09, 0.22), 0.3, 0.4);
    return b;
}

Buffer TakeItem() { return Pop(0.16, 330.0, 620.0, 0.035); }

Buffer Magic() {
    Buffer b = Arpeggio({1568.0, 2093.0, 2637.0, 2349.3, 3136.0}, 0.055, 0.18);
    Mix(b, Bell(784.0, 0.3), 0.35);
    return b;
}

Buffer PlateTake() {
    Buffer b = Clink(1800.0, 0.05);
    Gain(b, 0.5);
    Mix(b, Pop(0.16, 380.0, 650.0, 0.035), 1.0, 0.02);
    return b;
}

Buffer PlateDrop() {
    Buffer b = Thud(0.35, 170.0, 95.0, 0.05, 0xd20bu);
    Mix(b, Clink(1900.0, 0.04), 0.35, 0.01);
    return b;
}

Buffer PotClank() {
    // At 1.0 s the slowest partial has gone through about 4.5 of its 0.22 s decays and is some 39
    // dB down, below the -34 dB that EndsWhileSounding in Master.cpp allows at the end. A longer
    // decay needs a longer buffer.
    Buffer b = Struck(1.0, 310.0, {{1.0, 1.0, 0.22}, {2.32, 0.6, 0.16}, {3.8, 0.35, 0.1}, {5.6, 0.2, 0.07}}, 0.002);
    LowPass(b, 3000.0);
    Mix(b, Thud(0.2, 160.0, 90.0, 0.04, 0x9075u), 0.6);
    return b;
}

Buffer FridgeTake() {
    Buffer b = Pop(0.2, 260.0, 520.0, 0.045);
    Mix(b, Whoosh(0.15, Path{{0.0, 800.0}, {0.15, 1600.0}}, 1.5, 0.3, 0xf71du), 0.25);
    return b;
}

Buffer FridgeDrop() {
    Buffer b = Thud(0.3, 200.0, 110.0, 0.045, 0xf72du);
    Mix(b, Thud(0.15, 180.0, 120.0, 0.03, 0xf72eu), 0.4, 0.12);  // a small bounce
    return b;
}

Buffer TvJingle() {
    Buffer b(SampleCount(1.3), 0.0);
    double at = 0;
    for (double midi : {76.0, 79.0, 84.0}) {
        Mix(b, EPiano(MidiToHz(midi), 0.12), 0.5, at);
        at += 0.14;
    }
    // The music box rings 1.2 s past its held 0.3 s, so this chord runs to 0.45 + 1.5 = 1.95 s and
    // stretches the buffer beyond 1.3 s.
    for (double midi : {72.0, 76.0, 79.0, 84.0}) Mix(b, MusicBox(MidiToHz(midi), 0.3), 0.3, 0.45);
    return b;
}

Buffer WrongItem() {
    Buffer b(SampleCount(0.5), 0.0);
    struct Boop {
        double at, hz;
    };
    for (Boop n : {Boop{0.0, 311.0}, Boop{0.2, 247.0}}) {
        Buffer note = Tone(0.2, Path{{0.0, n.hz}, {0.2, 0.97 * n.hz}});
        // 1.94 is 2 * 0.97, so the octave sags by the same 3 % as the note and stays in tune with
        // it.
        Mix(note, Tone(0.2, Path{{0.0, 2.0 * n.hz}, {0.2, 1.94 * n.hz}}), 0.15);
        Shape(note, Adsr{0.012, 0.08, 0.6, 0.07});
        Mix(b, note, 1.0, n.at);
    }
    LowPass(b, 1500.0);
    return b;
}

Buffer ShoesDrop() {
    Buffer b = Thud(0.3, 140.0, 70.0, 0.06, 0x5405u);
    Mix(b, Thud(0.2, 130.0, 75.0, 0.04, 0x5406u), 0.45, 0.09);
    return b;
}

Buffer ReturnItem() { return Whoosh(0.45, Path{{0.0, 1600.0}, {0.45, 350.0}}, 1.2, 0.3, 0x2e7u); }

Buffer TrashDrop() {
    // Crinkles: short bright grains of noise close together, then the bin's hollow bump.
    Buffer b;
    Rng rng(0x72a5u);
    for (int i = 0; i < 26; ++i) {
        Buffer grain = Noise(0.03, 0x72a6u + static_cast<std::uint32_t>(i));
        BandPass(grain, rng.Range(2000.0, 3800.0), 1.5);
        Shape(grain, Percussive{0.002, 0.008});
        // Later grains are quieter, down to a sixth of full weight at i = 25, but their moments
        // are random, so this varies the crackle instead of fading it out over time.
        Mix(b, grain, rng.Range(0.3, 1.0) * (1.0 - i / 30.0), rng.Range(0.0, 0.38));
    }
    Mix(b, Thud(0.3, 120.0, 70.0, 0.06, 0x72b0u), 1.2, 0.34);
    Mix(b, Struck(0.55, 220.0, {{1.0, 1.0, 0.1}, {1.6, 0.4, 0.06}}), 0.35, 0.34);
    return b;
}

Buffer Blanket() {
    Buffer b = Noise(0.6, 0xb1a4u);
    const Path cutoff{{0.0, 400.0}, {0.25, 1200.0}, {0.6, 300.0}};
    LowPass(b, cutoff);
    // A second pass with the same moving cutoff makes the slope steeper and the noise more
    // muffled.
    LowPass(b, cutoff);
    Buffer body = Noise(0.6, 0xb1a5u);
    BandPass(body, 500.0, 0.8);
    Mix(b, body, 0.5);
    Shape(b, Swell{0.45});
    return b;
}

Buffer NailTap() {
    Buffer b = Struck(0.15, 1900.0, {{1.0, 1.0, 0.03}, {2.4, 0.4, 0.015}, {3.3, 0.2, 0.01}}, 0.001);
    Mix(b, Thud(0.1, 220.0, 150.0, 0.02, 0x4a11u), 0.5);
    return b;
}

Buffer CapOpen() {
    Buffer b = Pop(0.15, 500.0, 900.0, 0.025);
    Buffer puff = Noise(0.05, 0xca90u);
    BandPass(puff, 1500.0, 1.0);
    Shape(puff, Percussive{0.002, 0.01});
    Mix(b, puff, 0.4);
    return b;
}

Buffer TapClose() {
    Buffer b = WaterChunk(0.45, Path{{0.0, 1.0}, {0.4, 0.0}}, 0x7a12u);
    Gain(b, 0.8);
    Mix(b, Squeak(0.3, Path{{0.0, 1000.0}, {0.3, 720.0}}, 18.0, 0.03), 0.5);
    // Pads with silence: the longest layer, the water, is only 0.45 s.
    b.resize(SampleCount(0.6), 0.0);
    return b;
}

Buffer SpoonDrop() {
    Buffer b = Clink(3100.0, 0.06);
    // The bounces come closer together, 0.09 s then 0.06 s, each quieter and shorter than the one
    // before.
    Mix(b, Clink(3300.0, 0.04), 0.5, 0.09);
    Mix(b, Clink(3200.0, 0.03), 0.25, 0.15);
    return b;
}

Buffer Slide() {
    Buffer b = Noise(0.6, 0x511du);
    BandPass(b, 700.0, 0.7);
    LowPass(b, 1800.0);
    for (std::size_t i = 0; i < b.size(); ++i) b[i] *= 1.0 + 0.3 * std::sin(kTwoPi * 23.0 * TimeAt(i));  // the grain of the floor
    Shape(b, Swell{0.5});
    return b;
}

Buffer CapClose() {
    Buffer b = Knock(1400.0, 0.015, 0xcc05u);
    Mix(b, Thud(0.08, 260.0, 180.0, 0.015, 0xcc06u), 0.4);
    return b;
}

Buffer DemoPop() { return Pop(0.15, 320.0, 560.0, 0.035); }

Buffer DemoChime() {
    Buffer b = Arpeggio({1046.5, 1318.5, 1568.0, 2093.0}, 0.05, 0.08);
    Mix(b, Arpeggio({3136.0, 3520.0, 4186.0}, 0.05, 0.05), 0.12, 0.2);
    // Fixes the length at 0.6 s. The last bell of the first run starts at 0.15 s, and 5.5 decays
    // of 0.08 s take it to 0.59 s, about 48 dB down, so nothing audible is cut.
    b.resize(SampleCount(0.6));
    return b;
}

Buffer DemoWhoosh() { return Whoosh(0.35, Path{{0.0, 300.0}, {0.14, 1300.0}, {0.35, 450.0}}, 1.4, 0.4, 0x5eed1u); }

}  // namespace soundgen
