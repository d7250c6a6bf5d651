/*
 * Turns a banner position into its enumerator's name for text output.
 */
#include "plugin/common/AdBannerGravity.h"

namespace QPlugins::Common {

std::string ToString(AdBannerGravity gravity) {
    switch (gravity) {
        case AdBannerGravity::Top: return "Top";
        case AdBannerGravity::Bottom: return "Bottom";
        case AdBannerGravity::TopLeft: return "TopLeft";
        case AdBannerGravity::TopRight: return "TopRight";
        case AdBannerGravity::BottomLeft: return "BottomLeft";
        case AdBannerGravity::BottomRight: return "BottomRight";
        case AdBannerGravity::ApplyFromSite: return "ApplyFromSite";
    }
    // There is no default case, so a value cast from an unlisted integer falls out of the switch:
    // 50 gives "50".
    return std::to_string(static_cast<int>(gravity));
}

}  // namespace QPlugins::Common
