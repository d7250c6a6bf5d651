/*
 * Writes log lines in place of native calls, with Say adding the common prefix and Joined building
 * the argument lists of the popups. QSDK owns one instance and may use it for both ads and
 * support, so lines from the two sides are mixed in one log. Apart from the label set by the
 * constructor, no call changes the object, so the calls need no particular order. RewardShow is
 * the one operation that reaches back into the game.
 */
#include "plugin/core/Dummy.h"

#include <initializer_list>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/sdk/Device.h"

namespace QPlugins::Core {

namespace {

void Say(const std::string& what) { engine::Log::Info("Dummy <> " + what); }

// Takes pointers so that the strings are not copied into the list; none may be null. The separator
// is empty for the first part and ", " from then on, so {a, b, c} gives "a, b, c". An empty part
// still gets its separator: {a, "", c} gives "a, , c".
std::string Joined(std::initializer_list<const std::string*> parts) {
    std::string s;
    const char* separator = "";
    for (const std::string* p : parts) {
        s += separator + *p;
        separator = ", ";
    }
    return s;
}

}  // namespace

// The body reads the member, not the parameter, which has been moved from by then. "Ads" gives the
// line "Dummy <> Ads Dummy".
Dummy::Dummy(std::string _typeAdBlock) : m_typeAdBlock(std::move(_typeAdBlock)) { Say(m_typeAdBlock + " Dummy"); }

void Dummy::Start() { Say("Start"); }
void Dummy::Stop() { Say("Stop"); }
// The line is the same for pausing and resuming, since the flag is not logged.
void Dummy::OnApplicationPause(bool /*_isPause*/) { Say("OnApplicationPause"); }

// Only the network's name is logged; the app id and the ad unit lists are left out.
void Dummy::AddNetwork(Common::AdUnitNetwork _adNetwork, const std::string& /*_appId*/,
                       const std::vector<std::string>& /*_bannerAdUnit*/,
                       const std::vector<std::string>& /*_interstitialAdUnit*/,
                       const std::vector<std::string>& /*_rewardedAdUnit*/,
                       const std::vector<std::string>& /*_nativeAdUnit*/) {
    Say("AddNetwork -> " + Common::ToString(_adNetwork));
}

void Dummy::SetNotifiers(const Common::IAdUnitNotifier* _notifierBanner,
                         const Common::IAdUnitNotifier* _notifierInterstitial,
                         const Common::IAdUnitNotifier* _notifierReward,
                         const Common::IAdUnitNotifier* _notifierNative) {
    const std::pair<const Common::IAdUnitNotifier*, const char*> slots[] = {
        {_notifierBanner, "Banner"}, {_notifierInterstitial, "Interstitial"}, {_notifierReward, "Reward"},
        {_notifierNative, "Native"}};
    // Null slots are skipped, so the log shows just the notifiers that were really passed.
    // QSDK::SetNotifiers gives null for the native slot, so no "Native" line comes from that call.
    for (auto [notifier, name] : slots)
        if (notifier) Say(std::string("SetNotifiers -> ") + name);
}

void Dummy::BannerSetGravity(Common::AdBannerGravity _gravity) { Say("BannerSetGravity -> " + Common::ToString(_gravity)); }
// The std::string around the literal is needed: the conditional yields a plain char pointer, and
// two of those cannot be added.
void Dummy::BannerSetBackground(bool _isShow) { Say(std::string("BannerSetBackground -> ") + (_isShow ? "True" : "False")); }
void Dummy::BannerSetBackgroundColor(const std::string& _color) { Say("BannerSetBackgroundColor -> " + _color); }
void Dummy::BannerShow() { Say("BannerShow"); }
void Dummy::BannerHide() { Say("BannerHide"); }
void Dummy::InterstitialShow() { Say("InterstitialShow"); }
void Dummy::InterstitialSetPeriod(int _interstitialPeriodShow) {
    // The number is logged as given, with no range check, and nothing is timed by it.
    Say("InterstitialSetPeriod -> " + std::to_string(_interstitialPeriodShow));
}

// Answers the game directly with true, without going through NotifierReward::Callback. The message
// is sent inside this call, so the game's method runs before RewardShow returns and the caller
// must be ready for it.
void Dummy::RewardShow(engine::GameObject* _parentObj, const std::string& _methodCallback,
                       const std::string& _rewardKey, const std::string& _rewardValue) {
    Say("RewardShow -> key=" + _rewardKey + ", value=" + _rewardValue);
    // Without an object there is nobody to answer, so the error line is the only trace of the
    // request.
    if (!_parentObj) {
        engine::Log::Error("Dummy.RewardShow: no object to call " + _methodCallback + " on");
        return;
    }
    _parentObj->SendMessage(_methodCallback, {true, _rewardKey, _rewardValue});
}

int Dummy::GetBannerHeight() {
    Say("GetBannerHeight");
    // No banner is drawn, so it takes up no space in a layout.
    return 0;
}

// The event handlers from here to OnBannerHeight exist to satisfy IAdUnitNotifier. They log their
// name and drop their arguments, so a reported banner height is not stored in the height field.
void Dummy::OnAdLoaded(int, int) { Say("OnAdLoaded"); }
void Dummy::OnAdFailedToLoad(int, int) { Say("OnAdFailedToLoad"); }
void Dummy::OnAdShowing(int, int) { Say("OnAdShowing"); }
void Dummy::OnAdShowError(int, int) { Say("OnAdShowError"); }
void Dummy::OnAdClosed(int, int) { Say("OnAdClosed"); }
void Dummy::OnAdLeavingApp(int, int) { Say("OnAdLeavingApp"); }
void Dummy::OnAdStarted(int, int) { Say("OnAdStarted"); }
void Dummy::OnAdRewarded(int, int, const std::string&, const std::string&) { Say("OnAdRewarded"); }
void Dummy::OnBannerHeight(int) { Say("OnBannerHeight"); }

void Dummy::ShowToast(int _showTime, const std::string& _message) {
    Say("ShowToast -> " + std::to_string(_showTime) + ", " + _message);
}

// The three overloads differ in the number of buttons, so their lines list four, five or six
// values. No button press is simulated: _callBackParams is only logged and no dialog handler is
// called.
void Dummy::ShowPopups(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                       const std::string& _butYes) {
    Say("ShowPopups -> " + Joined({&_callBackParams, &_title, &_mess, &_butYes}));
}

void Dummy::ShowPopups(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                       const std::string& _butYes, const std::string& _butNo) {
    Say("ShowPopups -> " + Joined({&_callBackParams, &_title, &_mess, &_butYes, &_butNo}));
}

void Dummy::ShowPopups(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                       const std::string& _butYes, const std::string& _butNo, const std::string& _butLaiter) {
    Say("ShowPopups -> " + Joined({&_callBackParams, &_title, &_mess, &_butYes, &_butNo, &_butLaiter}));
}

// Logs the language's name, looked up from its number, and shows no dialog, so OnAppTryExit does
// not follow.
void Dummy::ShowAppTryExit(int _language) { Say("ShowAppTryExit -> " + std::string(sdk::LanguageName(_language))); }
void Dummy::OnDialogEscape(const std::string&) { Say("Show Popups OnDialogEscape"); }
void Dummy::OnDialogClickBut(int, const std::string&) { Say("Show Popups OnDialogClickBut"); }
void Dummy::OnAppTryExit(int) { Say("OnAppTryExit"); }

}  // namespace QPlugins::Core
