#pragma once
// Where the app finds its assets and keeps its data.

#include <string>
#include <vector>

namespace app {

struct AssetRoots {
    std::string root;                // scenes, sprites, fonts, config
    std::vector<std::string> extra;  // what the build generates (sounds)
};

// An `assets` folder beside the executable (an installed or packaged game), else the source
// tree's, with the build's generated assets after it.
AssetRoots FindAssetRoots();

// $XDG_DATA_HOME/tidyhouse, else ~/.local/share/tidyhouse; empty when neither can be told.
std::string DefaultDataDir();

// Creates the folder and its parents; false with a message when it cannot.
bool EnsureFolder(const std::string& path, const std::string& what, std::string& error);

}  // namespace app
