// The JNI bridge on a real JVM: values both ways, errors and Java exceptions, proxies and their
// lifetime, and the JNI references a long run leaves behind.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "jvm/JvmRig.h"
#include "support/PluginRig.h"

namespace {

using jvm_testing::JvmTest;
using sdk::JavaArgs;
using sdk::JavaResult;
using sdk::JavaValue;

// Class names are written with dots for the bridge. The tests that call JNI directly must use
// slashes in FindClass, and the signatures use slashes as well.
constexpr const char* kEcho = "org.tidyhouse.test.Echo";
constexpr const char* kHost = "org.tidyhouse.test.TestHost";
constexpr const char* kNotifier = "com.quiloads.quiloplugin.IAdNotifier";

bool ErrorLogged(const testing_support::Harness& h, const std::string& part) {
    return testing_support::LoggedAt(h.log, engine::LogLevel::Error, part);
}

// One call to a static Java method and the value that must come back. The arguments and the result
// are variants, so the comparison covers the type as well as the value.
struct EchoCase {
    const char* name;
    const char* method;
    const char* signature;
    JavaArgs args;
    JavaValue expected;
};

class JvmBridgeValues : public JvmTest, public ::testing::WithParamInterface<EchoCase> {};

TEST_P(JvmBridgeValues, CrossBothWays) {
    const EchoCase& c = GetParam();
    JavaResult r = Static(kEcho, c.method, c.signature, c.args);
    // Checked first so that a failed call shows the bridge's error text instead of a mere mismatch
    // of values.
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.value, c.expected);
}

// The units rows show the UTF-16 that Java really holds. The house, U+1F3E0, is 0xF3E0 above
// 0x10000; its top ten bits, 0x3C, give D83C and its low ten, 0x3E0, give DFE0. A stray 0xFF byte
// arrives as the replacement character FFFD. Null and an empty list are separate rows because each
// must come back as itself. The smallest int is written as a subtraction, since 2147483648 does
// not fit an int literal.
INSTANTIATE_TEST_SUITE_P(
    Echo, JvmBridgeValues,
    ::testing::Values(
        EchoCase{"Int", "sum", "(II)I", {40, 2}, 42},
        EchoCase{"NegativeInt", "sum", "(II)I", {-2147483647, -1}, static_cast<int>(-2147483647 - 1)},
        EchoCase{"Bool", "not", "(Z)Z", {false}, true},
        EchoCase{"Text", "text", "(Ljava/lang/String;)Ljava/lang/String;", {std::string("Toast test")},
                 std::string("Toast test")},
        // Outside the basic plane, and a NUL inside: JNI's modified UTF-8 would mangle both.
        EchoCase{"Unicode", "text", "(Ljava/lang/String;)Ljava/lang/String;",
                 {std::string("h\xC3\xA9llo \xF0\x9F\x8F\xA0 \xE5\xAE\xB6")},
                 std::string("h\xC3\xA9llo \xF0\x9F\x8F\xA0 \xE5\xAE\xB6")},
        EchoCase{"EmbeddedNul", "text", "(Ljava/lang/String;)Ljava/lang/String;", {std::string("a\0b", 3)},
                 std::string("a\0b", 3)},
        EchoCase{"HouseAsJavaSees", "units", "(Ljava/lang/String;)Ljava/lang/String;",
                 {std::string("\xF0\x9F\x8F\xA0")}, std::string("D83C DFE0")},
        EchoCase{"BrokenUtf8", "units", "(Ljava/lang/String;)Ljava/lang/String;", {std::string("a\xFF")},
                 std::string("0061 FFFD")},
        EchoCase{"NullText", "text", "(Ljava/lang/String;)Ljava/lang/String;", {std::monostate{}}, std::monostate{}},
        EchoCase{"Texts", "texts", "([Ljava/lang/String;)[Ljava/lang/String;",
                 {std::vector<std::string>{"low", "", "high"}}, std::vector<std::string>{"low", "", "high"}},
        EchoCase{"NoTexts", "texts", "([Ljava/lang/String;)[Ljava/lang/String;", {std::vector<std::string>{}},
                 std::vector<std::string>{}},
        EchoCase{"NullIsNull", "describe", "(Ljava/lang/Object;)Ljava/lang/String;", {std::monostate{}},
                 std::string("null")}),
    [](const auto& tp) { return std::string(tp.param.name); });

