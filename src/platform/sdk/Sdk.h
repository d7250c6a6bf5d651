#pragma once
// The SDKs of the running app: the app (or a test) installs implementations, the game reaches
// them here.

#include "platform/sdk/Ads.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Device.h"
#include "platform/sdk/JavaBridge.h"
#include "platform/sdk/RemoteConfig.h"
#include "platform/sdk/Review.h"

namespace sdk {

struct Services {
    IAdMediation* ads = nullptr;
    IAnalytics* analytics = nullptr;
    IRemoteConfigService* remoteConfig = nullptr;
    IReviewService* review = nullptr;
    IDevice* device = nullptr;
    IJavaBridge* java = nullptr;  // only on a host with a Java VM (Android)
};

void Install(const Services& services);
const Services& Current();

inline IAdMediation& Ads() { return *Current().ads; }
inline IAnalytics& Analytics() { return *Current().analytics; }
inline IRemoteConfigService& RemoteConfigService() { return *Current().remoteConfig; }
inline IReviewService& Review() { return *Current().review; }
inline IDevice& Device() { return *Current().device; }

}  // namespace sdk
