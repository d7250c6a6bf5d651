/*
 * Supplies the iOS links from the identifier set in the scene. GetStoreIdentifier checks that
 * value on each call but returns it even when it fails, so a bad one still ends up in the site and
 * rating links.
 */
#include "plugin/platforms/ios/IosExtra.h"

#include <charconv>
#include <cstdint>

#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/sdk/Sdk.h"

TIDY_COMPONENT_NAMED(QPlugins::Platforms::Ios::IosExtra, "IosExtra");

namespace QPlugins::Platforms::Ios {

namespace {

bool IsInt32(const std::string& s) {
    std::int32_t v = 0;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    // The whole text must be read: "12a" stops at the a and fails, "9999999999" is out of range,
    // and empty text has no number.
    return ec == std::errc() && p == end;
}

}  // namespace

void IosExtra::Start() {
    const sdk::IDevice* device = sdk::Current().device;
    // Called at start for its error line alone; the value is dropped.
    if (device && device->RunningPlatform() == sdk::Platform::IPhone) GetStoreIdentifier();
}

std::string IosExtra::GetStoreIdentifier() {
    if (m_storeIdentifier.empty())
        engine::Log::Error("Ios Store Identifier is empty");
    else if (!IsInt32(m_storeIdentifier) || m_storeIdentifier.size() != 10)
        engine::Log::Error("Ios Store Identifier not correction");
    return m_storeIdentifier;
}

std::string IosExtra::GetUrlSite() { return kSitePrefix + GetStoreIdentifier(); }
std::string IosExtra::GetUrlRate() { return "itms-apps://itunes.apple.com/app/id" + GetStoreIdentifier(); }
std::string IosExtra::GetUrlMoreGames() { return ""; }

}  // namespace QPlugins::Platforms::Ios
