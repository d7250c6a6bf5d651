#pragma once
// The logging backend: stands in for the native support library where there is none. It
// writes what it is asked and never raises an event.

#include <string>

#include "plugin/common/ISupport.h"

namespace QPlugins::Core {

class Dummy : public Common::ISupport {
public:
    explicit Dummy(std::string _typeAdBlock);

    const std::string& typeAdBlock() const { return m_typeAdBlock; }

    void OnDialogEscape(const std::string& callBackParams) override;
    void OnDialogClickBut(int butIndex, const std::string& callBackParams) override;
    void OnAppTryExit(int result) override;

private:
    std::string m_typeAdBlock;
};

}  // namespace QPlugins::Core
