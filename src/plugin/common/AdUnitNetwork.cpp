/*
 * Turns a network number into its lower-case name through a table indexed by the enumerator's
 * value.
 */
#include "plugin/common/AdUnitNetwork.h"

#include <array>
#include <string_view>

namespace QPlugins::Common {

std::string ToString(AdUnitNetwork network) {
    // The order must follow the enumerators' numbers: 4 gives "facebook", while 7 or -1 misses the
    // table and is written as digits.
    static constexpr std::array<std::string_view, 7> kNames = {"admob",      "quiloads", "mobvista", "vexel",
                                                               "facebook",   "chartboost", "vungle"};
    const int i = static_cast<int>(network);
    return i >= 0 && i < static_cast<int>(kNames.size()) ? std::string(kNames[static_cast<std::size_t>(i)])
                                                          : std::to_string(i);
}

}  // namespace QPlugins::Common
