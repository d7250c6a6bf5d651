#pragma once
// The local stand-ins of every SDK, built together for one engine and one data dir:
//
//   auto sdks = sdk::StandIns::Create(engine, dataDir, {.offline = false, .fixedStep = true});
//   sdk::Install(sdks->services());
//
// The stand-ins read their settings files from the data dir (created when missing), draw
// over the engine's scene and deliver their notifications from its frame-start hook. Destroy
// the object before the engine; it uninstalls itself if it is still installed.

#include <memory>
#include <string>

#include "platform/sdk/Sdk.h"
#include "platform/sdk/StandInAds.h"
#include "platform/sdk/StandInAnalytics.h"
#include "platform/sdk/StandInDevice.h"
#include "platform/sdk/StandInDispatcher.h"
#include "platform/sdk/StandInRemoteConfig.h"
#include "platform/sdk/StandInReview.h"

namespace engine {
class Engine;
}

namespace sdk {

struct StandInOptions {
    bool offline = false;    // the device reports no internet
    bool fixedStep = false;  // the run uses a fixed frame time: the clocks follow simulated time
    // Seconds after which a full-screen ad closes itself unless ads.json says otherwise; 0
    // never. Headless runs have nobody to press the close button.
    double fullscreenAutoClose = 0;
};

class StandIns {
public:
    static std::unique_ptr<StandIns> Create(engine::Engine& engine, const std::string& dataDir, StandInOptions options = {});
    StandIns(engine::Engine& engine, const std::string& dataDir, StandInOptions options);
    ~StandIns();
    StandIns(const StandIns&) = delete;
    StandIns& operator=(const StandIns&) = delete;

    sdk::Services services();

    StandInDispatcher& dispatcher() { return dispatcher_; }
    StandInDevice& device() { return device_; }
    StandInAds& ads() { return ads_; }
    StandInAnalytics& analytics() { return analytics_; }
    StandInRemoteConfig& remoteConfig() { return remoteConfig_; }
    StandInReview& review() { return review_; }

private:
    // Declared first so it goes last: queued work may refer to the others.
    StandInDispatcher dispatcher_;
    StandInDevice device_;
    StandInAds ads_;
    StandInAnalytics analytics_;
    StandInRemoteConfig remoteConfig_;
    StandInReview review_;
};

}  // namespace sdk
