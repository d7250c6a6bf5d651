/*
 * Numbers the kinds of ad unit that ad events carry.
 */
#pragma once

namespace QPlugins::Common {

enum class AdUnitType { banner = 0, interstitial = 1, reward = 2, native = 3 };

}  // namespace QPlugins::Common
