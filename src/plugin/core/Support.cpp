#include "plugin/core/Support.h"

#include "platform/engine/Log.h"
#include "plugin/common/QManager.h"

namespace QPlugins::Core {

Support::Support(Common::ISupport& client) {
    mc_client = &client;
    client.DialogEscape.Add(&Support::OnDialogEscape);
    client.DialogClickBut.Add(&Support::OnDialogClickBut);
    client.TryQuitApp.Add(&Support::OnAppTryExit);
}

void Support::OnDialogEscape(const std::string& callBackParams) {
    engine::Log::Info("OnDialogEscape___" + callBackParams);
}

void Support::OnDialogClickBut(int butIndex, const std::string& callBackParams) {
    engine::Log::Info("OnDialogClickBut___" + std::to_string(butIndex) + "___" + callBackParams);
}

void Support::OnAppTryExit(int result) {
    engine::Log::Info("OnTryQuitApp___" + std::to_string(result));
    m_isFinish = false;
    if (result == 0) Common::QManager::AppExit();
}

}  // namespace QPlugins::Core
