/*
 * Builds the ad settings in layers: built-in defaults, then the keys at the top of ads.json, then
 * those of each format's section. ReadAdFormat does every layer, taking the result of the previous
 * one as its base.
 */
#include "platform/sdk/StandInAdSettings.h"

#include <limits>
#include <string_view>
#include <vector>

#include "platform/sdk/StandInConfig.h"

namespace sdk {

namespace {
constexpr double kMaxSeconds = 24 * 3600;
const std::vector<std::string_view> kFormatKeys = {"latency", "fill",    "error",   "failures", "displayFail",
                                                   "autoClose", "closeLost", "revenue", "network", "placement"};
}  // namespace

AdFormatSettings ReadAdFormat(const StandInConfig& c, const AdFormatSettings& base) {
    AdFormatSettings s = base;
    s.latency = c.Number("latency", s.latency, 0, kMaxSeconds);
    s.fill = c.Number("fill", s.fill, 0, 1);
    if (c.Has("error")) {
        std::string name = c.String("error", "");
        // An unknown name changes neither the error nor failLoads, so a misspelt code does not
        // make loads fail.
        if (ParseErrorCode(name, s.error)) s.failLoads = true;
        else c.WarnBadValue("error", "is no ad error code: \"" + name + "\"");
    }
    if (c.Has("failures")) {
        // The fallback of -1 lies outside the accepted range, which is how a rejected value is
        // told apart below. Zero is valid and means that no load fails, so a section can use it to
        // cancel an error set at the top.
        double n = c.Number("failures", -1, 0, std::numeric_limits<int>::max());
        if (n >= 0) {
            s.failLoads = true;
            s.failures = static_cast<int>(n);
        }
    }
    s.displayFail = c.Bool("displayFail", s.displayFail);
    s.autoClose = c.Number("autoClose", s.autoClose, 0, kMaxSeconds);
    s.closeLost = c.Bool("closeLost", s.closeLost);
    s.revenue = c.Number("revenue", s.revenue, 0, 1000);
    s.network = c.String("network", s.network);
    s.placement = c.String("placement", s.placement);
    return s;
}

AdSettings AdSettings::Load(const std::string& dataDir, double defaultAutoClose) {
    AdSettings s;
    StandInConfig c = StandInConfig::Load(dataDir, "ads.json");
    std::vector<std::string_view> topKeys = {"initDelay", "interstitial", "appOpen", "banner", "mrec"};
    topKeys.insert(topKeys.end(), kFormatKeys.begin(), kFormatKeys.end());
    c.WarnUnknownKeys(topKeys);
    s.initDelay = c.Number("initDelay", s.initDelay, 0, kMaxSeconds);
    AdFormatSettings defaults;
    defaults.autoClose = defaultAutoClose;
    // With a latency of 2 at the top, a banner section without one gets 2, while an mrec section
    // that says 5 gets 5.
    AdFormatSettings base = ReadAdFormat(c, defaults);
    auto section = [&](const char* key) {
        StandInConfig sub = c.Section(key);
        sub.WarnUnknownKeys(kFormatKeys);
        return ReadAdFormat(sub, base);
    };
    s.interstitial = section("interstitial");
    s.appOpen = section("appOpen");
    s.banner = section("banner");
    s.mrec = section("mrec");
    return s;
}

}  // namespace sdk
