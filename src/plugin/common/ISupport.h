#pragma once
// What every support backend (the native support library's bridge, or the logging one) offers
// the plugin core: the answers of its dialogs as events. The native side calls the entry
// points, which raise the event of the same name.

#include <string>

#include "platform/sdk/Event.h"

namespace QPlugins::Common {

class ISupport {
public:
    virtual ~ISupport() = default;

    sdk::Event<const std::string&> DialogEscape;         // callBackParams
    sdk::Event<int, const std::string&> DialogClickBut;  // butIndex, callBackParams
    sdk::Event<int> TryQuitApp;                          // result

    virtual void OnDialogEscape(const std::string& callBackParams) { DialogEscape.Invoke(callBackParams); }
    virtual void OnDialogClickBut(int butIndex, const std::string& callBackParams) {
        DialogClickBut.Invoke(butIndex, callBackParams);
    }
    virtual void OnAppTryExit(int result) { TryQuitApp.Invoke(result); }
};

}  // namespace QPlugins::Common
