#pragma once
// The dialog router: sends toasts and dialogs to a support backend and listens to its dialog
// answers. Its client and the exit dialog's flag are class-wide, as there is one support
// backend per run; the handlers use only those, so they stay valid whichever of router and
// backend goes first when the app ends.

#include <string>

#include "plugin/common/ISupport.h"

namespace QPlugins::Core {

class Support {
public:
    explicit Support(Common::ISupport& client);

    static inline Common::ISupport* mc_client = nullptr;
    static inline bool m_isFinish = false;  // the exit dialog is open

    void ShowToast(int _showTime, const std::string& _message);
    void ShowPopups(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                    const std::string& _butYes);
    void ShowPopups(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                    const std::string& _butYes, const std::string& _butNo);
    void ShowPopups(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                    const std::string& _butYes, const std::string& _butNo, const std::string& _butLaiter);
    // Opens the exit dialog in the device's language, unless it is open already.
    void ShowAppTryExit();

    static void OnDialogEscape(const std::string& callBackParams);
    static void OnDialogClickBut(int butIndex, const std::string& callBackParams);
    static void OnAppTryExit(int result);
};

}  // namespace QPlugins::Core
