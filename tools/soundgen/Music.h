// The four background tunes. Each is one lap of a loop: notes that ring past the end sound
// on at the start, so the tune goes round without a seam.
#pragma once

#include "Dsp.h"

namespace soundgen {

Buffer MenuMusic();     // playful: mallets over a bouncing bass, C major
Buffer KitchenMusic();  // bouncy: a shuffled oom-pah with plucked strings, F major
Buffer RoomMusic();     // calm: a music-box waltz over a soft pad, G major
Buffer CabinetMusic();  // curious: a tiptoeing reed and walking bass with a tick-tock, D major

}  // namespace soundgen