// Follows one object through the bridge: made by a constructor, used as the target of a call, then
// passed as an argument to another. Reading the package name back in Java shows that the handle
// still refers to the same object.
TEST_F(JvmTest, ObjectsAreMadeByClassNameAndCalledByMethodName) {
    JavaResult made = jvm.bridge().NewObject("android.app.Activity", "(Ljava/lang/String;)V", {std::string("com.a.b")});
    ASSERT_TRUE(made.ok()) << made.error;
    ASSERT_NE(made.Object(), nullptr);
    EXPECT_EQ(made.Object()->ClassName(), "android.app.Activity");

    JavaResult name = jvm.bridge().Call(made.Object(), "getPackageName", "()Ljava/lang/String;", {});
    EXPECT_EQ(name.value, JavaValue(std::string("com.a.b")));
    JavaResult described = Static(kEcho, "describe", "(Ljava/lang/Object;)Ljava/lang/String;", {made.Object()});
    EXPECT_EQ(described.value, JavaValue(std::string("Activity:com.a.b")));

    // This activity comes from the host class named when the bridge was created, so it carries a
    // different package name from the one made above.
    sdk::JavaRef activity = jvm.bridge().CurrentActivity();
    ASSERT_NE(activity, nullptr) << "the host's player class hands out the activity";
    EXPECT_EQ(jvm.bridge().Call(activity, "getPackageName", "()Ljava/lang/String;", {}).value,
              JavaValue(std::string("com.tidyhouse.game")));
}

struct FailureCase {
    const char* name;
    const char* className;
    const char* method;
    const char* signature;
    JavaArgs args;
    const char* error;  // a part of the error text and of the log line
};

