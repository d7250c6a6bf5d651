/*
 * Routes each plugin operation to the Java SDK when a Java bridge is installed and to the logging
 * Dummy otherwise. Init chooses the ad side, and until it succeeds the ad operations that go
 * through Native are dropped. The support side is set up separately by SupportCreate and does not
 * depend on Init. Without Java both sides share one Dummy. Everything is static state, which
 * Shutdown returns to its starting point so that Init and SupportCreate can run again.
 */
#include "plugin/core/QSDK.h"

#include "platform/engine/Log.h"
#include "platform/sdk/Sdk.h"
#include "plugin/common/Utils.h"
#include "plugin/core/NotifierBanner.h"
#include "plugin/core/NotifierReward.h"
#include "plugin/platforms/android/AdUnitNotifier.h"
#include "plugin/platforms/android/AndroidExtra.h"
#include "plugin/platforms/android/SupportExtra.h"
#include "plugin/platforms/other/OtherExtra.h"
#include "plugin/platforms/other/OtherNotifier.h"

namespace QPlugins::Core {

namespace {

// The interface in JNI descriptor form: a leading L, slashes for dots and a closing semicolon. It
// must name the same type as Utils::IAdUnitOnMethod.
constexpr const char* kNotifierType = "Lcom/quiloads/quiloplugin/IAdNotifier;";

sdk::IJavaBridge* Java() { return sdk::Current().java; }

// A missing notifier is a valid choice and becomes a Java null silently. One that exists but has
// no Java proxy also becomes null, but with an error line, because its events would otherwise go
// missing without a trace.
sdk::JavaValue ProxyOf(const std::shared_ptr<Common::IAdUnitNotifier>& notifier, const char* slot) {
    if (!notifier) return std::monostate{};
    if (auto* android = dynamic_cast<Platforms::Android::AdUnitNotifier*>(notifier.get()))
        if (android->Proxy()) return android->Proxy();
    engine::Log::Error(std::string("QSDK.SetNotifiers: the ") + slot +
                       " notifier is no Java proxy; the native SDK gets null in its place");
    return std::monostate{};
}

}  // namespace

// The common path of the ad operations: args go to the Java method, or fallback runs on the Dummy,
// never both. The signature must match args in number, order and type, as "(Z)V" does one bool.
// The Java call's result is not looked at, so a failed call is not reported from here.
template <class Fallback>
void QSDK::Native(const char* method, const char* signature, sdk::JavaArgs args, Fallback fallback) {
    if (!m_isInit) return;
    if (m_sdkA) {
        if (sdk::IJavaBridge* java = Java()) java->Call(m_sdkA, method, signature, args);
    } else if (m_dummy) {
        fallback(*m_dummy);
    }
}

bool QSDK::Init(const std::string& _quiloAdsAccountId, bool _isTest) {
    // A repeated call succeeds without looking at its arguments, so the first account id and test
    // flag stay in force.
    if (m_isInit) return true;
    if (sdk::IJavaBridge* java = Java()) {
        sdk::JavaRef activity = java->CurrentActivity();
        sdk::JavaResult r = java->CallStatic(
            Common::Utils::quiloPluginClassName, "getInstance",
            "(Landroid/app/Activity;Ljava/lang/String;Z)Lcom/quiloads/quiloplugin/QuiloSDK;",
            {activity ? sdk::JavaValue(activity) : sdk::JavaValue(), _quiloAdsAccountId, _isTest});
        // Covers both a failed call and one that worked but returned null; only the first has
        // error text to add. m_isInit stays false, so Init can be tried again.
        if (!r.Object()) {
            engine::Log::Error(std::string("QSDK.Init: ") + Common::Utils::quiloPluginClassName +
                               ".getInstance gave no SDK" + (r.ok() ? "" : " (" + r.error + ")"));
            return false;
        }
        // Kept for the later calls: Native sends them to Java because this reference is set.
        m_sdkA = r.Object();
    } else if (!m_dummy) {
        // Skipped when SupportCreate has already made a Dummy, which is then used for ads too and
        // keeps its "Support" label.
        m_dummy = std::make_unique<Dummy>("Ads");
    }
    m_isInit = true;
    return true;
}

void QSDK::Start() {
    Native("Start", "()V", {}, [](Dummy& d) { d.Start(); });
}

void QSDK::Stop() {
    Native("Stop", "()V", {}, [](Dummy& d) { d.Stop(); });
}

void QSDK::OnApplicationPause(bool _isPause) {
    Native("OnApplicationPause", "(Z)V", {_isPause}, [=](Dummy& d) { d.OnApplicationPause(_isPause); });
}

void QSDK::AddNetwork(Common::AdUnitNetwork _adNetwork, const std::string& _appId,
                      const std::vector<std::string>& _bannerAdUnit, const std::vector<std::string>& _interstitialAdUnit,
                      const std::vector<std::string>& _rewardedAdUnit, const std::vector<std::string>& _nativeAdUnit) {
    Native("AddNetwork",
           "(ILjava/lang/String;[Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;)V",
           {static_cast<int>(_adNetwork), _appId, _bannerAdUnit, _interstitialAdUnit, _rewardedAdUnit, _nativeAdUnit},
           [&](Dummy& d) {
               d.AddNetwork(_adNetwork, _appId, _bannerAdUnit, _interstitialAdUnit, _rewardedAdUnit, _nativeAdUnit);
           });
}

void QSDK::SetNotifiers(const std::shared_ptr<Common::IAdUnitNotifier>& _notifierBanner,
                        const std::shared_ptr<Common::IAdUnitNotifier>& _notifierInterstitial,
                        const std::shared_ptr<Common::IAdUnitNotifier>& _notifierReward) {
    if (!m_isInit) return;
    const std::string type = kNotifierType;
    // Four notifier slots, returning void. The string is a named local because Native receives
    // only a pointer into it.
    const std::string signature = "(" + type + type + type + type + ")V";
    sdk::JavaArgs args;
    // Built only for Java: with the Dummy, ProxyOf would report each ordinary notifier as an
    // error. The last slot, for native ads, is always null.
    if (m_sdkA)
        args = {ProxyOf(_notifierBanner, "banner"), ProxyOf(_notifierInterstitial, "interstitial"),
                ProxyOf(_notifierReward, "reward"), std::monostate{}};
    Native("SetNotifiers", signature.c_str(), std::move(args), [&](Dummy& d) {
        d.SetNotifiers(_notifierBanner.get(), _notifierInterstitial.get(), _notifierReward.get(), nullptr);
    });
    // Shared ownership keeps the notifiers alive while the backend may use them. Assigning after
    // the call means the previous ones are released only once the new ones have been handed over.
    m_notifiers = {_notifierBanner, _notifierInterstitial, _notifierReward};
}

// Gives a new notifier of the kind that fits the platform, or null before Init. With Java, only an
// AdUnitNotifier can pass ProxyOf.
std::shared_ptr<Common::IAdUnitNotifier> QSDK::GetNotifiers() {
    if (!m_isInit) return nullptr;
    if (sdk::IJavaBridge* java = Java()) return std::make_shared<Platforms::Android::AdUnitNotifier>(*java);
    return std::make_shared<Platforms::Other::OtherNotifier>();
}

Common::AdUnitData* QSDK::GetAdUnitPlatform(const engine::GameObject* _object) {
    if (!_object) return nullptr;
    // The choice rests on the bridge alone, so this works before Init. An object carrying both
    // components gives the Android one only when Java is present.
    if (Java()) return _object->GetComponent<Platforms::Android::AndroidExtra>();
    return _object->GetComponent<Platforms::Other::OtherExtra>();
}

void QSDK::SupportCreate() {
    // Support is created once; later calls keep the existing object and its bridge.
    if (mc_support) return;
    if (sdk::IJavaBridge* java = Java()) {
        m_supportBridge = std::make_unique<Platforms::Android::SupportExtra>(*java);
        mc_support = std::make_unique<Support>(*m_supportBridge);
        return;
    }
    // Reuses the Dummy that Init may have made, so support then logs through the one labelled
    // "Ads".
    if (!m_dummy) m_dummy = std::make_unique<Dummy>("Support");
    mc_support = std::make_unique<Support>(*m_dummy);
}

// This and the popup and exit calls below are dropped until SupportCreate has run; m_isInit plays
// no part.
void QSDK::ToastShow(int _showTime, const std::string& _message) {
    if (mc_support) mc_support->ShowToast(_showTime, _message);
}

void QSDK::PopupsShow(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                      const std::string& _butYes) {
    if (mc_support) mc_support->ShowPopups(_callBackParams, _title, _mess, _butYes);
}

void QSDK::PopupsShow(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                      const std::string& _butYes, const std::string& _butNo) {
    if (mc_support) mc_support->ShowPopups(_callBackParams, _title, _mess, _butYes, _butNo);
}

void QSDK::PopupsShow(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                      const std::string& _butYes, const std::string& _butNo, const std::string& _butLaiter) {
    if (mc_support) mc_support->ShowPopups(_callBackParams, _title, _mess, _butYes, _butNo, _butLaiter);
}

void QSDK::ShowAppTryExit() {
    if (mc_support) mc_support->ShowAppTryExit();
}

// Maps by name, so the two enums need not number their values alike: G::Bottom becomes the number
// of A::Bottom, whatever its own is. ApplyFromSite and values outside the enum share the default.
int QSDK::GravityCode(Common::QManager::BannerGravity _gravity) {
    using G = Common::QManager::BannerGravity;
    using A = Common::AdBannerGravity;
    switch (_gravity) {
        case G::Top: return static_cast<int>(A::Top);
        case G::Bottom: return static_cast<int>(A::Bottom);
        case G::TopLeft: return static_cast<int>(A::TopLeft);
        case G::TopRight: return static_cast<int>(A::TopRight);
        case G::BottomLeft: return static_cast<int>(A::BottomLeft);
        case G::BottomRight: return static_cast<int>(A::BottomRight);
        default: return static_cast<int>(A::ApplyFromSite);
    }
}

void QSDK::BannerSetGravity(Common::QManager::BannerGravity _gravity) {
    const int code = GravityCode(_gravity);
    Native("SetGravity", "(I)V", {code},
           [=](Dummy& d) { d.BannerSetGravity(static_cast<Common::AdBannerGravity>(code)); });
}

void QSDK::BannerSetBackground(bool _isBackgraundShow) {
    Native("SetBackground", "(Z)V", {_isBackgraundShow}, [=](Dummy& d) { d.BannerSetBackground(_isBackgraundShow); });
}

void QSDK::BannerSetBackgroundColor(const std::string& _color) {
    Native("SetBackgroundColor", "(Ljava/lang/String;)V", {_color}, [&](Dummy& d) { d.BannerSetBackgroundColor(_color); });
}

void QSDK::BannerShow() {
    Native("ShowBanner", "()V", {}, [](Dummy& d) { d.BannerShow(); });
}

void QSDK::BannerHide() {
    Native("HideBanner", "()V", {}, [](Dummy& d) { d.BannerHide(); });
}

void QSDK::InterstitialShow() {
    Native("ShowInterstitial", "()V", {}, [](Dummy& d) { d.InterstitialShow(); });
}

void QSDK::InterstitialSetPeriod(int _interstitialPeriodShow) {
    Native("SetInterstitialPeriod", "(I)V", {_interstitialPeriodShow},
           [=](Dummy& d) { d.InterstitialSetPeriod(_interstitialPeriodShow); });
}

void QSDK::RewardShow(engine::GameObject* _parentObj, const std::string& _methodCallback,
                      const std::string& _rewardKey, const std::string& _rewardValue) {
    // Stored before the ad is requested, so an event that arrives early already finds whom to
    // answer. On Java the answer comes later through NotifierReward::Callback; the Dummy gives it
    // inside the call below.
    NotifierReward::SetParams(_parentObj, _methodCallback, _rewardKey, _rewardValue);
    Native("ShowRewarded", "()V", {},
           [&](Dummy& d) { d.RewardShow(_parentObj, _methodCallback, _rewardKey, _rewardValue); });
}

// Releases both sides and clears the static values of Support, NotifierReward and NotifierBanner,
// which would otherwise carry over into the next Init. It does not call Stop on the SDK.
void QSDK::Shutdown() {
    m_notifiers = {};
    // Goes before m_supportBridge and m_dummy, because the Support object was built on one of
    // them.
    mc_support.reset();
    Support::mc_client = nullptr;
    Support::m_isFinish = false;
    m_supportBridge.reset();
    m_sdkA.reset();
    m_sdkI.reset();
    m_dummy.reset();
    m_isInit = false;
    // A null object and empty names cancel a waiting reward: a late event then finds nobody to
    // call.
    NotifierReward::SetParams(nullptr, "", "", "");
    NotifierBanner::m_height = 0;
}

}  // namespace QPlugins::Core
