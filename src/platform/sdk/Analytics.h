#pragma once
// The analytics service SDK as the game uses it: a dependency check and events with named
// parameters.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sdk {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
std::string_view DependencyStatusName(DependencyStatus s);  // "Available", "UnavailableOther", ...

// The service's own predefined event and parameter names.
namespace analytics_names {
inline constexpr std::string_view kEventLogin = "login";
inline constexpr std::string_view kEventPostScore = "post_score";
inline constexpr std::string_view kEventJoinGroup = "join_group";
inline constexpr std::string_view kEventLevelUp = "level_up";
inline constexpr std::string_view kEventSelectContent = "select_content";
inline constexpr std::string_view kEventViewItemList = "view_item_list";
inline constexpr std::string_view kEventViewItem = "view_item";
inline constexpr std::string_view kParameterScore = "score";
inline constexpr std::string_view kParameterGroupId = "group_id";
inline constexpr std::string_view kParameterLevel = "level";
inline constexpr std::string_view kParameterCharacter = "character";
inline constexpr std::string_view kParameterItemId = "item_id";
inline constexpr std::string_view kParameterContentType = "content_type";
inline constexpr std::string_view kParameterItemListId = "item_list_id";
}  // namespace analytics_names

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    // Asynchronous; the answer comes on the main thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace sdk