// A fixture of its own, so that these rows run with the bridge, the log and the output check of
// JvmTest.
class JvmBridgeFailures : public JvmTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(JvmBridgeFailures, Survived) {
    const FailureCase& c = GetParam();
    JavaResult r = Static(c.className, c.method, c.signature, c.args);
    EXPECT_FALSE(r.ok());
    // The full name the bridge must give in both the error and the log, for example
    // org.tidyhouse.test.Echo.sum(II)I. With the signature in it, a wrong overload can be told
    // from a wrong method name.
    const std::string name = std::string(c.className) + "." + c.method + c.signature;
    EXPECT_NE(r.error.find(name), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    EXPECT_TRUE(ErrorLogged(h, name));
    // A Java exception left pending would spoil the next JNI call, so a plain sum has to work
    // after each kind of failure.
    EXPECT_EQ(Static(kEcho, "sum", "(II)I", {1, 2}).value, JavaValue(3)) << "the next call works";
}

INSTANTIATE_TEST_SUITE_P(
    Errors, JvmBridgeFailures,
    ::testing::Values(
        FailureCase{"JavaThrows", kEcho, "fail", "(Ljava/lang/String;)V", {std::string("on purpose")},
                    "threw java.lang.UnsupportedOperationException: on purpose"},
        FailureCase{"NoClass", "org.tidyhouse.test.Missing", "run", "()V", {}, "no class org.tidyhouse.test.Missing"},
        FailureCase{"NoMethod", kEcho, "missing", "()V", {}, "no static method of that name and signature"},
        FailureCase{"WrongSignature", kEcho, "sum", "(IZ)I", {1, true}, "no static method"},
        FailureCase{"ArgumentsDoNotFit", kEcho, "sum", "(II)I", {1, std::string("2")},
                    "argument 2 (I) wants int, given String"},
        FailureCase{"TooFewArguments", kEcho, "sum", "(II)I", {1}, "takes 2 arguments, given 1"},
        FailureCase{"BadSignature", kEcho, "sum", "(II", {1, 2}, "bad signature"}),
    [](const auto& tp) { return std::string(tp.param.name); });

// Both refusals have to come from the bridge itself, as an error text. A null or unknown object
// handed on to JNI could bring down the whole process.
TEST_F(JvmTest, CallsOnNullOrForeignObjectsAreRefused) {
    JavaResult r = jvm.bridge().Call(nullptr, "Start", "()V", {});
    EXPECT_NE(r.error.find("called on null"), std::string::npos) << r.error;
    // Made directly in C++ and not by the bridge, so there is no Java object in this VM behind it,
    // although its class name is a real one.
    auto foreign = std::make_shared<sdk::JavaObject>("com.quiloads.quiloplugin.QuiloSDK");
    r = jvm.bridge().Call(foreign, "Start", "()V", {});
    EXPECT_NE(r.error.find("does not belong to this Java VM"), std::string::npos) << r.error;
}

// What a proxy's handler was given.
struct Heard {
    std::string method;
    JavaArgs args;
};

// The handler is given the name of the interface method and its arguments as bridge values. Only
// the first of the four notifier slots holds the proxy, so the calls below all use slot 0.
TEST_F(JvmTest, ProxyCallsComeBackWithNameAndArguments) {
    std::vector<Heard> heard;
    // The list is captured by reference and declared before the proxy, so it outlives the handler
    // that writes to it.
    sdk::JavaRef proxy = jvm.bridge().NewProxy(kNotifier, [&heard](const std::string& m, const JavaArgs& a) {
        heard.push_back({m, a});
    });
    ASSERT_NE(proxy, nullptr);
    JavaResult sdkObject = Static("com.quiloads.quiloplugin.QuiloSDK", "getInstance",
                                  "(Landroid/app/Activity;Ljava/lang/String;Z)Lcom/quiloads/quiloplugin/QuiloSDK;",
                                  {std::monostate{}, std::string("a"), false});
    ASSERT_TRUE(sdkObject.ok()) << sdkObject.error;
    const std::string notifier = "Lcom/quiloads/quiloplugin/IAdNotifier;";
    ASSERT_TRUE(jvm.bridge()
                    .Call(sdkObject.Object(), "SetNotifiers", "(" + notifier + notifier + notifier + notifier + ")V",
                          {proxy, std::monostate{}, std::monostate{}, std::monostate{}})
                    .ok());

    // The slot number and the method name only steer the Java side. The handler must hear
    // OnAdClosed with 4 and 7, and nothing of the leading 0.
    jvm.bridge().Call(sdkObject.Object(), "fire", "(ILjava/lang/String;II)V", {0, std::string("OnAdClosed"), 4, 7});
    // The last argument is null, and the handler must get it as an empty value in its place; were
    // it dropped, the handler would see three arguments instead of four.
    jvm.bridge().Call(sdkObject.Object(), "fireRewarded", "(IIILjava/lang/String;Ljava/lang/String;)V",
                      {0, 1, 2, std::string("coins"), std::monostate{}});
    jvm.bridge().Call(sdkObject.Object(), "fireBannerHeight", "(II)V", {0, 168});
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].method, "OnAdClosed");
    EXPECT_EQ(heard[0].args, (JavaArgs{4, 7}));
    EXPECT_EQ(heard[1].method, "OnAdRewarded");
    EXPECT_EQ(heard[1].args, (JavaArgs{1, 2, std::string("coins"), std::monostate{}}));
    EXPECT_EQ(heard[2].method, "OnBannerHeight");
    EXPECT_EQ(heard[2].args, (JavaArgs{168}));

    // equals, hashCode and toString are answered in Java.
    EXPECT_EQ(Static(kHost, "objectMethods", "(Ljava/lang/Object;)Ljava/lang/String;", {proxy}).value,
              JavaValue(std::string("true true true")));
    // The three object methods were called on the proxy just above, yet the count has not moved:
    // they never reach the C++ handler.
    EXPECT_EQ(heard.size(), 3u);
}

// The callback runs on a thread that Java started, which the bridge has to serve with a JNI
// environment belonging to that thread, not the main thread's.
TEST_F(JvmTest, ProxyCallsFromAnotherJavaThreadArrive) {
    std::vector<std::thread::id> threads;
    sdk::JavaRef proxy = jvm.bridge().NewProxy(kNotifier, [&threads](const std::string&, const JavaArgs&) {
        // Written without a lock and read once the Java call has returned, so fromOtherThread must
        // not return before its thread has made the callback.
        threads.push_back(std::this_thread::get_id());
    });
    JavaResult r = Static(kHost, "fromOtherThread", "(Lcom/quiloads/quiloplugin/IAdNotifier;II)V", {proxy, 1, 2});
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_NE(threads[0], std::this_thread::get_id());
}

