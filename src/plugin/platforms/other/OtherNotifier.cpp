/*
 * Logs two ad events and then either hands them to the base class or stores their value.
 */
#include "plugin/platforms/other/OtherNotifier.h"

#include "platform/engine/Log.h"

namespace QPlugins::Platforms::Other {

void OtherNotifier::OnAdRewarded(int _network, int _adUnitIndex, const std::string& _keyAdmob,
                                 const std::string& _valueAdmob) {
    engine::Log::Error("key=" + _keyAdmob + " value=" + _valueAdmob);
    // This override hides the base version, so the base handling runs only through this explicit
    // call.
    IAdUnitNotifier::OnAdRewarded(_network, _adUnitIndex, _keyAdmob, _valueAdmob);
}

void OtherNotifier::OnBannerHeight(int _height) {
    engine::Log::Info("banner height = " + std::to_string(_height));
    // GetBannerHeight returns the latest value, or 0 before the first event.
    height = _height;
}

}  // namespace QPlugins::Platforms::Other
