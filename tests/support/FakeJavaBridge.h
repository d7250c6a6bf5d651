#pragma once
// A Java bridge that records every call and answers as the test says; it checks arguments
// against signatures as the JNI bridge does. Proxies keep their handlers so a test can call
// them the way Java would.
//
//   FakeJavaBridge java;                      // installed as the current bridge while it lives
//   java.answers["com.x.Sdk.getInstance"] = {.error = "no class"};
//   ...
//   java.CallProxy(proxy, "OnAdLoaded", {1, 0});

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/Sdk.h"

namespace testing_support {

class FakeJavaBridge : public sdk::IJavaBridge {
public:
    struct Recorded {
        std::string kind;       // "new", "static" or "instance"
        std::string className;  // for instance calls, the object's
        std::string method;     // "<init>" for "new"
        std::string signature;
        sdk::JavaArgs args;
        sdk::JavaRef target;    // instance calls
        std::string error;      // why the bridge refused it, if it did
    };

    FakeJavaBridge();  // installs itself in sdk::Current()
    ~FakeJavaBridge() override;
    FakeJavaBridge(const FakeJavaBridge&) = delete;
    FakeJavaBridge& operator=(const FakeJavaBridge&) = delete;

    // What CurrentActivity answers: an android.app.Activity of its own unless the test changes it.
    sdk::JavaRef activity;
    // Answers by "Class.method": returned instead of the default (a new object for an object
    // result, null otherwise). An answer with an error makes the call fail.
    std::map<std::string, sdk::JavaResult> answers;
    bool refuseProxies = false;
    std::vector<Recorded> calls;

    sdk::JavaRef CurrentActivity() override { return activity; }
    sdk::JavaResult NewObject(const std::string& className, const std::string& signature,
                              const sdk::JavaArgs& args) override;
    sdk::JavaResult CallStatic(const std::string& className, const std::string& method, const std::string& signature,
                               const sdk::JavaArgs& args) override;
    sdk::JavaResult Call(const sdk::JavaRef& object, const std::string& method, const std::string& signature,
                         const sdk::JavaArgs& args) override;
    sdk::JavaRef NewProxy(const std::string& interfaceName, sdk::JavaProxyHandler handler) override;

    // Java calls `method` on `proxy`; false when it is none of this bridge's proxies.
    bool CallProxy(const sdk::JavaRef& proxy, const std::string& method, const sdk::JavaArgs& args);
    int LiveProxies() const;
    std::vector<Recorded> Calls(const std::string& method) const;  // of that method, in order
    sdk::JavaRef NewFakeObject(const std::string& className) const;

private:
    sdk::JavaResult Record(Recorded call);
    std::vector<std::weak_ptr<sdk::JavaObject>> proxies_;
    sdk::Services previous_;
};

}  // namespace testing_support