// Checks both ends of a proxy's life: the C++ side frees its handler and references at once, and
// Java code that still holds the proxy gets an exception instead of a call into freed memory.
TEST_F(JvmTest, AReleasedProxyThrowsInJavaAndItsReferencesGo) {
    jvm.bridge().NewProxy(kNotifier, [](const std::string&, const JavaArgs&) {});  // its class is now cached
    // The baseline is taken after one proxy has come and gone. References kept for the cached
    // class are then part of it and do not look like a leak later.
    const int globalsBefore = jvm.GlobalRefs();
    const std::size_t liveBefore = sdk::JniJavaBridge::LiveProxies();
    int calls = 0;
    sdk::JavaRef proxy = jvm.bridge().NewProxy(kNotifier, [&calls](const std::string&, const JavaArgs&) { ++calls; });
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(sdk::JniJavaBridge::LiveProxies(), liveBefore + 1);
    EXPECT_GT(jvm.GlobalRefs(), globalsBefore);

    // Java keeps the proxy (a global reference of our own, as a native SDK would keep it).
    jobject kept = jvm.env->NewGlobalRef(sdk::JniJavaBridge::Raw(proxy));
    // Drops the only C++ owner while Java's side is still reachable through the test's global
    // reference, which is the case this test is about.
    proxy.reset();
    EXPECT_EQ(sdk::JniJavaBridge::LiveProxies(), liveBefore);
    EXPECT_EQ(jvm.GlobalRefs(), globalsBefore + 1) << "only the test's own reference is left";

    // From here on plain JNI is used, since what is left is a raw reference and the bridge's calls
    // take JavaRef objects.
    jclass host = jvm.env->FindClass("org/tidyhouse/test/TestHost");
    ASSERT_NE(host, nullptr);
    jmethodID callReleased =
        jvm.env->GetStaticMethodID(host, "callReleased", "(Lcom/quiloads/quiloplugin/IAdNotifier;)Ljava/lang/String;");
    ASSERT_NE(callReleased, nullptr);
    // The Java method catches the exception and returns it as text, so nothing is pending when the
    // string is read.
    auto answer = static_cast<jstring>(jvm.env->CallStaticObjectMethod(host, callReleased, kept));
    ASSERT_FALSE(jvm.env->ExceptionCheck());
    const char* text = jvm.env->GetStringUTFChars(answer, nullptr);
    EXPECT_STREQ(text, "java.lang.IllegalStateException: the native side of this proxy has been released");
    jvm.env->ReleaseStringUTFChars(answer, text);
    // These calls bypass the bridge, so the test has to release each reference itself; the global
    // one must go before the final count.
    jvm.env->DeleteLocalRef(answer);
    jvm.env->DeleteLocalRef(host);
    jvm.env->DeleteGlobalRef(kept);
    // The released handler was never entered, not even before the exception was raised.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(jvm.GlobalRefs(), globalsBefore);
}

// Java proxies can be made only for interfaces. The bridge has to turn Java's exception into a
// null result and a log line, so callers must check for null before they use the proxy.
TEST_F(JvmTest, AProxyOfAClassThatIsNoInterfaceIsReportedNotMade) {
    sdk::JavaRef proxy = jvm.bridge().NewProxy("android.app.Activity", [](const std::string&, const JavaArgs&) {});
    EXPECT_EQ(proxy, nullptr);
    EXPECT_TRUE(ErrorLogged(h, "Java bridge: a proxy of android.app.Activity: java.lang.IllegalArgumentException"));
}

// The root count must see a leak, or its flatness below would prove nothing.
TEST_F(JvmTest, TheReferenceCountSeesLeakedLocals) {
    // Counted relative to a baseline, because the VM and other threads may hold local references
    // of their own.
    const int before = jvm.LocalRefs();
    std::vector<jstring> leaked;
    for (int i = 0; i < 5; ++i) leaked.push_back(jvm.env->NewStringUTF("leak"));
    EXPECT_EQ(jvm.LocalRefs(), before + 5);
    // Native code that does not return to Java gets no automatic cleanup, so the five strings are
    // deleted by hand, and the count must fall back to where it was.
    for (jstring s : leaked) jvm.env->DeleteLocalRef(s);
    EXPECT_EQ(jvm.LocalRefs(), before);
}

