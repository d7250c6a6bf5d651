#pragma once
// The Java bridge over JNI, for hosts that run a Java VM: the Android app (SDL's VM and
// activity) and the JVM tests. The desktop game neither builds nor links it.
//
// Every call runs inside a local frame of its own, so no local reference outlives it; the
// pending exception is checked and cleared after every JNI function that can raise one. Objects
// handed out are global references, released when their last JavaRef goes. Proxies are
// java.lang.reflect.Proxy instances with our NativeInvocationHandler (java/ next to this file),
// which must be on the VM's class path.

#include <jni.h>

#include <memory>
#include <string>

#include "platform/sdk/JavaBridge.h"

namespace sdk {

class JniJavaBridge final : public IJavaBridge {
public:
    static constexpr const char* kInvocationHandlerClass = "org.tidyhouse.bridge.NativeInvocationHandler";

    // activityHolder: the host's class whose static getContext() returns the current activity
    // (SDL's "org.libsdl.app.SDLActivity"), or empty when the host has none. Fails (null, with
    // why) when the invocation handler class cannot be found or bound.
    static std::unique_ptr<JniJavaBridge> Create(JavaVM* vm, std::string activityHolder, std::string& error);
    ~JniJavaBridge() override;
    JniJavaBridge(const JniJavaBridge&) = delete;
    JniJavaBridge& operator=(const JniJavaBridge&) = delete;

    JavaRef CurrentActivity() override;
    JavaResult NewObject(const std::string& className, const std::string& signature, const JavaArgs& args) override;
    JavaResult CallStatic(const std::string& className, const std::string& method, const std::string& signature,
                          const JavaArgs& args) override;
    JavaResult Call(const JavaRef& object, const std::string& method, const std::string& signature,
                    const JavaArgs& args) override;
    JavaRef NewProxy(const std::string& interfaceName, JavaProxyHandler handler) override;

    // The JNI object behind a reference this bridge made (a global reference), or nullptr.
    static jobject Raw(const JavaRef& ref);
    // Proxies whose handler is still registered, in every bridge of the process.
    static std::size_t LiveProxies();

    struct State;

private:
    explicit JniJavaBridge(std::shared_ptr<State> state);
    JavaResult Invoke(jobject target, const std::string& className, const std::string& method,
                      const std::string& signature, const JavaArgs& args);

    std::shared_ptr<State> state_;
    std::string activityHolder_;
};

}  // namespace sdk
