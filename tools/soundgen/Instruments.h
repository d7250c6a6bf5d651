// Soft instruments for the tunes. A voice plays one note: `held` is how long the key is down;
// the buffer it returns also holds the ring after that, so a note may outlast its length.
#pragma once

#include <cstdint>

#include "Dsp.h"

namespace soundgen {

using Voice = Buffer (*)(double hz, double held);

Buffer Mallet(double hz, double held);    // a wooden bar, warm and quick
Buffer Pluck(double hz, double held);     // a plucked string
Buffer MusicBox(double hz, double held);  // a small tine that rings on
Buffer Reed(double hz, double held);      // a mellow clarinet-like reed with a little vibrato
Buffer EPiano(double hz, double held);    // a round electric-piano chord note
Buffer Pad(double hz, double held);       // a soft sustained organ-like pad
Buffer Bass(double hz, double held);      // a round plucked bass

Buffer SoftKick();
Buffer Shaker(std::uint32_t seed);
Buffer WoodTick(double hz);

}  // namespace soundgen
