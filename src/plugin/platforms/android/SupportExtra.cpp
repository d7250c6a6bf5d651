/*
 * Drives the native support object through the Java bridge and receives its dialog answers on a
 * proxy. The constructor makes the proxy first and passes it to the new Java object; after that,
 * requests go out through Send and answers come in through OnJavaCall and kCallbacks. Outgoing
 * method names and signatures must match the Java class exactly, as they are plain text that the
 * C++ compiler cannot check.
 */
#include "plugin/platforms/android/SupportExtra.h"

#include "platform/engine/Log.h"
#include "plugin/common/Utils.h"
#include "plugin/platforms/android/ProxyCallbacks.h"

namespace QPlugins::Platforms::Android {

namespace {

using Callback = ProxyCallback<SupportExtra>;
using Args = const sdk::JavaArgs&;

// The method names are those Java calls on the proxy. A null callback text reaches the handlers as
// an empty string.
constexpr Callback kCallbacks[] = {
    {"OnDialogEscape", "(Ljava/lang/String;)V", [](SupportExtra& s, Args a) { s.OnDialogEscape(TextArg(a, 0)); }},
    {"OnDialogClickBut", "(ILjava/lang/String;)V",
     [](SupportExtra& s, Args a) { s.OnDialogClickBut(IntArg(a, 0), TextArg(a, 1)); }},
    {"OnAppTryExit", "(I)V", [](SupportExtra& s, Args a) { s.OnAppTryExit(IntArg(a, 0)); }},
};

// The JNI descriptor of one String argument; the ShowPopups overloads repeat it once for each text
// they send.
constexpr const char* kString = "Ljava/lang/String;";

}  // namespace

// The proxy is made in the initialiser list because the body passes it to the Java constructor.
// Its handler holds this, so the object must not move or go while Java can still call.
SupportExtra::SupportExtra(sdk::IJavaBridge& java)
    : java_(java),
      proxy_(java.NewProxy(Common::Utils::IPopups,
                           [this](const std::string& method, const sdk::JavaArgs& args) { OnJavaCall(method, args); })) {
    sdk::JavaRef activity = java.CurrentActivity();
    // A missing activity or proxy is passed as an empty JavaValue rather than as a null reference,
    // and the creation is still tried.
    m_client = java.NewObject(Common::Utils::Support, "(Landroid/app/Activity;Lcom/ririredazev/support/IPopups;)V",
                              {activity ? sdk::JavaValue(activity) : sdk::JavaValue(),
                               proxy_ ? sdk::JavaValue(proxy_) : sdk::JavaValue()})
                   .Object();
    if (!m_client)
        engine::Log::Error(std::string("SupportExtra: no ") + Common::Utils::Support +
                           " object; toasts and dialogs will not show");
}

// The signature must agree with args in number, order and type. Call's result is dropped, as the
// methods sent from here are declared void.
void SupportExtra::Send(const char* method, const char* signature, sdk::JavaArgs args) {
    java_.Call(m_client, method, signature, args);
}

void SupportExtra::ShowToast(int _showTime, const std::string& _message) {
    Send("ToastShow", "(ILjava/lang/String;)V", {_showTime, _message});
}

void SupportExtra::ShowPopups(const std::string& _callBackParams, const std::string& _title,
                              const std::string& _mess, const std::string& _butYes) {
    const std::string s = kString;
    // The joined signature is a temporary that lives until the end of this statement, so its
    // c_str() stays valid throughout Send.
    Send("ShowPopups", ("(" + s + s + s + s + ")V").c_str(), {_callBackParams, _title, _mess, _butYes});
}

void SupportExtra::ShowPopups(const std::string& _callBackParams, const std::string& _title,
                              const std::string& _mess, const std::string& _butYes, const std::string& _butNo) {
    const std::string s = kString;
    // Five descriptors for five texts: the Java overloads share one name, and the signature alone
    // tells them apart.
    Send("ShowPopups", ("(" + s + s + s + s + s + ")V").c_str(), {_callBackParams, _title, _mess, _butYes, _butNo});
}

void SupportExtra::ShowPopups(const std::string& _callBackParams, const std::string& _title,
                              const std::string& _mess, const std::string& _butYes, const std::string& _butNo,
                              const std::string& _butLaiter) {
    const std::string s = kString;
    Send("ShowPopups", ("(" + s + s + s + s + s + s + ")V").c_str(),
         {_callBackParams, _title, _mess, _butYes, _butNo, _butLaiter});
}

// Returns without the user's choice, which comes later as OnAppTryExit on the proxy.
void SupportExtra::ShowAppTryExit(int _language) { Send("ShowAppTryExit", "(I)V", {_language}); }

void SupportExtra::OnJavaCall(const std::string& method, const sdk::JavaArgs& args) {
    DispatchProxyCall<SupportExtra>(*this, Common::Utils::IPopups, kCallbacks, method, args);
}

}  // namespace QPlugins::Platforms::Android
