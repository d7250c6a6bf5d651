#include "plugin/core/Dummy.h"

#include <utility>

#include "platform/engine/Log.h"

namespace QPlugins::Core {

namespace {
void Say(const std::string& what) { engine::Log::Info("Dummy <> " + what); }
}  // namespace

Dummy::Dummy(std::string _typeAdBlock) : m_typeAdBlock(std::move(_typeAdBlock)) { Say(m_typeAdBlock + " Dummy"); }

void Dummy::OnDialogEscape(const std::string& /*callBackParams*/) { Say("Show Popups OnDialogEscape"); }

void Dummy::OnDialogClickBut(int /*butIndex*/, const std::string& /*callBackParams*/) {
    Say("Show Popups OnDialogClickBut");
}

void Dummy::OnAppTryExit(int /*result*/) { Say("OnAppTryExit"); }

}  // namespace QPlugins::Core
