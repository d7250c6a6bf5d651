#pragma once
// Banner positions as the native ad SDK reads them: Android view gravity flags (top 48,
// bottom 80, left 3, right 5, centred 1) combined, and the plugin's own 99 for "as the site says".

#include <string>

namespace QPlugins::Common {

enum class AdBannerGravity {
    Top = 49,
    Bottom = 81,
    TopLeft = 51,
    TopRight = 53,
    BottomLeft = 83,
    BottomRight = 85,
    ApplyFromSite = 99,
};

// "Top", "Bottom", ...; a code the enumeration has no name for is written in decimal.
std::string ToString(AdBannerGravity gravity);

}  // namespace QPlugins::Common
