// Everyday sound ingredients that several clips share: pops, thuds, whooshes, squeaks,
// bubbles, clinks, knocks, running water and scrubbing strokes.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Dsp.h"

namespace soundgen {

// A rounded pop: a sine gliding from one pitch to another and dying away.
Buffer Pop(double seconds, double fromHz, double toHz, double decay);
// A soft low thump: a falling sine and a breath of dark noise.
Buffer Thud(double seconds, double fromHz, double toHz, double decay, std::uint32_t seed);
// Air moving past: band-passed noise whose centre follows a path, swelling and fading.
Buffer Whoosh(double seconds, const Path& centre, double q, double peakAt, std::uint32_t seed);
// A rubber or glass squeak: a bright tone with a quick wobble.
Buffer Squeak(double seconds, const Path& hz, double wobbleHz, double wobbleDepth);
// A small bubble: a short sine whose pitch rises as it dies.
Buffer Bubble(double hz, double seconds);
// A clink of china or metal: a few inharmonic partials, quickly gone.
Buffer Clink(double hz, double decay);
// A knock on wood: a short body tone and a dull tap of noise.
Buffer Knock(double hz, double decay, std::uint32_t seed);
// Bells one after another, `spacing` seconds apart, each a little quieter, left to ring out.
Buffer Arpeggio(std::initializer_list<double> hz, double spacing, double decay);

// Water running from a tap: a soft rush with many little droplets in it.
Buffer RunningWater(double seconds, Edges edges, std::uint32_t seed);

// Back-and-forth strokes of something rubbing: noise in a band whose level rises and falls
// `strokes` times over the buffer, every stroke a little different. Meant for loops.
struct Strokes {
    int strokes;
    double centreHz, q;
    double rest;  // level between strokes, 0..1
    std::uint32_t seed;
};
Buffer Scrub(double seconds, const Strokes& s);

}  // namespace soundgen
