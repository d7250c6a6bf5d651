#pragma once
// How the stand-in ad network behaves, from <data-dir>/ads.json:
//   {"initDelay": 0.5, "network": "HouseAds", "revenue": 0.002, "displayFail": false,
//    "interstitial": {"latency": 2, "fill": 0, "error": "NoFill", "failures": 3},
//    "appOpen": {...}, "banner": {...}, "mrec": {...}}
// Every per-format key may also stand at the top as the default of all formats:
//   latency   seconds from a load to its answer (1)
//   fill      chance from 0 to 1 that a load fills (1); a miss fails with NoFill
//   error     every load fails with this error code ...
//   failures  ... or only the first N loads of the format do
//   displayFail  full-screen shows fail with AdDisplayFailed (false)
//   autoClose    a full-screen ad closes itself after this many seconds; 0 never (0)
//   closeLost    a full-screen ad that closes never reports it (false): an SDK that loses
//                the notification
//   revenue, network, placement  what the ad information reports

#include <string>

#include "platform/sdk/Ads.h"

namespace sdk {

class StandInConfig;

struct AdFormatSettings {
    double latency = 1;
    double fill = 1;
    bool failLoads = false;
    AdErrorCode error = AdErrorCode::NoFill;
    int failures = -1;  // with failLoads: how many loads fail; -1 every one
    bool displayFail = false;
    double autoClose = 0;
    bool closeLost = false;
    double revenue = 0.002;
    std::string network = "HouseAds";
    std::string placement;
};

struct AdSettings {
    double initDelay = 0.5;
    AdFormatSettings interstitial, appOpen, banner, mrec;

    // defaultAutoClose: how long a full-screen ad stays up when ads.json does not say (0 never).
    static AdSettings Load(const std::string& dataDir, double defaultAutoClose = 0);
};

// Reads the per-format keys of one section over `base`; bad values warn and keep base's.
AdFormatSettings ReadAdFormat(const StandInConfig& section, const AdFormatSettings& base);

}  // namespace sdk
