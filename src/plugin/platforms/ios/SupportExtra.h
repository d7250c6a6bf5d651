/*
 * Implements ISupport with a dialog overload for one, two or three button texts, so the number of
 * strings a caller passes picks the dialog.
 */
#pragma once
// The support backend on iOS: forwards toasts and dialogs to the iOS bridge placeholder.

#include <string>

#include "plugin/common/ISupport.h"
#include "plugin/platforms/ios/IosBridgeTemp.h"

namespace QPlugins::Platforms::Ios {

class SupportExtra : public Common::ISupport {
public:
    // Held by value, so the bridge is built and destroyed together with this object and its full
    // type has to be included above.
    IosBridgeTemp m_client;

    void ShowToast(int _showTime, const std::string& _message) override;
    void ShowPopups(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                    const std::string& _butYes) override;
    void ShowPopups(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                    const std::string& _butYes, const std::string& _butNo) override;
    void ShowPopups(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                    const std::string& _butYes, const std::string& _butNo, const std::string& _butLaiter) override;
    void ShowAppTryExit(int _language) override;
};

}  // namespace QPlugins::Platforms::Ios
