#pragma once
// The dialog router: listens to a support backend's dialog answers. Its client and the exit
// dialog's flag are class-wide, as there is one support backend per run; the handlers use only
// those, so they stay valid whichever of router and backend goes first when the app ends.

#include <string>

#include "plugin/common/ISupport.h"

namespace QPlugins::Core {

class Support {
public:
    explicit Support(Common::ISupport& client);

    static inline Common::ISupport* mc_client = nullptr;
    static inline bool m_isFinish = false;  // the exit dialog is open

    static void OnDialogEscape(const std::string& callBackParams);
    static void OnDialogClickBut(int butIndex, const std::string& callBackParams);
    static void OnAppTryExit(int result);
};

}  // namespace QPlugins::Core
