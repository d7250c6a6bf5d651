#pragma once
// The banner's ad events, logged. Its height comes straight from the native side.

#include "plugin/core/LoggingNotifier.h"

namespace QPlugins::Core {

class NotifierBanner : public LoggingNotifier {
public:
    NotifierBanner() : LoggingNotifier("_Banner___") {}

    static inline int m_height = 0;  // pixels, as the native side last reported it
};

}  // namespace QPlugins::Core
