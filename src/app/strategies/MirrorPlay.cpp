// The mirror level as a person plays it: foam over every dirt spot and the smear, then wipe
// the foam away.

#include <memory>

#include "app/strategies/GlassPlay.h"
#include "levels/wiping/C_MirrorMananger.h"

namespace app {

namespace {

using MirrorPlay = GlassPlay<C_MirrorMananger, C_WashingMirror, C_RegMirror>;

const LevelStrategyRegistrar kMirror(E_Level::mirror, [] {
    return std::make_unique<MirrorPlay>("Levels/mirror", &C_MirrorMananger::c_washingMirror, &C_MirrorMananger::c_regMirror);
});

}  // namespace

}  // namespace app
