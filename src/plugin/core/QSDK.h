#pragma once
// The plugin core: class-wide, one per run. It holds the support backend behind the toasts,
// pop-up dialogs and the exit dialog, and the router of their answers.

#include <memory>

#include "plugin/core/Dummy.h"
#include "plugin/core/Support.h"

namespace QPlugins::Core {

class QSDK {
public:
    QSDK() = delete;

    static inline std::unique_ptr<Dummy> m_dummy;      // the logging backend, where it serves
    static inline std::unique_ptr<Support> mc_support;  // the dialog router, set by SupportCreate

    // Creates the support backend and its router once; later calls do nothing.
    static void SupportCreate();
};

}  // namespace QPlugins::Core
