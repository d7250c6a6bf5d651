#pragma once
// The core's ad-event notifier on Android: a Java proxy of the native SDK's listener
// interface, whose calls raise the notifier's events at once, inside the call Java makes.

#include <string>

#include "platform/sdk/JavaBridge.h"
#include "plugin/common/IAdUnitNotifier.h"

namespace QPlugins::Platforms::Android {

class AdUnitNotifier : public Common::IAdUnitNotifier {
public:
    explicit AdUnitNotifier(sdk::IJavaBridge& java);

    // The proxy to hand to the native SDK; null when the bridge could not make it.
    const sdk::JavaRef& Proxy() const { return proxy_; }

    void OnBannerHeight(int _height) override;  // NotifierBanner::m_height

private:
    void OnJavaCall(const std::string& method, const sdk::JavaArgs& args);

    sdk::JavaRef proxy_;
};

}  // namespace QPlugins::Platforms::Android
