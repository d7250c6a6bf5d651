#pragma once
// The core's ad-event notifier on iOS: raises the events as every notifier does and keeps the
// banner height it is told.

#include "plugin/common/IAdUnitNotifier.h"

namespace QPlugins::Platforms::Ios {

class AdUnitNotifier : public Common::IAdUnitNotifier {
public:
    int height = 0;

    int GetBannerHeight() const { return height; }
    void OnBannerHeight(int _height) override { height = _height; }
};

}  // namespace QPlugins::Platforms::Ios
