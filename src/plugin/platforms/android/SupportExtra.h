#pragma once
// The support backend on Android: the native support object, made with this bridge's own
// Java proxy of the dialog listener, whose calls raise the dialog events at once.

#include <string>

#include "platform/sdk/JavaBridge.h"
#include "plugin/common/ISupport.h"

namespace QPlugins::Platforms::Android {

class SupportExtra : public Common::ISupport {
public:
    explicit SupportExtra(sdk::IJavaBridge& java);

    sdk::JavaRef m_client;  // the native support object; null when Java could not make it

    void ShowToast(int _showTime, const std::string& _message) override;
    void ShowPopups(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                    const std::string& _butYes) override;
    void ShowPopups(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                    const std::string& _butYes, const std::string& _butNo) override;
    void ShowPopups(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                    const std::string& _butYes, const std::string& _butNo, const std::string& _butLaiter) override;
    void ShowAppTryExit(int _language) override;

    const sdk::JavaRef& Proxy() const { return proxy_; }

private:
    void OnJavaCall(const std::string& method, const sdk::JavaArgs& args);
    void Send(const char* method, const char* signature, sdk::JavaArgs args);

    sdk::IJavaBridge& java_;
    sdk::JavaRef proxy_;
};

}  // namespace QPlugins::Platforms::Android
