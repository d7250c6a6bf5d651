// The long level sounds. The game plays them looping, so each is one lap of a seamless loop.
#pragma once

#include "Dsp.h"

namespace soundgen {

Buffer SoapingLoop();
Buffer WaterLoop();
Buffer TableRubLoop();
Buffer WindowRagLoop();
Buffer WindowWashLoop();
Buffer VacuumLoop();
Buffer DustingLoop();
Buffer SweepingLoop();
Buffer HammerLoop();
Buffer ScrewdriverLoop();
Buffer BirdLoop();

}  // namespace soundgen
