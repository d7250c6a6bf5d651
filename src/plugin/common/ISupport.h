#pragma once
// What every support backend (the native support library's bridge, or the logging one) offers
// the plugin core: toasts, pop-up dialogs and the exit dialog, and their answers as events. The
// native side calls the entry points, which raise the event of the same name.

#include <string>

#include "platform/sdk/Event.h"

namespace QPlugins::Common {

class ISupport {
public:
    ISupport() = default;
    virtual ~ISupport() = default;
    ISupport(const ISupport&) = delete;
    ISupport& operator=(const ISupport&) = delete;

    sdk::Event<const std::string&> DialogEscape;         // callBackParams
    sdk::Event<int, const std::string&> DialogClickBut;  // butIndex, callBackParams
    sdk::Event<int> TryQuitApp;                          // result

    virtual void ShowToast(int _showTime, const std::string& _message) = 0;
    // callBackParams comes back unchanged with the dialog's answer.
    virtual void ShowPopups(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                            const std::string& _butYes) = 0;
    virtual void ShowPopups(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                            const std::string& _butYes, const std::string& _butNo) = 0;
    virtual void ShowPopups(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                            const std::string& _butYes, const std::string& _butNo, const std::string& _butLaiter) = 0;
    virtual void ShowAppTryExit(int _language) = 0;  // the host's language code (sdk::LanguageCode)

    virtual void OnDialogEscape(const std::string& callBackParams) { DialogEscape.Invoke(callBackParams); }
    virtual void OnDialogClickBut(int butIndex, const std::string& callBackParams) {
        DialogClickBut.Invoke(butIndex, callBackParams);
    }
    virtual void OnAppTryExit(int result) { TryQuitApp.Invoke(result); }
};

}  // namespace QPlugins::Common
