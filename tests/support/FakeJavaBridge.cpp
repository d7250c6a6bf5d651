/*
 * Stands in for the Java side in tests by routing object creation, static calls and instance calls
 * through one recorder. That recorder checks the arguments, picks a scripted or default answer,
 * and appends the call to a shared list whether or not it failed. Proxies take a separate path:
 * they are held weakly, so the code under test decides how long they live, and a test can fire
 * their handlers by hand. The bridge swaps itself into the current services while it exists.
 */
#include "support/FakeJavaBridge.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace testing_support {

namespace {

struct FakeProxy : sdk::JavaObject {
    FakeProxy(std::string name, sdk::JavaProxyHandler h) : JavaObject(std::move(name)), handler(std::move(h)) {}
    sdk::JavaProxyHandler handler;
};

// Turns a signature's object result into a dotted class name: a result of "Lcom/x/Sdk;" loses its
// first and last characters and becomes "com.x.Sdk". Primitive, void and array results, and
// signatures that don't parse, give "".
std::string ResultClass(const std::string& signature) {
    sdk::JavaSignature sig;
    std::string error;
    if (!sdk::ParseJavaSignature(signature, sig, error) || sig.result.size() < 3 || sig.result[0] != 'L') return "";
    std::string name = sig.result.substr(1, sig.result.size() - 2);
    std::replace(name.begin(), name.end(), '/', '.');
    return name;
}

}  // namespace

FakeJavaBridge::FakeJavaBridge() : activity(NewFakeObject("android.app.Activity")), previous_(sdk::Current()) {
    sdk::Services s = previous_;
    s.java = this;
    sdk::Install(s);
}

// Puts back only the Java bridge, so other services installed meanwhile stay. If another bridge
// has become current, nothing is touched.
FakeJavaBridge::~FakeJavaBridge() {
    sdk::Services s = sdk::Current();
    if (s.java == this) {
        s.java = previous_.java;
        sdk::Install(s);
    }
}

sdk::JavaRef FakeJavaBridge::NewFakeObject(const std::string& className) const {
    return std::make_shared<sdk::JavaObject>(className);
}

sdk::JavaResult FakeJavaBridge::Record(Recorded call) {
    const std::string name = sdk::JavaCallName(call.className, call.method, call.signature);
    call.error = sdk::CheckJavaArguments(call.signature, call.args);
    // Replaces any argument error, so a call on null is reported as such even when its arguments
    // are wrong too.
    if (call.kind == "instance" && !call.target) call.error = "called on null";
    sdk::JavaResult result;
    if (call.error.empty()) {
        // Scripted answers are consulted only once the checks pass, so an answer can't hide a bad
        // signature or argument.
        if (auto it = answers.find(call.className + "." + call.method); it != answers.end()) {
            result = it->second;
            call.error = result.error;
        } else if (call.kind == "new") {
            result.value = NewFakeObject(call.className);
        } else if (std::string cls = ResultClass(call.signature); !cls.empty() && cls != "java.lang.String") {
            // String results stay null unless the test scripts them.
            result.value = NewFakeObject(cls);
        }
    }
    if (!call.error.empty()) {
        // Drops any value a failing answer carried. The caller gets the reason prefixed with the
        // call's name, while the recorded call keeps the bare reason.
        result = {};
        result.error = name + ": " + call.error;
        engine::Log::Error(result.error);
    }
    calls.push_back(std::move(call));
    return result;
}

sdk::JavaResult FakeJavaBridge::NewObject(const std::string& className, const std::string& signature,
                                          const sdk::JavaArgs& args) {
    return Record({"new", className, "<init>", signature, args, nullptr, ""});
}

sdk::JavaResult FakeJavaBridge::CallStatic(const std::string& className, const std::string& method,
                                           const std::string& signature, const sdk::JavaArgs& args) {
    return Record({"static", className, method, signature, args, nullptr, ""});
}

sdk::JavaResult FakeJavaBridge::Call(const sdk::JavaRef& object, const std::string& method,
                                     const std::string& signature, const sdk::JavaArgs& args) {
    return Record({"instance", object ? object->ClassName() : "(null)", method, signature, args, object, ""});
}

sdk::JavaRef FakeJavaBridge::NewProxy(const std::string& interfaceName, sdk::JavaProxyHandler handler) {
    if (refuseProxies) {
        engine::Log::Error("Java bridge: a proxy of " + interfaceName + ": refused by the test");
        return nullptr;
    }
    auto proxy = std::make_shared<FakeProxy>(interfaceName, std::move(handler));
    proxies_.push_back(proxy);
    return proxy;
}

bool FakeJavaBridge::CallProxy(const sdk::JavaRef& proxy, const std::string& method, const sdk::JavaArgs& args) {
    // An expired entry locks to null and would equal a null proxy, hence the extra test. The cast
    // holds because NewProxy alone fills the list, always with FakeProxy objects.
    for (auto& weak : proxies_)
        if (weak.lock() == proxy && proxy) {
            static_cast<FakeProxy&>(*proxy).handler(method, args);
            return true;
        }
    return false;
}

int FakeJavaBridge::LiveProxies() const {
    return static_cast<int>(std::count_if(proxies_.begin(), proxies_.end(), [](auto& w) { return !w.expired(); }));
}

std::vector<FakeJavaBridge::Recorded> FakeJavaBridge::Calls(const std::string& method) const {
    std::vector<Recorded> out;
    for (const Recorded& c : calls)
        if (c.method == method) out.push_back(c);
    return out;
}

}  // namespace testing_support
