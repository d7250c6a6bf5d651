#pragma once
// An analytics event raised before the analytics SDK was ready, kept until it can be sent.

#include <string>
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/sdk/Analytics.h"

struct OfflineLog {
    std::string EventName;
    std::vector<sdk::AnalyticsParameter> Parameters;

    // The parameters' mixed value types are no field type; the inspector shows the name only.
    void Fields(engine::FieldList& f) { f("EventName", EventName); }
};