// SDL's main thread never returns to Java: every local reference a call left would stay.
TEST_F(JvmTest, HundredThousandCallbacksLeaveTheReferenceCountsFlat) {
    // Counts the callbacks of both loops, so that flat reference counts cannot come from calls
    // that never arrived.
    int heard = 0;
    sdk::JavaRef proxy =
        jvm.bridge().NewProxy(kNotifier, [&heard](const std::string&, const JavaArgs&) { ++heard; });
    JavaResult sdkObject = Static("com.quiloads.quiloplugin.QuiloSDK", "getInstance",
                                  "(Landroid/app/Activity;Ljava/lang/String;Z)Lcom/quiloads/quiloplugin/QuiloSDK;",
                                  {jvm.bridge().CurrentActivity(), std::string("a"), false});
    const std::string notifier = "Lcom/quiloads/quiloplugin/IAdNotifier;";
    // The same proxy fills the first three slots and the fourth stays null, so the loop below may
    // use only slots 0 to 2.
    jvm.bridge().Call(sdkObject.Object(), "SetNotifiers", "(" + notifier + notifier + notifier + notifier + ")V",
                      {proxy, proxy, proxy, std::monostate{}});
    // Taken once the proxy, the SDK object and the notifiers are in place, as these hold
    // references for as long as the test runs.
    const int locals = jvm.LocalRefs(), globals = jvm.GlobalRefs();

    constexpr int kRounds = 50'000;
    // The slot is i % 3, so the calls go round the three filled slots: 0, 1, 2, 0 and so on. Two
    // strings and a changing number go along each time, so references made for arguments would
    // show up as well.
    for (int i = 0; i < kRounds; ++i) {
        // One round trip each: a call into Java whose callback comes back through the proxy.
        jvm.bridge().Call(sdkObject.Object(), "fireRewarded", "(IIILjava/lang/String;Ljava/lang/String;)V",
                          {i % 3, 1, i, std::string("key"), std::string("value")});
    }
    // And as many again from one Java call.
    jvm.bridge().Call(sdkObject.Object(), "fireMany", "(II)V", {1, kRounds});
    // 50,000 from the loop and 50,000 from the single fireMany call make 100,000. The second half
    // matters because all of its callbacks happen inside one Java call, where references left by
    // each callback would pile up.
    EXPECT_EQ(heard, 2 * kRounds);
    // Exact equality, with no slack: even a single reference left over from the whole run fails
    // the test.
    EXPECT_EQ(jvm.LocalRefs(), locals);
    EXPECT_EQ(jvm.GlobalRefs(), globals);
}

}  // namespace

namespace {

// The VM's warnings must reach the rig, or its "printed nothing" check would prove nothing.
TEST_F(JvmTest, TheRigHearsCheckJniWarnings) {
    // Uses the raw environment on purpose, as the bridge's own calls are expected to draw no
    // warning.
    JNIEnv* env = jvm.env;
    jclass echo = env->FindClass("org/tidyhouse/test/Echo");
    ASSERT_NE(echo, nullptr);
    jmethodID sum = env->GetStaticMethodID(echo, "sum", "(II)I");
    // A Java method was called and its exception state is not looked at. That makes the next JNI
    // call, the second FindClass, the one that -Xcheck:jni complains about.
    env->CallStaticIntMethod(echo, sum, 1, 2);
    jclass again = env->FindClass("org/tidyhouse/test/Echo");  // no exception check before it
    env->ExceptionClear();
    env->DeleteLocalRef(again);
    env->DeleteLocalRef(echo);
    // Taking the output also empties it. Without this, TearDown would find the warning provoked
    // here and fail the test.
    std::vector<std::string> printed = jvm.TakeOutput();
    bool warned = false;
    // Any one matching line is enough, since the VM may print a stack trace or other lines around
    // the warning.
    for (const std::string& line : printed) warned |= line.find("WARNING in native method") != std::string::npos;
    EXPECT_TRUE(warned) << printed.size() << " lines";
}

}  // namespace
