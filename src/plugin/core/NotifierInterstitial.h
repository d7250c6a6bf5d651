#pragma once
// The interstitial's ad events, logged.

#include "plugin/core/LoggingNotifier.h"

namespace QPlugins::Core {

class NotifierInterstitial : public LoggingNotifier {
public:
    NotifierInterstitial() : LoggingNotifier("_Interstitial___") {}
};

}  // namespace QPlugins::Core
