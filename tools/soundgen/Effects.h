// The one-shot sounds: menu clicks and the short level sounds. Each makes its own length.
#pragma once

#include "Dsp.h"

namespace soundgen {

Buffer ButtonPlay();
Buffer ButtonQuit();

Buffer SpongeSquish();
Buffer SoapingDone();
Buffer DishesClear();
Buffer TapOpen();
Buffer DishesDone();
Buffer LevelDone();
Buffer TakeItem();
Buffer Magic();
Buffer PlateTake();
Buffer PlateDrop();
Buffer PotClank();
Buffer FridgeTake();
Buffer FridgeDrop();
Buffer TvJingle();
Buffer WrongItem();
Buffer ShoesDrop();
Buffer ReturnItem();
Buffer TrashDrop();
Buffer Blanket();
Buffer NailTap();
Buffer CapOpen();
Buffer TapClose();
Buffer SpoonDrop();
Buffer Slide();
Buffer CapClose();

// The demo scene's sounds.
Buffer DemoPop();
Buffer DemoChime();
Buffer DemoWhoosh();

}  // namespace soundgen
