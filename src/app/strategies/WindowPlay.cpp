// The window level as a person plays it: foam over every dirt spot, then wipe the foam away.

#include <memory>

#include "app/strategies/GlassPlay.h"
#include "levels/wiping/C_WindowMananger.h"

namespace app {

namespace {

using WindowPlay = GlassPlay<C_WindowMananger, C_WashingWindow, C_RegWindow>;

const LevelStrategyRegistrar kWindow(E_Level::window, [] {
    return std::make_unique<WindowPlay>("Levels/window", &C_WindowMananger::c_washingWindow, &C_WindowMananger::c_regWindow);
});

}  // namespace

}  // namespace app
