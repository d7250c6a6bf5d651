/*
 * Turns the calls Java makes on the listener proxy into calls of the notifier's own methods. The
 * constructor has the bridge make a proxy that reports to OnJavaCall, which finds the method in
 * kCallbacks and has its arguments checked before the entry runs.
 */
#include "plugin/platforms/android/AdUnitNotifier.h"

#include "plugin/common/Utils.h"
#include "plugin/core/NotifierBanner.h"
#include "plugin/platforms/android/ProxyCallbacks.h"

namespace QPlugins::Platforms::Android {

namespace {

using Callback = ProxyCallback<AdUnitNotifier>;
using Args = const sdk::JavaArgs&;

// Each signature must cover the indexes and types its lambda reads, since IntArg throws on a value
// that is not an int. "(II)V", for example, vouches for ints at 0 and 1; OnAdRewarded also reads
// strings at 2 and 3, where a null becomes empty text.
constexpr Callback kCallbacks[] = {
    {"OnBannerHeight", "(I)V", [](AdUnitNotifier& n, Args a) { n.OnBannerHeight(IntArg(a, 0)); }},
    {"OnAdLoaded", "(II)V", [](AdUnitNotifier& n, Args a) { n.OnAdLoaded(IntArg(a, 0), IntArg(a, 1)); }},
    {"OnAdFailedToLoad", "(II)V", [](AdUnitNotifier& n, Args a) { n.OnAdFailedToLoad(IntArg(a, 0), IntArg(a, 1)); }},
    {"OnAdShowing", "(II)V", [](AdUnitNotifier& n, Args a) { n.OnAdShowing(IntArg(a, 0), IntArg(a, 1)); }},
    {"OnAdShowError", "(II)V", [](AdUnitNotifier& n, Args a) { n.OnAdShowError(IntArg(a, 0), IntArg(a, 1)); }},
    {"OnAdClosed", "(II)V", [](AdUnitNotifier& n, Args a) { n.OnAdClosed(IntArg(a, 0), IntArg(a, 1)); }},
    {"OnAdLeavingApp", "(II)V", [](AdUnitNotifier& n, Args a) { n.OnAdLeavingApp(IntArg(a, 0), IntArg(a, 1)); }},
    {"OnAdStarted", "(II)V", [](AdUnitNotifier& n, Args a) { n.OnAdStarted(IntArg(a, 0), IntArg(a, 1)); }},
    {"OnAdRewarded", "(IILjava/lang/String;Ljava/lang/String;)V",
     [](AdUnitNotifier& n, Args a) { n.OnAdRewarded(IntArg(a, 0), IntArg(a, 1), TextArg(a, 2), TextArg(a, 3)); }},
};

}  // namespace

// The handler holds a bare this, so the notifier must stay at its address while Java can still
// call the proxy.
AdUnitNotifier::AdUnitNotifier(sdk::IJavaBridge& java)
    : proxy_(java.NewProxy(Common::Utils::IAdUnitOnMethod,
                           [this](const std::string& method, const sdk::JavaArgs& args) { OnJavaCall(method, args); })) {}

// The height is class-wide, so the latest report replaces the former one whichever notifier
// receives it.
void AdUnitNotifier::OnBannerHeight(int _height) { Core::NotifierBanner::m_height = _height; }

void AdUnitNotifier::OnJavaCall(const std::string& method, const sdk::JavaArgs& args) {
    DispatchProxyCall<AdUnitNotifier>(*this, Common::Utils::IAdUnitOnMethod, kCallbacks, method, args);
}

}  // namespace QPlugins::Platforms::Android
