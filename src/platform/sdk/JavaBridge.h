#pragma once
// The Java bridge of an Android host: the current activity, Java objects made by class name,
// static and instance calls by method name and JNI signature, and Java interfaces implemented
// by proxies whose calls come back to native code.
//
//   sdk::JavaResult r = java.CallStatic("com.example.Sdk", "getInstance",
//                                       "(Landroid/app/Activity;Ljava/lang/String;Z)Lcom/example/Sdk;",
//                                       {java.CurrentActivity(), std::string("id"), true});
//   if (r.ok()) java.Call(r.Object(), "Start", "()V", {});
//
// Class names are written with dots; signatures are JNI's. Values cross as Java boolean, int,
// String, String[], an object (a proxy among them) or null. A call that fails (no such class or
// method, arguments that do not match the signature, a Java exception) is logged at error level
// by the bridge, naming the class and the method, and its result says why.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sdk {

// A Java object the bridge holds on to while any reference to it lives.
class JavaObject {
public:
    explicit JavaObject(std::string className) : className_(std::move(className)) {}
    virtual ~JavaObject() = default;
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    // The class (or, for a proxy, the interface) it was made as, with dots.
    const std::string& ClassName() const { return className_; }

private:
    std::string className_;
};
using JavaRef = std::shared_ptr<JavaObject>;

// std::monostate is Java's null.
using JavaValue = std::variant<std::monostate, bool, int, std::string, std::vector<std::string>, JavaRef>;
using JavaArgs = std::vector<JavaValue>;

struct JavaResult {
    JavaValue value;    // what the method returned (null for void)
    std::string error;  // empty when the call succeeded
    bool ok() const { return error.empty(); }
    JavaRef Object() const;  // the returned object, or nullptr
};

// Called with the method's name and its arguments (Integer and Boolean unboxed, String,
// String[], other objects, null) whenever Java calls a method of a proxy.
using JavaProxyHandler = std::function<void(const std::string& method, const JavaArgs& args)>;

class IJavaBridge {
public:
    virtual ~IJavaBridge() = default;

    virtual JavaRef CurrentActivity() = 0;  // nullptr when the host has none
    virtual JavaResult NewObject(const std::string& className, const std::string& signature, const JavaArgs& args) = 0;
    virtual JavaResult CallStatic(const std::string& className, const std::string& method,
                                  const std::string& signature, const JavaArgs& args) = 0;
    virtual JavaResult Call(const JavaRef& object, const std::string& method, const std::string& signature,
                            const JavaArgs& args) = 0;
    // The handler lives as long as the proxy does; once the last reference goes, Java's calls of
    // the proxy throw IllegalStateException instead of reaching it.
    virtual JavaRef NewProxy(const std::string& interfaceName, JavaProxyHandler handler) = 0;
};

// One parameter or return type of a JNI signature: its descriptor ("I", "Ljava/lang/String;").
struct JavaSignature {
    std::vector<std::string> parameters;
    std::string result;
};
// Splits "(ILjava/lang/String;)V"; false (with why) when it is not a well-formed signature.
bool ParseJavaSignature(std::string_view signature, JavaSignature& out, std::string& error);

// Empty when `args` fit the signature's parameters (an object or null for a class type, null
// also for String and String[]); otherwise which argument does not and why. Both the values and
// the types the bridge can carry are checked: boolean, int, String, String[] and objects.
std::string CheckJavaArguments(std::string_view signature, const JavaArgs& args);

// "bool", "int", "String", "String[]", "object" or "null": for messages.
std::string_view JavaValueKind(const JavaValue& value);

// How errors name a call: "com.example.Sdk.Start()V".
std::string JavaCallName(std::string_view className, std::string_view method, std::string_view signature);

}  // namespace sdk
