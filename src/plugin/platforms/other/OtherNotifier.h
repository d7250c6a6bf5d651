#pragma once
// The ad-event notifier where there is no native ad SDK: raises the events as every notifier
// does, logs rewards and keeps the banner height it is told.

#include <string>

#include "plugin/common/IAdUnitNotifier.h"

namespace QPlugins::Platforms::Other {

class OtherNotifier : public Common::IAdUnitNotifier {
public:
    int height = 0;

    int GetBannerHeight() const { return height; }
    void OnAdRewarded(int _network, int _adUnitIndex, const std::string& _keyAdmob,
                      const std::string& _valueAdmob) override;
    void OnBannerHeight(int _height) override;
};

}  // namespace QPlugins::Platforms::Other
