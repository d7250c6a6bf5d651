#pragma once
// The ad networks as the native ad SDK numbers them.

#include <string>

namespace QPlugins::Common {

enum class AdUnitNetwork { admob = 0, quiloads = 1, mobvista = 2, vexel = 3, facebook = 4, chartboost = 5, vungle = 6 };

// "admob", "quiloads", ...; a number the enumeration has no name for is written in decimal.
std::string ToString(AdUnitNetwork network);

}  // namespace QPlugins::Common
