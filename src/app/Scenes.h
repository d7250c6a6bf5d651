#pragma once
// The scenes of the build, by build number.

#include <array>
#include <string_view>

namespace app {

struct BuildScene {
    int index;
    std::string_view path;  // under the asset root
};

inline constexpr std::array kBuildScenes = {
    BuildScene{0, "scenes/loading.json"},
    BuildScene{1, "scenes/game.json"},
};

}  // namespace app
