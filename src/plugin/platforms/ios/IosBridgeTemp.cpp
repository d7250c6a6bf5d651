/*
 * Writes each requested operation to the log and does nothing further. Operations without details
 * go straight to Say, which adds the common prefix; those that show arguments go through SayWith,
 * which joins them into one line first. No state is kept between calls, so they work in any order,
 * and no dialog answer or ad event ever results from them.
 */
#include "plugin/platforms/ios/IosBridgeTemp.h"

#include <initializer_list>

#include "platform/engine/Log.h"

namespace {

void Say(const std::string& operation) { engine::Log::Info("IosBridgeTemp <> " + operation); }

// An operation that shows its arguments: the name, "  -> " and the arguments joined by " | ".
void SayWith(const std::string& operation, std::initializer_list<std::string> shown) {
    // ShowToast with 2 and "Hi" gives "IosBridgeTemp <> ShowToast  -> 2 | Hi". An empty list still
    // leaves the arrow at the end of the line.
    std::string line = operation + "  -> ";
    // Empty for the first argument and a bar from then on, so no bar leads or trails the list.
    const char* separator = "";
    for (const std::string& s : shown) {
        line += separator + s;
        separator = " | ";
    }
    Say(line);
}

// Spelled out because std::to_string would turn a bool into 1 or 0.
std::string TrueFalse(bool b) { return b ? "True" : "False"; }

}  // namespace

// The account id and the test flag are left unnamed and do not appear in the log.
void IosBridgeTemp::Init(const std::string&, bool) { Say("Init"); }
void IosBridgeTemp::Start() { Say("Start"); }
void IosBridgeTemp::Stop() { Say("Stop"); }
void IosBridgeTemp::OnApplicationPause(bool _isPause) { SayWith("OnApplicationPause", {TrueFalse(_isPause)}); }

void IosBridgeTemp::AddNetwork(QPlugins::Common::AdUnitNetwork _adNetwork, const std::string&,
                               const std::vector<std::string>&, const std::vector<std::string>&,
                               const std::vector<std::string>&, const std::vector<std::string>&) {
    // Shows the network alone; the app id and the four ad unit lists are ignored, so empty lists
    // look the same as filled ones.
    SayWith("AddNetwork", {QPlugins::Common::ToString(_adNetwork)});
}

void IosBridgeTemp::SetNotifiers(const QPlugins::Common::IAdUnitNotifier*, const QPlugins::Common::IAdUnitNotifier*,
                                 const QPlugins::Common::IAdUnitNotifier*, const QPlugins::Common::IAdUnitNotifier*) {
    // The pointers are neither read nor kept, so nulls do no harm and the notifiers may go at any
    // time afterwards.
    SayWith("SetNotifiers", {});
}

// Callers must be ready for a null pointer here.
std::shared_ptr<QPlugins::Common::IAdUnitNotifier> IosBridgeTemp::GetNotifiers() { return nullptr; }

void IosBridgeTemp::ShowToast(int _showTime, const std::string& _message) {
    SayWith("ShowToast", {std::to_string(_showTime), _message});
}

void IosBridgeTemp::ShowPopups(const std::string& _callBackParams, const std::string& _title,
                               const std::string& _mess, const std::string& _butYes) {
    // The three overloads log under the same name, so the number of fields tells them apart: four,
    // five or six, with the buttons last.
    SayWith("ShowPopups", {_callBackParams, _title, _mess, _butYes});
}

void IosBridgeTemp::ShowPopups(const std::string& _callBackParams, const std::string& _title,
                               const std::string& _mess, const std::string& _butYes, const std::string& _butNo) {
    SayWith("ShowPopups", {_callBackParams, _title, _mess, _butYes, _butNo});
}

void IosBridgeTemp::ShowPopups(const std::string& _callBackParams, const std::string& _title,
                               const std::string& _mess, const std::string& _butYes, const std::string& _butNo,
                               const std::string& _butLaiter) {
    SayWith("ShowPopups", {_callBackParams, _title, _mess, _butYes, _butNo, _butLaiter});
}

void IosBridgeTemp::ShowAppTryExit(int _language) { SayWith("ShowAppTryExit", {std::to_string(_language)}); }
// Logs the numeric code as given, without turning it into a position name.
void IosBridgeTemp::SetGravity(int _gravity) { SayWith("SetGravity", {std::to_string(_gravity)}); }
void IosBridgeTemp::SetBackground(bool _isShow) { SayWith("SetBackground", {TrueFalse(_isShow)}); }
void IosBridgeTemp::SetBackgroundColor(const std::string& _color) { SayWith("SetBackgroundColor", {_color}); }
void IosBridgeTemp::ShowBanner() { Say("ShowBanner"); }
void IosBridgeTemp::HideBanner() { Say("HideBanner"); }
void IosBridgeTemp::ShowInterstitial() { Say("ShowInterstitial"); }

void IosBridgeTemp::SetInterstitialPeriod(int _interstitialPeriodShow) {
    // The period is written as passed, with no range check or conversion, so zero and negative
    // values show up unchanged.
    SayWith("SetInterstitialPeriod", {std::to_string(_interstitialPeriodShow)});
}

void IosBridgeTemp::ShowRewarded() { Say("ShowRewarded"); }
