/*
 * Forwards each toast and dialog request to m_client with its arguments unchanged and in the same
 * order. There is no check, state or logging at this level, so what a request does is decided by
 * the client alone.
 */
#include "plugin/platforms/ios/SupportExtra.h"

namespace QPlugins::Platforms::Ios {

void SupportExtra::ShowToast(int _showTime, const std::string& _message) { m_client.ShowToast(_showTime, _message); }

void SupportExtra::ShowPopups(const std::string& _callBackParams, const std::string& _title,
                              const std::string& _mess, const std::string& _butYes) {
    // Each overload calls the client's overload with the same number of texts, so a dialog keeps
    // its number of buttons.
    m_client.ShowPopups(_callBackParams, _title, _mess, _butYes);
}

void SupportExtra::ShowPopups(const std::string& _callBackParams, const std::string& _title,
                              const std::string& _mess, const std::string& _butYes, const std::string& _butNo) {
    m_client.ShowPopups(_callBackParams, _title, _mess, _butYes, _butNo);
}

void SupportExtra::ShowPopups(const std::string& _callBackParams, const std::string& _title,
                              const std::string& _mess, const std::string& _butYes, const std::string& _butNo,
                              const std::string& _butLaiter) {
    m_client.ShowPopups(_callBackParams, _title, _mess, _butYes, _butNo, _butLaiter);
}

// The language is already a numeric code here and is passed on as it is; nothing is returned about
// the user's choice.
void SupportExtra::ShowAppTryExit(int _language) { m_client.ShowAppTryExit(_language); }

}  // namespace QPlugins::Platforms::Ios
