#pragma once
// Dispatch of the calls Java makes on one of our proxies: a table of method names, the JNI
// signatures their arguments must fit, and what each one does on the native side. A call of
// an unknown method, or with arguments that do not fit, is logged and dropped.

#include <span>
#include <string>

#include "platform/engine/Log.h"
#include "platform/sdk/JavaBridge.h"

namespace QPlugins::Platforms::Android {

template <class Target>
struct ProxyCallback {
    const char* method;
    const char* signature;
    void (*call)(Target&, const sdk::JavaArgs&);
};

template <class Target>
void DispatchProxyCall(Target& target, const char* interfaceName, std::span<const ProxyCallback<Target>> table,
                       const std::string& method, const sdk::JavaArgs& args) {
    for (const ProxyCallback<Target>& c : table) {
        if (method != c.method) continue;
        if (std::string why = sdk::CheckJavaArguments(c.signature, args); !why.empty()) {
            engine::Log::Error(sdk::JavaCallName(interfaceName, method, c.signature) + " from Java: " + why);
            return;
        }
        c.call(target, args);
        return;
    }
    engine::Log::Error(std::string(interfaceName) + "." + method + " from Java: no such callback");
}

// Arguments that CheckJavaArguments has let through: a String may be null.
inline int IntArg(const sdk::JavaArgs& args, std::size_t i) { return std::get<int>(args[i]); }
inline std::string TextArg(const sdk::JavaArgs& args, std::size_t i) {
    const std::string* s = std::get_if<std::string>(&args[i]);
    return s ? *s : std::string();
}

}  // namespace QPlugins::Platforms::Android
