/*
 * Sends a fixed series of sample events, in order, straight to the analytics SDK, each with its
 * own mix of parameter types.
 */
#include "services/QFirebase.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/sdk/Sdk.h"

void QFirebase::Init() {
    namespace names = sdk::analytics_names;
    using Parameters = std::vector<sdk::AnalyticsParameter>;
    // Checked before sdk::Analytics() is used, so without an SDK the call logs one error and sends
    // nothing.
    if (!sdk::Current().analytics) {
        engine::Log::Error("QFirebase.Init: no analytics SDK is installed; the sample events are not sent");
        return;
    }
    sdk::IAnalytics& analytics = sdk::Analytics();
    analytics.LogEvent(std::string(names::kEventLogin), {});
    // The sample's values are single precision; they go out as the doubles they widen to.
    analytics.LogEvent("progress", Parameters{{"percent", static_cast<double>(0.4f)}});
    // The integer and string types are spelled out so that the kind of value stored does not hang
    // on an implicit conversion from a plain literal.
    analytics.LogEvent(std::string(names::kEventPostScore),
                       Parameters{{std::string(names::kParameterScore), std::int64_t{42}}});
    analytics.LogEvent(std::string(names::kEventJoinGroup),
                       Parameters{{std::string(names::kParameterGroupId), std::string("spoon_welders")}});
    analytics.LogEvent(std::string(names::kEventLevelUp),
                       Parameters{{std::string(names::kParameterLevel), std::int64_t{5}},
                                  {std::string(names::kParameterCharacter), std::string("mrspoon")},
                                  {"hit_accuracy", static_cast<double>(3.14f)}});
}
