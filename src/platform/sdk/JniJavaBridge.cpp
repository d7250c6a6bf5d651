/*
 * Makes calls between native code and Java through JNI, in both directions. Outgoing calls meet in
 * Invoke, which checks arguments, finds class and method through the caches in State, converts
 * values and turns a pending exception into a logged failure. Incoming calls arrive in
 * InvokeNative, which finds the handler by number in a process-wide registry. Local references
 * live in a LocalFrame, so what must outlast a call is copied or held as a global reference. The
 * bridge, its objects and its registered proxies share one State, which Create fills before
 * handing out the bridge.
 */
#include "platform/sdk/JniJavaBridge.h"

#include <exception>
#include <map>
#include <mutex>
#include <utility>

#include "platform/engine/Log.h"

namespace sdk {

namespace {

// JNI's own UTF-8 is a modified one (no four-byte forms, no raw NUL), so texts cross as UTF-16.
std::u16string ToUtf16(std::string_view s) {
    std::u16string out;
    // Enough for the worst case: no sequence yields more UTF-16 units than it has bytes, and four
    // bytes yield two.
    out.reserve(s.size());
    std::size_t i = 0;
    auto cont = [&](std::size_t k) { return k < s.size() && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80; };
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // These defaults stand when no branch below matches: a stray or cut-off byte becomes one
        // U+FFFD and decoding resumes at the next byte.
        char32_t cp = 0xFFFD;
        std::size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0 && cont(i + 1)) {
            // The lead byte gives the high bits and each continuation byte six more: C3 A9 is 3 <<
            // 6 | 0x29 = 0xE9.
            cp = (c & 0x1Fu) << 6 | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
            len = 2;
            // Overlong forms are replaced, so C0 80 gives U+FFFD and not a NUL.
            if (cp < 0x80) cp = 0xFFFD;
        } else if ((c & 0xF0) == 0xE0 && cont(i + 1) && cont(i + 2)) {
            cp = (c & 0x0Fu) << 12 | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6 |
                 (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
            len = 3;
            // Surrogate code points are replaced too, since a lone one would make the UTF-16
            // output ill-formed.
            if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        } else if ((c & 0xF8) == 0xF0 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
            cp = (c & 0x07u) << 18 | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 12 |
                 (static_cast<unsigned char>(s[i + 2]) & 0x3Fu) << 6 | (static_cast<unsigned char>(s[i + 3]) & 0x3Fu);
            len = 4;
            if (cp < 0x10000 || cp > 0x10FFFF) cp = 0xFFFD;
        }
        i += len;
        if (cp >= 0x10000) {
            // A surrogate pair carries the 20 bits above 0x10000: U+1F600 leaves 0xF600, whose
            // upper ten bits 0x3D give D83D and whose lower ten 0x200 give DE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

// The reverse of ToUtf16. It takes a length because Java strings are counted and may contain NUL.
std::string ToUtf8(const jchar* s, jsize n) {
    std::string out;
    out.reserve(static_cast<std::size_t>(n));
    for (jsize i = 0; i < n; ++i) {
        char32_t cp = s[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            // Joins a valid pair and skips its second half: D83D DE00 is 0x10000 + 0xF400 + 0x200
            // = 0x1F600, written below as F0 9F 98 80. A surrogate without its partner becomes
            // U+FFFD.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00u);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

// FindClass wants slashes where callers write dots. Array names pass through the same way:
// "[Ljava.lang.String;" becomes "[Ljava/lang/String;".
std::string Slashed(std::string_view dotted) {
    std::string s(dotted);
    for (char& c : s)
        if (c == '.') c = '/';
    return s;
}

std::string Dotted(std::string_view slashed) {
    std::string s(slashed);
    for (char& c : s)
        if (c == '/') c = '.';
    return s;
}

// "Lcom/x/Y;" names com.x.Y; arrays keep their descriptor.
std::string ClassOfDescriptor(std::string_view descriptor) {
    // Drops the leading L and the closing semicolon: "Lcom/x/Y;" has 9 characters, of which the 7
    // from position 1 are kept.
    if (descriptor.size() > 2 && descriptor.front() == 'L') return Dotted(descriptor.substr(1, descriptor.size() - 2));
    return std::string(descriptor);
}

// A JNIEnv belongs to one thread, so it is fetched anew for each operation and never stored beyond
// it. A thread the VM does not know yet is attached here; nullptr means the VM cannot be reached
// from this thread.
JNIEnv* EnvOf(JavaVM* vm) {
    JNIEnv* env = nullptr;
    jint r = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (r == JNI_EDETACHED) {
#ifdef __ANDROID__
        // Android's jni.h declares this parameter as JNIEnv**, the desktop JDK's as void**, hence
        // the two spellings.
        if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
#else
        if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
#endif
    } else if (r != JNI_OK) {
        return nullptr;
    }
    return env;
}

// Every local reference made while it lives goes with it. A host thread that never returns to
// Java (SDL's main loop) would otherwise keep them all.
class LocalFrame {
public:
    LocalFrame(JNIEnv* env, std::size_t capacity) : env_(env) {
        ok_ = env->PushLocalFrame(static_cast<jint>(capacity)) == 0;
        // A failed push leaves an OutOfMemoryError pending. It is cleared so that the caller can
        // go on to report the failure, which it learns of by testing the frame.
        if (!ok_) env->ExceptionClear();
    }
    ~LocalFrame() {
        // Passing nullptr lets no reference survive the frame. A result has to be copied or made
        // global before the frame goes out of scope, and a frame that was never pushed must not be
        // popped.
        if (ok_) env_->PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    explicit operator bool() const { return ok_; }

private:
    JNIEnv* env_;
    bool ok_;
};

// Room for the references an operation makes for itself; Invoke adds more for its arguments.
constexpr std::size_t kFrameBase = 12;

std::string FromJava(JNIEnv* env, jstring s);

// The pending exception as text ("java.lang.IllegalStateException: why"), cleared; empty when
// none is pending.
std::string TakeException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return "";
    jthrowable t = env->ExceptionOccurred();
    // Cleared before anything else, because JNI forbids most calls, FindClass among them, while an
    // exception is pending. The throwable stays usable through the local reference taken just
    // before.
    env->ExceptionClear();
    // This text stands when toString cannot be looked up, throws or returns null. An exception
    // raised while describing the first one is cleared as well.
    std::string text = "a Java exception";
    jclass objectClass = env->FindClass("java/lang/Object");
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
    } else {
        jmethodID toString = env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;");
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
        } else {
            auto s = static_cast<jstring>(env->CallObjectMethod(t, toString));
            if (env->ExceptionCheck()) {
                env->ExceptionClear();
            } else if (s) {
                text = FromJava(env, s);
                env->DeleteLocalRef(s);
            }
        }
        env->DeleteLocalRef(objectClass);
    }
    env->DeleteLocalRef(t);
    return text;
}

// Null gives empty text, so callers that must tell null from "" test the reference first.
std::string FromJava(JNIEnv* env, jstring s) {
    if (!s) return "";
    jsize n = env->GetStringLength(s);
    const jchar* chars = env->GetStringChars(s, nullptr);
    if (!chars) {
        env->ExceptionClear();
        return "";
    }
    std::string out = ToUtf8(chars, n);
    // The characters are copied into `out` before they are released, and the release has to match
    // every successful GetStringChars.
    env->ReleaseStringChars(s, chars);
    return out;
}

// Returns a local reference, or null with an exception pending when the VM cannot make the string.
// The caller has to check for that.
jstring ToJava(JNIEnv* env, const std::string& s) {
    std::u16string u = ToUtf16(s);
    return env->NewString(reinterpret_cast<const jchar*>(u.data()), static_cast<jsize>(u.size()));
}

// Logs the text and returns it as the error, so a caller that passes the result on need not log
// again.
JavaResult Failure(std::string text) {
    engine::Log::Error(text);
    JavaResult r;
    r.error = std::move(text);
    return r;
}

}  // namespace

// What the bridge shares with its objects and proxy entries, each holding it by shared_ptr. It can
// therefore outlive the bridge, and the cached classes are released when the last holder goes.
struct JniJavaBridge::State {
    explicit State(JavaVM* v) : vm(v) {}
    ~State() {
        JNIEnv* env = EnvOf(vm);
        if (!env) return;
        for (auto& [name, cls] : classes) env->DeleteGlobalRef(cls);
    }

    JavaVM* vm;
    // Guards the two maps. It is not held during JNI calls that look something up, since loading a
    // class can run Java code.
    std::mutex mutex;
    std::map<std::string, jclass, std::less<>> classes;  // global references, by dotted name
    // A method id stays valid while its class is loaded, which the global reference in `classes`
    // ensures.
    std::map<std::string, jmethodID, std::less<>> methods;
    // Create fills these before the bridge is handed out; afterwards they are read without the
    // lock. The classes are borrowed from the map and are not released separately.
    jclass integerClass = nullptr, booleanClass = nullptr, stringClass = nullptr, stringArrayClass = nullptr,
           handlerClass = nullptr;
    jmethodID intValue = nullptr, booleanValue = nullptr, getName = nullptr, newProxy = nullptr;

    // Cached as a global reference; nullptr (exception cleared, why in `error`) when missing.
    jclass Class(JNIEnv* env, const std::string& dotted, std::string& error) {
        {
            std::lock_guard lock(mutex);
            if (auto it = classes.find(dotted); it != classes.end()) return it->second;
        }
        // On Android a natively attached thread searches the system class loader, so a class of
        // the application found once on a Java thread serves such threads through the cache.
        jclass local = env->FindClass(Slashed(dotted).c_str());
        if (std::string ex = TakeException(env); !ex.empty() || !local) {
            error = "no class " + dotted + (ex.empty() ? "" : " (" + ex + ")");
            return nullptr;
        }
        auto global = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
        std::lock_guard lock(mutex);
        auto [it, added] = classes.emplace(dotted, global);
        // Two threads may both have missed the cache and looked up the same name. The first entry
        // wins; the second thread drops its own reference and returns the stored one.
        if (!added) env->DeleteGlobalRef(global);
        return it->second;
    }

    jmethodID Method(JNIEnv* env, jclass cls, const std::string& className, const std::string& name,
                     const std::string& signature, bool isStatic, std::string& error) {
        // The separator keeps static and instance lookups apart: Integer's intValue is stored as
        // "java.lang.Integer#intValue()I", while a static method has "::" there.
        const std::string key = className + (isStatic ? "::" : "#") + name + signature;
        {
            std::lock_guard lock(mutex);
            if (auto it = methods.find(key); it != methods.end()) return it->second;
        }
        jmethodID id = isStatic ? env->GetStaticMethodID(cls, name.c_str(), signature.c_str())
                                : env->GetMethodID(cls, name.c_str(), signature.c_str());
        if (std::string ex = TakeException(env); !ex.empty() || !id) {
            error = std::string(isStatic ? "no static method" : "no method") + " of that name and signature" +
                    (ex.empty() ? "" : " (" + ex + ")");
            return nullptr;
        }
        std::lock_guard lock(mutex);
        // If another thread stored the key meanwhile, emplace changes nothing, and both ids name
        // the same method.
        methods.emplace(key, id);
        return id;
    }

    std::string ClassNameOf(JNIEnv* env, jobject o) {
        jclass cls = env->GetObjectClass(o);
        auto name = static_cast<jstring>(env->CallObjectMethod(cls, getName));
        // The exception is tested first, since a result may be used only if the call did not
        // throw. The fallback is a class whose methods every object has.
        std::string text = TakeException(env).empty() ? FromJava(env, name) : "java.lang.Object";
        if (name) env->DeleteLocalRef(name);
        env->DeleteLocalRef(cls);
        return text;
    }
};

namespace {

// Owns one global reference and releases it when the last JavaRef goes. Holding State keeps the VM
// pointer usable even after the bridge itself is gone.
class JniObject : public JavaObject {
public:
    JniObject(std::shared_ptr<JniJavaBridge::State> state, jobject global, std::string className)
        : JavaObject(std::move(className)), state_(std::move(state)), global_(global) {}
    ~JniObject() override {
        // The last reference may go on any thread, so the environment is that of the current
        // thread and not of the one that made the object.
        if (JNIEnv* env = EnvOf(state_->vm)) env->DeleteGlobalRef(global_);
    }
    // Borrowed: valid only while this object lives, and not to be deleted by the caller.
    jobject Global() const { return global_; }

private:
    std::shared_ptr<JniJavaBridge::State> state_;
    jobject global_;
};

// The handlers of live proxies, by the handle their Java side carries. Never destroyed, so a
// proxy released while the process exits still finds it.
struct ProxyRegistry {
    struct Entry {
        // Shared so that a running call can keep the handler alive after its entry has been
        // erased.
        std::shared_ptr<const JavaProxyHandler> handler;
        std::shared_ptr<JniJavaBridge::State> state;
        std::string interfaceName;
    };
    std::mutex mutex;
    std::map<jlong, Entry> entries;
    // Handles only count up and are not reused, so a late Java call with an old handle cannot
    // reach a newer proxy's handler.
    jlong next = 1;
};

ProxyRegistry& Proxies() {
    static auto* registry = new ProxyRegistry;
    return *registry;
}

class JniProxy final : public JniObject {
public:
    JniProxy(std::shared_ptr<JniJavaBridge::State> state, jobject global, std::string interfaceName, jlong handle)
        : JniObject(std::move(state), global, std::move(interfaceName)), handle_(handle) {}
    // Runs before the base destructor, so the handler is unregistered first and the global
    // reference goes second. Java may still hold the proxy; its later calls find no entry.
    ~JniProxy() override {
        ProxyRegistry& r = Proxies();
        std::lock_guard lock(r.mutex);
        r.entries.erase(handle_);
    }

private:
    jlong handle_;
};

// Makes a global reference of its own, leaving the local one to the caller or its frame. The class
// name given here decides where Invoke later looks up methods of the object.
JavaRef Adopt(JNIEnv* env, const std::shared_ptr<JniJavaBridge::State>& state, jobject local, std::string className) {
    jobject global = env->NewGlobalRef(local);
    return global ? std::make_shared<JniObject>(state, global, std::move(className)) : nullptr;
}

// One Java value as the handler sees it; why in `error` when it cannot be read.
JavaValue FromJavaValue(JNIEnv* env, JniJavaBridge::State& s, const std::shared_ptr<JniJavaBridge::State>& shared,
                        jobject o, std::string& error) {
    if (!o) return std::monostate{};
    if (env->IsInstanceOf(o, s.integerClass)) {
        jint v = env->CallIntMethod(o, s.intValue);
        error = TakeException(env);
        return static_cast<int>(v);
    }
    if (env->IsInstanceOf(o, s.booleanClass)) {
        jboolean v = env->CallBooleanMethod(o, s.booleanValue);
        error = TakeException(env);
        return v == JNI_TRUE;
    }
    if (env->IsInstanceOf(o, s.stringClass)) return FromJava(env, static_cast<jstring>(o));
    if (env->IsInstanceOf(o, s.stringArrayClass)) {
        auto array = static_cast<jobjectArray>(o);
        std::vector<std::string> texts;
        jsize n = env->GetArrayLength(array);
        for (jsize i = 0; i < n; ++i) {
            auto e = static_cast<jstring>(env->GetObjectArrayElement(array, i));
            if (error = TakeException(env); !error.empty()) return std::monostate{};
            // A null element becomes empty text, because the vector of strings has no way to hold
            // null.
            texts.push_back(FromJava(env, e));
            // Freed in each round, so a long array does not fill the local reference table.
            if (e) env->DeleteLocalRef(e);
        }
        return texts;
    }
    // The object's own class is used, as no declared type is known here.
    return Adopt(env, shared, o, s.ClassNameOf(env, o));
}

// What a proxy's Java side calls: finds the handler by its handle and hands it the call.
void JNICALL InvokeNative(JNIEnv* env, jclass, jlong handle, jstring method, jobjectArray args) {
    // The entry is copied under the lock and used outside it. The copy keeps handler and State
    // alive even if the proxy is released meanwhile, and the handler itself may create or release
    // proxies without meeting a lock already held.
    ProxyRegistry::Entry entry;
    {
        ProxyRegistry& r = Proxies();
        std::lock_guard lock(r.mutex);
        if (auto it = r.entries.find(handle); it != r.entries.end()) entry = it->second;
    }
    if (!entry.handler) {
        jclass ise = env->FindClass("java/lang/IllegalStateException");
        // A failed lookup has left its own exception pending, and Java receives that one instead.
        if (env->ExceptionCheck()) return;
        // ThrowNew only marks the exception as pending; Java sees it once this function returns.
        env->ThrowNew(ise, "the native side of this proxy has been released");
        env->DeleteLocalRef(ise);
        return;
    }
    LocalFrame frame(env, kFrameBase);
    std::string name = FromJava(env, method);
    const std::string where = "Java bridge: " + entry.interfaceName + "." + name + " called from Java";
    if (!frame) {
        engine::Log::Error(where + ": no room for local references");
        return;
    }
    JavaArgs values;
    // Java's proxies pass null instead of an empty array for a method without parameters.
    jsize n = args ? env->GetArrayLength(args) : 0;
    for (jsize i = 0; i < n; ++i) {
        jobject e = env->GetObjectArrayElement(args, i);
        std::string error = TakeException(env);
        if (error.empty()) values.push_back(FromJavaValue(env, *entry.state, entry.state, e, error));
        if (e) env->DeleteLocalRef(e);
        if (!error.empty()) {
            engine::Log::Error(where + ": argument " + std::to_string(i + 1) + " cannot be read (" + error + ")");
            // The handler is not called with a partial list. Java sees an ordinary return, as the
            // exception was cleared when its text was taken.
            return;
        }
    }
    // A C++ exception must not unwind through the Java frames above us.
    try {
        (*entry.handler)(name, values);
    } catch (const std::exception& e) {
        engine::Log::Error(where + ": " + e.what());
    } catch (...) {
        engine::Log::Error(where + ": an exception");
    }
}

}  // namespace

JniJavaBridge::JniJavaBridge(std::shared_ptr<State> state) : state_(std::move(state)) {}
JniJavaBridge::~JniJavaBridge() = default;

// Returns a bridge with every class and method id of State resolved, or nullptr with the reason in
// `error`.
std::unique_ptr<JniJavaBridge> JniJavaBridge::Create(JavaVM* vm, std::string activityHolder, std::string& error) {
    JNIEnv* env = vm ? EnvOf(vm) : nullptr;
    if (!env) {
        error = "Java bridge: this thread cannot reach the Java VM";
        return nullptr;
    }
    auto state = std::make_shared<State>(vm);
    LocalFrame frame(env, kFrameBase);
    if (!frame) {
        error = "Java bridge: no room for local references";
        return nullptr;
    }
    std::string why;
    State& s = *state;
    // Each lookup runs only if the one before succeeded, so `why` keeps the reason of the first
    // failure and a null newProxy at the end stands for a failure at any step.
    s.handlerClass = s.Class(env, kInvocationHandlerClass, why);
    s.integerClass = s.handlerClass ? s.Class(env, "java.lang.Integer", why) : nullptr;
    s.booleanClass = s.integerClass ? s.Class(env, "java.lang.Boolean", why) : nullptr;
    s.stringClass = s.booleanClass ? s.Class(env, "java.lang.String", why) : nullptr;
    s.stringArrayClass = s.stringClass ? s.Class(env, "[Ljava.lang.String;", why) : nullptr;
    jclass classClass = s.stringArrayClass ? s.Class(env, "java.lang.Class", why) : nullptr;
    if (classClass) {
        s.intValue = s.Method(env, s.integerClass, "java.lang.Integer", "intValue", "()I", false, why);
        s.booleanValue = s.intValue ? s.Method(env, s.booleanClass, "java.lang.Boolean", "booleanValue", "()Z", false, why)
                                    : nullptr;
        s.getName = s.booleanValue ? s.Method(env, classClass, "java.lang.Class", "getName", "()Ljava/lang/String;",
                                              false, why)
                                   : nullptr;
        s.newProxy = s.getName ? s.Method(env, s.handlerClass, kInvocationHandlerClass, "newProxy",
                                          "(Ljava/lang/Class;J)Ljava/lang/Object;", true, why)
                               : nullptr;
    }
    if (!s.newProxy) {
        error = "Java bridge: " + why;
        return nullptr;
    }
    // The descriptor must match the parameters of InvokeNative after env and class: long, String,
    // Object[]. Without this binding Java's first call through a proxy would throw
    // UnsatisfiedLinkError.
    JNINativeMethod natives[] = {{const_cast<char*>("invokeNative"),
                                  const_cast<char*>("(JLjava/lang/String;[Ljava/lang/Object;)V"),
                                  reinterpret_cast<void*>(&InvokeNative)}};
    jint registered = env->RegisterNatives(s.handlerClass, natives, 1);
    if (std::string ex = TakeException(env); !ex.empty() || registered != JNI_OK) {
        error = std::string("Java bridge: the native side of ") + kInvocationHandlerClass + " cannot be bound" +
                (ex.empty() ? "" : " (" + ex + ")");
        return nullptr;
    }
    auto bridge = std::unique_ptr<JniJavaBridge>(new JniJavaBridge(std::move(state)));
    bridge->activityHolder_ = std::move(activityHolder);
    return bridge;
}

JavaRef JniJavaBridge::CurrentActivity() {
    if (activityHolder_.empty()) return nullptr;
    // A failed call has been logged by then and gives nullptr here. The result is held as
    // android.content.Context, the declared type, so methods called on it are looked up there.
    return CallStatic(activityHolder_, "getContext", "()Landroid/content/Context;", {}).Object();
}

JavaResult JniJavaBridge::NewObject(const std::string& className, const std::string& signature, const JavaArgs& args) {
    // "<init>" is JNI's name for a constructor, and Invoke recognises it by that.
    return Invoke(nullptr, className, "<init>", signature, args);
}

JavaResult JniJavaBridge::CallStatic(const std::string& className, const std::string& method,
                                     const std::string& signature, const JavaArgs& args) {
    return Invoke(nullptr, className, method, signature, args);
}

JavaResult JniJavaBridge::Call(const JavaRef& object, const std::string& method, const std::string& signature,
                               const JavaArgs& args) {
    jobject target = Raw(object);
    // A null target has to stop here, because Invoke takes it as the sign of a static call.
    if (!target)
        return Failure(JavaCallName(object ? object->ClassName() : "(null)", method, signature) +
                       (object ? ": the object does not belong to this Java VM" : ": called on null"));
    return Invoke(target, object->ClassName(), method, signature, args);
}

// The common path of constructors, static and instance calls. Arguments are checked before the VM
// is touched, since JNI itself does not compare them with the signature.
JavaResult JniJavaBridge::Invoke(jobject target, const std::string& className, const std::string& method,
                                 const std::string& signature, const JavaArgs& args) {
    const std::string name = JavaCallName(className, method, signature);
    if (std::string why = CheckJavaArguments(signature, args); !why.empty()) return Failure(name + ": " + why);
    JavaSignature sig;
    std::string why;
    // Cannot fail here: CheckJavaArguments has just parsed the same signature.
    ParseJavaSignature(signature, sig, why);
    const bool isConstructor = method == "<init>";
    const bool isStatic = !target && !isConstructor;
    if (isConstructor && sig.result != "V") return Failure(name + ": a constructor's signature ends in V");

    JNIEnv* env = EnvOf(state_->vm);
    if (!env) return Failure(name + ": this thread cannot reach the Java VM");
    // Two per argument: a String[] needs its array and, while it is filled, one element at a time.
    // Three arguments give 12 + 2 * 3 = 18.
    LocalFrame frame(env, kFrameBase + 2 * args.size());
    if (!frame) return Failure(name + ": no room for local references");
    // Methods are looked up on the class the object was made as, so one id serves every object
    // of it; an object of a class that cannot be found by name (a proxy passed in from Java) is
    // looked up on its own class.
    jclass cls = state_->Class(env, className, why);
    jmethodID id = nullptr;
    if (cls) {
        id = state_->Method(env, cls, className, method, signature, isStatic, why);
    } else if (target) {
        cls = env->GetObjectClass(target);
        // This id is not cached, because the cache is keyed by a class name that did not resolve
        // here.
        id = env->GetMethodID(cls, method.c_str(), signature.c_str());
        if (std::string ex = TakeException(env); !ex.empty() || !id) why = "no method of that name and signature";
    }
    if (!id) return Failure(name + ": " + why);

    std::vector<jvalue> values(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
        const JavaValue& a = args[i];
        jvalue& v = values[i];
        v.l = nullptr;
        if (const bool* b = std::get_if<bool>(&a)) {
            v.z = *b ? JNI_TRUE : JNI_FALSE;
        } else if (const int* n = std::get_if<int>(&a)) {
            v.i = *n;
        } else if (const std::string* s = std::get_if<std::string>(&a)) {
            v.l = ToJava(env, *s);
        } else if (const auto* texts = std::get_if<std::vector<std::string>>(&a)) {
            jobjectArray array = env->NewObjectArray(static_cast<jsize>(texts->size()), state_->stringClass, nullptr);
            for (std::size_t k = 0; array && k < texts->size(); ++k) {
                jstring e = ToJava(env, (*texts)[k]);
                // Leaving the loop keeps the exception pending; the check after the branches turns
                // it into a failure.
                if (!e) break;
                env->SetObjectArrayElement(array, static_cast<jsize>(k), e);
                env->DeleteLocalRef(e);
                if (env->ExceptionCheck()) break;
            }
            v.l = array;
        } else if (const JavaRef* r = std::get_if<JavaRef>(&a)) {
            v.l = Raw(*r);
            // An empty JavaRef crosses as null, while a reference that is set but has no JNI
            // object behind it is refused.
            if (!v.l && *r)
                return Failure(name + ": argument " + std::to_string(i + 1) + " does not belong to this Java VM");
        }
        // Checked for each argument, as neither the next conversion nor the call may start with an
        // exception pending.
        if (std::string ex = TakeException(env); !ex.empty())
            return Failure(name + ": argument " + std::to_string(i + 1) + " cannot be made (" + ex + ")");
    }

    JavaResult result;
    jobject returned = nullptr;
    const jvalue* argv = values.data();
    if (isConstructor) {
        returned = env->NewObjectA(cls, id, argv);
    } else {
        switch (sig.result[0]) {
            case 'V':
                isStatic ? env->CallStaticVoidMethodA(cls, id, argv) : env->CallVoidMethodA(target, id, argv);
                break;
            case 'Z':
                // The comparison yields a C++ bool, so the variant holds its bool alternative and
                // not an int.
                result.value = (isStatic ? env->CallStaticBooleanMethodA(cls, id, argv)
                                         : env->CallBooleanMethodA(target, id, argv)) == JNI_TRUE;
                break;
            case 'I':
                result.value = static_cast<int>(isStatic ? env->CallStaticIntMethodA(cls, id, argv)
                                                         : env->CallIntMethodA(target, id, argv));
                break;
            case 'B':
                // Bytes, chars and shorts widen to int, though they are refused as arguments. Byte
                // 0xFF arrives as -1, and char 0xFFFF as 65535.
                result.value = static_cast<int>(isStatic ? env->CallStaticByteMethodA(cls, id, argv)
                                                         : env->CallByteMethodA(target, id, argv));
                break;
            case 'C':
                result.value = static_cast<int>(isStatic ? env->CallStaticCharMethodA(cls, id, argv)
                                                         : env->CallCharMethodA(target, id, argv));
                break;
            case 'S':
                result.value = static_cast<int>(isStatic ? env->CallStaticShortMethodA(cls, id, argv)
                                                         : env->CallShortMethodA(target, id, argv));
                break;
            // The bridge carries no long, float or double: the call is made, its result dropped.
            case 'J':
                isStatic ? (void)env->CallStaticLongMethodA(cls, id, argv) : (void)env->CallLongMethodA(target, id, argv);
                break;
            case 'F':
                isStatic ? (void)env->CallStaticFloatMethodA(cls, id, argv)
                         : (void)env->CallFloatMethodA(target, id, argv);
                break;
            case 'D':
                isStatic ? (void)env->CallStaticDoubleMethodA(cls, id, argv)
                         : (void)env->CallDoubleMethodA(target, id, argv);
                break;
            default:
                returned = isStatic ? env->CallStaticObjectMethodA(cls, id, argv) : env->CallObjectMethodA(target, id, argv);
                break;
        }
    }
    // This must come before the result is used: after a throw the returned value means nothing,
    // and Failure starts from a fresh result.
    if (std::string ex = TakeException(env); !ex.empty()) return Failure(name + ": threw " + ex);
    // Void and null results leave the value at std::monostate; a primitive is already stored. A
    // null String thus stays distinct from "".
    if (!returned) return result;

    const std::string& type = isConstructor ? "" : sig.result;
    if (type == "Ljava/lang/String;") {
        result.value = FromJava(env, static_cast<jstring>(returned));
    } else if (type == "[Ljava/lang/String;") {
        std::string error;
        result.value = FromJavaValue(env, *state_, state_, returned, error);
        if (!error.empty()) return Failure(name + ": its result cannot be read (" + error + ")");
    } else {
        // An object is named by its declared type, not by its runtime class. Later calls see the
        // methods of that type, which can be found even when the runtime class is a generated one.
        result.value = Adopt(env, state_, returned, isConstructor ? className : ClassOfDescriptor(type));
    }
    return result;
}

JavaRef JniJavaBridge::NewProxy(const std::string& interfaceName, JavaProxyHandler handler) {
    const std::string name = "Java bridge: a proxy of " + interfaceName;
    auto fail = [&name](const std::string& why) -> JavaRef {
        Failure(name + ": " + why);
        return nullptr;
    };
    JNIEnv* env = EnvOf(state_->vm);
    if (!env) return fail("this thread cannot reach the Java VM");
    LocalFrame frame(env, kFrameBase);
    if (!frame) return fail("no room for local references");
    std::string why;
    jclass iface = state_->Class(env, interfaceName, why);
    if (!iface) return fail(why);

    ProxyRegistry& r = Proxies();
    jlong handle = 0;
    {
        std::lock_guard lock(r.mutex);
        handle = r.next++;
        r.entries[handle] = {std::make_shared<const JavaProxyHandler>(std::move(handler)), state_, interfaceName};
    }
    // The arguments are variadic and not converted to the Java types, so the handle has to be a
    // jlong to match J.
    jobject proxy = env->CallStaticObjectMethod(state_->handlerClass, state_->newProxy, iface, handle);
    std::string ex = TakeException(env);
    // The local reference ends with the frame, so the proxy is kept by a global one. If that
    // cannot be had, the entry is taken back and the handler is dropped with it.
    jobject global = ex.empty() && proxy ? env->NewGlobalRef(proxy) : nullptr;
    if (!global) {
        std::lock_guard lock(r.mutex);
        r.entries.erase(handle);
        return fail(ex.empty() ? "none was made" : ex);
    }
    return std::make_shared<JniProxy>(state_, global, interfaceName, handle);
}

// Null for an empty reference and for a JavaObject of another kind; callers tell the two apart by
// testing the reference itself.
jobject JniJavaBridge::Raw(const JavaRef& ref) {
    auto* o = dynamic_cast<const JniObject*>(ref.get());
    return o ? o->Global() : nullptr;
}

// Counts across all bridges in the process, since they share one registry.
std::size_t JniJavaBridge::LiveProxies() {
    ProxyRegistry& r = Proxies();
    std::lock_guard lock(r.mutex);
    return r.entries.size();
}

}  // namespace sdk
