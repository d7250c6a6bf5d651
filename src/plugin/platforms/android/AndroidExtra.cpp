/*
 * Builds the store and site links around the running app's package name. GetStoreIdentifier asks
 * the activity for that name, stores it when it differs from the held one, and the site and rating
 * links append the result.
 */
#include "plugin/platforms/android/AndroidExtra.h"

#include "platform/engine/Registry.h"
#include "platform/sdk/Sdk.h"

TIDY_COMPONENT_NAMED(QPlugins::Platforms::Android::AndroidExtra, "AndroidExtra");

namespace QPlugins::Platforms::Android {

namespace {

// The running app's package name, from its activity; empty where there is no Java bridge.
std::string AppIdentifier() {
    sdk::IJavaBridge* java = sdk::Current().java;
    sdk::JavaRef activity = java ? java->CurrentActivity() : nullptr;
    if (!activity) return "";
    sdk::JavaResult r = java->Call(activity, "getPackageName", "()Ljava/lang/String;", {});
    // Null when the call gave back anything but a string, which then counts as no name.
    const std::string* name = std::get_if<std::string>(&r.value);
    return name ? *name : "";
}

}  // namespace

void AndroidExtra::Start() {
    const sdk::IDevice* device = sdk::Current().device;
    // Called for its effect of storing the package name; the returned text is not needed.
    if (device && device->RunningPlatform() == sdk::Platform::Android) GetStoreIdentifier();
}

std::string AndroidExtra::GetStoreIdentifier() {
    const std::string app = AppIdentifier();
    // An empty name keeps the stored identifier instead of wiping it.
    if (app.empty() || m_storeIdentifier == app) return m_storeIdentifier;
    SetStoreIdentifier(app);
    return m_storeIdentifier;
}

std::string AndroidExtra::GetUrlSite() { return kSitePrefix + GetStoreIdentifier(); }
std::string AndroidExtra::GetUrlRate() { return "market://details?id=" + GetStoreIdentifier(); }
// kPublisher is already percent-encoded, so it is joined as it stands.
std::string AndroidExtra::GetUrlMoreGames() { return std::string("market://search?q=pub:") + kPublisher; }

}  // namespace QPlugins::Platforms::Android
