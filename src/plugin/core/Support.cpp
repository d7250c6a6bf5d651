/*
 * Passes toast and dialog requests to the backend in mc_client and takes the user's answers back
 * through static handlers. Constructing a Support sets that client and subscribes the handlers.
 * ShowAppTryExit raises m_isFinish and the exit answer lowers it, so a repeated exit request is
 * ignored while one is pending.
 */
#include "plugin/core/Support.h"

#include "platform/engine/Log.h"
#include "platform/sdk/Sdk.h"
#include "plugin/common/QManager.h"

namespace QPlugins::Core {

Support::Support(Common::ISupport& client) {
    mc_client = &client;
    client.DialogEscape.Add(&Support::OnDialogEscape);
    client.DialogClickBut.Add(&Support::OnDialogClickBut);
    client.TryQuitApp.Add(&Support::OnAppTryExit);
}

void Support::ShowToast(int _showTime, const std::string& _message) {
    if (mc_client) mc_client->ShowToast(_showTime, _message);
}

void Support::ShowPopups(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                         const std::string& _butYes) {
    if (mc_client) mc_client->ShowPopups(_callBackParams, _title, _mess, _butYes);
}

void Support::ShowPopups(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                         const std::string& _butYes, const std::string& _butNo) {
    if (mc_client) mc_client->ShowPopups(_callBackParams, _title, _mess, _butYes, _butNo);
}

void Support::ShowPopups(const std::string& _callBackParams, const std::string& _title, const std::string& _mess,
                         const std::string& _butYes, const std::string& _butNo, const std::string& _butLaiter) {
    if (mc_client) mc_client->ShowPopups(_callBackParams, _title, _mess, _butYes, _butNo, _butLaiter);
}

void Support::ShowAppTryExit() {
    if (m_isFinish || !mc_client) return;
    // Set before the backend is called: an answer that arrived inside the call would clear the
    // flag first, and setting it afterwards would then block later exit dialogs.
    m_isFinish = true;
    const sdk::IDevice* device = sdk::Current().device;
    // Without a device the language lookup still runs, on "Unknown", so the backend is given a
    // code in either case.
    mc_client->ShowAppTryExit(sdk::LanguageCode(device ? device->SystemLanguage() : "Unknown"));
}

void Support::OnDialogEscape(const std::string& callBackParams) {
    engine::Log::Info("OnDialogEscape___" + callBackParams);
}

void Support::OnDialogClickBut(int butIndex, const std::string& callBackParams) {
    engine::Log::Info("OnDialogClickBut___" + std::to_string(butIndex) + "___" + callBackParams);
}

void Support::OnAppTryExit(int result) {
    engine::Log::Info("OnTryQuitApp___" + std::to_string(result));
    // Cleared whatever the answer, so that after a non-zero result the app runs on and the exit
    // dialog can open again; 0 leaves the app.
    m_isFinish = false;
    if (result == 0) Common::QManager::AppExit();
}

}  // namespace QPlugins::Core
