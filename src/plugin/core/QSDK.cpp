#include "plugin/core/QSDK.h"

namespace QPlugins::Core {

void QSDK::SupportCreate() {
    if (mc_support) return;
    // This build has no Java bridge to the native support library, so the logging backend
    // takes its place.
    m_dummy = std::make_unique<Dummy>("Support");
    mc_support = std::make_unique<Support>(*m_dummy);
}

}  // namespace QPlugins::Core
